/*
 * Runs a virtual X screen with a window manager on it, so that windows can be measured as a
 * desktop with a panel would place them. The constructor starts Xvfb on a free display number,
 * then openbox with a bottom margin as high as the panel, and compares the work area openbox
 * announces with the one expected. A step that fails leaves its reason in failure_ instead of
 * throwing. Readiness and geometry are read by polling command line tools through Run, which
 * depends on name_ being set first. FrameOf in turn relies on the work area found during
 * construction.
 */
#include "support/DesktopDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

namespace TestSupport {

namespace {

constexpr int kStartMs = 15000;
constexpr int kPollMs = 100;

// The numbers of "FIRST-LAST".
bool ReadRange(const QString& text, int& first, int& last) {
  // The anchors reject signs, blanks inside and further text: "500-599" passes, "500" and
  // "500-599,700" do not.
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^(\\d+)-(\\d+)$")).match(text.trimmed());
  if (!match.hasMatch()) return false;
  first = match.captured(1).toInt();
  last = match.captured(2).toInt();
  // A reversed range such as "599-500" is refused here, after both numbers have already been
  // written to the caller's variables.
  return first <= last;
}

// Handling events lets QProcess notice that a child has ended. Without it the loops that test
// state() would go on waiting for a dead process until their deadline.
void Pause() {
  QCoreApplication::processEvents();
  QThread::msleep(kPollMs);
}

// Asks politely first and kills after five seconds. A process that never started counts as not
// running, so this also suits a display whose construction stopped early.
void End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace

DesktopDisplay::DesktopDisplay(const QSize& screen, int panel) {
  int first = 500;
  int last = 599;
  const QString range = qEnvironmentVariable("ORVIK_TEST_DISPLAYS");
  if (!range.isEmpty() && !ReadRange(range, first, last)) {
    failure_ = QStringLiteral("ORVIK_TEST_DISPLAYS is no range FIRST-LAST: ") + range;
    return;
  }
  if (!StartServer(screen, first, last) || !StartWindowManager(panel)) return;
  // The panel takes its height from the bottom only: a 1280x1024 screen with a panel of 40 must
  // give 1280x984 at 0,0.
  const QRect expected(0, 0, screen.width(), screen.height() - panel);
  if (workArea_ != expected)
    failure_ = QStringLiteral("openbox gives a work area of %1x%2, not %3x%4")
                   .arg(workArea_.width())
                   .arg(workArea_.height())
                   .arg(expected.width())
                   .arg(expected.height());
}

DesktopDisplay::~DesktopDisplay() {
  // The window manager is a client of the server, so it goes first, while its display still
  // exists.
  End(manager_);
  End(server_);
}

bool DesktopDisplay::StartServer(const QSize& screen, int first, int last) {
  for (int number = first; number <= last; ++number) {
    // An X server holds this lock file for its display number, so a number in use is passed over
    // without starting anything.
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) continue;
    const QString name = QStringLiteral(":%1").arg(number);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(QStringLiteral("Xvfb"),
                  {name, QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // A program that cannot be launched would fail for every number, so the search ends here
    // instead of trying the next.
    if (!server_.waitForStarted(kStartMs)) {
      failure_ = QStringLiteral("Xvfb does not start: ") + server_.errorString();
      return false;
    }
    // Run reads the display from name_, so it must be set before the first probe.
    name_ = name;
    const QDeadlineTimer deadline(kStartMs);
    while (server_.state() == QProcess::Running && !deadline.hasExpired()) {
      // Any output shows that the server accepts connections; a started process alone does not.
      if (!Run(QStringLiteral("xprop"), {QStringLiteral("-root")}).isEmpty()) return true;
      Pause();
    }
    // Taken meanwhile by another server: the next number.
    End(server_);
    name_.clear();
  }
  failure_ = QStringLiteral("no display of %1 to %2 is free").arg(first).arg(last);
  return false;
}

bool DesktopDisplay::StartWindowManager(int panel) {
  QFile defaults(QStringLiteral("/etc/xdg/openbox/rc.xml"));
  if (!defaults.open(QIODevice::ReadOnly)) {
    failure_ = QStringLiteral("openbox's settings are not installed: ") + defaults.fileName();
    return false;
  }
  QByteArray settings = defaults.readAll();
  // With the default margin of 0 replaced, openbox keeps maximized windows off the panel's strip.
  // If the text were not found, the work area check in the constructor would report it for any
  // panel above 0.
  settings.replace("<bottom>0</bottom>", "<bottom>" + QByteArray::number(panel) + "</bottom>");
  QFile own(folder_.filePath(QStringLiteral("rc.xml")));
  if (!own.open(QIODevice::WriteOnly) || own.write(settings) != settings.size()) {
    failure_ = QStringLiteral("openbox's settings cannot be written: ") + own.fileName();
    return false;
  }
  // Closing flushes the settings to disk before openbox reads them.
  own.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  AddTo(environment);
  environment.insert(QStringLiteral("HOME"), folder_.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder_.path());
  // Its themes where the system keeps them, whatever the test's home says.
  for (const char* variable : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"})
    environment.remove(QString::fromLatin1(variable));
  manager_.setProcessEnvironment(environment);
  manager_.setProcessChannelMode(QProcess::MergedChannels);
  manager_.start(QStringLiteral("openbox"), {QStringLiteral("--config-file"), own.fileName()});
  if (!manager_.waitForStarted(kStartMs)) {
    failure_ = QStringLiteral("openbox does not start: ") + manager_.errorString();
    return false;
  }
  const QRegularExpression area(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
  const QDeadlineTimer deadline(kStartMs);
  while (manager_.state() == QProcess::Running && !deadline.hasExpired()) {
    // The pattern takes the first four numbers, x, y, width and height, which belong to the first
    // desktop. Until openbox sets the property nothing matches and the loop asks again.
    const QRegularExpressionMatch match = area.match(
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    if (match.hasMatch()) {
      workArea_ = QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                        match.captured(3).toInt(), match.captured(4).toInt());
      return true;
    }
    Pause();
  }
  failure_ = QStringLiteral("openbox gives no work area (%1, status %2): ")
                 .arg(manager_.state() == QProcess::Running ? QStringLiteral("running")
                                                            : QStringLiteral("ended"))
                 .arg(manager_.exitCode()) +
             QString::fromLocal8Bit(manager_.readAll());
  return false;
}

void DesktopDisplay::AddTo(QProcessEnvironment& environment) const {
  environment.insert(QStringLiteral("DISPLAY"), name_);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

// Failure, timeout and a tool that prints nothing all give an empty string, so callers can simply
// poll until there is text.
QString DesktopDisplay::Run(const QString& tool, const QStringList& arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), name_);
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Searches at least once, even with a timeout of 0. The title is handed to xdotool as a pattern,
// so special characters in it count as such.
QRect DesktopDisplay::FrameOf(const QString& title, int timeoutMs) const {
  const QRegularExpression number(QStringLiteral("^\\s*(Absolute upper-left X|Absolute upper-left "
                                                 "Y|Width|Height):\\s+(-?\\d+)"),
                                  QRegularExpression::MultilineOption);
  const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
  QRect frame;
  const QDeadlineTimer deadline(timeoutMs);
  do {
    const QStringList found =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), title})
            .split(u'\n', Qt::SkipEmptyParts);
    if (!found.isEmpty()) {
      // When several visible windows match, the last one listed is measured.
      const QString id = found.last();
      const QRegularExpressionMatch framed =
          extents.match(Run(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
      QHash<QString, int> values;
      auto each = number.globalMatch(Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}));
      while (each.hasNext()) {
        const QRegularExpressionMatch value = each.next();
        values.insert(value.captured(1), value.captured(2).toInt());
      }
      // Goes on only when the window has its frame extents and all four geometry values; a window
      // that vanishes between the calls is just looked for again.
      if (framed.hasMatch() && values.size() == 4) {
        const int left = framed.captured(1).toInt();
        const int right = framed.captured(2).toInt();
        const int top = framed.captured(3).toInt();
        const int bottom = framed.captured(4).toInt();
        // The geometry is that of the contents, so the borders are added around it. Contents of
        // 800x600 at 101,124 with extents 1, 1, 24, 1 give a frame of 802x625 at 100,100.
        frame = QRect(values.value(QStringLiteral("Absolute upper-left X")) - left,
                      values.value(QStringLiteral("Absolute upper-left Y")) - top,
                      values.value(QStringLiteral("Width")) + left + right,
                      values.value(QStringLiteral("Height")) + top + bottom);
        // Placed again once framed: the frame the window settles at.
        if (workArea_.contains(frame)) return frame;
      }
    }
    Pause();
  } while (!deadline.hasExpired());
  // At the deadline this is the last frame measured, which reaches outside the work area, or a
  // null rectangle if none was ever measured.
  return frame;
}

}  // namespace TestSupport
