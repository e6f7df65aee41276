/*
 * Checks the views without a second node: the text helpers from tables of cases, the node and
 * error views on a network that was initialised but not joined to another node, and the network
 * label on a whole client system. The idle fixture emits the link's signals by hand, so each event
 * can be checked right after its emit. Repainting of the traffic cells runs on a test clock that
 * moves only through Advance, which makes the passes countable.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "client/network/clsNetworkTreeItem.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlErrorView.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlTreeView.h"
#include "controls/shell/ViewGrid.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;

TEST(NodeViewTextTest, FolderTextKeepsFirstAndLastPart) {
  const struct {
    const char* folder;
    const char* shown;
  } cases[] = {{"D:\\Events\\Spring\\Day1\\", "D:/ ... /Day1"},
               {"C:\\Events", "C:/ ... /Events"},
               {"/home/events/Day1/", "/ ... /Day1"},
               {"Events\\", "Events\\"},
               {"", ""}};
  // The expected texts are written with "/" and converted here, since the view joins the parts
  // with the platform's separator.
  for (const auto& c : cases)
    EXPECT_EQ(ctlNodeView::ShortenedFolderText(QString::fromLatin1(c.folder)),
              QString::fromLatin1(c.shown).replace(u'/', QDir::separator()))
        << c.folder;
}

// The port appears when the node listens and its port differs from the default passed in, here
// 2035: 2045 gives "[PC1:2045]", while 2035 or a node that does not listen gives "[PC1]". An empty
// version also drops the " - " before it.
TEST(TreeViewTextTest, NodeTextShowsAPortOffTheDefaultAndTheVersion) {
  const struct {
    bool listens;
    qint32 port;
    const char* version;
    const char* text;
  } cases[] = {{true, 2035, "2.29", "[PC1] Main - 2.29"},
               {true, 2045, "2.29", "[PC1:2045] Main - 2.29"},
               {false, 2045, "2.29", "[PC1] Main - 2.29"},
               {false, 0, "", "[PC1] Main"}};
  for (const auto& c : cases) {
    OrvikClient2::clsNetworkTreeItem item;
    item.ComputerName = QStringLiteral("PC1");
    item.Description = QStringLiteral("Main");
    item.IsListen = c.listens;
    item.ListenPort = c.port;
    item.Version = QString::fromLatin1(c.version);
    EXPECT_EQ(ctlTreeView::NodeText(item, 2035), QString::fromLatin1(c.text));
  }
}

// The constructor body runs after all members exist, so Init already sees the temporary home, the
// texts and the test clock. network is declared last and is therefore destroyed first, while the
// clock is still in place.
class IdleNetworkTest : public ::testing::Test {
 protected:
  IdleNetworkTest() {
    network.Init(nullptr, QStringLiteral("Manager"), true, true, true, false, false, false, false);
  }
  OrvikClient2::clsNetworkData& Link() { return *network.NetworkDataObject(); }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  OrvikClient2::clsNetworkSystem network;
};

TEST_F(IdleNetworkTest, TrafficLightsItsCellsForATickAndRedrawsAtMostOncePerTick) {
  ctlNodeView view;
  view.setNetworkSystemObject(&network);
  view.show();
  // 200 signals while the clock stands still: they must be collected, not drawn one by one.
  for (int i = 0; i < 100; ++i) {
    emit Link().DataArrivedFromClient(3);
    emit Link().DataSendingToRemote();
  }
  EXPECT_EQ(view.RefreshPassCount(), 0);
  clock.Advance(ctlNodeView::kRefreshMs);
  EXPECT_EQ(view.RefreshPassCount(), 1);
  // Socket 3 has row 4; column 2 lights for receiving and column 3 for sending. Row 1 is the
  // remote link, which only sent.
  EXPECT_EQ(view.Grid()->CellColor(4, 2), ctlNodeView::kGreen) << "receive on socket 3";
  EXPECT_EQ(view.Grid()->CellColor(4, 3), ctlNodeView::kWhite);
  EXPECT_EQ(view.Grid()->CellColor(1, 3), ctlNodeView::kGreen) << "send to the remote";
  // The second pass switches the lit cells back to white; with nothing left to change, no further
  // pass may follow.
  clock.Advance(ctlNodeView::kRefreshMs);
  EXPECT_EQ(view.RefreshPassCount(), 2);
  EXPECT_EQ(view.Grid()->CellColor(4, 2), ctlNodeView::kWhite);
  clock.Advance(5 * ctlNodeView::kRefreshMs);
  EXPECT_EQ(view.RefreshPassCount(), 2) << "no traffic, no passes";
}

TEST_F(IdleNetworkTest, ListenerAndSocketEventsFollowTheTable) {
  ctlNodeView view;
  view.setNetworkSystemObject(&network);
  emit Link().ListenFailed();
  EXPECT_EQ(view.ListenerText(), QStringLiteral("Listening failed"));
  EXPECT_EQ(view.ListenerColor(), QColor(255, 0, 0));
  emit Link().ListenSlept();
  EXPECT_EQ(view.ListenerText(), QStringLiteral("Sleep mode"));
  EXPECT_EQ(view.ListenerColor(), QColor(Qt::black));
  // Socket 7 goes to row 8 and is labelled with two digits.
  emit Link().SocketOpened(7, QStringLiteral("10.0.0.7"));
  EXPECT_EQ(view.Grid()->Text(8, 0), QStringLiteral("C07"));
  EXPECT_EQ(view.Grid()->Text(8, 4), QStringLiteral("10.0.0.7"));
  emit Link().ClientConnecting(7);
  EXPECT_EQ(view.Grid()->CellColor(8, 1), ctlNodeView::kLightGreen);
  emit Link().ClientConnected(7);
  EXPECT_EQ(view.Grid()->CellColor(8, 1), ctlNodeView::kGreen);
  emit Link().SocketSlept(7);
  EXPECT_EQ(view.Grid()->CellColor(8, 1), ctlNodeView::kAmber);
  emit Link().SocketClosed(7);
  EXPECT_EQ(view.Grid()->Text(8, 0), QString());
  EXPECT_EQ(view.Grid()->CellColor(8, 1), ctlNodeView::kWhite);
  // The grid has a header row, the remote row and 20 client rows, 22 in all. Socket 99 would need
  // row 100, so the event must neither add rows nor write outside the table.
  emit Link().SocketOpened(99, QStringLiteral("x"));
  EXPECT_EQ(view.Grid()->rowCount(), 22) << "a socket number out of range is passed over";
  emit Link().BackupStarted();
  EXPECT_EQ(view.BackupText(), QStringLiteral("Active"));
  EXPECT_TRUE(view.IsBackupIconShown());
  emit Link().BackupStopped();
  EXPECT_FALSE(view.IsBackupIconShown());
}

TEST_F(IdleNetworkTest, ErrorViewShowsTheNewestErrorFirst) {
  ctlErrorView view;
  view.setNetworkSystemObject(&network);
  EXPECT_EQ(view.Grid()->rowCount(), 2);
  // A port where nobody listens, so each connect below fails and adds one error.
  const qint32 closedPort = NetViewsTest::FreePort();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    network.Connect(QStringLiteral("127.0.0.1:%1").arg(closedPort));
    // Waiting for each failure before the next attempt keeps the three errors in a known order.
    ASSERT_TRUE(WaitFor([&] { return Link().NetworkErrorList().size() == attempt; })) << attempt;
  }
  // Three errors and the header row. The network's list grows at its end while the view shows the
  // newest on top, so row 1 matches last() and row 3 matches first().
  ASSERT_EQ(view.Grid()->rowCount(), 4);
  const auto& errors = Link().NetworkErrorList();
  EXPECT_EQ(view.Grid()->Text(1, 3), errors.last().ErrorDescription);
  EXPECT_EQ(view.Grid()->Text(3, 3), errors.first().ErrorDescription);
  EXPECT_EQ(view.Grid()->Text(1, 1), QString()) << "a failed connect has no socket";
  EXPECT_EQ(view.Grid()->Text(1, 2), QString());
  EXPECT_FALSE(view.Grid()->Text(1, 3).isEmpty());
  EXPECT_EQ(view.Grid()->currentRow(), 1);
  // Clicking a row puts its full description in the tooltip, where a text cut off by the column
  // can be read.
  emit view.Grid()->cellClicked(2, 0);
  EXPECT_EQ(view.Grid()->toolTip(), view.Grid()->Text(2, 3));
  view.resize(420, 160);
  view.show();
  SaveWindowScreenshot(view, QStringLiteral("ctlErrorView"));
}

TEST(NetworkLabelTest, FollowsTheClientSystemAndBlinksAfterALoss) {
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir eventFolder;
  // The system connects to a temporary copy, so whatever it writes does not touch the demo event.
  TestSupport::CopyDemoEvent(eventFolder.path());
  OrvikClient2::clsClientSystem clientSystem;
  clientSystem.Init(nullptr, QStringLiteral("Main"), true, true, false, false, false, false, false,
                    false);
  ctlNetworkLabel label;
  label.setClientSystemObject(&clientSystem);
  EXPECT_EQ(label.State(), StatusLed::kOffline);
  EXPECT_EQ(label.Text(), QStringLiteral("Offline"));
  EXPECT_EQ(label.LedColor(), QColor(224, 0, 0));
  EXPECT_FALSE(label.IsBlinking()) << "the first state after attach does not blink";
  EXPECT_TRUE(label.IsLedShown());

  label.show();
  label.ShowRemoteHostName();
  EXPECT_EQ(label.width(), 160);
  // Stretching the label has no effect; it returns to 160 by 22.
  label.resize(300, 40);
  EXPECT_EQ(label.size(), QSize(160, 22)) << "the label keeps its own size";

  clientSystem.Connect(eventFolder.path());
  ASSERT_TRUE(WaitFor([&] { return label.State() == StatusLed::kOnline; }));
  EXPECT_EQ(label.Text(),
            QStringLiteral("Online (%1)")
                .arg(clientSystem.NetworkSystemObject()->NetworkDataObject()->ThisComputerName()));
  EXPECT_EQ(label.LedColor(), QColor(64, 192, 96));
  SaveWindowScreenshot(label, QStringLiteral("ctlNetworkLabel"));

  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return label.State() == StatusLed::kOffline; }));
  // The same Offline state that stood still after attaching now blinks, because it follows an
  // online one.
  EXPECT_TRUE(label.IsBlinking());
}

}  // namespace
}  // namespace OrvikClientCtrl2
