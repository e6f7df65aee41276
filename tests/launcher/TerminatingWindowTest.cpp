/*
 * Steps a test clock through the two delays of the closing window: the client system it was handed
 * is released at kReleaseMs, and the window closes itself kCloseMs after that.
 * setClientSystemObject starts the sequence, so without it no timer runs. Each limit is tested one
 * millisecond early and then exactly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "client/system/clsClientSystem.h"
#include "launcher/frmTerminating.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

class TerminatingWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  // Installed before a test creates the window, so its timers run on this clock and move only with
  // Advance.
  Platform::ScopedClock clockScope{clock};
};

TEST_F(TerminatingWindowTest, ReleasesTheSystemAfter400msAndClosesAfter700More) {
  OrvikClient2::clsClientSystem clientSystem({}, nullptr);
  clientSystem.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false, false,
                    false);
  int terminating = 0;
  QObject::connect(&clientSystem, &OrvikClient2::clsClientSystem::Terminating,
                   [&] { ++terminating; });
  QPointer<frmTerminating> window = new frmTerminating;
  int finished = 0;
  QObject::connect(window, &frmTerminating::PrepareTerminateFinished, [&] { ++finished; });
  window->show();
  window->setClientSystemObject(&clientSystem);
  EXPECT_EQ(terminating, 1) << "the system prepares at once";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Closing"));
  SaveWindowScreenshot(*window, QStringLiteral("frmTerminating"));

  clock.Advance(frmTerminating::kReleaseMs - 1);
  // close() returns false because the window refuses the close event until the release.
  EXPECT_FALSE(window->close()) << "no closing while the system is held";
  EXPECT_EQ(finished, 0);
  clock.Advance(1);
  EXPECT_EQ(finished, 1);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  clock.Advance(frmTerminating::kCloseMs - 1);
  EXPECT_TRUE(window->isVisible());
  clock.Advance(1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  // Runs the clock far past both delays to show that no timer is left to raise the signal again.
  clock.Advance(5000);
  EXPECT_EQ(finished, 1) << "raised exactly once";
}

TEST_F(TerminatingWindowTest, WithoutAHandOverNoTimerRunsAndItClosesWhenAsked) {
  QPointer<frmTerminating> window = new frmTerminating;
  window->show();
  EXPECT_EQ(clock.ActiveTimerCount(), 0);
  EXPECT_TRUE(window->close());
}

}  // namespace
}  // namespace OrvikMenu2
