// The external card reader's history window on the large event. A stored
// history of 10,000 SPORTident cards arrives from the reader: the card
// intake and the filling of the list with each card's runners, target under
// 1 s, reported as a ratio to the card intake alone. Then 1,000 selected
// cards are read as competitor cards through the card manager with one
// flush, target under 2 s, reported as a ratio to the card manager alone
// handling 1,000 other cards of the same kind with one flush. Both
// references are measured in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/readers/ReadingServiceSupport.h"
#include "controls/cardreader/ExtCardIntake.h"
#include "controls/cardreader/clsExtCardReaderProxy.h"
#include "controls/cardreader/frmExtCardReaderHs.h"
#include "controls/cardviews/ClientCardData.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace {

using namespace OrvikClient2::CourseCheckTest;

constexpr int kStoredCards = 10000;
constexpr int kReadCards = 1000;
constexpr double kListTargetMs = 1000.0;
constexpr double kReadTargetMs = 2000.0;

// A card as a reader program hands it over.
class BenchCardData : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString CardDataType READ CardDataType)
  Q_PROPERTY(QString OrvikFormat READ OrvikFormat)

 public:
  explicit BenchCardData(QString text) : text_(std::move(text)) {}
  QString CardDataType() const { return QStringLiteral("clsSICardData"); }
  QString OrvikFormat() const { return text_; }

 private:
  QString text_;
};

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

// The card of runner `n` (card 1000000 + n): ten punches a minute apart.
QString CardText(int n) {
  SICardOutline card;
  card.number = 1000000 + n;
  card.start = Hms(10, 0, 0);
  for (int k = 1; k <= 10; ++k) card.punches.push_back(Punch{30 + k, Hms(10, k, 0)});
  card.finish = Hms(10, 12, 0);
  return SICardText(card);
}

std::vector<std::unique_ptr<BenchCardData>> MakeCards(int first, int count) {
  std::vector<std::unique_ptr<BenchCardData>> cards;
  cards.reserve(count);
  for (int n = first; n < first + count; ++n) cards.push_back(std::make_unique<BenchCardData>(CardText(n)));
  return cards;
}

// The echoes of the records sent come back before the next measure.
void Settle() {
  const QDeadlineTimer settle(3000);
  while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QList<QObject*> AsList(const std::vector<std::unique_ptr<BenchCardData>>& cards, int count) {
  QList<QObject*> list;
  for (int k = 0; k < count; ++k) list.append(cards[k].get());
  return list;
}

void BM_ExtReaderHistory_list_of_stored_cards(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the large event did not open");
    return;
  }
  OrvikClient2::clsClientSystem& system = Node().ClientSystem();
  const OrvikClient2::clsCardData& cardData = *OrvikClientCtrl2::ClientCardData(&system);
  const auto cards = MakeCards(1, kStoredCards);
  const QList<QObject*> list = AsList(cards, kStoredCards);
  qint64 intakeNs = 0;
  qint64 windowNs = 0;
  int listed = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    int taken = 0;
    for (QObject* card : list) taken += OrvikClientCtrl2::ExtCardIntake::Take(cardData, card) ? 1 : 0;
    intakeNs += timer.nsecsElapsed();
    benchmark::DoNotOptimize(taken);

    OrvikClientCtrl2::clsExtCardReaderProxy proxy;
    OrvikClientCtrl2::frmExtCardReaderHs window;
    window.DataSet(&system, nullptr, &proxy);
    timer.restart();
    proxy.NotifyGotStoredData(list);
    windowNs += timer.nsecsElapsed();
    listed = window.lstResult()->count();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cards"] = listed;
  state.counters["ms_list"] = windowNs / 1e6 / iterations;
  state.counters["ms_intake_alone"] = intakeNs / 1e6 / iterations;
  state.counters["ratio_to_intake"] = static_cast<double>(windowNs) / static_cast<double>(intakeNs);
  state.counters["target_ms"] = kListTargetMs;
}
BENCHMARK(BM_ExtReaderHistory_list_of_stored_cards)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExtReaderHistory_read_selected_cards(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the large event did not open");
    return;
  }
  OrvikClient2::clsClientSystem& system = Node().ClientSystem();
  const OrvikClient2::clsCardData& cardData = *OrvikClientCtrl2::ClientCardData(&system);
  OrvikClient2::clsCardManager& cardManager = *system.CardManagerObject();
  // Each pass reads cards not read before: the reference the first block, the window the next.
  int next = 1;
  qint64 managerNs = 0;
  qint64 windowNs = 0;
  int read = 0;
  for (auto _ : state) {
    const auto reference = MakeCards(next, kReadCards);
    const auto stored = MakeCards(next + kReadCards, kReadCards);
    next += 2 * kReadCards;
    std::vector<std::shared_ptr<OrvikClient2::clsPhysicalCardData>> physical;
    for (const auto& card : reference) physical.push_back(OrvikClientCtrl2::ExtCardIntake::Take(cardData, card.get()));
    QElapsedTimer timer;
    timer.start();
    for (const auto& card : physical)
      benchmark::DoNotOptimize(cardManager.ManageCompetitorCard(card, true, false, false, false, true, true, -1, 0));
    OrvikClient2::ReadingServiceSupport::FlushLogs(&system);
    managerNs += timer.nsecsElapsed();
    Settle();

    OrvikClientCtrl2::clsExtCardReaderProxy proxy;
    OrvikClientCtrl2::frmExtCardReaderHs window;
    window.DataSet(&system, nullptr, &proxy);
    proxy.NotifyGotStoredData(AsList(stored, kReadCards));
    timer.restart();
    window.cmdRead()->click();
    windowNs += timer.nsecsElapsed();
    read = window.lstTarget()->count();
    Settle();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cards"] = read;
  state.counters["ms_read"] = windowNs / 1e6 / iterations;
  state.counters["ms_card_manager_alone"] = managerNs / 1e6 / iterations;
  state.counters["ratio_to_card_manager"] = static_cast<double>(windowNs) / static_cast<double>(managerNs);
  state.counters["target_ms"] = kReadTargetMs;
}
BENCHMARK(BM_ExtReaderHistory_read_selected_cards)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()

#include "ExtCardReaderBench.moc"
