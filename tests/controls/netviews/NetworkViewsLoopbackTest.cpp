/*
 * Runs the node, tree and lock views against a root and a client joined over loopback sockets,
 * then reads back the texts and colours a user would see. The fixture names the computer "viewpc"
 * and owns both nodes; OpenRoot brings up the root, and JoinClient needs it open. Network news
 * reaches a view through the event loop, so a test waits for one visible sign with WaitFor and
 * then checks the rest. Where a test emits a signal itself, the slots run at once and no wait is
 * needed.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>

#include "client/network/LanMessageFrame.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/network/clsSyncData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlLockView.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlTreeView.h"
#include "controls/shell/ViewGrid.h"
#include "support/InstalledLanguage.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;

// Members are built before SetUp runs, so the computer name is not yet set while net is
// constructed but is set when a test body opens the root. TearDown puts the old value back while
// net still lives, since members are destroyed after it.
class NetworkViewsLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedName_ = qgetenv("ORVIK_COMPUTER_NAME");
    qputenv("ORVIK_COMPUTER_NAME", "viewpc");
  }
  void TearDown() override { qputenv("ORVIK_COMPUTER_NAME", savedName_); }

  // Declared before net, so the texts are installed before the nodes are built and are removed
  // after the nodes are gone.
  InstalledTexts texts;
  NetViewsTest::RootAndClient net;

 private:
  QByteArray savedName_;
};

// Follows one view from before the root opens until the client has left, and attaches two more on
// the way, so the same cells are checked both when filled by events and when filled from existing
// state.
TEST_F(NetworkViewsLoopbackTest, NodeViewsShowTheRootAndItsClient) {
  ctlNodeView rootView;
  rootView.setNetworkSystemObject(net.root.get());
  EXPECT_EQ(rootView.StatusText(), QStringLiteral("Offline"));
  EXPECT_EQ(rootView.StatusColor(), ctlNodeView::kOffline);
  ASSERT_TRUE(net.OpenRoot());
  EXPECT_EQ(rootView.StatusText(), QStringLiteral("Online"));
  EXPECT_EQ(rootView.StatusColor(), ctlNodeView::kOnline);
  EXPECT_EQ(rootView.RemoteHostText(), QStringLiteral("Data folder"));
  EXPECT_TRUE(rootView.IsFolderIconShown());
  // Just the end is compared, because the first part of the path (a drive or the file system root)
  // depends on the platform.
  EXPECT_TRUE(rootView.ConnectFolderText().endsWith(QStringLiteral(" ... /Day1")))
      << rootView.ConnectFolderText().toStdString();
  // Row 0 holds the headers, row 1 is the link to the remote node and client socket n has row n +
  // 1, so the first client, C01, stands in row 2.
  EXPECT_EQ(rootView.Grid()->Text(1, 6), QStringLiteral("Top node"));
  EXPECT_EQ(rootView.Grid()->Text(1, 0), QString()) << "no remote link at the root";
  EXPECT_EQ(rootView.ListenerText(), QStringLiteral("Active (viewpc:%1)").arg(net.port));

  ASSERT_TRUE(net.JoinClient());
  // The green cell is the sign that the client's connection is complete; the texts of its row are
  // then read without further waiting.
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->CellColor(2, 1) == ctlNodeView::kGreen; }));
  EXPECT_EQ(rootView.Grid()->Text(2, 0), QStringLiteral("C01"));
  EXPECT_TRUE(rootView.Grid()->Text(2, 4).endsWith(QStringLiteral("127.0.0.1")));
  EXPECT_EQ(rootView.Grid()->Text(2, 5), QStringLiteral("viewpc"));
  EXPECT_EQ(rootView.Grid()->Text(2, 6), QStringLiteral("Screen"));

  // A view attached to the client once it is online fills at once.
  ctlNodeView clientView;
  clientView.setNetworkSystemObject(net.client.get());
  EXPECT_EQ(clientView.StatusText(), QStringLiteral("Online"));
  EXPECT_EQ(clientView.Grid()->Text(1, 0), QStringLiteral("R"));
  EXPECT_EQ(clientView.Grid()->Text(1, 6), QStringLiteral("Manager"));
  EXPECT_EQ(clientView.RemoteHostText(), QStringLiteral("viewpc:%1").arg(net.port))
      << "the remote computer with its port off the default";
  EXPECT_EQ(clientView.ListenerText(), QStringLiteral("Inactive"));
  EXPECT_FALSE(clientView.IsFolderIconShown());

  // Attaching to a root that already serves a client fills its row with two-digit hours.
  ctlNodeView lateRootView;
  lateRootView.setNetworkSystemObject(net.root.get());
  EXPECT_EQ(lateRootView.Grid()->Text(2, 5), QStringLiteral("viewpc"));
  // Eight characters means hh:mm:ss with padding: "09:05:07" has eight, "9:05:07" would have
  // seven.
  EXPECT_EQ(lateRootView.Grid()->Text(2, 7).size(), 8);
  rootView.resize(420, 300);
  rootView.show();
  // The result is not checked, so a picture that cannot be saved does not fail this test.
  SaveWindowScreenshot(rootView, QStringLiteral("ctlNodeView_root"));

  net.client->Disconnect();
  // The computer name and the socket label are waited for separately, so the test does not depend
  // on both being cleared in the same event.
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(2, 5).isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(2, 0).isEmpty(); }));
  EXPECT_EQ(rootView.Grid()->CellColor(2, 1), ctlNodeView::kWhite);
  EXPECT_EQ(clientView.StatusText(), QStringLiteral("Offline"));
  EXPECT_EQ(clientView.Grid()->Text(1, 0), QString());
}

// A root that could not listen (another program holds its port) says so in
// a view attached before and in one attached after, never "Inactive".
TEST_F(NetworkViewsLoopbackTest, AViewAttachedAfterTheListenerFailedSaysSoAsOneBefore) {
  QTcpServer holder;
  // Takes the root's port on every address before the root connects, which makes the root's own
  // listen fail.
  ASSERT_TRUE(holder.listen(QHostAddress::Any, static_cast<quint16>(net.port)));
  ctlNodeView earlyView;
  earlyView.setNetworkSystemObject(net.root.get());
  net.root->Connect(net.eventFolder);
  // A failed listener does not keep the root from connecting to its folder. Both conditions are
  // asserted, because without them the two views below would not be showing the case under test.
  ASSERT_TRUE(NetViewsTest::IsConnected(*net.root));
  ASSERT_FALSE(net.root->NetworkDataObject()->IsListen());
  ctlNodeView lateView;
  lateView.setNetworkSystemObject(net.root.get());
  // The early view learned of the failure from the signal, while the late one has to read it from
  // the network's state; both must reach the same text and colour.
  for (const ctlNodeView* view : {&earlyView, &lateView}) {
    EXPECT_EQ(view->ListenerText(), QStringLiteral("Listening failed"));
    EXPECT_EQ(view->ListenerColor(), QColor(255, 0, 0));
  }
}

// The panel's captions and values take the height of their font, and the
// grid starts below the lowest of them, in English and in Japanese.
TEST_F(NetworkViewsLoopbackTest, ThePanelsTextsStandWholeAboveTheGrid) {
  ASSERT_TRUE(net.OpenRoot());
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    // Installed before the view is built and, being declared first, removed after the view is
    // destroyed, so one language holds for the whole life of the view.
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(language));
    ctlNodeView view;
    view.setNetworkSystemObject(net.root.get());
    view.resize(420, 300);
    view.show();
    EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ctlNodeView_panel_") + language));
    const int gridTop = view.Grid()->y();
    // geometry() is relative to the parent widget, so just the view's direct children can be
    // compared with the grid's y(); labels nested deeper would be measured from another origin.
    for (const QLabel* label : view.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      // Hidden labels take up no visible room, and the title is left out of the comparison.
      if (label->isHidden() || label->objectName() == QLatin1String("lblTitle")) continue;
      EXPECT_LE(label->geometry().bottom(), gridTop)
          << label->text().toStdString() << " at " << label->y() << ", height "
          << label->height();
    }
  }
}

// Plays the client with a bare socket, because net.client would go on to load the event; here the
// connection has to end between the granted address and the load.
TEST_F(NetworkViewsLoopbackTest, AClientThatLeavesBeforeItLoadsLeavesNoRowBehind) {
  ASSERT_TRUE(net.OpenRoot());
  ctlNodeView rootView;
  rootView.setNetworkSystemObject(net.root.get());
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(net.port));
  ASSERT_TRUE(WaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; }));
  // Builds one complete message in wire form; write() queues it, and the event loop in the next
  // WaitFor sends it.
  const auto send = [&](const QString& command, const QString& option, const QString& data) {
    namespace Frame = OrvikClient2::LanMessageFrame;
    client.write(Frame::ToWireBytes(Frame::Build(command, option, data)));
  };
  // Granted its address (this user's process on this computer needs no
  // password), it goes before it asks for the event's data.
  send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), QStringLiteral("deskraw"));
  send(QStringLiteral("SetClientInfo"), QStringLiteral("NodeDescription"), QStringLiteral("Desk"));
  send(QStringLiteral("RequestNodeAddressWithPassword"), QString(), QString());
  // "deskraw" differs from the fixture's "viewpc", so this text can have come from the raw socket
  // alone.
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(2, 5) == QStringLiteral("deskraw"); }));
  EXPECT_EQ(rootView.Grid()->Text(2, 6), QStringLiteral("Desk"));
  client.disconnectFromHost();
  // Column 0 going blank is the sign that the row was released; the remaining cells must be blank
  // by then too.
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(2, 0).isEmpty(); }));
  for (int column : {4, 5, 6, 7}) EXPECT_EQ(rootView.Grid()->Text(2, column), QString()) << column;
  EXPECT_EQ(rootView.Grid()->CellColor(2, 1), ctlNodeView::kWhite);
}

// Attaches both trees before the nodes go online, so each fills from events: the root's tree from
// its own table, the client's from what arrives over the link.
TEST_F(NetworkViewsLoopbackTest, TreeViewsOfBothNodesListBothNodesWithTheirOwnInBold) {
  ctlTreeView rootTree;
  ctlTreeView clientTree;
  EXPECT_TRUE(rootTree.Tree()->isHidden()) << "no tree control without a data source";
  rootTree.setNetworkSystemObject(net.root.get());
  clientTree.setNetworkSystemObject(net.client.get());
  ASSERT_TRUE(net.OpenRoot());
  ASSERT_TRUE(net.JoinClient());
  const QString rootText = QStringLiteral("[viewpc:%1] Manager").arg(net.port);
  // NodeTexts lists a parent before its child and indents the child by two spaces. Beginnings are
  // compared because a version may follow the description. The root shows its port, as in
  // "[viewpc:2045] Manager", while the client does not listen and shows none.
  auto listsBoth = [&](const ctlTreeView& view) {
    const QStringList texts = view.NodeTexts();
    return texts.size() == 2 && texts[0].startsWith(rootText) &&
           texts[1].startsWith(QStringLiteral("  [viewpc] Screen"));
  };
  ASSERT_TRUE(WaitFor([&] { return listsBoth(rootTree) && listsBoth(clientTree); }))
      << rootTree.NodeTexts().join(u'|').toStdString() << " / "
      << clientTree.NodeTexts().join(u'|').toStdString();
  QTreeWidgetItem* rootNode = rootTree.Tree()->topLevelItem(0);
  // Bold marks the node a tree belongs to, so the same two nodes are bold the other way round in
  // the two trees.
  EXPECT_TRUE(rootNode->font(0).bold());
  EXPECT_FALSE(rootNode->child(0)->font(0).bold());
  EXPECT_TRUE(clientTree.Tree()->topLevelItem(0)->child(0)->font(0).bold());
  EXPECT_TRUE(rootNode->isExpanded());

  std::shared_ptr<OrvikClient2::clsNetworkTreeItem> clicked;
  QObject::connect(
      &rootTree, &ctlTreeView::NodeClick,
      [&](const std::shared_ptr<OrvikClient2::clsNetworkTreeItem>& item) { clicked = item; });
  // Emitting the tree widget's own signal stands for a mouse click. The connections are direct, so
  // `clicked` is set before the emit returns.
  emit rootTree.Tree()->itemClicked(rootNode->child(0), 0);
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->Description, QStringLiteral("Screen"));
  rootTree.resize(330, 300);
  rootTree.show();
  SaveWindowScreenshot(rootTree, QStringLiteral("ctlTreeView"));

  // Destroys the client instead of disconnecting it; the root must still notice and drop the
  // child, leaving its own line.
  net.client.reset();
  ASSERT_TRUE(WaitFor([&] { return rootTree.NodeTexts().size() == 1; }));
}

TEST_F(NetworkViewsLoopbackTest, LockViewListsLocksInTheTextOrderOfTheirObjects) {
  ctlLockView view;
  view.setNetworkSystemObject(net.root.get());
  // An empty table keeps one blank row under the headers, so no locks and one lock both give 2
  // rows, and three locks give 4.
  EXPECT_EQ(view.Grid()->rowCount(), 2);
  ASSERT_TRUE(net.OpenRoot());
  ASSERT_TRUE(net.JoinClient());
  auto request = net.client->LockDataObject()->LockRequestObject();
  int answers = 0;
  QObject::connect(request.get(), &OrvikClient2::clsLockRequest::LockSucceeded, [&] { ++answers; });
  // Taken out of order on purpose. Comparing as text puts CLASS_3 first and RUNNER_05 before
  // RUNNER_12. Each lock is answered before the next is asked for, so `before + 1` belongs to this
  // object.
  for (const char* objectId : {"RUNNER_12", "CLASS_3", "RUNNER_05"}) {
    const int before = answers;
    request->TryLock(QString::fromLatin1(objectId));
    ASSERT_TRUE(WaitFor([&] { return answers == before + 1; })) << objectId;
  }
  // The answers were counted at the client but the view watches the root, so the grid gets its own
  // wait.
  ASSERT_TRUE(WaitFor([&] { return view.Grid()->rowCount() == 4; }));
  EXPECT_EQ(view.Grid()->Text(0, 0), QStringLiteral("Object"));
  EXPECT_EQ(view.Grid()->Text(1, 0), QStringLiteral("CLASS_3"));
  EXPECT_EQ(view.Grid()->Text(2, 0), QStringLiteral("RUNNER_05"));
  EXPECT_EQ(view.Grid()->Text(3, 0), QStringLiteral("RUNNER_12"));
  EXPECT_TRUE(view.Grid()->Text(1, 1).contains(QStringLiteral("viewpc")));
  EXPECT_EQ(view.Grid()->Text(1, 3).size(), 8) << "time of day only";
  view.resize(330, 160);
  view.show();
  SaveWindowScreenshot(view, QStringLiteral("ctlLockView"));

  request->TryUnlockAll();
  ASSERT_TRUE(WaitFor([&] { return view.Grid()->rowCount() == 2; }));
  // A row count of 2 would also fit one remaining lock; the blank object cell proves the table is
  // empty.
  EXPECT_EQ(view.Grid()->Text(1, 0), QString());
}

// Each lock taken or freed moves its own row only: the rows of the other
// locks stay as they were (here, with a mark on each), so a long table costs
// no more per lock than a short one.
TEST_F(NetworkViewsLoopbackTest, LockViewFollowsTheTableRowByRow) {
  ctlLockView view;
  view.setNetworkSystemObject(net.root.get());
  ASSERT_TRUE(net.OpenRoot());
  ASSERT_TRUE(net.JoinClient());
  // One request object per lock, kept alive here, so that TryUnlockAll on one of them frees that
  // lock and leaves the others held.
  auto requests = std::vector<std::unique_ptr<OrvikClient2::clsLockRequest>>();
  int answers = 0;
  const auto lock = [&](const char* objectId) {
    requests.push_back(net.client->LockDataObject()->LockRequestObject());
    QObject::connect(requests.back().get(), &OrvikClient2::clsLockRequest::LockSucceeded,
                     [&] { ++answers; });
    const int before = answers;
    requests.back()->TryLock(QString::fromLatin1(objectId));
    return WaitFor([&] { return answers == before + 1; });
  };
  // Lists the object of each row below the headers and adds "*" where the first cell is yellow, so
  // text and mark can be compared together.
  const auto shown = [&] {
    QStringList rows;
    for (int row = 1; row < view.Grid()->rowCount(); ++row)
      rows << view.Grid()->Text(row, 0) +
                  (view.Grid()->CellColor(row, 0) == QColor(Qt::yellow) ? "*" : "");
    return rows;
  };
  ASSERT_TRUE(lock("RUNNER_2"));
  ASSERT_TRUE(lock("RUNNER_4"));
  ASSERT_TRUE(WaitFor([&] { return view.Grid()->rowCount() == 3; }));
  // The marks belong to the grid cells and not to the lock data, so a row that is rebuilt or
  // overwritten gives itself away.
  for (int row = 1; row <= 2; ++row) view.Grid()->SetCellColor(row, 0, Qt::yellow);

  ASSERT_TRUE(lock("RUNNER_3"));
  ASSERT_TRUE(WaitFor([&] { return view.Grid()->rowCount() == 4; }));
  // RUNNER_3 must be inserted between the two. Had the view rewritten the texts in place, the
  // marks would have stayed on rows 1 and 2 and the list would read RUNNER_2*, RUNNER_3*,
  // RUNNER_4.
  EXPECT_EQ(shown(), QStringList({"RUNNER_2*", "RUNNER_3", "RUNNER_4*"}));
  // front() is the request that took RUNNER_2, so the first row goes and the other two move up
  // with their marks.
  requests.front()->TryUnlockAll();
  ASSERT_TRUE(WaitFor([&] { return view.Grid()->rowCount() == 3; }));
  EXPECT_EQ(shown(), QStringList({"RUNNER_3", "RUNNER_4*"}));
}

// One batch of the lock log frees a record and gives it to another node: the
// row names the new holder.
TEST_F(NetworkViewsLoopbackTest, LockViewShowsTheNewHolderOfARecordFreedAndTakenInOneBatch) {
  ASSERT_TRUE(net.OpenRoot());
  ASSERT_TRUE(net.JoinClient());
  ctlLockView view;
  view.setNetworkSystemObject(net.client.get());
  // As the lock channel brings the root's lines.
  OrvikClient2::clsSyncData& channel = *net.client->SyncDataObject(QStringLiteral("LOCK"));
  // The fields are time, action, computer, number and object. This line makes pc-a with number 7
  // the holder, the state the next batch has to replace.
  emit channel.GotAdditionalData({QStringLiteral("14:05:09,Lock,pc-a,7,RUNNER_5")});
  // RUNNER_5 is locked both before and after this batch, so comparing just which objects are
  // locked would find no change and leave pc-a in the row.
  emit channel.GotAdditionalData({QStringLiteral("14:05:10,Unlock,pc-a,7,RUNNER_5"),
                                  QStringLiteral("14:05:11,Lock,pc-b,9,RUNNER_5")});
  ASSERT_EQ(view.Grid()->Text(1, 0), QStringLiteral("RUNNER_5"));
  EXPECT_EQ(view.Grid()->Text(1, 1), QStringLiteral("pc-b"));
  EXPECT_EQ(view.Grid()->Text(1, 2), QStringLiteral("9"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
