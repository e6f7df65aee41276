// The name database of a large federation: 100,000 persons in four orienteer
// files (names from pools, so some repeat; 2,000 clubs; a card, phone number
// and competitor id each). Measures the search from the files (reading,
// building the tables and writing the cache), the cache write alone, the
// search from a valid cache, and 1,000 prefix lookups of typed names with
// their names, clubs and cards. The process runs in a temporary home.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "bench/LargeEvent.h"
#include "bench/NameDatabaseHome.h"
#include "bench/QtBenchmarkMain.h"
#include "client/journal/LocalNameCache.h"
#include "client/journal/LocalNameTables.h"
#include "client/journal/OrienteerFile.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "controls/relayviews/RelayOrderRules.h"
#include "controls/shell/ListWidgetTexts.h"

namespace {

using namespace OrvikClient2;

constexpr int kPersons = 100000;
constexpr int kFiles = 4;
constexpr int kClubs = 2000;
constexpr int kLookups = 1000;

const char* const kGiven[] = {"Anna",  "Bo",   "Cecilia", "David", "Emma",  "Filip",
                              "Greta", "Hugo", "Ida",     "Johan", "Karin", "Lars",
                              "Maja",  "Nils", "Olga",    "Per",   "Rut",   "Sven",
                              "Tove",  "Ulf",  "Vera",    "Wilma", "Yngve", "Zara"};
const char* const kFamily[] = {"Berg",    "Alm",   "Ek",     "Lund", "Strand", "Holm",
                               "Sjoberg", "Nyman", "Dahl",   "Falk", "Gran",   "Hed",
                               "Kvist",   "Lind",  "Moberg", "Norr", "Ost",    "Rask",
                               "Sand",    "Tall",  "Vik",    "Wall", "Aspen",  "Bjork"};

// The home, the settings and the database folder of the whole run.
struct Environment {
  Environment() : folder(store.folder) { WriteFiles(); }

  void WriteFiles() const {
    for (int f = 0; f < kFiles; ++f) {
      QStringList lines{QStringLiteral("Name\tName2\tClub\tClub2\tSex\tCard\tPhone\tJOA")};
      for (int p = f; p < kPersons; p += kFiles) {
        const QString given = QString::fromLatin1(kGiven[p % 24]);
        const QString family =
            QString::fromLatin1(kFamily[(p / 24) % 24]) + QString::number(p % 211);
        lines << QStringList{given + u' ' + family,
                             family + u' ' + given,
                             QStringLiteral("Club %1").arg(p % kClubs),
                             QStringLiteral("C%1").arg(p % kClubs),
                             p % 2 ? QStringLiteral("M") : QStringLiteral("F"),
                             QString::number(100000 + p),
                             QStringLiteral("070-%1").arg(p),
                             QStringLiteral("SE-%1").arg(p)}
                     .join(u'\t');
      }
      Common::TextFileWriter file(folder + QStringLiteral("/persons%1.csv").arg(f));
      for (const QString& line : lines) file.WriteUnicodeLine(line);
      file.Commit();
    }
  }

  void DropCache() const { QFile::remove(folder + QStringLiteral("/CacheCsv.tmp")); }

  std::unique_ptr<clsLocalNameData> Search() const {
    auto database = std::make_unique<clsLocalNameData>();
    database->SetLocalSystemObject(*store.local);
    database->SearchNameData();
    return database;
  }

