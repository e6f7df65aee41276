/*
 * Runs real root and client nodes and checks the network tree that a node builds from the shared
 * node log. TreeRows turns a tree into plain text rows, so trees of different nodes can be
 * compared whole, while TreeEvents keeps the tree's signals in one ordered list. Nodes join
 * through ConnectTo, their log lines travel to the others, and Deliver gives that traffic time to
 * end before a check. Two tests let the nodes write the lines themselves; the last feeds lines by
 * hand into the root's log, then lets a late node build its tree from the result.
 */
#include <memory>

#include "EventNetworkTestSupport.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/DateSerial.h"

namespace EventNetworkTest {
namespace {

using OrvikClient2::clsNetworkTreeItem;

// Every item of a tree with all it knows, one row per item in tree order.
QStringList TreeRows(const clsNetworkTreeData& tree) {
  QStringList rows;
  for (const std::shared_ptr<clsNetworkTreeItem>& item : tree.NetworkTreeItemSet()) {
    QStringList boards;
    // Working entries count from 1, and an entry's key is the number its function was started
    // with. Number 2 with the condition "page 3, of 5" becomes "2=page 3, of 5"; with no entry the
    // row's last field stays empty.
    const clsNetworkTreeItem::WorkingSet& working = item->GetFunctionWorkingSet("RESULT_BOARD");
    for (int i = 1; i <= working.Count(); ++i) boards << working.KeyAt(i) + '=' + working.Item(i);
    rows << QStringList({item->NodeAddress, item->ParentNodeAddress, item->ComputerName,
                         item->Description,
                         item->IsListen ? QString::number(item->ListenPort) : "-",
                         item->IsBackup ? "backup" : "-", item->Version, item->ReplyFunction,
                         boards.join(';')})
                .join('|');
  }
  return rows;
}

// What a tree raised, in order.
struct TreeEvents {
  // The slots append through this object's address, so it must stay where it was built. Signals
  // raised before it exists are not recorded, so create it just before the step to observe.
  explicit TreeEvents(clsNetworkTreeData& tree) {
    QObject::connect(&tree, &clsNetworkTreeData::Refresh, [this] { list << "Refresh"; });
    QObject::connect(&tree, &clsNetworkTreeData::ClientConnected,
                     [this](const QString& address) { list << "Connected:" + address; });
    QObject::connect(&tree, &clsNetworkTreeData::ClientDisconnected,
                     [this](const QString& address) { list << "Disconnected:" + address; });
  }
  QStringList list;
};

// The node offers a reply function.
void Offer(EventNode& node, const QString& replyFunction) {
  // The list comes by reference: the slot adds its name to the emitter's own list, so several
  // offers on one node add up.
  QObject::connect(&node.data, &clsNetworkData::ReplyFunctionInvestigated,
                   [replyFunction](QStringList& functions) { functions << replyFunction; });
}

class NetworkTreeTest : public EventNetworkFixture {
 protected:
  // Lets the node log reach every node.
  static void Deliver() { Settle(150); }
  QStringList RootLogLines() {
    // A log that cannot be read gives an empty list, so a comparison fails with a readable
    // difference.
    return Common::CbasGeneral::ReadTextLines(root.folder.filePath("Network.log"))
        .value_or(QStringList());
  }

