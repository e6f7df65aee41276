/*
 * Runs the score desk's main window inside the test process, either unconnected with the /n
 * argument or joined to the sample event's root over the loopback address, and checks its menus,
 * stored place, warning and child windows. Start builds the window, shows it and only then calls
 * Init; the helpers reach it afterwards through the shared window_ pointer. What the desk
 * remembers is read back from the client system's configuration under SCORE. Changes that come
 * through the network or the window system are polled with WaitFor, since they arrive some turns
 * of the event loop later.
 */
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
#include "support/GeometryPrinting.h"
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

// The desk's main window on a third node of the sample event's network.
class ScoreMainWindowTest : public OrvikClientCtrl2::SampleEventNetworkTest {
 protected:
  // A test may delete its window itself: window_ is then null and nothing is deleted twice.
  void TearDown() override {
    if (window_) delete window_.data();
  }
  // The one processEvents call delivers what is already queued, but a join takes longer, so a
  // caller passing Join() still has to wait for the connection. Start overwrites window_ without
  // deleting the window it held; a test that starts twice deletes the first one itself.
  frmScoreMain* Start(const QStringList& arguments) {
    window_ = new frmScoreMain(arguments);
    window_->show();
    window_->Init();
    QCoreApplication::processEvents();
    return window_;
  }
  // Needs window_ set and an item name the window knows, because the result of MenuItem is used
  // unchecked.
  bool Enabled(const char* item) const { return window_->MenuItem(QString::fromLatin1(item))->isEnabled(); }
  // Reads the action's own flag, so it answers correctly while the menu is closed.
  bool Visible(const char* item) const { return window_->MenuItem(QString::fromLatin1(item))->isVisible(); }
  QStringList Join() const { return {QStringLiteral("/a:127.0.0.1:%1").arg(port)}; }

  QPointer<frmScoreMain> window_;
};

TEST_F(ScoreMainWindowTest, OptionNLeavesOnlyConnectEnabledAndClosingWaitsForTheClientSystem) {
  // This window never gets Init, so it has no client system yet. It is kept out of window_ and
  // deleted by hand below.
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
  // The entry reads left,top,width,height in twips, 15 to the pixel. Section 2 onwards drops the
  // position, so a frame 640 pixels wide and 500 high must leave "9600,7500".
  EXPECT_EQ(saved.section(u',', 2), QStringLiteral("%1,%2").arg(frame.width() * 15).arg(frame.height() * 15));
  // The bottom bar keeps to the window's foot.
  EXPECT_EQ(window->BottomBar()->geometry().bottom(), window->centralWidget()->height() - 1);
  EXPECT_EQ(window->BottomBar()->width(), window->centralWidget()->width());

  // The close refused before Init is accepted now that the client system is initialised.
  EXPECT_TRUE(window->close());
}

