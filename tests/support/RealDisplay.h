#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

namespace TestSupport {

// The screen of a test's own display, its monitors and its window manager.
struct DisplayLayout {
  QSize screen{1920, 1080};
  // Empty: one monitor, the whole screen.
  QList<QRect> monitors;
  // "openbox" (its bottom margin the panel), "icewm" or "fluxbox" (their
  // own task bars).
  QString manager = QStringLiteral("openbox");
  int panelHeight = 30;
};

// An X display of a test's own with a window manager on it, for what only a
// window manager does to a window (framing it, placing it, maximising it,
// restoring it), to the test program's own windows in a child run of the test
// there or to the windows of a program the test starts there: Xvfb on the
// first free display number of ORVIK_TEST_DISPLAYS ("FIRST-LAST", default
// 400-499), one screen split into the monitors given (the first the primary),
// and the window manager named, with a panel's band at the bottom of the
// primary. Everything it started ends with it.
class RealDisplay {
 public:
  using Layout = DisplayLayout;

  explicit RealDisplay(const Layout& layout);
  ~RealDisplay();
  RealDisplay(const RealDisplay&) = delete;
  RealDisplay& operator=(const RealDisplay&) = delete;

  // True once the display answers and its window manager runs; else Error().
  bool IsUp() const { return error_.isEmpty(); }
  QString Error() const { return error_; }
  // ":N".
  QString Name() const { return name_; }

  // What a program the test starts needs to show its windows here.
  void AddTo(QProcessEnvironment& environment) const;
  // The work area the window manager gives windows.
  QRect WorkArea() const;
  // The frame of the shown window whose title matches `title` (a regular
  // expression), the window manager's title bar and borders included, once
  // the manager has framed it and it lies whole on the work area (the manager
  // places a window, and the window fits itself, once it is framed); after
  // `timeoutMs` the frame it has then, empty without one.
  QRect FrameOf(const QString& title, int timeoutMs = 60000) const;

  // Runs the test that calls this again as a child of this test program at
  // this display, on the platform of real windows; it knows it runs there by
  // AtRealDisplay(). The child's output is forwarded; its exit code is given
  // back (-1 when it did not end in time).
  int RunThisTest(int timeoutMs = 240000) const;

  // True in the child RunThisTest started.
  static bool AtRealDisplay();
  // In that child, the window manager of its display.
  static QString ManagerHere();

  // For a test that needs a window manager: outside the child, runs the test
  // again at a display of `layout` (a failure to start it or of the child is
  // this test's) and is true, the test being done; in the child false, and
  // the test goes on there.
  static bool RanThisTestAtOne(const Layout& layout = {});
  // The same at a display of each window manager (openbox, icewm, fluxbox).
  static bool RanThisTestUnderEachManager();

 private:
  bool StartServer(const Layout& layout);
  bool StartManager(const Layout& layout);
  // Empty when the manager keeps the band asked for.
  QString PanelBandFault(const Layout& layout) const;
  // The shown window whose title matches `title`, the last one found; 0
  // without one.
  WId ShownWindow(const QString& title) const;

  QTemporaryDir folder_;
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> manager_;
  QString manager_name_;
  // The test-wide claim on the display's number.
  int claim_ = -1;
  QString name_;
  QString error_;
};

}  // namespace TestSupport
