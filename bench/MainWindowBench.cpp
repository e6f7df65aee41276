// The operator main window on the large event (20,000 competitors), joined
// to a root of that event on loopback. The first benchmark times, per start
// of the window, its Init until the client system is initialized
// ("initialized_s") and until the smart view, shown on the connection, is
// first painted ("first_paint_s"; target under 3 s). Beside it, the bare
// start of a client system that joins the same root with the same options
// ("bare_client_s"). The last times one arrangement of the window after a
// resize ("arrange_ms"; target under 20 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ctlSmartView.h"
#include "launcher/frmMain.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 600000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  return done();
}

// The root of the large event, listening on a free loopback port.
class ListeningRoot {
 public:
  ListeningRoot() : port_(root_.Listen()) {}
  bool Ready() const { return port_ != 0; }
  QString Host() const { return QStringLiteral("localhost:%1").arg(port_); }

 private:
  RootNode root_;
  quint16 port_ = 0;
};

// Notes the first paint of a widget.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

void SetComputerName(clsClientSystem& client, const QString& name) {
  client.NetworkSystemObject()->NetworkDataObject()->findChild<frmWinsock*>()->setThisComputerName(
      name);
}

// The same start without the window: a client system with the window's
// options, from its Init until it has joined.
void BM_BareClientStartOnTheLargeEvent(benchmark::State& state) {
  ListeningRoot root;
  if (!root.Ready()) {
    state.SkipWithError("the root did not open the event or does not listen");
    return;
  }
  double bare = 0.0;
  int run = 0;
  for (auto _ : state) {
    ++run;
    {
      clsClientSystem client;
      QElapsedTimer timer;
      timer.start();
      client.Init(nullptr, QStringLiteral("Main"), true, true, true, false, true, true, true, true);
      SetComputerName(client, QStringLiteral("bare%1").arg(run));
      if (!WaitUntil([&] { return client.IsInitialized(); })) {
        state.SkipWithError("the bare client system was not initialized");
        return;
      }
      ConnectionWatch joined(client);
      client.Connect(root.Host());
      if (!joined.Wait()) {
        state.SkipWithError("the bare client system did not join");
        return;
      }
      bare += timer.nsecsElapsed() / 1e9;
      client.PrepareTerminate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["bare_client_s"] = bare / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareClientStartOnTheLargeEvent)->Unit(benchmark::kSecond)->Iterations(3);

void BM_MainWindowStartOnTheLargeEvent(benchmark::State& state) {
  ListeningRoot root;
  if (!root.Ready()) {
    state.SkipWithError("the root did not open the event or does not listen");
    return;
  }
  double initialized = 0.0;
  double painted = 0.0;
  int run = 0;
  for (auto _ : state) {
    ++run;
    {
      auto window =
          std::make_unique<OrvikMenu2::frmMain>(QStringList{QStringLiteral("/a:") + root.Host()});
      window->show();
      QCoreApplication::processEvents();
      PaintWatch watch;
      window->SmartView()->installEventFilter(&watch);
      QElapsedTimer timer;
      timer.start();
      window->Init();
      SetComputerName(*window->ClientSystemObject(), QStringLiteral("desk%1").arg(run));
      if (!WaitUntil([&] { return window->ClientSystemObject()->IsInitialized(); })) {
        state.SkipWithError("the window was not initialized");
        return;
      }
      initialized += timer.nsecsElapsed() / 1e9;
      if (!WaitUntil([&] { return watch.painted; })) {
        state.SkipWithError("the smart view was not painted");
        return;
      }
      painted += timer.nsecsElapsed() / 1e9;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["initialized_s"] = initialized / runs;
  state.counters["first_paint_s"] = painted / runs;
}
BENCHMARK(BM_MainWindowStartOnTheLargeEvent)->Unit(benchmark::kSecond)->Iterations(3);

void BM_MainWindowArrangeAfterResize(benchmark::State& state) {
  ListeningRoot root;
  if (!root.Ready()) {
    state.SkipWithError("the root did not open the event or does not listen");
    return;
  }
  OrvikMenu2::frmMain window(QStringList{QStringLiteral("/a:") + root.Host()});
  window.show();
  QCoreApplication::processEvents();
  window.Init();
  SetComputerName(*window.ClientSystemObject(), QStringLiteral("arrange"));
  if (!ConnectionWatch(*window.ClientSystemObject()).Wait()) {
    state.SkipWithError("the window did not join");
    return;
  }
  double total = 0.0;
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    window.resize(wide ? QSize(1400, 900) : QSize(1000, 700));
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.ArrangeControls();
    total += timer.nsecsElapsed() / 1e6;
  }
  state.counters["arrange_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainWindowArrangeAfterResize)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
