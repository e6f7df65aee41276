#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test program runs inside a Qt application (headless) with a pinned
// locale, so timers, sockets and number texts behave the same on every machine.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
