/*
 * Drives a ctlSidePanel on the root of a two-node event and checks which items it stacks, in what
 * order and where. The fixture starts the nodes, joins the desk, installs the test clock and then
 * makes the panel. A test sets something off, by a journal record, a chat message, a device
 * connection or a bare signal, waits where the effect takes time, and reads the panel's item list.
 * Counts of all items build on the default stack of three, so a total of four means one item was
 * added.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <optional>

#include "client/cards/clsCardData.h"
#include "client/entities/clsChatData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsPrintManager.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsWarningData.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/ChatComponent.h"
#include "client/system/StyleDataComponent.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlChatView.h"
#include "controls/netviews/ctlSideChatInfo.h"
#include "controls/resultviews/ctlSidePanel.h"
#include "controls/resultviews/ctlSideQuick.h"
#include "controls/resultviews/ctlSideRunner.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlSideClock.h"
#include "controls/shell/ctlSideCounter.h"
#include "controls/shell/ctlSideEmitLive.h"
#include "controls/shell/ctlSideEmitReading.h"
#include "controls/shell/ctlSideNetwork.h"
#include "controls/shell/ctlSideSuspiciousInfo.h"
#include "controls/shell/ctlSmartView.h"
#include "controls/shell/ctlView.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/services/FakePrinterDevices.h"
#include "tests/client/services/PrintTestBooks.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;
using ShellTest::Program;
using TitleButton = ctlSideItem::TitleButton;

// The panel's test clock, installed once the nodes are up; as the first
// base it outlives the nodes, whose timers started meanwhile run on it.
struct PanelTestClock {
  // Starts 20 seconds after the 12:00:00 at which the cards are read; the test of the suspicious
  // item counts on that gap. It is declared before clockScope so that the scope is destroyed while
  // the clock it refers to still exists.
  Platform::TestClock clock{QDateTime(QDate(2024, 5, 12), QTime(12, 0, 20))};
  // Empty until SetUp fills it, so the nodes come up and the desk joins on the clock that was in
  // force before.
  std::optional<Platform::ScopedClock> clockScope;
};

// The side panel on the root ("hq") of the sample event, made by the control
// factory and handed the real client system; the desk ("desk2") joins over
// loopback and makes what reaches the root.
class SidePanelTest : public PanelTestClock, public ShellTest::SampleEventNodes {
 protected:
  // In twips, 1440 to the inch: at 96 dpi 15 twips make a pixel, so this is 1000 pixels. The tests
  // of the bottom line and the quick panel work out their expected positions from it.
  static constexpr int kPanelHeightTwips = 15000;

  // The desk has to join before the clock is replaced, and the panel is made last so that it
  // starts on the test clock. A fatal failure in here keeps the test body from running, which is
  // why the tests use panel without checking it.
  void SetUp() override {
    ShellTest::SampleEventNodes::SetUp();
    JoinDesk();
    clockScope.emplace(clock);
    panel = NewPanel(root, host);
    ASSERT_NE(panel, nullptr);
    host.show();
  }
  // Static and free of fixture state, so that a test can also make a panel for the desk. It
  // returns null instead of asserting because ASSERT macros need a function returning void; the
  // caller has to check the result.
  static ctlSidePanel* NewPanel(Program& node, QWidget& window) {
    auto* made = qobject_cast<ctlSidePanel*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSidePanel"), &window));
    if (made == nullptr) return nullptr;
    made->resize(ToPixels(2685), ToPixels(kPanelHeightTwips));
    window.resize(made->size());
    made->setClientSystemObject(&node.clientSystem);
    return made;
  }
  // Keeps the panel's order, so first() is the topmost item of that kind. The list is a snapshot:
  // fetch it again after an item has been added or closed, since a closed item's pointer is left
  // dangling in an old list.
  template <class Item>
  QList<Item*> ItemsOf(const ctlSidePanel& of) const {
    QList<Item*> found;
    for (ctlSideItem* item : of.Items())
      if (auto* typed = qobject_cast<Item*>(item)) found << typed;
    return found;
  }
  // The meta-object's class name carries its namespace; taking the section after the last colon
  // turns "OrvikClientCtrl2::ctlSideClock" into "ctlSideClock".
  QStringList Kinds() const {
    QStringList kinds;
    for (const ctlSideItem* item : panel->Items())
      kinds << QString::fromLatin1(item->metaObject()->className()).section(u':', -1);
    return kinds;
  }
  QList<int> Tops() const {
    QList<int> tops;
    for (const ctlSideItem* item : panel->Items()) tops << item->y();
    return tops;
  }
  // Where the stack puts its items: from 60 twips down, each 60 twips below
  // the one above it, whatever height its texts gave it.
  QList<int> StackedTops() const {
    QList<int> tops;
    // With 15 twips to a pixel the first top is 4; an item 40 pixels high then puts the next one
    // at 4 + 40 + 4 = 48. Real heights go in, so the result stays right after an item is
    // minimised.
    int top = ToPixels(60);
    for (const ctlSideItem* item : panel->Items()) {
      tops << top;
      top += item->height() + ToPixels(60);
    }
    return tops;
  }
  // Emits the button's signal directly, without a mouse event. The panel has reacted by the time
  // this returns, so callers check order and positions on the next line without waiting.
  static void Click(ctlSideItem* item, TitleButton button) { emit item->TitleRowButton(button)->Click(); }
  // An item closed by its own event goes once the event loop runs again.
  static void Close(ctlSideItem* item) {
    // QPointer turns null when its object is destroyed, which makes the deletion visible. Sending
    // the posted DeferredDelete events carries out a deleteLater at once, without running the
    // event loop. The caller's own pointer must not be used afterwards.
    QPointer<ctlSideItem> guarded(item);
    emit item->Closed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guarded.isNull());
  }
  clsCardData& Cards(Program& node) {
    return *dynamic_cast<clsCardData*>(node.clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  }
  clsChatData& Chat(Program& node) { return *node.clientSystem.Component<ChatComponent>()->ChatData(); }

  Platform::ScriptedPrompt prompt;
  // Declared after prompt, which it refers to, and before host, so the scripted prompt is still
  // installed while host is being destroyed.
  Platform::ScopedPrompt promptScope{prompt};
  // Members are destroyed before base classes, so this window goes while the nodes, one of whose
  // client systems the panel was handed, still exist.
  QWidget host;
  ctlSidePanel* panel = nullptr;
};

TEST_F(SidePanelTest, StacksTheDefaultItemsAndMovesThemOnTheirButtons) {
  EXPECT_EQ(Kinds(), (QStringList{"ctlSideClock", "ctlSideNetwork", "ctlSideCounter"}));
  EXPECT_EQ(Tops(), StackedTops());
  for (const ctlSideItem* item : panel->Items()) EXPECT_EQ(item->x(), ToPixels(60));
  EXPECT_TRUE(panel->ShowObjectWindowFlag());
  EXPECT_TRUE(panel->QuickPanel()->isVisibleTo(panel));
  EXPECT_EQ(panel->ApplicationLine()->text(), Common::basCommonFunction::GetVersionText());
  SaveWindowScreenshot(host, QStringLiteral("ctlSidePanel-default"));

  const QList<ctlSideItem*> items = panel->Items();
  // Minimising the top item changes its height, so the two below must move for the tops to match
  // again.
  Click(items[0], TitleButton::Minimise);
  EXPECT_EQ(Tops(), StackedTops());
  Click(items[0], TitleButton::Up);
  Click(items[2], TitleButton::Down);
  EXPECT_EQ(panel->Items(), items) << "the first cannot go up nor the last down";
  Click(items[0], TitleButton::Down);
  EXPECT_EQ(Kinds(), (QStringList{"ctlSideNetwork", "ctlSideClock", "ctlSideCounter"}));
  EXPECT_EQ(Tops(), StackedTops());
  // The list was copied before the moves, so items[2] is still the counter. It goes up past the
  // clock, which the previous click had put in the middle: network, clock, counter becomes
  // network, counter, clock.
  Click(items[2], TitleButton::Up);
  EXPECT_EQ(Kinds(), (QStringList{"ctlSideNetwork", "ctlSideCounter", "ctlSideClock"}));
}

// The host hands the panel what the operator clicks in its workspace.
TEST_F(SidePanelTest, AClickInTheWorkspaceReachesTheQuickPanelAndItsRunnerCanBeDetachedOnce) {
  QWidget workspace;
  auto* view = qobject_cast<ctlSmartView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSmartView"), &workspace));
  ASSERT_NE(view, nullptr);
  view->resize(758, 660);
  view->setViewID(QStringLiteral("MAIN_WINDOW"));
  view->setClientSystemObject(&root.clientSystem);
  // The view has its size, id and client system by now; the panes of its layout are looked up only
  // after this call.
  view->Init();
  workspace.show();
  panel->setSmartViewObject(view);
  QObject::connect(view, &ctlSmartView::ObjectClicked, panel, &ctlSidePanel::SetNewObject);
  ASSERT_FALSE(view->Layout().Panes().empty());
  const QString runner = Main(root).RunnerDataTable()->Item(1)->ObjectId();
  // Emitted by the pane, not by the view, so the click has to travel from the pane through the
  // view and the side panel to the quick panel and its runner panel.
  emit view->PaneWidget(view->Layout().Panes().front().id)->ObjectClicked(runner);
  ctlSideQuick& quick = *panel->QuickPanel();
  EXPECT_EQ(quick.CurrentObjectId(), runner);
  EXPECT_EQ(quick.RunnerPanel()->RunnerObjectId(), runner);

  auto* split = quick.RunnerPanel()->findChild<ctlFloatButton*>(QStringLiteral("cmdSplit"));
  ASSERT_NE(split, nullptr);
  emit split->Click();
  ASSERT_EQ(ItemsOf<ctlSideRunner>(*panel).size(), 1);
  EXPECT_EQ(ItemsOf<ctlSideRunner>(*panel).first()->RunnerObjectId(), runner);
  EXPECT_EQ(panel->Items().last(), ItemsOf<ctlSideRunner>(*panel).first()) << "new items go below";
  // The quick panel has handed its runner over: a second press asks for nobody.
  emit split->Click();
  EXPECT_EQ(ItemsOf<ctlSideRunner>(*panel).size(), 1);
  // Clicking the same runner again refills the quick panel. The next press therefore does ask for
  // a runner, unlike the one before, and it is the panel that refuses a second item for the same
  // one.
  emit view->PaneWidget(view->Layout().Panes().front().id)->ObjectClicked(runner);
  ASSERT_EQ(quick.RunnerPanel()->RunnerObjectId(), runner);
  emit split->Click();
  EXPECT_EQ(ItemsOf<ctlSideRunner>(*panel).size(), 1) << "a runner is detached once";
  EXPECT_EQ(panel->Items().size(), 4);

  // Switched off, the quick panel hears of no click.
  panel->setShowObjectWindowFlag(false);
  EXPECT_FALSE(quick.isVisibleTo(panel));
  emit view->PaneWidget(view->Layout().Panes().front().id)
      ->ObjectClicked(Main(root).RunnerDataTable()->Item(2)->ObjectId());
  EXPECT_EQ(quick.CurrentObjectId(), runner);
}

// Cards are read at 12:00:00 on the test clock's day.
TEST_F(SidePanelTest, TheSuspiciousItemComesOnceOnCardsResultsAndWarningsOfTheDesk) {
  using namespace CourseCheckTest;
  auto sendCard = [this](const char* id, int number) {
    SICardOutline card = SIRun({31, 45});
    card.number = number;
    Journal(*desk).AddGotUnattendedCard(QLatin1String(id), number, ocdSI, SICardText(card));
    // Counted at the root before the send, so the wait ends on the arrival of this card and not on
    // one sent earlier. Once it returns, a missing item means that the panel held it back.
    const int before = Cards(root).UnattendedCardTable()->Count();
    SendAndWait(*desk, [&] { return Cards(root).UnattendedCardTable()->Count() > before; });
  };
  ASSERT_TRUE(Cards(root).BatteryShortCodeConfirmed());
  sendCard("CARD_P1", 7001);
  EXPECT_TRUE(ItemsOf<ctlSideSuspiciousInfo>(*panel).isEmpty()) << "read 20 seconds ago";
  // Cards read at 12:00:00 were 20 seconds old so far, too young to bring the item; from here on
  // they are 31 seconds old, which is enough.
  clock.SetDateTime(QDateTime(QDate(2024, 5, 12), QTime(12, 0, 31)));
  sendCard("CARD_P2", 7002);
  ASSERT_EQ(ItemsOf<ctlSideSuspiciousInfo>(*panel).size(), 1) << "the first waited 31 seconds";
  sendCard("CARD_P3", 7003);
  EXPECT_EQ(ItemsOf<ctlSideSuspiciousInfo>(*panel).size(), 1) << "never twice";
  Close(ItemsOf<ctlSideSuspiciousInfo>(*panel).first());
  EXPECT_EQ(panel->Items().size(), 3);
  sendCard("CARD_P4", 7004);
  ASSERT_EQ(ItemsOf<ctlSideSuspiciousInfo>(*panel).size(), 1) << "back after closing";
  Close(ItemsOf<ctlSideSuspiciousInfo>(*panel).first());

  // A doubtful result recorded on the desk.
  Journal(*desk).AddCompulsoryResultEdit(Main(root).RunnerDataTable()->Item(1)->ObjectId(),
                                         QStringLiteral("?"), -1.0, 0, -1.0, 0, 0, 0);
  SendAndWaitForBatch(*desk);
  ASSERT_EQ(ItemsOf<ctlSideSuspiciousInfo>(*panel).size(), 1);
  Close(ItemsOf<ctlSideSuspiciousInfo>(*panel).first());

  // A warning of the desk: a card whose Emit unit reported a weak battery.
  EmitCardOutline outline = EmitRun({{31, 3}, {45, 6}, {52, 9}});
  outline.punches.insert(outline.punches.begin() + 1, Punch{99, Hms(0, 3, 2)});
  // The offset counts the punch just inserted: 31, 99, 45, 52 becomes 31, 99, 45, 99, 52, which
  // keeps the punches in order of time.
  outline.punches.insert(outline.punches.begin() + 3, Punch{99, Hms(0, 6, 3)});
  auto* warnings = dynamic_cast<clsWarningData*>(
      root.clientSystem.DataSystemObject()->DataObject(DataObjectRole::Warning));
  ASSERT_NE(warnings, nullptr);
  Journal(*desk).AddGotAttendedCard(QStringLiteral("CARD_P5"), 123456,
                                    Main(root).RunnerDataTable()->Item(2)->ObjectId(), ocdEmit,
                                    EmitCardText(outline));
  // Two entries are awaited, as many as there are punches with code 99. The earlier item was
  // closed above, so the one found next was brought by this card.
  SendAndWait(*desk, [&] { return Cards(root).BatteryShortCodeList()->Count() == 2; });
  EXPECT_EQ(ItemsOf<ctlSideSuspiciousInfo>(*panel).size(), 1);
}

// Items are kept per slot index: a slot that connects again keeps its item, while another slot
// gets a new one at the end.
TEST_F(SidePanelTest, EachLivePunchSlotConnectingGetsOneItem) {
  EmitRadioTest::FakePunchServer server;
  clsEmitLiveService* live = root.clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
  live->setServerPort(server.Port());
  // Connecting goes over a real loopback socket, so the status is polled until the slot is online;
  // a timeout returns false for the caller's assertion.
  auto connectSlot = [&](int index) {
    live->Connect(index, QStringLiteral("127.0.0.1"));
    return WaitFor([&] { return live->ConnectionStatus(index) == oelsConnect; });
  };
  ASSERT_TRUE(connectSlot(0));
  ASSERT_TRUE(connectSlot(1));
  QList<ctlSideEmitLive*> items = ItemsOf<ctlSideEmitLive>(*panel);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->SocketIndex(), 0);
  EXPECT_EQ(items[1]->SocketIndex(), 1);
  EXPECT_EQ(items[1]->StatusText(), QStringLiteral("Online (emit1)"));

  live->Disconnect(0);
  ASSERT_TRUE(connectSlot(0));
  EXPECT_EQ(ItemsOf<ctlSideEmitLive>(*panel).size(), 2) << "the same slot again";

  Close(items[0]);
  // With slot 0's item closed, slot 1 is the first of its kind and slot 2 comes in behind it, at
  // index 1. The list is fetched anew because its old first pointer is dangling.
  ASSERT_TRUE(connectSlot(2));
  items = ItemsOf<ctlSideEmitLive>(*panel);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[1]->SocketIndex(), 2);
}

TEST_F(SidePanelTest, EitherCardReaderConnectingGivesTheOneCardReadingItem) {
  SITest::SIStationOnPty station(7);
  EmitTest::FakeMtr mtr;
  // The lambda holds mtr by reference, so mtr is declared first and outlives the reader that calls
  // it.
  Testing::DeviceOnPty reader(8, [&mtr](const QByteArray& heard) { return mtr.Answer(heard); });
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(reader.Start()) << "no pseudo-terminal for the fake device";
  clsServiceSystem& services = *root.clientSystem.ServiceSystemObject();
  clsSIReadingService* si = services.SIReadingServiceObject();
  // The port numbers, 7 here and 8 for the Emit reader, must match those given to the fake devices
  // above.
  si->setComPort(7);
  si->setMode(ocrmCompetition);
  si->Connect();
  // The service's timers run on the test clock, which moves only when advanced. Each turn lets the
  // station answer and then adds 50 ms, up to 4500 ms or 90 turns, and the loop stops early once
  // connected.
  for (int elapsed = 0; elapsed < 4500 && si->ConnectionStatus() != ocrsConnect; elapsed += 50) {
    station.Settle();
    clock.Advance(50);
  }
  ASSERT_EQ(si->ConnectionStatus(), ocrsConnect);
  ASSERT_EQ(ItemsOf<ctlSideEmitReading>(*panel).size(), 1);
  EXPECT_EQ(ItemsOf<ctlSideEmitReading>(*panel).first()->StatusText(),
            QStringLiteral("Online (Competition)"));

  clsEmitReadingService* emitReading = services.EmitReadingServiceObject();
  emitReading->setComPort(8);
  emitReading->setMode(ocrmCompetition);
  emitReading->Connect();
  // Checked without a loop, unlike the SI station: this reader is connected when Connect returns.
  ASSERT_EQ(emitReading->ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(ItemsOf<ctlSideEmitReading>(*panel).size(), 1) << "one item serves both readers";
  EXPECT_EQ(panel->Items().size(), 4);

  // Closed, the item comes back when the Emit reader alone connects again.
  Close(ItemsOf<ctlSideEmitReading>(*panel).first());
  // The SI reader is disconnected first, so the returning item can only stand for the Emit reader,
  // as IsSIReader confirms below.
  si->Disconnect();
  emitReading->Disconnect();
  emitReading->Connect();
  ASSERT_EQ(ItemsOf<ctlSideEmitReading>(*panel).size(), 1);
  EXPECT_FALSE(ItemsOf<ctlSideEmitReading>(*panel).first()->IsSIReader());
}

// Three things hold the item back in turn: the message is the node's own, the chat is already on
// show, or the node is not connected. Between them one message meets none of these and brings the
// item.
TEST_F(SidePanelTest, AChatMessageOfAnotherNodeBringsTheChatItemWhileNothingShowsTheChat) {
  auto sendFrom = [this](Program& node, const QString& text) {
    // Counts the root's messages whichever node sends. Waiting for the count to grow proves that
    // the message has arrived, so an empty item list afterwards is the panel's decision and not a
    // delay.
    const qsizetype before = Chat(root).MessageList().size();
    Chat(node).SendMessage(QString(), QStringLiteral("Anna"), text, 0);
    ASSERT_TRUE(WaitFor([&] { return Chat(root).MessageList().size() > before; }));
  };
  sendFrom(root, QStringLiteral("from here"));
  EXPECT_TRUE(ItemsOf<ctlSideChatInfo>(*panel).isEmpty()) << "this node's own message";
  {
    // Lives only to the end of this block, so its chat is gone before the chat window is tried on
    // its own.
    ctlChatView view;
    view.setClientSystemObject(&root.clientSystem);
    sendFrom(*desk, QStringLiteral("while a chat pane is open"));
    EXPECT_TRUE(ItemsOf<ctlSideChatInfo>(*panel).isEmpty());
  }
  basClientControl::ShowChatWindow(&root.clientSystem);
  ASSERT_NE(OpenWindowList::First(QStringLiteral("frmChat")), nullptr);
  sendFrom(*desk, QStringLiteral("while the chat window is open"));
  EXPECT_TRUE(ItemsOf<ctlSideChatInfo>(*panel).isEmpty());
  // Deleting the window leaves nothing that shows the chat, so the next message from the desk has
  // to bring the item.
  delete OpenWindowList::First(QStringLiteral("frmChat"));
  sendFrom(*desk, QStringLiteral("Start clock ok?"));
  ASSERT_EQ(ItemsOf<ctlSideChatInfo>(*panel).size(), 1);
  EXPECT_EQ(ItemsOf<ctlSideChatInfo>(*panel).first()->MessageText(),
            QStringLiteral("Start clock ok?"));
  sendFrom(*desk, QStringLiteral("again"));
  EXPECT_EQ(ItemsOf<ctlSideChatInfo>(*panel).size(), 1);

  // A desk's panel while the desk is not connected.
  QWidget deskHost;
  ctlSidePanel* deskPanel = NewPanel(*desk, deskHost);
  ASSERT_NE(deskPanel, nullptr);
  desk->clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !desk->IsConnected(); }));
  clsChatItem message;
  // The sender is the root, so the desk cannot take the message for its own; the lost connection
  // is then what keeps the item away. The signal is emitted by hand because no message can come
  // over a closed link.
  message.FromNodeAddress = root.Link().ThisNodeAddress();
  message.Message = QStringLiteral("late");
  emit Chat(*desk).GotNewMessage(message);
  EXPECT_TRUE(ItemsOf<ctlSideChatInfo>(*deskPanel).isEmpty());
}

TEST_F(SidePanelTest, TheBottomLineShowsPrintAndExportProgressThenTheVersion) {
  QTemporaryDir output;
  FakePrinterDevices printers{{{QStringLiteral("Office"), Platform::PrinterPaper::kPaperA4, 300, {}, {}}},
                              output.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices printerScope{printers};
  clsPrintManager& printer = *root.clientSystem.LocalSystemObject()->PrintManagerObject();
  QStringList shown;
  // Notes what the bottom line shows at the moment of a signal. Qt calls slots in the order in
  // which they were connected, and the panel was set up earlier, so its text is already the new
  // one when this runs.
  auto record = [&] {
    shown << (panel->ExportStatusLine()->isVisibleTo(panel) ? panel->ExportStatusLine()->text()
                                                           : QStringLiteral("version"));
  };
  QObject::connect(&printer, &clsPrintManager::PrintPageStart, panel, record);
  const QString document = output.filePath(QStringLiteral("print.xml"));
  {
    // The block closes the file, which flushes it to disk before the print manager reads it.
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PrintTestBooks::ListDocument(75).toUtf8());
  }
  ASSERT_TRUE(printer.PrintXmlFile(document, nullptr, QStringLiteral("Office"), 0, 1, QString()));
  EXPECT_EQ(shown, (QStringList{"Printing (1/3) ...", "Printing (2/3) ...", "Printing (3/3) ..."}));
  EXPECT_FALSE(panel->ExportStatusLine()->isVisibleTo(panel));
  EXPECT_TRUE(panel->ApplicationLine()->isVisibleTo(panel));

  // An export of a style that writes the event's document as it is.
  const QString styleFolder = home.Documents() + QStringLiteral("/Orvik2/Style/");
  QDir().mkpath(styleFolder);
  {
    QFile style(styleFolder + QStringLiteral("Plain.xml"));
    ASSERT_TRUE(style.open(QIODevice::WriteOnly));
    style.write("<orvik version=\"2.29\"><style><name>Plain</name><target>all</target>"
                "<method>file</method><type>test</type><command><export>"
                "<folder>$style\\Out</folder><file-name>out.xml</file-name>"
                "<transform method=\"xml\"></transform></export></command></style></orvik>");
  }
  clsStyleData& styles = *root.clientSystem.Component<StyleDataComponent>()->StyleData();
  // Must come after the style file has been written and closed. The id looked up next is made of
  // the style's target, method, type and name: all, file, test and Plain.
  styles.SearchStyles();
  clsStyleItem* style = styles.StyleItem(QStringLiteral("STYLE_all_file_test_Plain"));
  ASSERT_NE(style, nullptr);
  clsXmlData& xml = *root.clientSystem.XmlDataObject();
  // Drops the three printing texts, so the list compared below holds the export's alone.
  shown.clear();
  QObject::connect(&xml, &clsXmlData::XmlDocCreating, panel, record);
  QObject::connect(&xml, &clsXmlData::XmlTransforming, panel, [&] {
    record();
    SaveWindowScreenshot(host, QStringLiteral("ctlSidePanel-export-status"));
  });
  ASSERT_TRUE(xml.ApplyStyle(style, QString(), false, true));
  EXPECT_EQ(shown, (QStringList{"Creating the data ...", "Creating the file ..."}));
  EXPECT_TRUE(panel->ApplicationLine()->isVisibleTo(panel));

  // The bottom line keeps to the panel's bottom, down to 600 twips: its
  // bottom 60 twips above it, however high its font made it.
  const auto lineBottom = [](const QLabel* line) { return line->y() + line->height(); };
  EXPECT_EQ(lineBottom(panel->ApplicationLine()), ToPixels(kPanelHeightTwips - 60));
  // 15000 - 2835 - 330 leaves the quick panel's top at 11835 twips, or 789 pixels at 15 twips to a
  // pixel.
  EXPECT_EQ(panel->QuickPanel()->y(), ToPixels(kPanelHeightTwips - 2835 - 330));
  panel->resize(panel->width(), ToPixels(9000));
  EXPECT_EQ(lineBottom(panel->ApplicationLine()), ToPixels(9000 - 60));
  const int quickTop = panel->QuickPanel()->y();
  // At this height the panel leaves its bottom parts where the 9000 twips layout put them, so both
  // lines still end at 8940 twips and the quick panel keeps its top.
  panel->resize(panel->width(), ToPixels(600));
  EXPECT_EQ(lineBottom(panel->ApplicationLine()), ToPixels(9000 - 60));
  EXPECT_EQ(lineBottom(panel->ExportStatusLine()), ToPixels(9000 - 60));
  EXPECT_EQ(panel->QuickPanel()->y(), quickTop);
}

// The quick panel stands at the panel's foot; in a panel as low as the main
// window gives it on a netbook's screen (1024 x 600), where the default
// stack reaches into its place, it stands below the stack, its "ON" toggle
// whole and under no item, and the panel still holds all it shows.
TEST_F(SidePanelTest, ALowPanelShowsTheQuickPanelsToggleBelowTheStack) {
  ctlSideQuick& quick = *panel->QuickPanel();
  const QWidget* toggle = quick.findChild<ctlFloatButton*>(QStringLiteral("cmdHide"));
  ASSERT_NE(toggle, nullptr);
  // These heights are pixels, not twips as elsewhere in the tests.
  for (const int height : {500, 522, 535, 560}) {
    SCOPED_TRACE(height);
    panel->resize(panel->width(), height);
    // The toggle's own position is relative to its parent, so it is mapped to the panel before
    // being compared with the panel's rectangle and the items' geometry.
    const QRect shown(toggle->mapTo(panel, QPoint(0, 0)), toggle->size());
    EXPECT_TRUE(panel->rect().contains(shown));
    for (const ctlSideItem* item : panel->Items())
      EXPECT_FALSE(item->geometry().intersects(shown)) << item->metaObject()->className();
    // The empty gap at the foot of the quick panel is taken off, so that strip alone may reach
    // past the panel's lower edge.
    EXPECT_LE(quick.y() + quick.height() - ToPixels(ctlSideQuick::kRunnerBottomGapTwips),
              panel->height());
  }
  SaveWindowScreenshot(host, QStringLiteral("ctlSidePanel-low"));
  panel->resize(panel->width(), ToPixels(kPanelHeightTwips));
  EXPECT_EQ(quick.y(), ToPixels(kPanelHeightTwips - ctlSideQuick::kHeightTwips - 330))
      << "at the foot of a panel that holds both";
}

// The causes are set off one after another in the order of the expected list, and the waits
// between them matter: new items go to the end, so a late arrival would change the order.
TEST_F(SidePanelTest, EveryItemKindStacked) {
  EmitRadioTest::FakePunchServer server;
  clsEmitLiveService* live = root.clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
  live->setServerPort(server.Port());
  live->Connect(0, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(WaitFor([&] { return live->ConnectionStatus(0) == oelsConnect; }));
  // The bare signal is enough to bring the card reading item; no station has to be started.
  emit root.clientSystem.ServiceSystemObject()->SIReadingServiceObject()->Connecting();
  Journal(*desk).AddCompulsoryResultEdit(Main(root).RunnerDataTable()->Item(1)->ObjectId(),
                                         QStringLiteral("?"), -1.0, 0, -1.0, 0, 0, 0);
  SendAndWaitForBatch(*desk);
  Chat(*desk).SendMessage(QString(), QStringLiteral("Anna"), QStringLiteral("Hello"), 0);
  ASSERT_TRUE(WaitFor([&] { return !ItemsOf<ctlSideChatInfo>(*panel).isEmpty(); }));
  panel->QuickPanel()->SetNewObject(Main(root).RunnerDataTable()->Item(1)->ObjectId());
  // Emits the quick panel's signal directly, in place of a press on its split button.
  emit panel->QuickPanel()->Independent(Main(root).RunnerDataTable()->Item(1)->ObjectId());
  EXPECT_EQ(Kinds(), (QStringList{"ctlSideClock", "ctlSideNetwork", "ctlSideCounter",
                                  "ctlSideEmitLive", "ctlSideEmitReading", "ctlSideSuspiciousInfo",
                                  "ctlSideChatInfo", "ctlSideRunner"}));
  // Minimised, the long stack fits the screenshot.
  for (ctlSideItem* item : panel->Items()) Click(item, TitleButton::Minimise);
  // Index 3 is the live punch item, behind the three default ones. Opening it again gives the
  // stack both minimised and open items.
  Click(panel->Items()[3], TitleButton::Open);
  const QList<ctlSideItem*> items = panel->Items();
  // Starts at 1 because each item is measured against the one above it, by its real top and height
  // plus the gap of 60 twips.
  for (qsizetype i = 1; i < items.size(); ++i)
    EXPECT_EQ(items[i]->y(), items[i - 1]->y() + items[i - 1]->height() + ToPixels(60));
  SaveWindowScreenshot(host, QStringLiteral("ctlSidePanel-every-item"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