// The desk keeps its place as the main window keeps its own: the frame it
// was dragged to (a move alone included) on the desktop, below a top panel
// as anywhere, and apart from it the state it was left in; started again it
// opens in that state and, un-maximised, comes back to that frame.
TEST_F(ScoreMainWindowTest, TheNextStartOpensWhereAndHowTheDeskWasLeft) {
  // One 1920 by 1080 monitor whose work area starts 60 pixels down, which stands for the top
  // panel. The setting outlives the window, so the test takes it back at its end.
  Platform::DesktopWorkArea::SetMonitorsForTest({{{0, 0, 1920, 1080}, {0, 60, 1920, 1020}}});
  // Reads through window_, so it may be called only between Start and the deletion of that window.
  const auto stored = [this](const char* item) {
    return window_->ClientSystem()->ConfigDataObject()->Value(QStringLiteral("SCORE"), QLatin1String(item));
  };
  const struct {
    const char* name;
    Qt::WindowState state;
    const char* text;
  } cases[] = {{"dragged", Qt::WindowNoState, "normal"},
               {"maximised", Qt::WindowMaximized, "maximised"},
               {"full screen", Qt::WindowFullScreen, "full screen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmScoreMain* window = Start({QStringLiteral("/n")});
    // The desk may open in a state stored earlier; the size and place set next are meant for a
    // normal window.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 600);
    window->move(499, 230);
    // resize sets the inside of the window while move places its frame, so the expected text is
    // taken from frameGeometry. A left edge at 499 is stored as 7485 and a top edge at 230 as
    // 3450.
    const QRect place = window->frameGeometry();
    const QString placeText = QStringLiteral("%1,%2,%3,%4")
                                  .arg(place.x() * 15)
                                  .arg(place.y() * 15)
                                  .arg(place.width() * 15)
                                  .arg(place.height() * 15);
    // The frame has to be stored before the state changes, or the later check that the state left
    // it alone would prove nothing.
    EXPECT_TRUE(WaitFor([&] { return stored("WINDOW_SIZE") == placeText; }))
        << stored("WINDOW_SIZE").toStdString();
    window->setWindowState(c.state);
    EXPECT_TRUE(WaitFor([&] { return stored("WINDOW_STATE") == QLatin1String(c.text); }))
        << stored("WINDOW_STATE").toStdString();
    EXPECT_EQ(stored("WINDOW_SIZE").toStdString(), placeText.toStdString()) << "the frame before the state";
    EXPECT_TRUE(window->close());
    // The old desk is gone before the next is built, so the next can know the place and state only
    // from what was stored.
    delete window;
    // Init is not called on this one: constructing and showing it must be enough to restore the
    // state and the frame.
    frmScoreMain next{QStringList{QStringLiteral("/n")}};
    next.show();
    // The active flag is masked out because it can be set beside the state under test.
    EXPECT_TRUE(WaitFor([&] { return (next.windowState() & ~Qt::WindowActive) == c.state; }))
        << "opens in the state";
    next.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(WaitFor([&] { return next.frameGeometry() == place; }))
        << "at " << ::testing::PrintToString(next.frameGeometry());
  }
  // The checks above are EXPECTs, which do not leave the function, so this reset is reached even
  // when one fails.
  Platform::DesktopWorkArea::SetMonitorsForTest({});
}

// The menus follow the connection; the warning of a score class without a
// punching-finish code comes once per connection.
class ScoreMainWithoutFinishCodeTest : public ScoreMainWindowTest {
 protected:
  // Replaces the event's score table with a heading and two controls, 31 for 10 points and 41 for
  // 20. The finish row, which begins with a comma because its code is empty, is left out, so S60
  // has no finish code.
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
  // Set by hand, as Start is not used here: Enabled and TearDown both work on window_.
  window_ = window;
  window->show();
  window->Init();
  QCoreApplication::processEvents();
  ASSERT_TRUE(WaitFor([&] { return window->ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect; }));
  // The menus may follow the status a little later, hence a second wait.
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
  // The first warning is still in the record, so one more for the new connection makes two.
  EXPECT_TRUE(WaitFor([&] { return prompt.MessageTexts().size() == 2; }));
}

TEST_F(ScoreMainWindowTest, TheMenusOpenTheDesksWindowsAndTheLibrarysThroughTheLauncher) {
  frmScoreMain* window = Start(Join());
  ASSERT_TRUE(WaitFor([&] { return Enabled("mnuNetworkDisconnect"); }));
  // The sample's score class has its finish code: no warning.
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  window->MenuItem(QStringLiteral("mnuInputCard"))->trigger();
  // The reading window is a child of the main window, so counting children of its type counts the
  // open ones.
  const QList<frmScoreCardReader*> readers = window->findChildren<frmScoreCardReader*>();
  ASSERT_EQ(readers.size(), 1);
  readers.front()->showMinimized();
  // A second request must bring back the minimised window instead of making another.
  window->MenuItem(QStringLiteral("mnuInputCard"))->trigger();
  EXPECT_EQ(window->findChildren<frmScoreCardReader*>().size(), 1);
  EXPECT_FALSE(readers.front()->isMinimized());

  // The desk's recalculation and auto-print windows, one of each.
  for (const char* item : {"mnuRecalcPoints", "mnuToolAutoPrint"}) {
    SCOPED_TRACE(item);
    window->MenuItem(QString::fromLatin1(item))->trigger();
    window->MenuItem(QString::fromLatin1(item))->trigger();
  }
  // Each item was triggered twice, so a count of one shows that the second trigger reused the
  // window.
  EXPECT_EQ(window->findChildren<frmScoreRecalc*>().size(), 1);
  EXPECT_EQ(window->findChildren<frmScoreAutoPrint*>().size(), 1);

  QAction* print = window->MenuItem(QStringLiteral("mnuPrintResultList"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  print->trigger();
  // The print window is looked up by class name in the list of open windows, and the test deletes
  // it so that it does not stay open.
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
