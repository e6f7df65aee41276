// The competitor id list window on a register of 50,000 persons (names and
// clubs from pools, so that a short filter text matches many): it opens on
// the register (taken, folded and shown), rebuilds the list for a filter
// text (Enter in the filter box), and scrolls from the top to the end; the
// database's own share of the open is measured alone ("BM_RegisterTaken").
// Target: a filter rebuild under 300 ms. Beside the rebuild, in the same
// run, a plain scan: every person's five texts searched for the text with
// a case-blind substring search, without folding widths ("BM_PlainSubstringScan").
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>

#include "bench/NameDatabaseHome.h"
#include "bench/ShownWindow.h"
#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "common/TextFileWriter.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/shell/ModelGrid.h"

namespace {

using namespace OrvikClient2;
using OrvikClientCtrl2::frmCompetitorIdList;

constexpr int kRegisterPersons = 50000;
// Many matches, some, one, none.
const char* const kFilterTexts[] = {"a", "anna b", "SE-0049999", "zzz"};

struct RegisterEnvironment {
  RegisterEnvironment() {
    Common::TextFileWriter file(store.folder + QStringLiteral("/register.csv"));
    file.WriteUnicodeLine(QStringLiteral("Name\tName2\tClub\tClub2\tCard\tCompetitorId"));
    for (int p = 0; p < kRegisterPersons; ++p) {
      const QString given = BenchSupport::PooledGivenName(p);
      const QString family = BenchSupport::PooledFamilyName(p);
      file.WriteUnicodeLine(QStringList{given + u' ' + family, family + u' ' + given,
                                        QStringLiteral("Club %1").arg(p % 2000),
                                        QStringLiteral("C%1").arg(p % 2000),
                                        QString::number(100000 + p),
                                        QStringLiteral("SE-%1").arg(p, 7, 10, QLatin1Char('0'))}
                                .join(u'\t'));
    }
    file.Commit();
    database = std::make_unique<clsLocalNameData>();
    database->SetLocalSystemObject(*store.local);
    database->SearchNameData();
    persons = database->CompetitorIdList();
  }

  BenchSupport::NameDatabaseHome store;
  std::unique_ptr<clsLocalNameData> database;
  QList<std::shared_ptr<clsManagerRunner>> persons;
};

RegisterEnvironment& Register() {
  static RegisterEnvironment environment;
  return environment;
}

void PressEnter(QWidget* box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

// Made, given the register and drawn once shown.
void BM_Open(benchmark::State& state) {
  clsLocalNameData* database = Register().database.get();
  int shown = 0;
  for (auto _ : state) {
    frmCompetitorIdList window;
    window.DataSet2(database);
    BenchSupport::ShowExposed(window);
    window.Grid()->viewport()->repaint();
    shown = window.ShownCount();
  }
  state.counters["persons"] = shown;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The part of the open that is the database's: the register as records.
void BM_RegisterTaken(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Register().database->CompetitorIdList());
}
BENCHMARK(BM_RegisterTaken)->Unit(benchmark::kMillisecond);

void BM_FilterRebuild(benchmark::State& state) {
  frmCompetitorIdList window;
  window.DataSet2(Register().database.get());
  BenchSupport::ShowExposed(window);
  window.FilterCheck()->click();
  const QString text = QString::fromLatin1(kFilterTexts[state.range(0)]);
  window.FilterBox()->setText(text);
  for (auto _ : state) {
    PressEnter(window.FilterBox());
    window.Grid()->viewport()->repaint();
  }
  state.SetLabel(text.toStdString());
  state.counters["shown"] = window.ShownCount();
}
BENCHMARK(BM_FilterRebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PlainSubstringScan(benchmark::State& state) {
  const QString text = QString::fromLatin1(kFilterTexts[state.range(0)]);
  const auto& persons = Register().persons;
  qsizetype shown = 0;
  for (auto _ : state) {
    QList<std::shared_ptr<clsManagerRunner>> found;
    for (const auto& person : persons)
      for (const QString& searched : {person->RunnerName1(), person->RunnerName2(),
                                      person->ClubName1(), person->ClubName2(),
                                      person->CompetitorId()})
        if (searched.contains(text, Qt::CaseInsensitive)) {
          found << person;
          break;
        }
    shown = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(text.toStdString());
  state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_PlainSubstringScan)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// From the top straight to the last row, drawn there.
void BM_ScrollToEnd(benchmark::State& state) {
  frmCompetitorIdList window;
  window.DataSet2(Register().database.get());
  BenchSupport::ShowExposed(window);
  QScrollBar& bar = *window.Grid()->verticalScrollBar();
  for (auto _ : state) {
    bar.setValue(bar.minimum());
    window.Grid()->viewport()->repaint();
    window.Grid()->scrollToBottom();
    window.Grid()->viewport()->repaint();
  }
  state.counters["rows"] = window.ShownCount();
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
