/*
 * Drives the chat item of the side panel and checks its texts, colours, size and events. Two tests
 * run a root node and a desk node in one process over a loopback port: a message sent on either is
 * waited for in the root's chat data, which the items under test are bound to. The last test needs
 * no network and exercises only the title row and the size. Button presses are simulated by
 * emitting the buttons' Click signal, and most results are checked straight after the call that
 * causes them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "client/entities/clsChatData.h"
#include "client/system/ChatComponent.h"
#include "common/frmTwips.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlChatView.h"
#include "controls/netviews/ctlSideChatInfo.h"
#include "controls/netviews/frmChat.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;
using TitleButton = ctlSideItem::TitleButton;

// Counts how often an item raises one of its events.
struct EventCount {
  // The connected lambda keeps the address of this object, so a counter must stay where it was
  // built and outlive the last event it is to count.
  EventCount(ctlSideItem& item, void (ctlSideItem::*event)()) {
    QObject::connect(&item, event, [this] { ++count; });
  }
  int count = 0;
};

struct SideChatProgram : NetViewsTest::Program {
  using NetViewsTest::Program::Program;
  clsChatData& Chat() { return *clientSystem.Component<ChatComponent>()->ChatData(); }
  QString Address() { return Link().ThisNodeAddress(); }
};

// The root "hq" with the chat item, and the desk "desk2" that writes to it.
class SideChatItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the root opens the copied event on the port first, because the desk has
    // to find it there when it joins.
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
  }
  // Sends from `from` and waits until the root has the message.
  void Send(SideChatProgram& from, const QString& author, const QString& text) {
    // Counted before sending, so a message that arrives during SendMessage itself still satisfies
    // the wait.
    const qsizetype before = root.Chat().MessageList().size();
    from.Chat().SendMessage(QString(), author, text, 0);
    ASSERT_TRUE(WaitFor([&] { return root.Chat().MessageList().size() > before; }));
  }

  // Members are destroyed in reverse order, so both programs end before the folder, the texts and
  // the home they were started with.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  SideChatProgram root{QStringLiteral("hq"), true};
  SideChatProgram desk{QStringLiteral("desk2"), false};
};

TEST_F(SideChatItemTest, AMessageOfAnotherNodeShowsInTheAlertLookAndTheNewestStays) {
  ctlSideChatInfo item;
  item.setClientSystemObject(&root.clientSystem);
  EXPECT_EQ(item.AuthorText(), QString());
  // isHidden() reads the button's own flag. The item is not shown yet, so isVisible() would be
  // false whatever the item had decided.
  EXPECT_TRUE(item.HideButton()->isHidden()) << "no message yet";

  // The panel's rule: wanted for another node's message while nothing shows the chat.
  QList<clsChatItem> arrived;
  QObject::connect(&root.Chat(), &clsChatData::GotNewMessage,
                   [&](const clsChatItem& message) { arrived << message; });
  Send(desk, QStringLiteral("Anna"), QStringLiteral("Start clock ok?"));
  // Stops the test here if nothing came, since arrived[0] is indexed below.
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_TRUE(ctlSideChatInfo::IsWanted(&root.clientSystem, arrived[0]));
  EXPECT_FALSE(ctlSideChatInfo::IsWanted(&desk.clientSystem, arrived[0])) << "its own";
  {
    // Binding a view to the system is enough to make the message unwanted, even though the view is
    // never shown. The block destroys it before the next message is sent.
    ctlChatView view;
    view.setClientSystemObject(&root.clientSystem);
    EXPECT_FALSE(ctlSideChatInfo::IsWanted(&root.clientSystem, arrived[0])) << "a view shows it";
  }

  EXPECT_EQ(item.AuthorText(), QStringLiteral("Anna"));
  EXPECT_EQ(item.MessageText(), QStringLiteral("Start clock ok?"));
  EXPECT_TRUE(item.IsUnreadLook());
  EXPECT_EQ(item.TitleColor(), QColor(128, 0, 0));
  EXPECT_EQ(item.TitleRowButton(TitleButton::Up)->BackColor(), QColor(128, 0, 0));
  EXPECT_EQ(item.DetailButton()->FillColor(), QColor(255, 170, 170));
  EXPECT_EQ(item.DetailButton()->ForeColor1(), QColor(64, 0, 0));
  EXPECT_FALSE(item.HideButton()->isHidden());
  item.show();
  SaveWindowScreenshot(item, QStringLiteral("ctlSideChatInfo"));

  // Text from another computer shows as typed, never read as markup.
  const QString markup = QStringLiteral("<img src=\"/etc/hostname\"><b>big</b>");
  Send(desk, QStringLiteral("<i>Eve</i>"), markup);
  EXPECT_EQ(item.MessageText(), markup);
  // Comparing the strings proves little, because a label returns its raw text however it draws it.
  // The count makes sure that the loop really met both the author's and the message's label.
  int peerLines = 0;
  for (const QLabel* label : item.findChildren<QLabel*>()) {
    if (label->text() != markup && label->text() != QStringLiteral("<i>Eve</i>")) continue;
    ++peerLines;
    // A QLabel left at its default, Qt::AutoText, would detect the tags and render them.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  }
  EXPECT_EQ(peerLines, 2);

  Send(desk, QStringLiteral("Bo"), QStringLiteral("second"));
  EXPECT_EQ(item.AuthorText(), QStringLiteral("Bo"));
  EXPECT_EQ(item.MessageText(), QStringLiteral("second"));

  // This node's own message, newest now, leaves the other node's on show.
  Send(root, QStringLiteral("HQ"), QStringLiteral("mine"));
  EXPECT_EQ(item.AuthorText(), QStringLiteral("Bo"));

  // Marked read elsewhere in the process: the read look returns, the item stays.
  root.Chat().RaiseChecked();
  EXPECT_FALSE(item.IsUnreadLook());
  EXPECT_EQ(item.TitleColor(), QColor(64, 64, 128));
  EXPECT_EQ(item.DetailButton()->FillColor(), QColor(204, 204, 204));
  EXPECT_EQ(item.DetailButton()->ForeColor1(), QColor(96, 96, 96));
}

TEST_F(SideChatItemTest, HideMarksReadDetailOpensTheChatAndSendingClosesIt) {
  Send(desk, QStringLiteral("Anna"), QStringLiteral("hello"));
  ASSERT_TRUE(root.Chat().IsNotChecked());

  ctlSideChatInfo hidden;
  hidden.setClientSystemObject(&root.clientSystem);
  EventCount hiddenClosed(hidden, &ctlSideItem::Closed);
  int checked = 0;
  QObject::connect(&root.Chat(), &clsChatData::Checked, [&] { ++checked; });
  emit hidden.HideButton()->Click();
  EXPECT_EQ(hiddenClosed.count, 1);
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(root.Chat().IsNotChecked());

  // Makes the chat unread again after Hide; otherwise the later check that Detail leaves it unread
  // would have nothing to show.
  Send(desk, QStringLiteral("Anna"), QStringLiteral("again"));
  ctlSideChatInfo detailed;
  detailed.setClientSystemObject(&root.clientSystem);
  EventCount detailClosed(detailed, &ctlSideItem::Closed);
  emit detailed.DetailButton()->Click();
  EXPECT_EQ(detailClosed.count, 1);
  EXPECT_FALSE(detailed.IsUnreadLook());
  EXPECT_EQ(TestSupport::OpenWindows<frmChat>().size(), 1);
  EXPECT_TRUE(root.Chat().IsNotChecked()) << "the chat view marks it read, not the item";
  TestSupport::OpenWindows<frmChat>()[0]->close();

  ctlSideChatInfo sent;
  sent.setClientSystemObject(&root.clientSystem);
  EventCount sentClosed(sent, &ctlSideItem::Closed);
  // Sent directly and not through Send(), without any wait: the item has to raise Closed before
  // SendMessage returns.
  root.Chat().SendMessage(QString(), QStringLiteral("HQ"), QStringLiteral("reply"), 0);
  EXPECT_EQ(sentClosed.count, 1);
}

TEST(SideItemTest, MinimiseOpenAndTheHostsResizesKeepTheItemsOwnSize) {
  InstalledTexts texts;
  ctlSideChatInfo item;
  EventCount resized(item, &ctlSideItem::Resized);
  EventCount up(item, &ctlSideItem::UpClicked);
  EventCount down(item, &ctlSideItem::DownClicked);
  // The design's heights, or more where the font of its texts needs it.
  const int openHeight = item.height();
  // A twip is 1/1440 inch, so at 96 dpi 2565 twips are 171 pixels, 1320 are 88 and 270 are 18.
  EXPECT_EQ(item.width(), ToPixels(2565));
  EXPECT_GE(openHeight, ToPixels(1320));
  EXPECT_FALSE(item.TitleRowButton(TitleButton::Minimise)->isHidden());
  EXPECT_TRUE(item.TitleRowButton(TitleButton::Open)->isHidden());

  emit item.TitleRowButton(TitleButton::Minimise)->Click();
  EXPECT_TRUE(item.IsMinimised());
  EXPECT_GE(item.height(), ToPixels(270));
  EXPECT_LT(item.height(), openHeight);
  EXPECT_EQ(resized.count, 1);
  EXPECT_TRUE(item.TitleRowButton(TitleButton::Minimise)->isHidden());
  EXPECT_FALSE(item.TitleRowButton(TitleButton::Open)->isHidden());
  const QSize minimised = item.size();
  // Stands for a host that lays the item out at its own size. The item must refuse it at once, as
  // no event loop runs before the check.
  item.resize(5000, 40);
  EXPECT_EQ(item.size(), minimised);

  emit item.TitleRowButton(TitleButton::Open)->Click();
  EXPECT_EQ(item.height(), openHeight);
  // One event for minimising and one for opening; the refused resize in between must not have
  // raised a third.
  EXPECT_EQ(resized.count, 2);
  emit item.TitleRowButton(TitleButton::Up)->Click();
  emit item.TitleRowButton(TitleButton::Down)->Click();
  EXPECT_EQ(up.count, 1);
  EXPECT_EQ(down.count, 1);
  EXPECT_EQ(item.Title(),
            Common::basCommonFunction::GetResourceText(QStringLiteral("RES_SIDE_PANEL_CHAT")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
