/*
 * Drives the card support, card review and course re-check windows of a desk node that is linked
 * to a root node, and checks that an action in a window ends up the same on both. The fixtures
 * feed cards to the root's card manager and wait until the desk has them; the tests then click
 * buttons and read widgets, locks and runner data back. Effects that cross the network arrive
 * later, so they are polled with WaitFor, while the answer to a prompt is queued before the click
 * that asks. SupportReads holds the lookups that the one-card and the several-card fixtures share.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/base/clsCardItem.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/cardviews/CardRecheckRun.h"
#include "controls/cardviews/ctlCardReview.h"
#include "controls/cardviews/frmCourseRecheck.h"
#include "controls/cardviews/frmRunnerCardInfo.h"
#include "controls/cardviews/frmRunnerCardSupport.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/CompetitorCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// What the card support tests read of the nodes: locks, windows, cards.
struct SupportReads {
  // Asks the node's own lock table. The two nodes learn of a lock at different moments, so a test
  // that needs it everywhere checks both the root and the desk.
  static bool LockedAt(NetViewsTest::Program& node, const QString& id) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  // The window comes back before its lock request is answered. Callers wait with Editing before
  // they use its edit controls; a window that is refused, or opened offline, never gets that far.
  static frmRunnerCardSupport* OpenSupport(NetViewsTest::Program& node, const char* runnerId) {
    return qobject_cast<frmRunnerCardSupport*>(CardDialogOpeners::OpenRunnerCardSupportWindow(
        &node.clientSystem, QString::fromLatin1(runnerId), nullptr));
  }
  // The edit panel appears once the window has its competitor's lock, so this wait is also the
  // wait for the lock.
  static bool Editing(frmRunnerCardSupport* window) {
    return WaitFor([&] { return window->EditPanel()->isVisible(); });
  }
  static QList<QWidget*> SupportWindows() {
    return OpenWindowList::Windows(QStringLiteral("frmRunnerCardSupport"));
  }
  static frmRunnerCardSelect* SelectWindow() {
    return qobject_cast<frmRunnerCardSelect*>(
        OpenWindowList::First(QStringLiteral("frmRunnerCardSelect")));
  }
  // The identity of the card of that number on the node.
  static QString CardNumbered(OrvikClient2::clsCardData& cards, int number) {
    // Positions count from 1 to Count() inclusive. A position without an item is skipped, and the
    // first card with the number wins.
    for (int position = 1; position <= cards.CardTable()->Count(); ++position) {
      const auto item = cards.CardItem(position);
      if (item && item->CardNumber() == number) return item->ObjectId();
    }
    // An empty identity means that the card has not reached this node, which lets a test poll with
    // isEmpty() until it has.
    return QString();
  }
};

// The sample event with one card per competitor: 104 read its SPORTident
// card 8001092, 105 its Emit card 123456; card 7 is read without a user.
class OneCardSupportTest : public SampleEventNetworkTest, protected SupportReads {
 protected:
  // The order matters: 105 gets its card number first, and the desk must show it before the Emit
  // card 123456 is read, because that number is what ties the card to the competitor.
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    // A failed ASSERT in the base SetUp merely returns from that function, so it has to be asked
    // for here before the nodes are used.
    if (HasFatalFailure()) return;
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 123456, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitFor([this] { return Runner(desk, "RUNNER_105").CardNumber() == 123456; }));
    OrvikClient2::clsCardManager& manager = *root.clientSystem.CardManagerObject();
    // All three cards are read at the root. The desk receives them over the network, which is why
    // the wait below looks at the desk.
    manager.ManageCompetitorCard(PhysicalSI(Runner104Card()), true, true, false, false, true, true,
                                 -1, 0);
    manager.ManageCompetitorCard(EmitRunOfA(123456, Hms(10, 16, 0)), true, true, false, false,
                                 true, true, -1, 0);
    manager.ManageCompetitorCard(UnknownSIReadAt(7, "20240512130000"), true, true, false, false,
                                 true, true, -1, 0);
    // The three conditions are awaited together: 104 and 105 with one card each, and card 7 in the
    // unattended table. With one of them left out, a test could start on a desk that is still
    // receiving cards.
    ASSERT_TRUE(WaitFor([this] {
      return Runner(desk, "RUNNER_104").CardObjectIdCount() == 1 &&
             Runner(desk, "RUNNER_105").CardObjectIdCount() == 1 &&
             Cards(desk).UnattendedCardTable()->Count() == 1;
    }));
    deskWindow.show();
  }
  // Dereferences the lookup at once, so the competitor must exist on that node; use it for
  // identities of the sample event that the test has not deleted.
  static const OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const char* id) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QString::fromLatin1(id));
  }
  // A cast to a reference throws std::bad_cast when the object is of another type, so no null
  // check is needed by the callers.
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // Several information windows can be open at once, even for the same competitor, and the last in
  // the list is taken as the one just opened.
  frmRunnerCardInfo* OpenInfo(const char* runnerId) {
    hostB.Dialog().ShowRunnerCardInfoWindow(QString::fromLatin1(runnerId), &deskWindow, 1500, 750);
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerCardInfo"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmRunnerCardInfo*>(windows.last());
  }

  // Being a member of the derived fixture, it is destroyed before the nodes, which belong to the
  // base.
  QWidget deskWindow;
};

// Follows one lock through its life: taken by the support window, seen on both nodes, refused to
// further windows, freed on closing, then taken again by a plain request at the root. The second
// information window stays open throughout and shows each change on its support button.
TEST_F(OneCardSupportTest, TheInfoWindowOpensTheSupportWindowWhichHoldsTheRunnersLock) {
  const QString runner = QStringLiteral("RUNNER_104");
  frmRunnerCardInfo* info = OpenInfo("RUNNER_104");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->SupportButton()->isVisible());
  EXPECT_TRUE(info->SupportButton()->isEnabled());
  // The click may close and delete the information window. The guard turns null in that case,
  // where the plain pointer would dangle, so both a deleted and a hidden window are accepted.
  const QPointer<frmRunnerCardInfo> infoGuard(info);
  info->SupportButton()->click();
  EXPECT_TRUE(infoGuard.isNull() || !infoGuard->isVisible());
  ASSERT_EQ(SupportWindows().size(), 1);
  auto* window = qobject_cast<frmRunnerCardSupport*>(SupportWindows().first());
  ASSERT_TRUE(Editing(window));
  // The edit panel proves the grant to the desk's window; this wait proves that the root and the
  // desk both list the lock.
  EXPECT_TRUE(WaitFor([&] { return LockedAt(root, runner) && LockedAt(desk, runner); }));
  EXPECT_FALSE(window->MultiCard());
  EXPECT_EQ(window->HeaderValue(3)->text(), QStringLiteral("<8001092>"));
  EXPECT_TRUE(window->ReviewPanel()->isVisible());
  EXPECT_FALSE(window->CardGrid()->isVisible());
  EXPECT_TRUE(window->ReviewPanel()->SIPanel()->isVisible());
  for (QPushButton* button :
       {window->RecheckButton(), window->ReleaseButton(), window->RegisterButton()})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardSupport-one-card")));

  // The lock greys the support button of a new information window, and
  // lock events of other identities leave it so.
  frmRunnerCardInfo* second = OpenInfo("RUNNER_104");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->SupportButton()->isVisible());
  EXPECT_FALSE(second->SupportButton()->isEnabled());

  // A second support window, on either node, is refused.
  for (NetViewsTest::Program* node : {&desk, &root}) {
    // The desk is tried first although it holds the lock already: the lock belongs to the first
    // window and is not shared with another window of the same node.
    frmRunnerCardSupport* other = OpenSupport(*node, "RUNNER_104");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(WaitFor([&] {
      return other->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
    })) << (node == &root ? "root" : "desk");
    EXPECT_FALSE(other->EditPanel()->isVisible());
    other->close();
  }
  OrvikClient2::clsLockData& deskLocks = *desk.clientSystem.NetworkSystemObject()->LockDataObject();
  // The signal is emitted by hand, so 105 needs no real lock. A handler that ignored the identity
  // would enable the button here, although 104 is still locked.
  emit deskLocks.Unlocked(QStringLiteral("RUNNER_105"));
  EXPECT_FALSE(second->SupportButton()->isEnabled());

  // Re-check through the card manager, confirmed.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  // The answer has to be in the queue before this click, since the prompt is asked and the
  // re-check result is written before click() returns.
  window->RecheckButton()->click();
  // Only the fixed beginning is compared; what follows the dash depends on the outcome of the
  // check.
  EXPECT_TRUE(window->RecheckResult()->text().startsWith(GetResourceText("RES_CARD_PRNACHECK_RESULT") +
                                                         QStringLiteral(" - ")))
      << window->RecheckResult()->text().toStdString();

  // Closing frees the competitor; the information window follows.
  window->close();
  EXPECT_TRUE(WaitFor([&] { return !LockedAt(root, runner) && !LockedAt(desk, runner); }));
  EXPECT_TRUE(WaitFor([&] { return second->SupportButton()->isEnabled(); }));

  // A lock the other node holds greys it too, until its Unlocked.
  auto held = root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  // Taken at the root with no window involved, so the desk's button can change only through what
  // the network tells it.
  held->TryLock(runner);
  EXPECT_TRUE(WaitFor([&] { return !second->SupportButton()->isEnabled(); }));
  held->TryUnlock(runner);
  EXPECT_TRUE(WaitFor([&] { return second->SupportButton()->isEnabled(); }));
}

// Takes 104 from one card to none and back to one: a cancelled release leaves the count at 1, a
// confirmed one brings it to 0 on both nodes, and registering card 7 gives it a card again.
TEST_F(OneCardSupportTest, ReleaseAndRegisterGoThroughTheCardManagerToBothNodes) {
  frmRunnerCardSupport* window = OpenSupport(desk, "RUNNER_104");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Editing(window));

  // Cancelled: nothing goes.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  window->ReleaseButton()->click();
  EXPECT_EQ(Runner(desk, "RUNNER_104").CardObjectIdCount(), 1);

  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->ReleaseButton()->click();
  // The last message is the release prompt, which has to name the competitor about to lose the
  // card.
  EXPECT_TRUE(prompt.MessageTexts().last().contains(Runner(desk, "RUNNER_104").RunnerName()));
  ASSERT_TRUE(WaitFor([&] {
    return Runner(root, "RUNNER_104").CardObjectIdCount() == 0 &&
           Runner(desk, "RUNNER_104").CardObjectIdCount() == 0;
  }));
  // The two nodes are compared with each other and not with a fixed text: each must arrive at the
  // same result once the card is gone.
  EXPECT_EQ(Runner(root, "RUNNER_104").ResultToString(), Runner(desk, "RUNNER_104").ResultToString());
  // Without a card: the review panel's empty state, register alone.
  EXPECT_TRUE(WaitFor([&] { return window->ReviewPanel()->NonePanel()->isVisible(); }));
  EXPECT_FALSE(window->RecheckButton()->isEnabled());
  EXPECT_FALSE(window->ReleaseButton()->isEnabled());
  EXPECT_TRUE(window->RegisterButton()->isEnabled());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardSupport-no-card")));

  // Register: the card selection window picks card 7, which goes to 104.
  window->RegisterButton()->click();
  // The selection window does not block the click, so the test can go on and find it among the
  // open windows.
  frmRunnerCardSelect* select = SelectWindow();
  ASSERT_NE(select, nullptr);
  // A second support window finds the open selection window and opens none.
  ASSERT_TRUE(WaitFor([&] { return !LockedAt(desk, QStringLiteral("RUNNER_105")); }));
  // Another competitor is needed here, because 104 is locked by the first window and a second one
  // for it would never reach its edit panel.
  frmRunnerCardSupport* other = OpenSupport(desk, "RUNNER_105");
  ASSERT_TRUE(Editing(other));
  other->RegisterButton()->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerCardSelect")).size(), 1);
  // The selection window is used again below, so closing this support window must leave it open.
  other->close();

  const QString card7 = CardNumbered(Cards(desk), 7);
  ASSERT_FALSE(card7.isEmpty());
  // Emitting the signal stands for the user's pick. The card goes to 104, whose window opened the
  // selection, and not to 105, whose window merely found it open.
  emit select->Selected(card7);
  ASSERT_TRUE(WaitFor([&] {
    // Identities are compared without regard to case, as the list may spell one differently from
    // the card table.
    return Runner(root, "RUNNER_104").CardObjectIdList().contains(card7, Qt::CaseInsensitive) &&
           Runner(desk, "RUNNER_104").CardObjectIdList().contains(card7, Qt::CaseInsensitive);
  }));
  EXPECT_FALSE(window->RegisterResult()->text().isEmpty());
  // The review panel follows the change of the data on its own, so the new card is awaited here
  // even though both nodes already list it.
  EXPECT_TRUE(WaitFor([&] { return window->ReviewPanel()->ObjectId() == Cards(desk).CardItem(card7)->ObjectId(); }));
}

TEST_F(OneCardSupportTest, LosingTheConnectionClosesTheWindowAndHidesTheSupportButton) {
  const QString runner = QStringLiteral("RUNNER_104");
  frmRunnerCardInfo* info = OpenInfo("RUNNER_104");
  ASSERT_NE(info, nullptr);
  frmRunnerCardSupport* window = OpenSupport(desk, "RUNNER_104");
  ASSERT_TRUE(Editing(window));
  ASSERT_TRUE(WaitFor([&] { return LockedAt(root, runner); }));
  // The window deletes itself when the connection goes, so its end can be observed only through a
  // guard.
  const QPointer<frmRunnerCardSupport> guard(window);
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  // The lock must not outlive the connection at the root, or the competitor would stay refused to
  // every other support window.
  EXPECT_TRUE(WaitFor([&] { return !LockedAt(root, runner); }));
  // The information window outlives the disconnect and hides its button, unlike the support
  // window, which closes.
  EXPECT_FALSE(info->SupportButton()->isVisible());

  // Opened offline, it asks nothing and shows no panel.
  frmRunnerCardSupport* offline = OpenSupport(desk, "RUNNER_104");
  ASSERT_NE(offline, nullptr);
  // Read without waiting: offline there is no answer to come, so the text is set while the window
  // opens.
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_FALSE(offline->EditPanel()->isVisible());
  offline->close();
}

// The same event with several cards per competitor, as the card lists see it.
class MultiCardSupportTest : public CompetitorCardNetworkTest, protected SupportReads {};

// Row 0 of the grid holds the headings, so the row count is the number of cards plus one: 3 rows
// for two cards, 2 after the deletion, 3 again once card 7 is added.
TEST_F(MultiCardSupportTest, AddAndDeleteChangeTheCardListOnBothNodes) {
  frmRunnerCardSupport* window = OpenSupport(desk, "RUNNER_104");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Editing(window));
  EXPECT_TRUE(window->MultiCard());
  EXPECT_TRUE(window->CardGrid()->isVisible());
  EXPECT_FALSE(window->ReviewPanel()->isVisible());
  // The release and register sections lie below the panel's end.
  EXPECT_GE(window->ReleaseButton()->y(), window->EditPanel()->height());
  EXPECT_TRUE(window->AddButton()->isVisible());
  ViewGrid& grid = *window->CardGrid();
  // Fatal, because the lines below read rows 1 and 2.
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.Text(0, 0), GetResourceText("RES_WINDOW_CARD_NUMBER"));
  EXPECT_EQ(grid.Text(1, 0), QStringLiteral("8001092"));
  EXPECT_EQ(grid.Text(2, 0), QStringLiteral("8001093"));
  EXPECT_EQ(grid.Text(1, 1), QStringLiteral("2024/05/12 12:00:00"));
  // The second card lacks one punch.
  EXPECT_EQ(grid.Text(1, 2).toInt(), grid.Text(2, 2).toInt() + 1);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardSupport-multi-card")));

  // Delete the second card, confirmed.
  grid.SelectRow(2);
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->DeleteButton()->click();
  ASSERT_TRUE(WaitFor([&] {
    return Runner(root, "RUNNER_104").CardObjectIdCount() == 1 &&
           Runner(desk, "RUNNER_104").CardObjectIdCount() == 1;
  }));
  // The runner data is already right on both nodes at this point; the grid is refreshed separately
  // and needs its own wait.
  EXPECT_TRUE(WaitFor([&] { return grid.rowCount() == 2 && grid.Text(1, 0) == "8001092"; }));

  // Add card 7 through the selection window.
  window->AddButton()->click();
  frmRunnerCardSelect* select = SelectWindow();
  ASSERT_NE(select, nullptr);
  const QString card7 = CardNumbered(Cards(desk), 7);
  emit select->Selected(card7);
  ASSERT_TRUE(WaitFor([&] {
    return Runner(root, "RUNNER_104").CardObjectIdCount() == 2 &&
           Runner(desk, "RUNNER_104").CardObjectIdCount() == 2;
  }));
  EXPECT_TRUE(WaitFor([&] { return grid.rowCount() == 3; }));
  // In this mode the answer stands in the re-check line.
  EXPECT_TRUE(window->RegisterResult()->text().isEmpty());

  // A competitor without cards: one empty row; Delete on it does nothing.
  frmRunnerCardSupport* none = OpenSupport(desk, "RUNNER_108");
  // No card is needed to open the window: the edit panel depends on the lock of the competitor
  // alone.
  ASSERT_TRUE(Editing(none));
  EXPECT_EQ(none->CardGrid()->rowCount(), 2);
  EXPECT_EQ(none->CardGrid()->Text(1, 0), QString());
  EXPECT_FALSE(none->RecheckButton()->isEnabled());
  none->DeleteButton()->click();
  // The one message is the confirmation of the deletion above. Neither adding card 7 nor Delete on
  // the empty row has asked anything.
  EXPECT_TRUE(prompt.MessageTexts().size() == 1);
}

// The card review panel of each kind of card on the desk.
class CardReviewTest : public MultiCardSupportTest {};

// Runs one review control through a table of cards. Since the control is reused, each row also
// shows that the panel and values of the row before it are gone.
TEST_F(CardReviewTest, EachCardKindAndStatusShowsItsPanel) {
  // A copy of 104's card under the number 9100, which no competitor has, so it stays unattended;
  // without its finish the second time must show dashes.
  SICardOutline noFinish = WithNumber(Runner104Card(), 9100);
  noFinish.finish = kNone;
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(PhysicalSI(noFinish), true, true,
                                                              false, false, true, true, -1, 0);
  ASSERT_TRUE(WaitFor([this] { return !CardNumbered(Cards(desk), 9100).isEmpty(); }));
  // Lives on the stack with deskWindow as parent. It is destroyed at the end of the test, before
  // the parent, and takes itself out of the parent's children, so it is not deleted twice.
  ctlCardReview review(&deskWindow);
  review.DataSet(&desk.clientSystem, QString());
  const struct {
    const char* name;
    QString cardId;
    QWidget* panel;
    // An empty entry means that the value is not compared. The test card's row, for example,
    // checks its number and status but neither time.
    QStringList values;  // number, status, first time, second time
  } rows[] = {
      {"none", QString(), review.NonePanel(), {}},
      {"unknown identity", QStringLiteral("CARD_NOT_THERE"), review.NonePanel(), {}},
      {"SI without check",
       CardOf("RUNNER_104", 1),
       review.SIPanel(),
       {"<8001092>", GetResourceText("RES_CONTROL_ATTENDED_LIST"), "--:--:--", ""}},
      {"SI with check",
       CardOf("RUNNER_104", 2),
       review.SIPanel(),
       {"<8001093>", GetResourceText("RES_CONTROL_ATTENDED_LIST"), "10:10:00", ""}},
      {"SI unattended, no finish",
       CardNumbered(Cards(desk), 9100),
       review.SIPanel(),
       {"<9100>", GetResourceText("RES_CONTROL_UNATTENDED_LIST"), "--:--:--", "--:--:--"}},
      {"test card", CardNumbered(Cards(desk), 555), review.SIPanel(), {"<0555>", "-", "", ""}},
      {"Emit", CardOf("RUNNER_105", 1), review.EmitPanel(),
       {"<123456>", GetResourceText("RES_CONTROL_ATTENDED_LIST"), "", ""}},
  };
  for (const auto& row : rows) {
    review.setObjectId(row.cardId);
    // isHidden() tells the panel's own state, while isVisible() would also depend on whether the
    // control and its parent are on screen.
    for (QWidget* panel : {review.NonePanel(), review.SIPanel(), review.EmitPanel()})
      EXPECT_EQ(!panel->isHidden(), panel == row.panel) << row.name;
    // The first index of Value picks the panel, 0 for SI and 1 for Emit. For the Emit row,
    // Value(1, 0) is compared with "<123456>"; the rows without a panel have no values, so their 0
    // is not used.
    const int kind = row.panel == review.EmitPanel() ? 1 : 0;
    for (int value = 0; value < row.values.size(); ++value)
      if (!row.values[value].isEmpty()) {
        EXPECT_EQ(review.Value(kind, value)->text(), row.values[value]) << row.name << " " << value;
      }
    if (row.panel != review.NonePanel()) {
      EXPECT_TRUE(SaveWindowScreenshot(review, QStringLiteral("ctlCardReview-") +
                                                   QString::fromLatin1(row.name).replace(' ', '-')));
    }
  }
  // The finish time of a card that has one, and the Emit times.
  review.setObjectId(CardOf("RUNNER_104", 1));
  // It is enough here that the dashes are gone; the exact time is compared for the Emit card
  // below.
  EXPECT_NE(review.Value(0, 3)->text(), QStringLiteral("--:--:--"));
  review.setObjectId(CardOf("RUNNER_105", 1));
  EXPECT_FALSE(review.Value(1, 2)->text().isEmpty());
  EXPECT_EQ(review.Value(1, 3)->text(), QStringLiteral("10:55:00"));
  // The host cannot resize it.
  const QSize size = review.size();
  // Qt clamps resize() to the widget's minimum and maximum size, so an unchanged size shows that
  // the control fixes both.
  review.resize(size * 2);
  EXPECT_EQ(review.size(), size);
}

// The course re-check window opened on the desk for cards of a changed course.
class CourseRecheckTest : public MultiCardSupportTest {
 protected:
  // Hands the cards over in the given order with repeats kept, so that a test can see how the
  // window sorts them and drops the doubles.
  frmCourseRecheck* OpenRecheck(const QStringList& cardIds) {
    frmCourseRecheck::CardItemList items;
    for (const QString& id : cardIds) items << Cards(desk).CardItem(id);
    return frmCourseRecheck::Open(&desk.clientSystem, items);
  }
  // The lines come from top to bottom, so index 1 here is the card at index 1 of Targets().
  static QStringList Lines(const frmCourseRecheck& window) {
    QStringList lines;
    for (int row = 0; row < window.TargetList()->count(); ++row)
      lines << window.TargetList()->item(row)->text();
    return lines;
  }
};

TEST_F(CourseRecheckTest, ARunChecksEveryCardOnceInReadOrderAndTheRootSeesIt) {
  const QString card7 = CardNumbered(Cards(desk), 7);
  const QString card9000001 = CardNumbered(Cards(desk), 9000001);
  const QString card9000002 = CardNumbered(Cards(desk), 9000002);
  frmCourseRecheck* window = OpenRecheck({CardOf("RUNNER_105"), card9000001, CardOf("RUNNER_104"),
                                          CardOf("RUNNER_105"), card9000002, card7});
  ASSERT_NE(window, nullptr);
  // Read order; the same read time in the reverse of the given order; the
  // repeated card once.
  EXPECT_EQ(window->Targets(), (QStringList{CardOf("RUNNER_105"), CardOf("RUNNER_104"), card7,
                                            card9000002, card9000001}));
  EXPECT_EQ(Lines(*window)[1], QStringLiteral("<8001092>    "));
  EXPECT_TRUE(window->ExecuteButton()->isVisible());
  EXPECT_FALSE(window->CheckPanel()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseRecheck-ready")));

  // The click starts the run and returns, so the panel and the wait text are read before anything
  // is waited for.
  window->ExecuteButton()->click();
  EXPECT_TRUE(window->CheckPanel()->isVisible());
  EXPECT_EQ(window->CheckStatusLabel()->text(), GetResourceText("RES_WAIT_MESSAGE"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseRecheck-running")));
  ASSERT_TRUE(WaitFor([&] { return window->Completed(); }, 20000));
  EXPECT_FALSE(window->ExecuteButton()->isVisible());
  EXPECT_FALSE(window->CheckPanel()->isVisible());
  const QStringList lines = Lines(*window);
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("<8001092>    ") +
                                  Runner(desk, "RUNNER_104").RunnerName() + QStringLiteral("    ")))
      << lines[1].toStdString();
  // A seven-digit number in brackets takes 9 characters and the spaces 4, so 13 is the length of
  // such a line before its check. Anything longer has been filled in.
  for (const QString& line : lines) EXPECT_GT(line.size(), 13) << line.toStdString();
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseRecheck-done")));
  // Every record came back and every lock is free; both nodes agree.
  EXPECT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Count() == 0; }));
  for (const QString& card : window->Targets())
    EXPECT_TRUE(WaitFor([&] { return !LockedAt(root, card); }));
  EXPECT_EQ(Runner(root, "RUNNER_104").ResultToString(), Runner(desk, "RUNNER_104").ResultToString());
  // A re-check works on the cards a competitor has and must not add or release one: 104 keeps its
  // two.
  EXPECT_EQ(Runner(root, "RUNNER_104").CardObjectIdCount(), 2);

  // After a completed run it closes without asking.
  const int asked = static_cast<int>(prompt.Records().size());
  const QPointer<frmCourseRecheck> guard(window);
  window->CloseButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  EXPECT_EQ(prompt.Records().size(), asked);
}

TEST_F(CourseRecheckTest, StopWhileTheLockIsAskedReleasesItUnusedAndClosingAsksFirst) {
  frmCourseRecheck* window = OpenRecheck({CardOf("RUNNER_104"), CardOf("RUNNER_105")});
  ASSERT_NE(window, nullptr);
  // The card read first, with its identity as the registry spells it.
  const QString first = window->Targets().first();
  // Waiting for "not locked" alone would succeed before the grant has even come. The flag is set
  // by the Unlocked signal, so it proves that the lock was granted and then given back.
  bool freed = false;
  QObject::connect(root.clientSystem.NetworkSystemObject()->LockDataObject(),
          &OrvikClient2::clsLockData::Unlocked, window,
          [&](const QString& id) { freed = freed || id == first; });
  window->ExecuteButton()->click();
  // The lock is asked at once; Stop before its answer.
  window->StopButton()->click();
  EXPECT_FALSE(window->CheckPanel()->isVisible());
  EXPECT_TRUE(window->ExecuteButton()->isVisible());
  // The later grant is given back unused.
  EXPECT_TRUE(WaitFor([&] { return freed && !LockedAt(desk, first); }));
  EXPECT_FALSE(window->Run()->HoldsLock());
  // A line still ending in the bracket and four spaces has no name or outcome, so no card was
  // checked before Stop.
  for (const QString& line : Lines(*window))
    EXPECT_TRUE(line.endsWith(QStringLiteral(">    "))) << line.toStdString();

  // A lock held elsewhere halts the run.
  auto held = root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  held->TryLock(first);
  // Both nodes must know of the foreign lock before the run starts again, so that the refusal is
  // certain.
  ASSERT_TRUE(WaitFor([&] { return LockedAt(root, first) && LockedAt(desk, first); }));
  window->ExecuteButton()->click();
  EXPECT_TRUE(WaitFor([&] {
    // A halted run keeps its panel open with the reason in it until Stop is clicked; it does not
    // go on to the next card.
    return window->CheckStatusLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(window->CheckPanel()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseRecheck-halted")));
  window->StopButton()->click();
  held.reset();

  // Closing before a completed run asks; Cancel keeps the window.
  const QPointer<frmCourseRecheck> guard(window);
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  window->CloseButton()->click();
  EXPECT_FALSE(guard.isNull());
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_COURSE_CHANGE_PENACHECK_CONFIRM"));
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->CloseButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

// Cards whose users are known share the first card's lock; a card whose
// user is gone ends the pass, and the next card is locked anew.
TEST_F(CourseRecheckTest, ACardWhoseUserIsGoneEndsThePass) {
  const struct {
    const char* name;
    bool deleteFirstUser;
  } rows[] = {{"users known", false}, {"first user gone", true}};
  // The order of the rows matters: the second one deletes 105 for good, and the first needs it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.deleteFirstUser) {
      Journal(root).AddDeleteStartNumber(QStringLiteral("RUNNER_105"));
      ASSERT_TRUE(Journal(root).FlashStock());
      // The deletion is made at the root but the window works on the desk's data, so the desk has
      // to have lost the competitor first.
      ASSERT_TRUE(WaitFor([&] { return Main(desk).RunnerData(QStringLiteral("RUNNER_105")) == nullptr; }));
    }
    // Looked up by number, which still finds the card after its competitor is gone.
    const QString card105 = CardNumbered(Cards(desk), 123456);
    const QString card104 = CardNumbered(Cards(desk), 8001092);
    frmCourseRecheck* window = OpenRecheck({card104, card105});
    ASSERT_NE(window, nullptr);
    // 105's card was read first and leads the pass, so it is the one whose missing user ends it.
    ASSERT_EQ(window->Targets(), (QStringList{card105, card104}));
    QStringList locked;
    const auto connection = QObject::connect(
        root.clientSystem.NetworkSystemObject()->LockDataObject(),
        &OrvikClient2::clsLockData::Locked, window, [&](const QString& id) { locked << id; });
    window->ExecuteButton()->click();
    ASSERT_TRUE(WaitFor([&] { return window->Completed(); }, 20000));
    // The list of this round is a local that the slot refers to, so the connection ends here,
    // before the round does.
    QObject::disconnect(connection);
    // With both users known, only 105's card is locked and 104's is checked under that lock, so
    // the list lacks card104. With 105 gone, the pass ends after its card and card104 appears in
    // the list as well.
    EXPECT_EQ(locked.contains(card104, Qt::CaseInsensitive), row.deleteFirstUser) << locked.join(' ').toStdString();
    EXPECT_TRUE(locked.contains(card105, Qt::CaseInsensitive));
    EXPECT_TRUE(WaitFor([&] { return !LockedAt(root, card104) && !LockedAt(root, card105); }));
    // The run is completed, so no prompt comes and no answer needs to be queued.
    window->CloseButton()->click();
  }
}

TEST_F(CourseRecheckTest, OpenedOfflineItShowsOnlyClose) {
  desk.clientSystem.Disconnect();
  // The window decides on opening what it shows, so the desk must already know that it is offline.
  ASSERT_TRUE(WaitFor([&] { return !desk.IsConnected(); }));
  frmCourseRecheck* window = OpenRecheck({CardOf("RUNNER_104")});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->MainPanel()->isVisible());
  EXPECT_TRUE(window->CloseButton()->isVisible());
  const QPointer<frmCourseRecheck> guard(window);
  // No run has been completed, so Close still asks for confirmation even though there is nothing
  // here to execute.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->CloseButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  EXPECT_EQ(prompt.MessageTexts().size(), 1);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
