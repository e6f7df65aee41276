/*
 * Runs two programs in one process, a root on the demo event and a desk joined to it over
 * loopback, and checks what their chat views show. A sent message travels from the desk to the
 * root and returns as a record before a view lists it, so most results are awaited with WaitFor
 * instead of being read straight after a click. The author and colour of the last send also end up
 * in the desk's personal data, which the tests read back. Later tests lay a view out in a pane of
 * its own and follow the chat window through opening, restoring and disconnection.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/SyncChannels.h"
#include "client/system/ChatComponent.h"
#include "common/ShownText.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlChatView.h"
#include "controls/netviews/frmChat.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/CutTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using NetViewsTest::WaitFor;

// Adds short ways to the chat data and to stored personal items. Both dereference what they look
// up without a check, so they fit only a program whose data objects exist.
struct ChatProgram : NetViewsTest::Program {
  using NetViewsTest::Program::Program;
  // Returns a reference into the program's own data, so it must not be kept longer than the
  // program lives.
  clsChatData& Chat() { return *clientSystem.Component<ChatComponent>()->ChatData(); }
  QString Personal(const char* item) {
    return dynamic_cast<clsPersonalData*>(
               clientSystem.DataSystemObject()->DataObject(DataObjectRole::Personal))
        ->ItemValue(QString::fromLatin1(item), QStringLiteral("<none>"));
  }
};

// The root "hq" on the demo event and the desk "desk2" joined to it, each
// with a chat view.
class ChatViewTest : public ::testing::Test {
 protected:
  // The order matters: the demo event must be in the folder before the root opens it, and the root
  // must be open on the port before the desk can join. A failed ASSERT here keeps the test body
  // from running.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    rootView.resize(600, 300);
    deskView.resize(600, 300);
    rootView.setClientSystemObject(&root.clientSystem);
    deskView.setClientSystemObject(&desk.clientSystem);
  }

  // Members are destroyed in reverse order, so the two views go before the programs whose
  // clientSystem they point to, and the folder outlasts the root that has it open.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  // Picked once for each test and shared, so the desk joins the very port the root opened.
  qint32 port = TestSupport::FreeLoopbackPort();
  ChatProgram root{QStringLiteral("hq"), true};
  ChatProgram desk{QStringLiteral("desk2"), false};
  ctlChatView rootView;
  ctlChatView deskView;
};

TEST_F(ChatViewTest, AMessageRoundTripsThroughTheRootInItsAuthorsColour) {
  // A new computer writes under its own name and keeps the colour it drew.
  EXPECT_EQ(deskView.AuthorBox()->text(), QStringLiteral("desk2"));
  const int drawn = deskView.ChosenColorIndex();
  // The personal data holds the button's index as decimal text, so button 3 is stored as "3", not
  // as an RGB value.
  ASSERT_TRUE(WaitFor([&] { return desk.Personal("CHAT_COLOR") == QString::number(drawn); }));
  EXPECT_EQ(rootView.Grid()->rowCount(), 2) << "the header and one empty row";

  deskView.ColorButton(3)->click();
  deskView.MessageBox()->setText(QStringLiteral("   "));
  deskView.SendButton()->click();
  // A successful send empties the box, so text left standing shows that the click was refused.
  EXPECT_EQ(deskView.MessageBox()->text(), QStringLiteral("   ")) << "spaces send nothing";

  deskView.AuthorBox()->setText(QStringLiteral("Anna"));
  deskView.MessageBox()->setText(QStringLiteral("Start clock, is it 10:00?"));
  deskView.SendButton()->click();
  EXPECT_EQ(deskView.MessageBox()->text(), QString());
  // Row 0 is the header and row 1 the first message; column 1 holds the author and column 2 the
  // text. No events run between the click and this check, so a line here would have been added by
  // the sender itself.
  EXPECT_EQ(deskView.Grid()->Text(1, 2), QString()) << "listed only when it comes back";

  for (ctlChatView* view : {&rootView, &deskView}) {
    ASSERT_TRUE(WaitFor(
        [&] { return view->Grid()->Text(1, 2) == QStringLiteral("Start clock, is it 10:00?"); }));
    EXPECT_EQ(view->Grid()->rowCount(), 2);
    EXPECT_EQ(view->Grid()->Text(1, 1), QStringLiteral("Anna"));
    EXPECT_EQ(view->Grid()->item(1, 2)->foreground().color(), QColor(128, 128, 0));
  }
  // The number packs the colour in bytes: 128 + 256 * 128 = 32896. The two low bytes are equal and
  // the blue part is zero, so this value does not tell red from green.
  EXPECT_EQ(root.Chat().MessageList().first().FontColor, 128 + 256 * 128);
  EXPECT_TRUE(WaitFor([&] { return desk.Personal("CHAT_NAME") == QStringLiteral("Anna"); }));
  EXPECT_EQ(desk.Personal("CHAT_COLOR"), QStringLiteral("3"));
  SaveWindowScreenshot(rootView, QStringLiteral("ChatView"));

  // An empty author sends under the computer name and clears the stored one.
  deskView.AuthorBox()->clear();
  deskView.MessageBox()->setText(QStringLiteral("second"));
  deskView.SendButton()->click();
  EXPECT_EQ(deskView.AuthorBox()->text(), QStringLiteral("desk2"));
  // The second message goes below the first, in row 2. The next check has no wait of its own: it
  // counts on the stored name being gone by the time the root lists the message.
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(2, 1) == QStringLiteral("desk2"); }));
  EXPECT_EQ(desk.Personal("CHAT_NAME"), QStringLiteral("<none>"));
}

// The boxes hold as many characters as the chat's rules let through, counted
// as a person counts them: a message of characters beyond the basic plane as
// long as a chat line may be goes to the root whole, and a longer text is cut
// after its last whole character, typed, pasted or set.
TEST_F(ChatViewTest, TheBoxesHoldWhatTheRulesLetThroughCountedInCharacters) {
  // QString counts UTF-16 units, so a text of n such characters has size 2n. A bound counted in
  // units would stop at half the characters the rules allow.
  const QString wide = QStringLiteral("\U00020BB7");  // two UTF-16 units
  const qsizetype longest = SyncChannels::MaxChatMessageLength();
  const struct {
    const char* what;
    QLineEdit* box;
    qsizetype bound;
  } cases[] = {
      {"message", deskView.MessageBox(), longest},
      {"author", deskView.AuthorBox(), Common::ShownText::kMaxLength},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.box->setText(wide.repeated(c.bound));
    ASSERT_EQ(c.box->text(), wide.repeated(c.bound)) << "as long as the rules allow";
    // The leading "a" makes bound + 1 characters, so one must go. It also shifts the pairs to odd
    // offsets: a cut at 2 * bound units would leave half a pair at the end.
    c.box->setText(QStringLiteral("a") + wide.repeated(c.bound));
    EXPECT_EQ(c.box->text(), QStringLiteral("a") + wide.repeated(c.bound - 1))
        << "cut after its last whole character";
    c.box->clear();
    c.box->insert(QStringLiteral("xy"));
    // The insert lands behind "xy", where the cursor stands, so two places are already used and
    // bound - 2 wide characters still fit.
    c.box->insert(wide.repeated(c.bound));
    EXPECT_EQ(c.box->text(), QStringLiteral("xy") + wide.repeated(c.bound - 2)) << "typed, then pasted";
  }
  // The loop left a text as long as the bound in the author box; a short name keeps the send about
  // the message alone.
  deskView.AuthorBox()->setText(QStringLiteral("Anna"));
  deskView.MessageBox()->setText(wide.repeated(longest));
  deskView.SendButton()->click();
  EXPECT_EQ(deskView.MessageBox()->text(), QString()) << "sent";
  ASSERT_TRUE(WaitFor([&] { return rootView.Grid()->Text(1, 2) == wide.repeated(longest); }));
}

TEST_F(ChatViewTest, ViewsOfOneProcessFollowTheLastSentAuthorAndColour) {
  ctlChatView second;
  second.setClientSystemObject(&desk.clientSystem);
  deskView.ColorButton(5)->click();
  deskView.AuthorBox()->setText(QStringLiteral("Bo"));
  deskView.MessageBox()->setText(QStringLiteral("hello"));
  deskView.SendButton()->click();
  // Nothing runs the event loop after the click, so the second view must have taken over the
  // author and colour before click() returned, not when the message came back.
  EXPECT_EQ(second.AuthorBox()->text(), QStringLiteral("Bo"));
  EXPECT_TRUE(second.ColorButton(5)->isChecked());
  EXPECT_TRUE(desk.Chat().GetWatching()) << "a bound view watches the chat";
}

// Texts that grow once the view is laid out in its pane (a larger font)
// grow the send panel upwards: it keeps its bottom and the list above it
// gives up room.
TEST_F(ChatViewTest, TheSendPanelKeepsItsBottomWhenItsTextsGrow) {
  QWidget pane;
  pane.resize(600, 300);
  ctlChatView view(&pane);
  view.resize(pane.size());
  view.setClientSystemObject(&root.clientSystem);
  pane.show();
  QWidget* panel = view.SendPanel();
  // Read after show(), when the view has its place in the pane; the later checks compare with this
  // layout.
  const int bottom = panel->geometry().bottom();
  const int height = panel->height();
  // findChildren also reaches nested controls, so the texts inside the panel grow at whatever
  // depth: a 10 point font becomes 15.
  for (QWidget* control : panel->findChildren<QWidget*>()) {
    QFont font = control->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    control->setFont(font);
  }
  // Serving a request can post another (the panel grew, the view places it).
  for (int round = 0; round < 4; ++round)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Without real growth the bottom check below would pass even if the panel were not moved at all.
  EXPECT_GT(panel->height(), height);
  EXPECT_EQ(panel->geometry().bottom(), bottom);
  EXPECT_LT(view.Grid()->geometry().bottom(), panel->y());
  const QStringList cuts = TestSupport::VerticallyCutTexts(view);
  EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChatViewTest, TheWindowIsOpenOnceOwnedByTheMainWindowAndClosesWithTheConnection) {
  QWidget mainWindow;
  desk.clientSystem.ChangeMainForm(&mainWindow);
  basClientControl::ShowChatWindow(&desk.clientSystem);
  ASSERT_EQ(TestSupport::OpenWindows<frmChat>().size(), 1);
  frmChat* window = TestSupport::OpenWindows<frmChat>().first();
  EXPECT_EQ(window->parentWidget(), &mainWindow);
  // A widget with a parent is normally drawn inside it; here the parent is just the owner and the
  // chat stays a window of its own.
  EXPECT_TRUE(window->isWindow());
  window->showMinimized();
  basClientControl::ShowChatWindow(&desk.clientSystem);
  EXPECT_EQ(TestSupport::OpenWindows<frmChat>(), QList<frmChat*>{window}) << "one per process";
  EXPECT_FALSE(window->isMinimized()) << "an open window is restored";
  EXPECT_TRUE(window->View()->SendPanel()->isVisible());
  // Shown so that the last check means something: isVisible() is false for a view that was not
  // shown, connected or not.
  deskView.show();
  EXPECT_TRUE(deskView.SendPanel()->isVisible());
  SaveWindowScreenshot(*window, QStringLiteral("ChatWindow"));

  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return TestSupport::OpenWindows<frmChat>().isEmpty(); }));
  EXPECT_FALSE(deskView.SendPanel()->isVisible());
}

}  // namespace
}  // namespace OrvikClientCtrl2
