// What a reading desk waits for while it settles cards by hand. The name
// suggestions of the card management window, per keystroke, on a name
// database of 100,000 persons (target under 20 ms), against a plain prefix
// search of the same names in one sorted list. Opening the offline Emit
// card window on a local log of 2,000 Emit cards (half of them registered
// already) against a registry of 20,000 read cards of the large event
// (target under 200 ms), against plain lookups of the logged identities in
// a hash set of the registered ones. Each reports its ratio to its
// reference, both measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/base/clsEmitCardData.h"
#include "client/cards/CardManagementChoices.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CclsSplit.h"
#include "common/TextFileWriter.h"
#include "controls/cardreader/frmEmitOfflineCard.h"

namespace {

using namespace OrvikClient2;

constexpr int kPersons = 100000;
constexpr double kKeystrokeTargetMs = 20.0;
constexpr int kLoggedCards = 2000;
constexpr int kReadCards = 20000;
constexpr double kOpenTargetMs = 200.0;

const char* const kFirstNames[] = {"Aino", "Birk", "Cleo", "Dag", "Elin", "Frans", "Gull", "Hemming",
                                   "Inez", "Jarl", "Klara", "Leif", "Mira", "Noak", "Otto", "Pia"};

// The typed texts of one pass: the growing prefixes of a few names.
const QStringList& Keystrokes() {
  static const QStringList typed = [] {
    QStringList texts;
    for (const char* name : {"Aino Holm", "Klara Vik", "Otto Sand"})
      for (int length = 1; length <= 6; ++length) texts << QString::fromLatin1(name).left(length);
    return texts;
  }();
  return typed;
}

struct NameDatabase {
  NameDatabase() {
    local = std::make_unique<clsLocalSystem>();
    local->ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"),
                                        QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    const QString folder = local->SettingFolder(
        QStringLiteral("ORIENTEER_DATABASE"), QStringLiteral("FOLDER"), QStringLiteral("Orienteer"));
    Common::TextFileWriter file(folder + QStringLiteral("/federation.csv"));
    file.WriteUnicodeLine(QStringLiteral("Name,Club,Card"));
    for (int p = 0; p < kPersons; ++p) {
      const QString name = QString::fromLatin1(kFirstNames[p % 16]) + u' ' +
                           QStringLiteral("Family%1").arg(p / 16 % 3000);
      names << name;
      file.WriteUnicodeLine(
          QStringLiteral("%1,Club %2,%3").arg(name).arg(p % 1500).arg(2000000 + p));
    }
    file.Commit();
    database = std::make_unique<clsLocalNameData>();
    database->SetLocalSystemObject(*local);
    database->SearchNameData();
    for (QString& name : names) name = name.toUpper();
    std::sort(names.begin(), names.end());
  }
  LargeEvent::BenchHome home;
  std::unique_ptr<clsLocalSystem> local;
  std::unique_ptr<clsLocalNameData> database;
  QStringList names;
};

NameDatabase& Names() {
  static NameDatabase names;
  return names;
}

// The same prefixes found in one sorted list of the names, in milliseconds per keystroke.
double PlainPrefixMs() {
  const QStringList& names = Names().names;
  QElapsedTimer timer;
  timer.start();
  qsizetype found = 0;
  for (const QString& typed : Keystrokes()) {
    const QString key = typed.toUpper();
    for (auto it = std::lower_bound(names.begin(), names.end(), key);
         it != names.end() && it->startsWith(key); ++it)
      ++found;
  }
  benchmark::DoNotOptimize(found);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6 / Keystrokes().size();
}

// Each keystroke: the suggestions and the list that shows them.
void BM_NameSuggestionsPerKeystroke(benchmark::State& state) {
  const clsLocalNameData& database = *Names().database;
  QListWidget list;
  qint64 elapsed = 0;
  qsizetype shown = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (const QString& typed : Keystrokes()) {
      const QStringList suggestions =
          CardManagementChoices::NameSuggestions(database, typed, 2000017, true);
      list.clear();
      list.addItems(suggestions);
      shown += suggestions.size();
    }
    elapsed += timer.nsecsElapsed();
  }
  const double perKeystroke =
      elapsed / 1e6 / static_cast<double>(state.iterations() * Keystrokes().size());
  const double reference = PlainPrefixMs();
  state.counters["ms_per_keystroke"] = perKeystroke;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = reference > 0 ? perKeystroke / reference : 0.0;
  state.counters["target_ms"] = kKeystrokeTargetMs;
  state.counters["shown_per_pass"] = static_cast<double>(shown) / state.iterations();
}
BENCHMARK(BM_NameSuggestionsPerKeystroke)->Unit(benchmark::kMillisecond);

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

