/*
 * Starts an Xvfb server and a window manager as child processes, answers questions about the
 * windows there, and runs the current gtest test again in a child process that is told of the
 * display. The constructor takes the stages in order: server, monitors, manager, work area. The
 * first that fails leaves its text in error_, which is what IsUp() reads. Later calls reach the
 * server through name_. Two environment variables carry the display and the manager to the child,
 * and the first of them also keeps it from starting a display again.
 */
#include "support/RealDisplay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <optional>
#include <unistd.h>

#include "support/EventLoopWait.h"
#include "support/WindowManagerRequests.h"

namespace TestSupport {

namespace {

constexpr char kDisplayVariable[] = "ORVIK_TEST_X_DISPLAY";
constexpr char kManagerVariable[] = "ORVIK_TEST_X_MANAGER";

// The display numbers the tests may take, from ORVIK_TEST_DISPLAYS
// ("FIRST-LAST", or one number); none when it holds something else.
std::optional<std::pair<int, int>> DisplayRange() {
  // "400-499" gives 400 and 499; "7" alone gives 7 and 7, as the second group captures nothing.
  const QRegularExpressionMatch range =
      QRegularExpression(QStringLiteral("^(\\d+)(?:-(\\d+))?$"))
          .match(qEnvironmentVariable("ORVIK_TEST_DISPLAYS", QStringLiteral("400-499")).trimmed());
  if (!range.hasMatch()) return std::nullopt;
  const int first = range.captured(1).toInt();
  const int last = range.hasCaptured(2) ? range.captured(2).toInt() : first;
  // A range written backwards, such as 499-400, counts as no range, so StartServer reports the
  // setting rather than a lack of free numbers.
  if (first > last) return std::nullopt;
  return std::pair(first, last);
}

// The system's environment with DISPLAY naming `display`.
QProcessEnvironment At(const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  return environment;
}

// Until `condition` holds while `process` runs: false at once when it ends
// (a server whose display number another took meanwhile), or after `timeoutMs`.
bool WaitUntil(const std::function<bool()>& condition, QProcess& process, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  // The condition is tested before the deadline, so it gets one look even with a timeout of 0.
  // waitForFinished(50) is both the pause between looks and the check that the process still runs.
  while (!condition()) {
    if (deadline.hasExpired() || process.state() == QProcess::NotRunning ||
        process.waitForFinished(50))
      return false;
  }
  return true;
}

void End(std::unique_ptr<QProcess>& process) {
  if (process == nullptr || process->state() == QProcess::NotRunning) return;
  process->terminate();
  if (!process->waitForFinished(5000)) {
    process->kill();
    process->waitForFinished(5000);
  }
}

}  // namespace

RealDisplay::RealDisplay(const Layout& layout) : manager_name_(layout.manager) {
  if (!folder_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  // StartManager needs the name_ that StartServer sets. Each leaves its own error_ when it returns
  // false; PanelBandFault gives an empty text when the band is right, which keeps IsUp() true. The
  // constructor returns normally after a failure, so the destructor still ends whatever had been
  // started.
  if (StartServer(layout) && StartManager(layout)) error_ = PanelBandFault(layout);
}

RealDisplay::~RealDisplay() {
  // The manager is a client of the server, so it goes first. The claim is closed last, which keeps
  // the number reserved while the server shuts down.
  End(manager_);
  End(server_);
  if (claim_ >= 0) ::close(claim_);
}

bool RealDisplay::StartServer(const Layout& layout) {
  const std::optional<std::pair<int, int>> range = DisplayRange();
  if (!range) {
    error_ = QStringLiteral("ORVIK_TEST_DISPLAYS is no range FIRST-LAST: ") +
             qEnvironmentVariable("ORVIK_TEST_DISPLAYS");
    return false;
  }
  const auto [first, last] = *range;
  const QString screen = QStringLiteral("%1x%2x24").arg(layout.screen.width()).arg(layout.screen.height());
  for (int number = first; number <= last; ++number) {
    // A number another test process claims is skipped, and one another
    // display holds (its lock): two tests that start a display at the same
    // moment would otherwise both find it free, and the one whose server
    // cannot take it would reach the other's. The claim is held while this
    // display lives.
    const int claim = ClaimForTests("/tmp/orvik-test-displays", number);
    if (claim < 0) continue;
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
      ::close(claim);
      continue;
    }
    const QString name = QStringLiteral(":%1").arg(number);
    // Local until the server answers, so that server_ still being null after the loop means no
    // number worked.
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Each xrandr call below connects and leaves again; without -noreset the server would reset
    // when its last client left, before the manager is there.
    server->start(QStringLiteral("Xvfb"), {name, QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                           QStringLiteral("-noreset")});
    if (!server->waitForStarted(10000)) {
      ::close(claim);
      error_ = QStringLiteral("Xvfb does not start: ") + server->errorString();
      return false;
    }
    // Xvfb ends by itself when it cannot take the number, which stops the wait at once. Such a
    // number, or one that stays silent for 20 seconds, is given up and the next one tried.
    if (!WaitUntil([&name] { return WindowManagerRequests(name).IsConnected(); }, *server, 20000)) {
      End(server);
      ::close(claim);
      continue;
    }
    claim_ = claim;
    server_ = std::move(server);
    name_ = name;
    break;
  }
  if (server_ == nullptr) {
    error_ = QStringLiteral("no free display from %1 to %2").arg(first).arg(last);
    return false;
  }
  // The monitors, the first the primary.
  for (qsizetype i = 0; i < layout.monitors.size(); ++i) {
    // xrandr wants millimetres beside the pixels: 960 pixels are 10 inches, or 254 mm, so a
    // 1920x1080 monitor at the corner gives 1920/508x1080/285+0+0, the division rounding down.
    const QRect& monitor = layout.monitors[i];
    // At 96 dots an inch.
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(monitor.width())
                                 .arg(monitor.width() * 254 / 960)
                                 .arg(monitor.height())
                                 .arg(monitor.height() * 254 / 960)
                                 .arg(monitor.x())
                                 .arg(monitor.y());
    QProcess xrandr;
    xrandr.setProcessEnvironment(At(name_));
    // A leading * makes a monitor the primary. The first takes the output named screen, the others
    // none. An empty list skips the loop and leaves the server's own single monitor.
    xrandr.start(QStringLiteral("xrandr"),
                 {QStringLiteral("--setmonitor"),
                  (i == 0 ? QStringLiteral("*MONITOR%1") : QStringLiteral("MONITOR%1")).arg(i), geometry,
                  i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    if (!xrandr.waitForFinished(20000) || xrandr.exitCode() != 0) {
      error_ = QStringLiteral("xrandr does not set monitor %1: %2")
                   .arg(i)
                   .arg(QString::fromLocal8Bit(xrandr.readAllStandardError()));
      return false;
    }
  }
  return true;
}

bool RealDisplay::StartManager(const Layout& layout) {
  QStringList arguments;
  if (layout.manager == QLatin1String("openbox")) {
    QFile shipped(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    QFile own(folder_.filePath(QStringLiteral("openbox.xml")));
    if (!shipped.open(QIODevice::ReadOnly) || !own.open(QIODevice::WriteOnly)) {
      error_ = QStringLiteral("no openbox configuration to start from");
      return false;
    }
    QByteArray configuration = shipped.readAll();
    // Where the shipped file has no such element the text stays as it is, and PanelBandFault then
    // reports a work area that differs from the one asked for.
    configuration.replace("<bottom>0</bottom>", "<bottom>" + QByteArray::number(layout.panelHeight) + "</bottom>");
    own.write(configuration);
    own.close();
    arguments << QStringLiteral("--config-file") << own.fileName();
  }
  manager_ = std::make_unique<QProcess>();
  QProcessEnvironment environment = At(name_);
  // Its settings in a home of its own, its themes and menus the system's.
  environment.insert(QStringLiteral("HOME"), folder_.path());
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_DIRS",
                               "XDG_DATA_DIRS"})
    environment.remove(QString::fromLatin1(variable));
  manager_->setProcessEnvironment(environment);
  manager_->setProcessChannelMode(QProcess::MergedChannels);
  manager_->setStandardOutputFile(folder_.filePath(QStringLiteral("manager.log")));
  manager_->start(layout.manager, arguments);
  if (!manager_->waitForStarted(10000)) {
    error_ = layout.manager + QStringLiteral(" does not start: ") + manager_->errorString();
    return false;
  }
  const QString name = name_;
  // The process having started does not mean it manages windows yet. One that exits early ends
  // this wait without using up the 30 seconds, and its log goes into the error.
  if (!WaitUntil([&name] { return WindowManagerRequests(name).ManagerRuns(); }, *manager_, 30000)) {
    QFile log(folder_.filePath(QStringLiteral("manager.log")));
    log.open(QIODevice::ReadOnly);
    error_ = layout.manager + QStringLiteral(" does not run at ") + name_ + QStringLiteral(": ") +
             QString::fromLocal8Bit(log.readAll());
    return false;
  }
  // A manager that draws a task bar of its own publishes the work area
  // before the bar stands: a moment more lets it take its band.
  QThread::msleep(layout.manager == QLatin1String("openbox") ? 200 : 1500);
  return true;
}

// Openbox keeps the band its settings give it; icewm and fluxbox keep the
// height of their own task bars.
QString RealDisplay::PanelBandFault(const Layout& layout) const {
  if (layout.manager != QLatin1String("openbox")) return {};
  // With the default screen of 1920x1080 and a panel of 30, the work area must be 1920x1050 at
  // 0,0. It must match exactly; a larger one is a fault too.
  const QRect expected(0, 0, layout.screen.width(), layout.screen.height() - layout.panelHeight);
  const QRect area = WorkArea();
  if (area == expected) return {};
  return QStringLiteral("openbox gives a work area of %1x%2+%3+%4, not %5x%6+0+0")
      .arg(area.width())
      .arg(area.height())
      .arg(area.x())
      .arg(area.y())
      .arg(expected.width())
      .arg(expected.height());
}

void RealDisplay::AddTo(QProcessEnvironment& environment) const {
  environment.insert(QStringLiteral("DISPLAY"), name_);
  // ProgramProcess inserts its extra variables after its own offscreen platform, so these values
  // win when they are passed that way.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

QRect RealDisplay::WorkArea() const {
  return WindowManagerRequests(name_).WorkArea();
}

WId RealDisplay::ShownWindow(const QString& title) const {
  QProcess search;
  search.setProcessEnvironment(At(name_));
  search.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
  if (!search.waitForFinished(15000) || search.exitStatus() != QProcess::NormalExit) return 0;
  const QStringList found =
      QString::fromLocal8Bit(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return found.isEmpty() ? 0 : WId(found.last().toULongLong());
}

QRect RealDisplay::FrameOf(const QString& title, int timeoutMs) const {
  const WindowManagerRequests requests(name_);
  const QRect area = WorkArea();
  QRect frame;
  const QDeadlineTimer deadline(timeoutMs);
  while (true) {
    // The window is searched for anew in each round, as it may not be shown yet or may be replaced
    // by another. Meanwhile `frame` keeps the last one seen, which is what the deadline returns
    // even if the window has gone by then.
    if (const WId window = ShownWindow(title); window != 0 && requests.IsFramed(window)) {
      frame = requests.Frame(window);
      // Placed again once framed: the frame the window settles at.
      if (area.contains(frame)) return frame;
    }
    if (deadline.hasExpired()) return frame;
    // The test's own events meanwhile (the output of the programs it started).
    RunEventsFor(100, 20);
  }
}

int RealDisplay::RunThisTest(int timeoutMs) const {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return -1;
  const QString testName =
      QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test->name());
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kDisplayVariable), name_);
  environment.insert(QString::fromLatin1(kManagerVariable), manager_name_);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
  if (!child.waitForFinished(timeoutMs)) {
    child.kill();
    child.waitForFinished(5000);
    return -1;
  }
  // A child that crashed counts as -1, so 0 is left to mean that it ended normally and its test
  // passed.
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

bool RealDisplay::RanThisTestAtOne(const Layout& layout) {
  // This stops the recursion: the child runs the same test body, gets false here and goes on to
  // the part that needs the manager.
  if (AtRealDisplay()) return false;
  const RealDisplay display(layout);
  if (!display.IsUp()) {
    // The result is true even so: the failure is recorded, and the caller must return rather than
    // run its body without a manager.
    ADD_FAILURE() << display.Error().toStdString();
    return true;
  }
  EXPECT_EQ(display.RunThisTest(), 0) << "the test at display " << display.Name().toStdString();
  return true;
}

bool RealDisplay::RanThisTestUnderEachManager() {
  if (AtRealDisplay()) return false;
  for (const char* manager : {"openbox", "icewm", "fluxbox"}) {
    SCOPED_TRACE(manager);
    Layout layout;
    layout.manager = QLatin1String(manager);
    // The result is not needed, being true whenever this is outside the child. A failure under one
    // manager does not keep the next from running, and the trace names the manager in the message.
    RanThisTestAtOne(layout);
  }
  return true;
}

QString RealDisplay::ManagerHere() {
  return qEnvironmentVariable(kManagerVariable);
}

bool RealDisplay::AtRealDisplay() {
  return !qEnvironmentVariableIsEmpty(kDisplayVariable);
}

}  // namespace TestSupport
