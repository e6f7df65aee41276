/*
 * Opens the large clock through the dialog launcher and checks its label under a test clock that
 * starts one second before midnight. The fixture looks the window up by class name in the
 * open-window list, so the tests see the window the launcher made. Time moves when a test sets or
 * advances the clock, and the label is read straight afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/setup/frmLargeClock.h"
#include "controls/shell/ClockText.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlDialog.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

// A host window with a dialog control on a client system that needs no
// event: the clock reads nothing of it. The test clock outlives the window's timer.
class LargeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clientSystem.ChangeMainForm(&mainWindow);
    dialog.setClientSystemObject(&clientSystem);
  }
  void TearDown() override {
    // The windows go first, while the test clock, the client system and the main window they hang
    // on still exist.
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmLargeClock"))) delete window;
  }
  frmLargeClock* Only() {
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmLargeClock"));
    // Two clocks give nullptr just as none does, so the callers' null check also catches a
    // duplicate.
    return windows.size() == 1 ? qobject_cast<frmLargeClock*>(windows.first()) : nullptr;
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(23, 59, 59))};
  Platform::ScopedClock clockScope{clock};
  OrvikClient2::clsClientSystem clientSystem;
  QWidget mainWindow;
  ctlDialog dialog{&mainWindow};
};

TEST_F(LargeClockTest, OneClockPerProcessOwnedByTheMainWindowAndBroughtBack) {
  dialog.ShowLargeClockWindow();
  frmLargeClock* window = Only();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), &mainWindow);
  EXPECT_EQ(window->windowTitle(),
            Common::basCommonFunction::GetResourceText("RES_CAPTION_LAGRE_CLOCK"));
  window->showMinimized();
  dialog.ShowLargeClockWindow();
  EXPECT_EQ(Only(), window);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmLargeClock")));
}

TEST_F(LargeClockTest, ReadsTheComputersTimeAndRewritesOnlyANewSecond) {
  dialog.ShowLargeClockWindow();
  frmLargeClock* window = Only();
  ASSERT_NE(window, nullptr);
  QLabel* label = window->TimeLabel();
  EXPECT_EQ(label->text(), QStringLiteral("23:59:59"));
  // Within the same second a tick finds nothing to write.
  clock.Advance(frmLargeClock::kTickMs);
  EXPECT_EQ(label->text(), QStringLiteral("23:59:59"));
  // The clock began at exactly 23:59:59.000, so one tick stays within that second as long as
  // kTickMs is below 1000.
  EXPECT_FALSE(ClockText::Show(label));
  // The new time is set first, and the tick that follows reads it.
  clock.SetDateTime(QDateTime(QDate(2026, 4, 20), QTime(0, 0)));
  clock.Advance(frmLargeClock::kTickMs);
  EXPECT_EQ(label->text(), QStringLiteral("00:00:00")) << "just after midnight";
  clock.SetDateTime(QDateTime(QDate(2026, 4, 20), QTime(9, 5, 3)));
  clock.Advance(frmLargeClock::kTickMs);
  EXPECT_EQ(label->text(), QStringLiteral("09:05:03"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
