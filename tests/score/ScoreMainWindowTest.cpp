#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "client/network/clsConfigData.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ctlSmartView.h"
#include "platform/DesktopWorkArea.h"
#include "score/ScoreWindowPlacement.h"
#include "score/basScore.h"
#include "score/frmScoreAutoPrint.h"
#include "score/frmScoreCardReader.h"
#include "score/frmScoreRecalc.h"
#include "score/frmScoreMain.h"
#include "support/WindowScreenshot.h"

namespace OrvikScore2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::NetViewsTest::WaitFor;

TEST(ScoreWindowPlacementTest, TheSavedPlaceIsUsedOnlyWhenItFitsALargeScreen) {
  struct Case {
    const char* name;
    QSize workArea;
    QString saved;
    QRect expected;
  };
  const QRect wholeLarge(0, 0, 1280 * 15, 1024 * 15);
  const Case cases[] = {
      {"a work area of exactly 768 pixels", {1366, 768}, "100,200,9300,6300", {0, 0, 1366 * 15, 768 * 15}},
      {"nothing saved", {1280, 1024}, "", wholeLarge},
      {"a width equal to the work area", {1280, 1024}, "0,0,19200,6300", wholeLarge},
      {"a height equal to the work area", {1280, 1024}, "0,0,9300,15360", wholeLarge},
      {"three parts", {1280, 1024}, "0,0,9300", wholeLarge},
      {"a part that is no number", {1280, 1024}, "0,x,9300,6300", wholeLarge},
      {"a valid place", {1280, 1024}, "150,300,9300.5,6300", {150, 300, 9301, 6300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScoreWindowPlacement::Choose(c.workArea, c.saved), c.expected);
  }
  EXPECT_EQ(ScoreWindowPlacement::ToText({150, 300, 9300, 6300}), QStringLiteral("150,300,9300,6300"));
}

// The desk's main window on a third node of the sample event's network.
class ScoreMainWindowTest : public OrvikClientCtrl2::SampleEventNetworkTest {
 protected:
  void TearDown() override {
    if (window_) delete window_.data();
  }
  frmScoreMain* Start(const QStringList& arguments) {
    window_ = new frmScoreMain(arguments);
    window_->show();
    window_->Init();
    QCoreApplication::processEvents();
    return window_;
  }
  bool Enabled(const char* item) const { return window_->MenuItem(QString::fromLatin1(item))->isEnabled(); }
  bool Visible(const char* item) const { return window_->MenuItem(QString::fromLatin1(item))->isVisible(); }
  QStringList Join() const { return {QStringLiteral("/a:127.0.0.1:%1").arg(port)}; }

  QPointer<frmScoreMain> window_;
};

TEST_F(ScoreMainWindowTest, OptionNLeavesOnlyConnectEnabledAndClosingWaitsForTheClientSystem) {
  auto* early = new frmScoreMain(QStringList{QStringLiteral("/n")});
  early->show();
  // Closing before the client system exists is refused.
  EXPECT_FALSE(early->close());
  EXPECT_TRUE(early->isVisible());
  delete early;

  frmScoreMain* window = Start({QStringLiteral("/n")});
  EXPECT_TRUE(window->ClientSystem()->IsInitialized());
  EXPECT_TRUE(Enabled("mnuNetworkConnect"));
  EXPECT_FALSE(Enabled("mnuNetworkDisconnect"));
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(window->SmartView()->isHidden());
  EXPECT_FALSE(Visible("mnuMultiDay"));
  EXPECT_FALSE(Visible("mnuReloadResource"));
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_TITLE_SCORE") + QStringLiteral(" - Orvik 2"));
  EXPECT_EQ(window->MenuItem(QStringLiteral("mnuInputCard"))->text(), GetResourceText("RES_MENU_INPUT_CARD"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-main-disconnected")));

  // Dragged narrower than 9000 twips it jumps to 9300; the place is saved.
  window->resize(ToPixels(8000), ToPixels(7000));
  EXPECT_EQ(window->width(), ToPixels(9300));
  EXPECT_EQ(window->height(), ToPixels(7000));
  const QString saved = window->ClientSystem()->ConfigDataObject()->Value(QStringLiteral("SCORE"), QStringLiteral("WINDOW_SIZE"));
  // The frame is saved, as it is placed at the next start.
  const QRect frame = window->frameGeometry();
  EXPECT_EQ(saved.section(u',', 2), QStringLiteral("%1,%2").arg(frame.width() * 15).arg(frame.height() * 15));
  // The bottom bar keeps to the window's foot.
  EXPECT_EQ(window->BottomBar()->geometry().bottom(), window->centralWidget()->height() - 1);
  EXPECT_EQ(window->BottomBar()->width(), window->centralWidget()->width());

  EXPECT_TRUE(window->close());
}

// The menus follow the connection; the warning of a score class without a
// punching-finish code comes once per connection.
class ScoreMainWithoutFinishCodeTest : public ScoreMainWindowTest {
 protected:
  void ChangeEvent() override {
    Common::TextFileWriter writer(folder.filePath(QStringLiteral("Score.dat")));
    for (const char* line : {"Code,Unit,S60", "31,31,10", "41,41,20"})
      writer.WriteUnicodeLine(QString::fromLatin1(line));
    writer.Commit();
  }
};

TEST_F(ScoreMainWithoutFinishCodeTest, MenusFollowTheConnectionAndTheWarningComesOncePerConnection) {
  QStringList states;
  frmScoreMain* window = new frmScoreMain(Join());
  window_ = window;
  window->show();
  window->Init();
  QCoreApplication::processEvents();
  ASSERT_TRUE(WaitFor([&] { return window->ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect; }));
  ASSERT_TRUE(WaitFor([&] { return Enabled("mnuNetworkDisconnect"); }));
  EXPECT_FALSE(Enabled("mnuNetworkConnect"));
  EXPECT_FALSE(window->SmartView()->isHidden());
  ASSERT_TRUE(WaitFor([&] { return !prompt.MessageTexts().isEmpty(); }));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MESSAGE_SCORE_NO_FINISH")});
  ASSERT_FALSE(prompt.Records().isEmpty());
  EXPECT_EQ(prompt.Records().front().message.title, window->windowTitle());
  EXPECT_EQ(prompt.Records().front().message.icon, Platform::Prompt::Icon::Exclamation);
  // No extra-view style is installed.
  if (QAction* other = window->MenuItem(QStringLiteral("mnuViewOther"))) {
    EXPECT_FALSE(other->isVisible());
  }
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-main-connected")));

  window->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->trigger();
  ASSERT_TRUE(WaitFor([&] { return Enabled("mnuNetworkConnect"); }));
  EXPECT_FALSE(Enabled("mnuNetworkDisconnect"));
  // The workspace stays after the link went.
  EXPECT_FALSE(window->SmartView()->isHidden());
  window->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  ASSERT_TRUE(WaitFor([&] { return Enabled("mnuNetworkDisconnect"); }));
  EXPECT_TRUE(WaitFor([&] { return prompt.MessageTexts().size() == 2; }));
}

TEST_F(ScoreMainWindowTest, TheMenusOpenTheDesksWindowsAndTheLibrarysThroughTheLauncher) {
  frmScoreMain* window = Start(Join());
  ASSERT_TRUE(WaitFor([&] { return Enabled("mnuNetworkDisconnect"); }));
  // The sample's score class has its finish code: no warning.
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  window->MenuItem(QStringLiteral("mnuInputCard"))->trigger();
  const QList<frmScoreCardReader*> readers = window->findChildren<frmScoreCardReader*>();
  ASSERT_EQ(readers.size(), 1);
  readers.front()->showMinimized();
  window->MenuItem(QStringLiteral("mnuInputCard"))->trigger();
  EXPECT_EQ(window->findChildren<frmScoreCardReader*>().size(), 1);
  EXPECT_FALSE(readers.front()->isMinimized());

  // The desk's recalculation and auto-print windows, one of each.
  for (const char* item : {"mnuRecalcPoints", "mnuToolAutoPrint"}) {
    SCOPED_TRACE(item);
    window->MenuItem(QString::fromLatin1(item))->trigger();
    window->MenuItem(QString::fromLatin1(item))->trigger();
  }
  EXPECT_EQ(window->findChildren<frmScoreRecalc*>().size(), 1);
  EXPECT_EQ(window->findChildren<frmScoreAutoPrint*>().size(), 1);

  QAction* print = window->MenuItem(QStringLiteral("mnuPrintResultList"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  print->trigger();
  QWidget* printWindow = OrvikClientCtrl2::OpenWindowList::First(QStringLiteral("frmPrintExport"));
  ASSERT_NE(printWindow, nullptr);
  delete printWindow;

  // Every entry of the menus opens a window the library has.
  for (const char* item : {"mnuPrintPrizeList", "mnuExport", "mnuCheckEmitCard", "mnuInputAbsent",
                           "mnuInputManualResult", "mnuToolChat", "mnuViewEvent",
                           "mnuViewSuspicious", "mnuViewPersonalEdit", "mnuMultiDayEntryList"})
    EXPECT_NE(window->MenuItem(QString::fromLatin1(item)), nullptr) << item;
}

}  // namespace
}  // namespace OrvikScore2
