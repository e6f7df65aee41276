#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A real display for the windows of the programs a test starts: an X server
// of its own (Xvfb) with one screen of `screen`, and the openbox window
// manager keeping a band of `panel` pixels free at the screen's foot, as a
// panel does, so the work area is smaller than the screen. Its display
// number is the first free one of ORVIK_TEST_DISPLAYS ("FIRST-LAST",
// default 500-599). Both servers end with it.
class DesktopDisplay {
 public:
  DesktopDisplay(const QSize& screen, int panel);
  ~DesktopDisplay();
  DesktopDisplay(const DesktopDisplay&) = delete;
  DesktopDisplay& operator=(const DesktopDisplay&) = delete;

  // Empty once the display and its window manager are up; else what failed.
  QString Failure() const { return failure_; }
  // The work area the window manager gives windows.
  QRect WorkArea() const { return workArea_; }
  // What a program needs to show its windows here.
  void AddTo(QProcessEnvironment& environment) const;
  // The frame of the shown window whose title matches `title` (a regular
  // expression), the window manager's title bar and borders included, once
  // it lies whole on the work area (the window manager places a window, and
  // the window fits itself, once it is framed); after `timeoutMs` the frame
  // it has then, empty without one.
  QRect FrameOf(const QString& title, int timeoutMs = 60000) const;

 private:
  // The output of a tool of the display, run to its end; empty when it fails.
  QString Run(const QString& tool, const QStringList& arguments) const;
  bool StartServer(const QSize& screen, int first, int last);
  bool StartWindowManager(int panel);

  QTemporaryDir folder_;
  QString name_;
  QProcess server_;
  QProcess manager_;
  QRect workArea_;
  QString failure_;
};

}  // namespace TestSupport
