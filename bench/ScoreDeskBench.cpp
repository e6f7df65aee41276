// The score desk's reading window on the large event, whose first 2,000
// competitors run a score class of 40 controls. From a read Emit card to
// the flushed change records and operation log at the root (no network
// between; target under 50 ms a card), against the score card manager
// alone doing the same check and send without the window. Reopening the
// reading window with 5,000 Emit cards in the registry and 5,000 in this
// computer's Emit card log (target under 300 ms), against reading the same
// cards' stock keys in a plain loop. The recalculation window re-scoring
// the class with all 2,000 competitors finished, its list shown once at the
// end (target under 5 s), against the same re-scoring without the window.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreSystem.h"
#include "common/CclsSplit.h"
#include "common/ctlListBox.h"
#include "controls/shell/ctlClassCheckList.h"
#include "score/ScoreClassRecalc.h"
#include "score/frmScoreCardReader.h"
#include "score/frmScoreRecalc.h"
#include "tests/client/readers/EmitMessageBuilders.h"

namespace {

using namespace OrvikClient2;

constexpr int kScoreRunners = 2000;
constexpr int kScoreControls = 40;
constexpr int kStockCards = 5000;
constexpr double kReadTargetMs = 50.0;
constexpr double kReopenTargetMs = 300.0;
constexpr double kRecalcTargetMs = 5000.0;

QStringList ReadLines(const QDir& dir, const char* name) {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The score class "SC": one hour, a point off per started minute late,
// controls 31 to 70 worth 1 to 40 points, unit 100 ends the run.
void AddScoreClass(const QDir& dir) {
  QStringList classes = ReadLines(dir, "Class.dat");
  classes[0] += QStringLiteral(",Competition Time,Deduction Rate,Deduction Point");
  for (int i = 1; i < classes.size(); ++i) classes[i] += QStringLiteral(",,,");
  classes << QStringLiteral("SC,,,3,60,60,1");
  LargeEvent::WriteTable(dir, "Class.dat", classes);
  QStringList runners = ReadLines(dir, "Startlist.dat");
  for (int n = 1; n <= kScoreRunners; ++n) {
    QStringList fields = runners[n].split(u',');
    fields[1] = QStringLiteral("SC");
    runners[n] = fields.join(u',');
  }
  LargeEvent::WriteTable(dir, "Startlist.dat", runners);
  QStringList score{QStringLiteral("Code,Unit,SC")};
  for (int c = 0; c < kScoreControls; ++c) score << QStringLiteral("%1,%1,%2").arg(31 + c).arg(c + 1);
  score << QStringLiteral(",100,F");
  LargeEvent::WriteTable(dir, "Score.dat", score);
  LargeEvent::WriteTable(dir, "Options.dat", {QStringLiteral("SCORE = Score.dat")});
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, AddScoreClass);
  return node;
}

clsCardData& Registry() {
  return dynamic_cast<clsCardData&>(
      *Node().ClientSystem().DataSystemObject()->DataObject(DataObjectRole::Card));
}

// Competitor n's Emit card read at 10:52: every score control, then the finish.
std::shared_ptr<clsPhysicalCardData> ScoreCard(int cardNumber, int week) {
  std::vector<std::pair<int, int>> punches{{0, 0}};
  for (int c = 0; c < kScoreControls; ++c) punches.emplace_back(31 + c, 60 + 60 * c);
  punches.emplace_back(100, 2460);
  punches.emplace_back(250, 2500);
  auto emitCard = std::make_shared<clsEmitCardData>();
  emitCard->SetBinaryData(Testing::CheckedCardFrame(
                          Testing::EmitFrameBuilder().CardNumber(cardNumber).Production(week, 9).Punches(punches)),
                      Node().ClientSystem().DataSystemObject()->EventDataObject()->EventDate() +
                          Testing::Hms(10, 52, 0));
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetEmitCardData(emitCard);
  return card;
}

bool Ready(benchmark::State& state) {
  if (Node().Connected()) return true;
  state.SkipWithError("the large event did not open");
  return false;
}

// The manager alone on competitor n's card: check and send, flushed.
double ManagerOnlyMs(clsScoreSystem& scoreSystem, int first, int count) {
  QElapsedTimer timer;
  timer.start();
  for (int n = first; n < first + count; ++n) {
    clsScoreCardManager manager;
    manager.InitByReader(&scoreSystem, false, false);
    manager.AddReadCard(ScoreCard(1000000 + n, 8));
    manager.CheckData();
    manager.SendCommand(true);
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e6 / count;
}

void BM_ScoreCardReadToFlushedRecords(benchmark::State& state) {
  if (!Ready(state)) return;
  clsScoreSystem scoreSystem;
  scoreSystem.DataSet(&Node().ClientSystem());
  OrvikScore2::frmScoreCardReader window;
  window.DataSet(&scoreSystem);
  int n = 0;
  int sent = 0;
  qint64 elapsed = 0;
  for (auto _ : state) {
    const auto card = ScoreCard(1000000 + 1 + n % (kScoreRunners / 2), 7 + n / (kScoreRunners / 2) % 40);
    ++n;
    QElapsedTimer timer;
    timer.start();
    window.GotCardData(card);
    elapsed += timer.nsecsElapsed();
    sent += window.CardManager() != nullptr && window.CardManager()->IsSendDone() ? 1 : 0;
  }
  const double perCard = elapsed / 1e6 / static_cast<double>(state.iterations());
  const double reference = ManagerOnlyMs(scoreSystem, kScoreRunners / 2 + 1, 50);
  state.counters["ms_per_card"] = perCard;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = reference > 0 ? perCard / reference : 0.0;
  state.counters["target_ms"] = kReadTargetMs;
  state.counters["sent_share"] = static_cast<double>(sent) / state.iterations();
}
BENCHMARK(BM_ScoreCardReadToFlushedRecords)->Unit(benchmark::kMillisecond)->Iterations(200);

// 5,000 Emit cards in the registry and as many other readings in the log.
void FillStock() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  clsLocalEmitData& log = *Node().ClientSystem().LocalSystemObject()->LocalEmitDataObject();
  const QString eventId = Node().ClientSystem().DataSystemObject()->EventDataObject()->EventId();
  for (int n = 0; n < kStockCards; ++n) {
    const auto card = ScoreCard(3000000 + n, 10);
    QString text = card->OrvikFormat();
    text.replace(QLatin1Char(','), QStringLiteral("/ov2ec/"));
    Common::CclsSplit split;
    split.setExpression(QStringLiteral(","),
                        QStringLiteral("2024/05/12 11:00:00,S%1,CARD,UNATTENDED_CARD,%2,%3,EMIT,%4,")
                            .arg(n)
                            .arg(card->ObjectId())
                            .arg(card->CardNumber())
                            .arg(text));
    Registry().GotChangesData(split, true);
    log.AddCompetitionCard(eventId, *ScoreCard(4000000 + n, 11)->EmitCardData());
  }
}

// The stock keys of the same cards read in a plain loop, in milliseconds.
double PlainKeysMs() {
  QElapsedTimer timer;
  timer.start();
  QSet<QString> keys;
  for (const auto& item : *Registry().CardTable())
    if (const auto card = Registry().PhyisicalCardData(item); card && card->EmitCardData())
      keys.insert(card->EmitCardData()->StockKey());
  for (const clsLocalEmitItem& item :
       Node().ClientSystem().LocalSystemObject()->LocalEmitDataObject()->ItemList())
    keys.insert(item.EmitCardData()->StockKey());
  benchmark::DoNotOptimize(keys.size());
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_ReopenReaderWithEmitCards(benchmark::State& state) {
  if (!Ready(state)) return;
  FillStock();
  clsScoreSystem scoreSystem;
  scoreSystem.DataSet(&Node().ClientSystem());
  qint64 elapsed = 0;
  int stocked = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    OrvikScore2::frmScoreCardReader window;
    window.DataSet(&scoreSystem);
    stocked = window.EmitCardStockCount();
    elapsed += timer.nsecsElapsed();
  }
  const double perOpening = elapsed / 1e6 / static_cast<double>(state.iterations());
  const double reference = PlainKeysMs();
  state.counters["ms_per_opening"] = perOpening;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = reference > 0 ? perOpening / reference : 0.0;
  state.counters["target_ms"] = kReopenTargetMs;
  state.counters["stocked"] = stocked;
}
BENCHMARK(BM_ReopenReaderWithEmitCards)->Unit(benchmark::kMillisecond);

// Every competitor of the score class read out once more, so that all are finished.
void FinishEveryScoreRunner(clsScoreSystem& scoreSystem) {
  static bool finished = false;
  if (finished) return;
  finished = true;
  for (int n = 1; n <= kScoreRunners; ++n) {
    clsScoreCardManager manager;
    manager.InitByReader(&scoreSystem, false, false);
    manager.AddReadCard(ScoreCard(1000000 + n, 12));
    manager.CheckData();
    manager.SendCommand(true);
  }
}

// The same re-scoring without the window: lines collected, no list shown.
double RecalcWithoutWindowMs(clsScoreSystem& scoreSystem) {
  QElapsedTimer timer;
  timer.start();
  benchmark::DoNotOptimize(
      OrvikScore2::ScoreClassRecalc::Run(scoreSystem, {QStringLiteral("CLASS_SC")}, QStringLiteral("->")).size());
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_RecalculateScoreClass(benchmark::State& state) {
  if (!Ready(state)) return;
  clsScoreSystem scoreSystem;
  scoreSystem.DataSet(&Node().ClientSystem());
  FinishEveryScoreRunner(scoreSystem);
  OrvikScore2::frmScoreRecalc window;
  window.DataSet(&scoreSystem);
  qint64 elapsed = 0;
  int lines = 0;
  for (auto _ : state) {
    window.ClassList()->setSelectionTable(std::make_shared<QStringList>(QStringList{QStringLiteral("CLASS_SC")}));
    QElapsedTimer timer;
    timer.start();
    window.Execute();
    elapsed += timer.nsecsElapsed();
    lines = window.ResultList()->ListCount();
  }
  const double perRun = elapsed / 1e6 / static_cast<double>(state.iterations());
  const double reference = RecalcWithoutWindowMs(scoreSystem);
  state.counters["ms_per_run"] = perRun;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = reference > 0 ? perRun / reference : 0.0;
  state.counters["target_ms"] = kRecalcTargetMs;
  state.counters["lines"] = lines;
}
BENCHMARK(BM_RecalculateScoreClass)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
