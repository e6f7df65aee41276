#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

#include "support/TemporaryHome.h"

namespace {

// The suites of a program share one process, and a test's look at the open
// windows must not find one that an earlier test left open (a node's progress
// window outlives a test's short-lived node): what is still shown when a test
// ends is hidden. Hidden, not closed or deleted: its close handler could reach
// the objects of the ended test.
class LeftWindowsHider : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) window->hide();
  }
};

}  // namespace

// Every test program runs inside a Qt application (headless) with a pinned
// locale and screen, so timers, sockets, number texts and window places
// behave the same on every machine: the primary screen is a Full HD one, as
// an organiser's desktop has, with a second of 1366 x 768 on its right, as a
// projector or a laptop's own display beside it (a test of other work areas
// sets its own).
// The source and fixture folders come from the build, so a test program finds
// them however it is started (CTest, a debugger, or by hand).
// The whole process lives in a home of its own: a settings file that the
// machine's user left (a program run by hand writes one) never reaches a test
// that reads settings without a home of its own. A test program that a test
// starts again as its child keeps the home it is given, which is the test's.
int main(int argc, char** argv) {
  constexpr char kProgramsHome[] = "ORVIK_TEST_PROGRAM_HOME";
  std::optional<TemporaryHome> home;
  if (qEnvironmentVariableIsEmpty(kProgramsHome)) {
    // The temporary folder stays the system's: the tests' own homes are made
    // there, and a path that nests two of them no longer fits where a window
    // shows a folder.
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    const bool temporaryFolderSet = qEnvironmentVariableIsSet("TMPDIR");
    home.emplace();
    qputenv(kProgramsHome, home->Path().toLocal8Bit());
    if (temporaryFolderSet)
      qputenv("TMPDIR", temporaryFolder);
    else
      qunsetenv("TMPDIR");
  }
  // A test that needs a window manager runs again as a child at an X
  // display of its own (support/RealDisplay.h), on the platform of real windows.
  if (const QByteArray display = qgetenv("ORVIK_TEST_X_DISPLAY"); !display.isEmpty()) {
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" ORVIK_SOURCE_DIR_DEFAULT "/tests/fixtures/offscreen-screen.json");
  }
  if (qEnvironmentVariableIsEmpty("ORVIK_SOURCE_DIR")) qputenv("ORVIK_SOURCE_DIR", ORVIK_SOURCE_DIR_DEFAULT);
  if (qEnvironmentVariableIsEmpty("ORVIK_FIXTURES"))
    qputenv("ORVIK_FIXTURES", ORVIK_SOURCE_DIR_DEFAULT "/tests/fixtures");
  if (qEnvironmentVariableIsEmpty("ORVIK_BUILD_DIR")) qputenv("ORVIK_BUILD_DIR", ORVIK_BUILD_DIR_DEFAULT);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LeftWindowsHider);
  return RUN_ALL_TESTS();
}