  // As a fixture member the root outlives the nodes declared inside a test body.
  EventNode root{"pc-main", "Main"};
};

TEST_F(NetworkTreeTest, EveryNodeHoldsTheSameTreeAfterJoinsDropsAndRejoins) {
  EventNode desk2{"pc-desk2", "Entry"};
  EventNode screen{"pc-screen", "Screen"};
  EventNode desk1{"pc-desk1", "Entry"};
  Offer(screen, "REPLY_FUNCTION_SCREEN_V2");
  Offer(desk1, "REPLY_FUNCTION_NETWORK_TIME");
  root.OpenAsRoot();
  // The order of joining fixes the addresses: desk2 comes first and gets slot 1, desk1 later gets
  // slot 2. The true makes desk2 listen, which screen needs in order to join below it.
  desk2.ConnectTo(root, true);
  screen.ConnectTo(desk2);
  desk1.ConnectTo(root);
  screen.tree.AddFunctionStartLog("RESULT_BOARD", 2);
  // The comma is deliberate input: log fields are parted by commas, so the text must come back
  // whole in the trees.
  screen.tree.AddFunctionConditionChangeLog("RESULT_BOARD", "page 3, of 5", 2);
  Deliver();

  const QString version = Common::basCommonFunction::GetVersionText();
  const QString port = QString::number(root.data.ListenerPort());
  const QString deskPort = QString::number(desk2.data.ListenerPort());
  // A node's branch follows it directly, so screen stands before desk1 although both hang below
  // other nodes. Later checks pick rows by index: 0 is the root, 3 is desk1.
  const QStringList full = {
      "pc-main||pc-main|Main|" + port + "|-|" + version + "||",
      "pc-main(1)pc-desk2|pc-main|pc-desk2|Entry|" + deskPort + "|-|" + version + "||",
      "pc-main(1)pc-desk2(1)pc-screen|pc-main(1)pc-desk2|pc-screen|Screen|-|-|" + version +
          "|REPLY_FUNCTION_SCREEN_V2|2=page 3, of 5",
      "pc-main(2)pc-desk1|pc-main|pc-desk1|Entry|-|-|" + version + "|REPLY_FUNCTION_NETWORK_TIME|"};
  // Under load the last lines may still be on their way.
  const auto allTreesAre = [](std::initializer_list<EventNode*> nodes, const QStringList& rows) {
    return WaitFor([&] {
      for (EventNode* node : nodes)
        if (TreeRows(node->tree) != rows) return false;
      return true;
    });
  };
  // The result is dropped because a timeout here says nothing useful; the comparisons below show
  // which node's rows differ.
  allTreesAre({&root, &desk2, &screen, &desk1}, full);
  Deliver();
  for (EventNode* node : {&root, &desk2, &screen, &desk1}) {
    SCOPED_TRACE(node->Address().toStdString());
    EXPECT_EQ(TreeRows(node->tree), full);
  }

  // The middle node drops: it and the node below it leave every tree.
  TreeEvents desk1Events(desk1.tree);
  desk2.data.DisconnectHost();
  ASSERT_TRUE(WaitFor([&] { return root.tree.NetworkTreeItemSet().Count() == 2; }));
  WaitFor([&] { return desk1Events.list.contains("Refresh"); });
  Deliver();
  // One lost link removes two items: the parent is reported before its child, and a single Refresh
  // follows both.
  EXPECT_EQ(desk1Events.list,
            QStringList({"Disconnected:pc-main(1)pc-desk2",
                         "Disconnected:pc-main(1)pc-desk2(1)pc-screen", "Refresh"}));
  // The rows left are 0 and 3. Desk1 keeps its address with slot 2 although slot 1 is now free.
  for (EventNode* node : {&root, &desk1})
    EXPECT_EQ(TreeRows(node->tree), full.mid(0, 1) + full.mid(3));
  EXPECT_EQ(desk2.tree.NetworkTreeItemSet().Count(), 0) << "a node without a link has no tree";

  // It comes back and listens again; the node below it joins it again.
  desk2.ConnectTo(root, true);
  Deliver();
  screen.ConnectTo(desk2);
  ASSERT_TRUE(WaitFor([&] { return root.tree.NetworkTreeItemSet().Count() == 4; }));
  // Desk2 gets slot 1 again, but its new item stands after desk1. Its port is read afresh, and
  // screen's board field is empty because the new item knows nothing of the earlier start.
  const QStringList rejoined = {
      full[0], full[3],
      "pc-main(1)pc-desk2|pc-main|pc-desk2|Entry|" + QString::number(desk2.data.ListenerPort()) +
          "|-|" + version + "||",
      "pc-main(1)pc-desk2(1)pc-screen|pc-main(1)pc-desk2|pc-screen|Screen|-|-|" + version +
          "|REPLY_FUNCTION_SCREEN_V2|"};
  allTreesAre({&root, &desk2, &screen, &desk1}, rejoined);
  for (EventNode* node : {&root, &desk2, &screen, &desk1}) {
    SCOPED_TRACE(node->Address().toStdString());
    EXPECT_EQ(TreeRows(node->tree), rejoined);
  }
}

TEST_F(NetworkTreeTest, TheNodeLogLinesHaveTheirForm) {
  root.OpenAsRoot();
  EventNode desk{"pc-desk1", "Entry"};
  desk.ConnectTo(root);
  desk.tree.AddFunctionConditionChangeLog("CARD_READER", "COM3, 38400", 1);
  desk.tree.AddFunctionStopLog("CARD_READER", 1);
  Deliver();

  // The test clock stands still, so all expected lines carry the same time.
  const QString stamp = "2026/05/17 14:05:09,";
  const QString version = Common::basCommonFunction::GetVersionText();
  EXPECT_EQ(
      RootLogLines().mid(0, 4),
      QStringList({stamp + "pc-main,RootNodeStarted,Main", stamp + "pc-main,ReplyFunction,",
                   stamp + "pc-main,Version," + version,
                   stamp + "pc-main,ListenStarted," + QString::number(root.data.ListenerPort())}));
  // The commas on both sides keep out lines whose address is only the slot, such as "pc-main(1)".
  const QStringList about = RootLogLines().filter(",pc-main(1)pc-desk1,");
  // The comma inside "COM3, 38400" is written as /ov2ec/, or it would split the value into two
  // fields.
  EXPECT_EQ(
      about,
      QStringList(
          {stamp + "pc-main(1)pc-desk1,ClientConnecting,Entry",
           stamp + "pc-main(1)pc-desk1,ClientConnected,Entry",
           stamp + "pc-main(1)pc-desk1,ReplyFunction,",
           stamp + "pc-main(1)pc-desk1,Version," + version,
           stamp + "pc-main(1)pc-desk1,FunctionConditionChanged,CARD_READER,1,COM3/ov2ec/ 38400",
           stamp + "pc-main(1)pc-desk1,FunctionStopped,CARD_READER,1"}))
      << RootLogLines().join('\n').toStdString();
  // The parent logs the opened socket before the client has named itself.
  EXPECT_EQ(RootLogLines()
                .filter(QRegularExpression("^" + stamp +
                                           "pc-main\\(1\\),SocketOpened,.*127\\.0\\.0\\.1$"))
                .size(),
            1);

  // A node without a link writes nothing.
  desk.data.DisconnectHost();
  Deliver();
  // Counted only after Deliver, so that lines caused by the disconnect itself are not taken for
  // the desk's.
  const qsizetype before = RootLogLines().size();
  desk.tree.AddFunctionStartLog("CARD_READER");
  Deliver();
  EXPECT_EQ(RootLogLines().size(), before);
}

TEST_F(NetworkTreeTest, TheTreeFollowsTheLinesOfTheLog) {
  root.OpenAsRoot();
  TreeEvents events(root.tree);
  const auto log = [&](const QString& rest) {
    root.networkLog.AddData("2026/05/17 10:00:00," + rest);
  };

  // The line names a node two levels down whose parent is not listed yet. The tree adds
  // pc-main(3)pc-desk2 as well, but reports only the named node as connected.
  log("pc-main(3)pc-desk2(1)pc-screen,ClientConnected,Screen");
  EXPECT_EQ(events.list, QStringList({"Connected:pc-main(3)pc-desk2(1)pc-screen", "Refresh"}));
  // Keys are found whatever their case.
  const clsNetworkTreeItem* middle =
      root.tree.NetworkTreeItemSet().Find("PC-MAIN(3)PC-DESK2")->get();
  EXPECT_EQ(middle->ParentNodeAddress, "pc-main");
  EXPECT_EQ(middle->ComputerName, "pc-desk2");
  // Item 3 is screen, after the root and the added parent. Its time comes from the log line, not
  // from the clock.
  EXPECT_EQ(
      root.tree.NetworkTreeItemSet().Item(3)->ConnectedDateTime,
      *Platform::DateSerial::FromDate(2026, 5, 17) + Platform::DateSerial::FromTime(10, 0, 0));

  events.list.clear();
  log("pc-main(3)pc-desk2,ReplyFunction,REPLY_FUNCTION_NETWORK_TIME");
  log("pc-main(3)pc-desk2(1)pc-screen,ReplyFunction,REPLY_FUNCTION_SCREEN_V2/ov2wd/"
      "REPLY_FUNCTION_NETWORK_TIME");
  log("pc-main(4)pc-x,ReplyFunction,REPLY_FUNCTION_NETWORK_TIME_V2");
  // /ov2ld/ parts lines, so this is three: an opened socket, a blank line and one without an
  // address. None may raise a signal, and the first may not list pc-y.
  log("pc-main(5)pc-y,SocketOpened,127.0.0.1/ov2ld/  /ov2ld/2026/05/17 10:00:01,,Version,Ver.9");
  EXPECT_EQ(events.list, QStringList()) << "reply functions alone do not redraw";
  EXPECT_FALSE(root.tree.NetworkTreeItemSet().HasKey("pc-main(5)pc-y"));
  QStringList answerers;
  for (const auto& item : root.tree.RepliableTreeItemSet("REPLY_FUNCTION_NETWORK_TIME"))
    answerers << item->NodeAddress;
  // Names match whole: pc-x offers only the _V2 name and is left out. Case counts here too, unlike
  // for item keys and working functions.
  EXPECT_EQ(answerers, QStringList({"pc-main(3)pc-desk2", "pc-main(3)pc-desk2(1)pc-screen"}));
  EXPECT_TRUE(root.tree.RepliableTreeItemSet("reply_function_network_time").isEmpty());

  log("pc-main(3)pc-desk2(1)pc-screen,FunctionStarted,RESULT_BOARD,2");
  clsNetworkTreeItem& screen =
      *root.tree.NetworkTreeItemSet().Item("pc-main(3)pc-desk2(1)pc-screen");
  EXPECT_TRUE(screen.IsFunctionWork("result_board"));
  log("pc-main(3)pc-desk2(1)pc-screen,FunctionStopped,RESULT_BOARD,2");
  EXPECT_FALSE(screen.IsFunctionWork("RESULT_BOARD"));
  EXPECT_FALSE(screen.IsFunctionWork("PERSONAL_REPORT"));

  events.list.clear();
  log("pc-main(3)pc-desk2,ClientDisconnected,");
  EXPECT_EQ(events.list, QStringList({"Disconnected:pc-main(3)pc-desk2",
                                      "Disconnected:pc-main(3)pc-desk2(1)pc-screen", "Refresh"}));
  EXPECT_TRUE(root.tree.NetworkTreeItemSet().HasKey("pc-main(4)pc-x"));

  // A client that never named itself leaves as its slot; slot 10 is another slot.
  log("pc-main(10)pc-z,Version,Ver.2.29");
  log("pc-main(1)pc-w,Version,Ver.2.29");
  // The closing bracket belongs to the match: "pc-main(1)" begins pc-w's address but not
  // "pc-main(10)pc-z".
  log("pc-main(1),ClientDisconnected,");
  EXPECT_FALSE(root.tree.NetworkTreeItemSet().HasKey("pc-main(1)pc-w"));
  EXPECT_TRUE(root.tree.NetworkTreeItemSet().HasKey("pc-main(10)pc-z"));

  // A joining node builds the whole tree quietly; the next line redraws it.
  EventNode late{"pc-late", "Screen"};
  TreeEvents lateEvents(late.tree);
  // The marker goes into the same list as the signals, so positions tell what came before the
  // initial lines were read and what after.
  QObject::connect(&late.networkLog, &clsSyncData::GotInitData,
                   [&](const QStringList&) { lateEvents.list << "(initial lines read)"; });
  late.ConnectTo(root);
  // Under load the joining lines may still be on their way.
  EXPECT_TRUE(WaitFor([&] {
    // Until the marker arrives indexOf gives -1, and any Refresh would count as later; hence the
    // test for read >= 0.
    const qsizetype read = lateEvents.list.indexOf("(initial lines read)");
    return TreeRows(late.tree) == TreeRows(root.tree) && read >= 0 &&
           lateEvents.list.lastIndexOf("Refresh") > read;
  }));
  EXPECT_EQ(TreeRows(late.tree), TreeRows(root.tree));
  const qsizetype initial = lateEvents.list.indexOf("(initial lines read)");
  // Stops here if the marker is missing, since mid(0, -1) would return the whole list.
  ASSERT_GE(initial, 0);
  EXPECT_FALSE(lateEvents.list.mid(0, initial).contains("Refresh"));
  EXPECT_TRUE(lateEvents.list.mid(initial).contains("Refresh")) << "the lines of its own joining";
}

}  // namespace
}  // namespace EventNetworkTest
