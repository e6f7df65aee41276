// The extra view on a large table: a file of two sheets of 20,000 rows by 8
// columns is read and shown, then the other sheet is chosen, and the grid is
// scrolled to its end. Goals: under 1 s to show, under 50 ms a sheet switch.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include "GridScrolling.h"
#include "QtBenchmarkMain.h"
#include "ShownWindow.h"
#include "controls/print/frmExtraView.h"

namespace {

constexpr int kRows = 20000;
constexpr int kColumns = 8;

QByteArray LargeTable() {
  QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<orvik><extra-view>\n";
  for (const char* title : {"Competitors", "Clubs"}) {
    text += "<sheet><title>" + QByteArray(title) + "</title>\n";
    for (int column = 0; column < kColumns; ++column)
      text += "<column width=\"90\"" + QByteArray(column % 2 ? " align=\"right\"" : "") +
              ">Column " + QByteArray::number(column + 1) + "</column>\n";
    for (int row = 0; row < kRows; ++row) {
      text += "<row>";
      for (int column = 0; column < kColumns; ++column)
        text += "<cell>" + QByteArray(title) + " " + QByteArray::number(row) + "." +
                QByteArray::number(column) + "</cell>";
      text += "</row>\n";
    }
    text += "</sheet>\n";
  }
  return text + "</extra-view></orvik>\n";
}

class ExtraViewFixture {
 public:
  ExtraViewFixture() : table_(LargeTable()) {
    view.resize(1200, 800);
    BenchSupport::ShowExposed(view);
  }
  // The file an extra-view style leaves behind, which the view deletes.
  QString WriteTableFile() const {
    const QString path = folder_.filePath(QStringLiteral("ExtraView.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(table_);
    return path;
  }
  void ChooseSheet(int index) {
    view.TitleCombo()->setCurrentIndex(index);
    emit view.TitleCombo()->activated(index);
  }

  OrvikClientCtrl2::frmExtraView view;

 private:
  QTemporaryDir folder_;
  QByteArray table_;
};

// Kept to the end of the program: a window must not be destroyed after the
// application object.
ExtraViewFixture& Fixture() {
  static auto* fixture = new ExtraViewFixture();
  return *fixture;
}

void BM_ReadAndShowSheet(benchmark::State& state) {
  ExtraViewFixture& fixture = Fixture();
  for (auto _ : state) {
    state.PauseTiming();
    const QString path = fixture.WriteTableFile();
    state.ResumeTiming();
    fixture.view.ShowTableFile(path);
    fixture.view.Grid()->viewport()->repaint();
  }
  state.counters["rows"] = fixture.view.Grid()->model()->rowCount();
}
BENCHMARK(BM_ReadAndShowSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SwitchSheet(benchmark::State& state) {
  ExtraViewFixture& fixture = Fixture();
  fixture.view.ShowTableFile(fixture.WriteTableFile());
  int sheet = 0;
  for (auto _ : state) {
    sheet = 1 - sheet;
    fixture.ChooseSheet(sheet);
    fixture.view.Grid()->viewport()->repaint();
  }
}
BENCHMARK(BM_SwitchSheet)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ScrollToEnd(benchmark::State& state) {
  ExtraViewFixture& fixture = Fixture();
  fixture.view.ShowTableFile(fixture.WriteTableFile());
  QScrollBar& bar = *fixture.view.Grid()->verticalScrollBar();
  for (auto _ : state) {
    bar.setValue(bar.minimum());
    fixture.view.Grid()->scrollToBottom();
    fixture.view.Grid()->viewport()->repaint();
  }
  state.counters["at_end"] = bar.value() == bar.maximum();
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ScrollThroughPages(benchmark::State& state) {
  ExtraViewFixture& fixture = Fixture();
  fixture.view.ShowTableFile(fixture.WriteTableFile());
  BenchSupport::ScrollThroughPages(state, *fixture.view.Grid());
}
BENCHMARK(BM_ScrollThroughPages)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