  BenchSupport::NameDatabaseHome store;
  QString folder;
};

Environment& Env() {
  static Environment environment;
  return environment;
}

void BM_SearchFromFiles(benchmark::State& state) {
  for (auto _ : state) {
    Env().DropCache();
    benchmark::DoNotOptimize(Env().Search());
  }
  state.counters["persons"] = kPersons;
  state.counters["peak_kB"] = static_cast<double>(LargeEvent::PeakMemoryKb());
}
BENCHMARK(BM_SearchFromFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// The tables as a search from the files builds them.
LocalNameTables BuiltTables() {
  LocalNameTables tables;
  NewKeyLists newKeys;
  for (const QString& name : LocalNameCache::CsvFileNames(Env().folder)) {
    const QStringList lines =
        Common::CbasGeneral::ReadTextLines(Env().folder + u'/' + name).value_or(QStringList());
    const auto columns = OrienteerFile::ColumnTypes(lines.value(0));
    for (qsizetype i = 1; i < lines.size(); ++i)
      if (const auto person = OrienteerFile::ReadPerson(lines[i], columns))
        tables.AddPerson(*person, newKeys);
  }
  tables.SetKeyTables(std::move(newKeys));
  return tables;
}

void BM_CacheWrite(benchmark::State& state) {
  const LocalNameTables tables = BuiltTables();
  for (auto _ : state) LocalNameCache::Write(Env().folder, tables);
  state.counters["runner1_keys"] = tables.Runner1KeyTable.size();
}
BENCHMARK(BM_CacheWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchFromCache(benchmark::State& state) {
  Env().Search();  // a valid cache
  for (auto _ : state) benchmark::DoNotOptimize(Env().Search());
  state.counters["peak_kB"] = static_cast<double>(LargeEvent::PeakMemoryKb());
}
BENCHMARK(BM_SearchFromCache)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrefixLookups(benchmark::State& state) {
  const auto database = Env().Search();
  QStringList typed;
  for (int q = 0; q < kLookups; ++q) {
    const QString name =
        QString::fromLatin1(kGiven[q % 24]) + u' ' + QString::fromLatin1(kFamily[(q * 7) % 24]);
    typed << name.left(3 + q % 8).toLower();
  }
  long keys = 0;
  for (auto _ : state) {
    for (const QString& text : typed) {
      const QStringList found = database->GetRunner1KeyListFromRunnerName1(text);
      // A window shows the first keys' names, clubs and cards.
      const QStringList shown = found.mid(0, 20);
      benchmark::DoNotOptimize(database->GetRunnerName1ListFromRunner1Key(shown));
      benchmark::DoNotOptimize(database->GetClub1KeyListFromRunner1Key(shown, false));
      benchmark::DoNotOptimize(database->GetCardNumberListFromRunner1Key(shown, false));
      keys += found.size();
    }
  }
  state.counters["lookups"] = kLookups;
  state.counters["keys_per_lookup"] = double(keys) / double(kLookups) / double(state.iterations());
}
BENCHMARK(BM_PrefixLookups)->Unit(benchmark::kMillisecond);

// The relay order editor's first-form suggestions, keystroke by keystroke of
// typed names ("S", "Sv", "Sve", ... up to the whole name), each ending in a
// filled suggestion list (keystrokes_per_s: how many a second).
QStringList TypedNames() {
  QStringList names;
  for (int q = 0; q < 50; ++q)
    names << QString::fromLatin1(kGiven[(q * 7) % 24]) + u' ' +
                 QString::fromLatin1(kFamily[(q * 5) % 24]);
  return names;
}

void BM_RelayOrderFirstFormKeystrokes(benchmark::State& state) {
  const auto database = Env().Search();
  QListWidget firstForms;
  QListWidget secondForms;
  int keystrokes = 0;
  for (auto _ : state) {
    keystrokes = 0;
    for (const QString& name : TypedNames())
      for (qsizetype length = 1; length <= name.size(); ++length, ++keystrokes) {
        const auto suggestions =
            OrvikClientCtrl2::RelayOrderRules::FirstFormSuggestions(*database, name.left(length));
        OrvikClientCtrl2::ShowListTexts(firstForms, suggestions.firstForms);
        OrvikClientCtrl2::ShowListTexts(secondForms, suggestions.secondForms);
      }
  }
  state.counters["keystrokes"] = keystrokes;
  state.counters["keystrokes_per_s"] =
      benchmark::Counter(keystrokes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RelayOrderFirstFormKeystrokes)->Unit(benchmark::kMillisecond);

// The same keystrokes against a plain scan of the sorted first-form key
// table for the keys that begin with the typed key, names left out.
void BM_PlainScanOfSortedKeys(benchmark::State& state) {
  const LocalNameTables tables = BuiltTables();
  int keystrokes = 0;
  for (auto _ : state) {
    keystrokes = 0;
    for (const QString& name : TypedNames())
      for (qsizetype length = 1; length <= name.size(); ++length, ++keystrokes) {
        const QString key = clsLocalNameData::SearchKey(name.left(length));
        QStringList found;
        for (const QString& stored : std::as_const(tables.Runner1KeyTable))
          if (stored.startsWith(key)) found << stored;
        benchmark::DoNotOptimize(found);
      }
  }
  state.counters["keystrokes"] = keystrokes;
  state.counters["keystrokes_per_s"] =
      benchmark::Counter(keystrokes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlainScanOfSortedKeys)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
