// The MTR result list with 10,000 packages on the large event of 20,000
// competitors: filling the check-box list with each card's holders from the
// main data (target under 200 ms a fill) and Select all (target under
// 100 ms, with no row click raised). Each is reported beside a plain
// reference measured in the same run: a check-box list filled with the same
// texts made beforehand, and ticked in one loop.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "bench/LargeEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/readers/clsEmitMtrData.h"
#include "controls/cardreader/EmitMtrSearchRules.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "platform/DateSerial.h"

namespace {

constexpr int kPackages = 10000;
constexpr double kFillTargetMs = 200.0;
constexpr double kSelectTargetMs = 100.0;

// Loaded on the first call and shared by both benchmarks. They call it while setting up their
// panel, so the load stays out of the timed loops.
LargeEvent::LoadedEvent& Event() {
  static LargeEvent::LoadedEvent event(QDir(LargeEvent::EventFolder().path()));
  return event;
}

// Writes the low `width` bytes, lowest first, and drops higher ones: 513 in two bytes becomes 01
// 02, and card 1000002 in three becomes 42 42 0F. The caller must keep offset + width within the
// message.
void PutNumber(QByteArray& message, int offset, qint64 value, int width) {
  for (int i = 0; i < width; ++i) message[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An MTR data message as the unit stores it: package `package`, read at
// `stamp`, of card `card` with a start, control 31 and the finish unit.
QByteArray MtrDataMessage(int package, double stamp, int card) {
  // Bytes not set below stay zero, the last two included: no checksum is computed, as the message
  // goes straight to setMessageData and not through a byte reader.
  QByteArray message(234, '\0');
  for (int i = 0; i < 4; ++i) message[i] = '\xFF';
  message[4] = static_cast<char>(230);
  message[5] = 'M';
  PutNumber(message, 6, 513, 2);
  const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(stamp);
  // One byte per part, with the year cut to two digits, so 2026 is stored as 26.
  const int date[] = {parts.year % 100, parts.month, parts.day, parts.hour, parts.minute, parts.second};
  for (int i = 0; i < 6; ++i) PutNumber(message, 8 + i, date[i], 1);
  PutNumber(message, 16, package, 4);
  PutNumber(message, 20, card, 3);
  PutNumber(message, 23, 7, 1);
  PutNumber(message, 24, 9, 1);
  const int punches[][2] = {{0, 0}, {31, 60}, {250, 120}};
  // Slots are three bytes each, a code and a two-byte time. With k counted from 1 they start at
  // bytes 26, 29 and 32, and the bytes after the third slot stay zero up to byte 175.
  for (int k = 1; k <= 3; ++k) {
    PutNumber(message, 23 + 3 * k, punches[k - 1][0], 1);
    PutNumber(message, 24 + 3 * k, punches[k - 1][1], 2);
  }
  for (int i = 176; i < 232; ++i) message[i] = ' ';
  return message;
}

// Packages of the cards of every second runner, a minute apart.
const OrvikClient2::EmitMtrDataList& Packages() {
  // Built once and shared, so both benchmarks show the same package objects. Package 1 is card
  // 1000002, read at 9:01 on 1 January; package 10,000 is card 1020000, read at 7:40 on 8 January,
  // so the stamps cross several midnights.
  static const OrvikClient2::EmitMtrDataList packages = [] {
    OrvikClient2::EmitMtrDataList list;
    const double first = Platform::DateSerial::Combine(*Platform::DateSerial::FromDate(2026, 1, 1),
                                                       Platform::DateSerial::FromTime(9, 0, 0));
    for (int k = 1; k <= kPackages; ++k) {
      auto package = std::make_shared<OrvikClient2::clsEmitMtrData>();
      package->setMessageData(
          MtrDataMessage(k, first + k * Platform::DateSerial::FromTime(0, 1, 0), 1000000 + 2 * k));
      list << package;
    }
    return list;
  }();
  return packages;
}

// Nanoseconds summed over all passes; Report turns them into a mean per pass.
struct Measured {
  qint64 panelNs = 0;
  qint64 referenceNs = 0;
};

void Report(benchmark::State& state, const Measured& measured, double targetMs) {
  const double iterations = static_cast<double>(state.iterations());
  // For example, 600,000,000 ns over 4 passes give 150 ms.
  const double panelMs = measured.panelNs / 1e6 / iterations;
  const double referenceMs = measured.referenceNs / 1e6 / iterations;
  state.counters["ms"] = panelMs;
  state.counters["reference_ms"] = referenceMs;
  state.counters["ratio"] = referenceMs > 0 ? panelMs / referenceMs : 0;
  state.counters["target_ms"] = targetMs;
}

// The main data is set before the fill because the rows name each card's holders from it. Both
// lists are shown before the loop, since repaint does nothing on a hidden widget and the drawing
// would drop out of the times.
void BM_FillResultList(benchmark::State& state) {
  OrvikClientCtrl2::ctlEmitMtrPanel panel;
  panel.setSource(nullptr, &Event().main);
  BenchSupport::ShowExposed(panel);
  QListWidget reference;
  QStringList texts;
  for (const auto& package : Packages())
    texts << OrvikClientCtrl2::EmitMtrSearchRules::ResultRow(*package, &Event().main);
  BenchSupport::ShowExposed(reference);
  Measured measured;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    panel.ShowSearchResult(Packages());
    panel.lstResult()->viewport()->repaint();
    measured.panelNs += timer.nsecsElapsed();
    timer.restart();
    reference.clear();
    for (const QString& text : texts) {
      // The constructor inserts the item into the list, which then owns it, so clear() deletes the
      // items of the pass before. Setting a check state is what gives the row its box.
      auto* item = new QListWidgetItem(text, &reference);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    reference.viewport()->repaint();
    measured.referenceNs += timer.nsecsElapsed();
  }
  state.counters["rows"] = panel.lstResult()->count();
  // Reports 1 if the first row names the holder of card 1000002 and 0 otherwise, so a fill that
  // skipped the lookup doesn't pass for a fast one.
  state.counters["holders_named"] = panel.lstResult()->item(0)->text().contains(QStringLiteral("Runner 2"));
  Report(state, measured, kFillTargetMs);
}
BENCHMARK(BM_FillResultList)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state) {
  OrvikClientCtrl2::ctlEmitMtrPanel panel;
  panel.setSource(nullptr, &Event().main);
  panel.ShowSearchResult(Packages());
  BenchSupport::ShowExposed(panel);
  int clicks = 0;
  // Connected after the fill, so signals raised while the rows were added aren't counted. The
  // total covers all passes and is reported undivided.
  QObject::connect(&panel, &OrvikClientCtrl2::ctlEmitMtrPanel::Click, [&clicks] { ++clicks; });
  QListWidget reference;
  for (int k = 0; k < kPackages; ++k) {
    auto* item = new QListWidgetItem(QString::number(k), &reference);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  BenchSupport::ShowExposed(reference);
  Measured measured;
  // Passes alternate between ticking and clearing. Setting a state that an item already has
  // changes nothing, so repeated ticking would have work to do in the first pass only. The
  // reported mean therefore mixes both directions.
  bool tick = true;
  for (auto _ : state) {
    QElapsedTimer timer;
    // click() runs the connected slots before it returns, so the time covers the change of all
    // rows as well as the repaint.
    timer.start();
    (tick ? panel.cmdSelectAll() : panel.cmdClearAll())->click();
    panel.lstResult()->viewport()->repaint();
    measured.panelNs += timer.nsecsElapsed();
    timer.restart();
    for (int row = reference.count() - 1; row >= 0; --row)
      reference.item(row)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    reference.viewport()->repaint();
    measured.referenceNs += timer.nsecsElapsed();
    tick = !tick;
  }
  state.counters["clicks"] = clicks;
  Report(state, measured, kSelectTargetMs);
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
