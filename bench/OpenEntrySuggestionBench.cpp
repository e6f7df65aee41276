// The open-entry desk's suggestions on a name database of 100,000 persons
// (names from pools, so many share a beginning; 2,000 clubs): one keystroke
// into runner name 1 refills all four name and club lists. Measured for the
// first letter ("A", which begins a large share of the names) and for each
// further letter of "Anna Berg12", against a plain scan of every person's
// search key for the same prefix in the same run. The target is under 100 ms
// per keystroke.
#include <benchmark/benchmark.h>

#include "bench/NameDatabaseHome.h"
#include "bench/QtBenchmarkMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/TextFileWriter.h"
#include "controls/setup/clsOpenEntrySuggestions.h"

namespace {

using namespace OrvikClient2;

constexpr int kSuggestPersons = 100000;
constexpr int kSuggestClubs = 2000;
const char* const kTyped = "Anna Berg12";

struct SuggestEnvironment {
  SuggestEnvironment() {
    Common::TextFileWriter file(store.folder + QStringLiteral("/persons.csv"));
    file.WriteUnicodeLine(QStringLiteral("Name\tName2\tClub\tClub2\tCard"));
    for (int p = 0; p < kSuggestPersons; ++p) {
      const QString given = BenchSupport::PooledGivenName(p);
      const QString family = BenchSupport::PooledFamilyName(p);
      const QString name = given + u' ' + family;
      file.WriteUnicodeLine(QStringList{name, family + u' ' + given,
                                        QStringLiteral("Club %1").arg(p % kSuggestClubs),
                                        QStringLiteral("C%1").arg(p % kSuggestClubs),
                                        QString::number(100000 + p)}
                                .join(u'\t'));
      keys << clsLocalNameData::SearchKey(name);
      names << name;
    }
    file.Commit();
    database = std::make_unique<clsLocalNameData>();
    database->SetLocalSystemObject(*store.local);
    database->SearchNameData();
  }

  BenchSupport::NameDatabaseHome store;
  std::unique_ptr<clsLocalNameData> database;
  QStringList keys;
  QStringList names;
};

SuggestEnvironment& SuggestEnv() {
  static SuggestEnvironment environment;
  return environment;
}

QString Typed(int letters) {
  return QString::fromLatin1(kTyped).left(letters);
}

void BM_Keystroke(benchmark::State& state) {
  const QString typed = Typed(static_cast<int>(state.range(0)));
  const OrvikClientCtrl2::clsOpenEntrySuggestions suggestions(SuggestEnv().database.get());
  qsizetype shown = 0;
  for (auto _ : state) {
    const auto lists = suggestions.FromRunnerName1(typed);
    shown = lists[OrvikClientCtrl2::clsOpenEntrySuggestions::kRunnerName1]->size();
    benchmark::DoNotOptimize(lists);
  }
  state.SetLabel(typed.toStdString());
  state.counters["names_listed"] = static_cast<double>(shown);
}
BENCHMARK(BM_Keystroke)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

// Every person's key compared with the typed prefix, the matching names
// listed once each, without an index.
void BM_PlainPrefixScan(benchmark::State& state) {
  const QString typed = Typed(static_cast<int>(state.range(0)));
  const QString key = clsLocalNameData::SearchKey(typed);
  qsizetype shown = 0;
  for (auto _ : state) {
    QStringList listed;
    const QStringList& keys = SuggestEnv().keys;
    for (qsizetype p = 0; p < keys.size(); ++p)
      if (keys.at(p).startsWith(key)) listed << SuggestEnv().names.at(p);
    listed.removeDuplicates();
    shown = listed.size();
    benchmark::DoNotOptimize(listed);
  }
  state.SetLabel(typed.toStdString());
  state.counters["names_listed"] = static_cast<double>(shown);
}
BENCHMARK(BM_PlainPrefixScan)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN();
