#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "client/cards/clsCardReaderNotice.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardMonitor.h"
#include "controls/cardviews/frmCardReaderMonitor.h"
#include "controls/cardviews/frmReaderNoticeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WindowMember.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The card reader monitor opened on the desk by its opener, watching the
// cards the root reads; sounds are recorded.
class CardReaderMonitorTest : public ReadCardNetworkTest {
 protected:
  frmCardReaderMonitor* Open() {
    hostB.Dialog().ShowCardReaderMonitorWindow();
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmCardReaderMonitor"));
    return windows.size() == 1 ? qobject_cast<frmCardReaderMonitor*>(windows.first()) : nullptr;
  }

  OrvikClient2::CardManagerTest::RecordedSounds sounds;
};

TEST_F(CardReaderMonitorTest, TheMonitorShowsEachArrivingNoticeAndSoundsItOnlyWhenAsked) {
  frmCardReaderMonitor* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_TITLE_CARD_READER_MONITOR"));
  // The design's size, higher where the font of its texts needs it.
  EXPECT_EQ(window->width(), ToPixels(14715));
  EXPECT_GE(window->height(), ToPixels(5895));
  EXPECT_FALSE(window->SoundCheck()->isChecked());
  // Notices read before the window opened stay out of the monitor.
  EXPECT_FALSE(window->Monitor()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCardReaderMonitor-empty")));

  sounds.TakePlayed();
  ASSERT_NO_FATAL_FAILURE(ReadUnknownCardAtRoot(8006001));
  EXPECT_TRUE(window->Monitor()->isVisible());
  EXPECT_TRUE(window->Monitor()->CardNumberLabel()->text().startsWith(QStringLiteral("<8006001>")));
  EXPECT_TRUE(sounds.TakePlayed().isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCardReaderMonitor-notice")));

  // Checking the box sounds the notices that arrive from then on, once each.
  window->SoundCheck()->setChecked(true);
  EXPECT_TRUE(sounds.TakePlayed().isEmpty());
  ASSERT_NO_FATAL_FAILURE(ReadUnknownCardAtRoot(8006002));
  EXPECT_TRUE(window->Monitor()->CardNumberLabel()->text().startsWith(QStringLiteral("<8006002>")));
  EXPECT_EQ(sounds.TakePlayed().size(), 1);
}

// The notice list is a view of its own, made by name; the window places it
// and hands it the client system.
TEST_F(CardReaderMonitorTest, TheNoticeListShowsTheArrivingNoticeFirstAtTheSameTime) {
  frmCardReaderMonitor* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->NoticeView(), nullptr);
  EXPECT_EQ(window->NoticeView()->geometry(),
            QRect(ToPixels(9240), ToPixels(300), ToPixels(5175), ToPixels(5295)));
  const auto* grid = window->NoticeView()->findChild<ViewGrid*>();
  ASSERT_NE(grid, nullptr);
  ASSERT_NO_FATAL_FAILURE(ReadUnknownCardAtRoot(8006004));
  EXPECT_EQ(grid->Text(1, 1), QStringLiteral("8006004"));
  EXPECT_TRUE(window->Monitor()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCardReaderMonitor-list")));
}

TEST_F(CardReaderMonitorTest, OpeningAgainBringsTheOneWindowBack) {
  frmCardReaderMonitor* window = Open();
  ASSERT_NE(window, nullptr);
  window->showMinimized();
  EXPECT_EQ(Open(), window);
  EXPECT_FALSE(window->isMinimized());
}

TEST_F(CardReaderMonitorTest, ASingleNoticeWindowKeepsItsNoticeWhenNewerCardsArrive) {
  ASSERT_NO_FATAL_FAILURE(ReadUnknownCardAtRoot(7));
  const auto notices = Cards(desk).ReaderNoticeList();
  auto* window = qobject_cast<frmReaderNoticeView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmReaderNoticeView")));
  ASSERT_NE(window, nullptr);
  // As a notice view calls it, knowing the window by name only.
  WindowMember::Call(window, QStringLiteral("frmReaderNoticeView"), QStringLiteral("DataSet"),
                     {QVariant::fromValue(&desk.clientSystem),
                      QVariant::fromValue(notices->Item(notices->Count()))});
  window->show();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("<0007>"));
  EXPECT_EQ(window->width(), ToPixels(9090));
  EXPECT_GE(window->height(), ToPixels(5310));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmReaderNoticeView")));

  ASSERT_NO_FATAL_FAILURE(ReadUnknownCardAtRoot(8006003));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("<0007>"));
  EXPECT_TRUE(window->Monitor()->CardNumberLabel()->text().startsWith(QStringLiteral("<0007>")));
  window->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
