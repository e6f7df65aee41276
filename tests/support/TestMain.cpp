#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test program runs inside a Qt application (headless) with a pinned
// locale, so timers, sockets and number texts behave the same on every machine.
// The source and fixture folders come from the build, so a test program finds
// them however it is started (CTest, a debugger, or by hand).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("ORVIK_SOURCE_DIR")) qputenv("ORVIK_SOURCE_DIR", ORVIK_SOURCE_DIR_DEFAULT);
  if (qEnvironmentVariableIsEmpty("ORVIK_FIXTURES"))
    qputenv("ORVIK_FIXTURES", ORVIK_SOURCE_DIR_DEFAULT "/tests/fixtures");
  if (qEnvironmentVariableIsEmpty("ORVIK_BUILD_DIR")) qputenv("ORVIK_BUILD_DIR", ORVIK_BUILD_DIR_DEFAULT);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
