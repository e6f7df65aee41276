#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <csignal>

#include "platform/SafeStop.h"

namespace Platform {
namespace {

// Ctrl-C arrives while a handler waits in a notice: the notice goes, the
// handler returns, and only then does the stop run, once.
TEST(SafeStopTest, ANoticeOpenAtCtrlCIsDismissedAndTheStopWaitsForItsHandler) {
  QEventLoop programLoop;
  QStringList steps;
  const SafeStop stop([&] {
    steps << QStringLiteral("stop");
    programLoop.quit();
  });
  QTimer::singleShot(0, [&] {
    steps << QStringLiteral("handler opens the notice");
    QMessageBox notice(QMessageBox::Information, QStringLiteral("Notice"), QStringLiteral("Open"),
                       QMessageBox::Ok);
    QTimer::singleShot(0, [] {
      std::raise(SIGINT);
      std::raise(SIGTERM);
    });
    notice.exec();
    steps << QStringLiteral("handler returns");
  });
  QTimer::singleShot(10000, &programLoop, &QEventLoop::quit);
  programLoop.exec();
  EXPECT_EQ(steps, (QStringList{"handler opens the notice", "handler returns", "stop"}));
}

}  // namespace
}  // namespace Platform
