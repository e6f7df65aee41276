#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"
#include "support/GeometryPrinting.h"
#include "support/ProgramProcess.h"
#include "support/RealDisplay.h"

namespace OrvikMenu2 {
namespace {

// A netbook's screen of 1024 x 600 with a panel of 30 pixels at its foot,
// at a real display under openbox, which frames a window only once it is
// mapped (its title bar, unknown to the window before, and a handle at the
// foot of a window that may be resized): the server console, root of a copy
// of the sample event, and the intermediate-time client that joins it open
// whole on the work area.
TEST(NetbookDisplayTest, TheConsoleAndTheIntermediateClientOpenWholeOnTheWorkArea) {
  TestSupport::DisplayLayout netbook;
  netbook.screen = QSize(1024, 600);
  netbook.panelHeight = 30;
  const TestSupport::RealDisplay display(netbook);
  ASSERT_TRUE(display.IsUp()) << display.Error().toStdString();
  QTemporaryDir home;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  QProcessEnvironment shown;
  display.AddTo(shown);
  const qint32 port = LauncherTest::FreePort();
  LauncherTest::ConsoleProcess console(home.path(), QStringLiteral("root1"), port,
                                       {QStringLiteral("/a:") + folder.path()},
                                       QStringLiteral("/pgmd:server"), TestSupport::FreeLoopbackPort(),
                                       shown);
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  const QRect consoleFrame = display.FrameOf(QStringLiteral("^Server console"));
  EXPECT_TRUE(display.WorkArea().contains(consoleFrame)) << testing::PrintToString(consoleFrame);

  shown.insert(QStringLiteral("ORVIK_LISTENER_PORT"), QString::number(LauncherTest::FreePort()));
  TestSupport::ProgramProcess client(QStringLiteral("OrvikIntermediateClient2"), home.path(),
                                     QStringLiteral("inter1"),
                                     {QStringLiteral("/a:127.0.0.1:%1").arg(port)}, shown);
  const QRect clientFrame = display.FrameOf(QStringLiteral("^Intermediate Times from the Web"));
  EXPECT_TRUE(display.WorkArea().contains(clientFrame)) << testing::PrintToString(clientFrame);
}

}  // namespace
}  // namespace OrvikMenu2