clsCardData& Registry() {
  return dynamic_cast<clsCardData&>(
      *Node().ClientSystem().DataSystemObject()->DataObject(DataObjectRole::Card));
}

// Emit card n of the log: number 300,000 + n, one punch, read at 10:00.
clsEmitCardData LoggedCard(int n) {
  clsEmitCardData card;
  card.setOrvikFormat(QStringLiteral("20240512100000000_D_%1_200907_2.00/ov2emd/031001000")
                          .arg(300000 + n, 8, 10, QLatin1Char('0')));
  return card;
}

void FeedRegistry(const clsLocalEmitData& log) {
  static bool fed = false;
  if (fed) return;
  fed = true;
  int line = 0;
  const auto feed = [&](const QString& text) {
    Common::CclsSplit split;
    split.setExpression(QStringLiteral(","), text);
    Registry().GotChangesData(split, true);
    ++line;
  };
  for (int n = 0; n < kReadCards; ++n)
    feed(QStringLiteral("2024/05/12 11:00:00,R%1,CARD,UNATTENDED_CARD,CARD_S%2,%2,SI,"
                        "V2_%2_000_20240512090000_____0_0_0_0/,")
             .arg(line)
             .arg(5000000 + n));
  // Every second logged card reached the registry.
  for (int n = 0; n < kLoggedCards; n += 2) {
    const clsLocalEmitItem& item = log.ItemList().at(n);
    const auto card = item.EmitCardData();
    QString text = card->OrvikFormat();
    text.replace(QLatin1Char(','), QStringLiteral("/ov2ec/"));
    feed(QStringLiteral("2024/05/12 11:00:00,R%1,CARD,UNATTENDED_CARD,%2,%3,EMIT,%4,")
             .arg(line)
             .arg(card->ObjectId())
             .arg(card->CardNumber())
             .arg(text));
  }
}

bool OfflineReady(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the large event did not open");
    return false;
  }
  clsLocalEmitData& log = *Node().ClientSystem().LocalSystemObject()->LocalEmitDataObject();
  if (log.ItemList().isEmpty()) {
    const QString eventId = Node().ClientSystem().DataSystemObject()->EventDataObject()->EventId();
    for (int n = 0; n < kLoggedCards; ++n) log.AddCompetitionCard(eventId, LoggedCard(n));
  }
  if (!LoggedCard(0).IsValid()) {
    state.SkipWithError("the logged card's text form is not valid");
    return false;
  }
  FeedRegistry(log);
  return true;
}

// The logged identities looked up in a hash set of the registered ones, in milliseconds.
double PlainLookupMs() {
  QSet<QString> registered;
  for (const auto& item : *Registry().CardTable()) registered.insert(item->ObjectId());
  QStringList logged;
  for (const clsLocalEmitItem& item :
       Node().ClientSystem().LocalSystemObject()->LocalEmitDataObject()->ItemList())
    logged << item.EmitCardData()->ObjectId();
  QElapsedTimer timer;
  timer.start();
  int missing = 0;
  for (const QString& id : logged) missing += registered.contains(id) ? 0 : 1;
  benchmark::DoNotOptimize(missing);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_OpenOfflineCardWindow(benchmark::State& state) {
  if (!OfflineReady(state)) return;
  qint64 elapsed = 0;
  int listed = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    OrvikClientCtrl2::frmEmitOfflineCard window;
    window.DataSet(&Node().ClientSystem());
    listed = window.CardList()->count();
    elapsed += timer.nsecsElapsed();
  }
  const double perOpening = elapsed / 1e6 / static_cast<double>(state.iterations());
  const double reference = PlainLookupMs();
  state.counters["ms_per_opening"] = perOpening;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = reference > 0 ? perOpening / reference : 0.0;
  state.counters["target_ms"] = kOpenTargetMs;
  state.counters["listed"] = listed;
  state.counters["registry"] = Registry().CardTable()->Count();
}
BENCHMARK(BM_OpenOfflineCardWindow)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
