/*
 * Checks the window that lists competitor cards and rechecks a chosen set of them in one run.
 * Buttons or AddList fill a target list, and the execute button starts a run that takes a lock,
 * decides cards on the desk and waits for its records to come back before it goes on. The fixture
 * listens at both ends: the root's lock table tells which locks were granted, and the desk's wait
 * list how many batches of records went out. Tests of a run wait for RunSettled and compare these
 * with the lines of the target list.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/CardRecheckRun.h"
#include "controls/cardviews/frmCompetitorCardList.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/CompetitorCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// The card list window on the desk, opened by its opener, and what the
// root's lock table and the desk's journal go through during a run.
class CompetitorCardListTest : public CompetitorCardNetworkTest {
 protected:
  // A fatal failure in the base SetUp leaves only that function, so it has to be asked for here.
  // The signals are connected last, which keeps the records and locks of the preparation out of
  // the counts.
  void SetUp() override {
    CompetitorCardNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    basClientControl::ShowCompetitorCardListWindow(&desk.clientSystem);
    // The cast gives null for a missing window as well as for one of another type, so one
    // assertion covers both.
    window = qobject_cast<frmCompetitorCardList*>(
        OpenWindowList::First(QStringLiteral("frmCompetitorCardList")));
    ASSERT_NE(window, nullptr);
    QObject::connect(&Locks(root), &OrvikClient2::clsLockData::Locked, window,
                     [this](const QString& objectId) { locked << objectId; });
    QObject::connect(&Journal(desk), &OrvikClient2::clsChangesData::RefreshNetworkWaitList, window,
                     [this] {
                       // A batch is counted when the wait list goes from empty to filled, not at
                       // each signal. Lengths of 0, 3, 2, 0, 1 in turn would count as two batches.
                       const bool waiting = Journal(desk).NetworkWaitList().Count() > 0;
                       if (waiting && !deskWaiting) ++batches;
                       deskWaiting = waiting;
                     });
  }
  // GoogleTest calls this even when SetUp failed, so the window may be null. It is closed first,
  // while the client system it shows still exists.
  void TearDown() override {
    if (window != nullptr) window->close();
    CompetitorCardNetworkTest::TearDown();
  }
  static OrvikClient2::clsLockData& Locks(NetViewsTest::Program& node) {
    return *node.clientSystem.NetworkSystemObject()->LockDataObject();
  }
  // The shown cards of the given numbers, in the order given.
  ctlCompetitorCardView::CardItemList ShownCards(const QStringList& numbers) const {
    ctlCompetitorCardView::CardItemList cards;
    // The outer loop runs over the numbers, so the result follows the caller's order and not the
    // view's. A number that is not shown adds nothing.
    for (const QString& number : numbers)
      for (const auto& card : window->View()->AllShowedCardList())
        if (card->CardNumberToString() == number) cards << card;
    return cards;
  }
  // A line without a result is the bracketed number and four blanks; a decided card has the
  // runner's name and the decision after that.
  QStringList TargetLines() const {
    QStringList lines;
    for (int row = 0; row < window->TargetList()->count(); ++row)
      lines << window->TargetList()->item(row)->text();
    return lines;
  }
  // The run is over, its locks are given back and its records came back.
  bool RunSettled() {
    // The panel alone is not enough, because stopping hides it at once while a lock may still be
    // on its way. For the same reason this can be true before a requested lock is granted, so a
    // test that stops early waits for the grant first.
    return window->CheckPanel()->isHidden() && Locks(root).LockItemSet().Count() == 0 &&
           Journal(desk).NetworkWaitList().Count() == 0;
  }
  // The desk's view of the card: its status and user.
  std::pair<OrvikClient2::OrvikCardStatus, QString> DeskCard(const QString& cardId) {
    // The card must already be known on the desk, as the item is used without a check.
    const auto item = Cards(desk).CardItem(cardId);
    return {item->Status(), item->UserObjectId()};
  }

  // Gives the unattended card 9000001 a competitor to be found by.
  void EnterCard9000001ForRunner108() {
    // The edit alone does not attend the card; the run finds the runner when it decides the card
    // again. The wait is on the desk because the run decides there.
    Journal(root).AddRunnerCardNumberEdit(QStringLiteral("RUNNER_108"), 9000001, QString());
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [this] { return Runner(desk, "RUNNER_108").CardNumber() == 9000001; }));
  }

  frmCompetitorCardList* window = nullptr;
  // Object ids in the order the root granted them, whoever asked; a lock taken by the root itself
  // is in here too.
  QStringList locked;
  int batches = 0;
  bool deskWaiting = false;
};

const QStringList kAttendedEmit = {QStringLiteral("<123456>"), QStringLiteral("<223344>"),
                                   QStringLiteral("<323232>")};
const QStringList kUnattended = {QStringLiteral("<0007>"), QStringLiteral("<9000002>"),
                                 QStringLiteral("<9000001>")};

// Adds targets out of order and partly twice: first card 7, then 9000001 and 123456. The list must
// hold them by reading time as 123456, 7, 9000001, and adding all shown cards must bring it to
// eight without repeating those three.
TEST_F(CompetitorCardListTest, TargetsHoldShownAndSelectedCardsOnceInReadOrder) {
  const auto shown = window->View()->AllShowedCardList();
  // Only card 7 is left in the view, and a fill chooses the first row, so the button adds just
  // this card.
  window->View()->SelectCardNumber(7);
  window->AddSelectedButton()->click();
  // ShownCards finds only cards in the view, so the other cards must be shown again before they
  // can be added.
  window->View()->ClearSelection();
  window->AddList(ShownCards({QStringLiteral("<9000001>"), QStringLiteral("<123456>")}));
  QStringList partial;
  for (const auto& card : ShownCards({QStringLiteral("<123456>"), QStringLiteral("<0007>"),
                                      QStringLiteral("<9000001>")}))
    partial << card->ObjectId();
  EXPECT_EQ(window->Targets().join(u' ').toStdString(), partial.join(u' ').toStdString());
  window->AddAllButton()->click();
  // Of cards read at one moment, the one added later goes first.
  QStringList all;
  // The view stands 8001093 above 8001092, yet the targets hold them the other way round, as the
  // one added last goes first. 9000001 was a target already, so 9000002 was added after it and
  // stands before it.
  for (const auto& card : ShownCards(kAttendedEmit + QStringList{QStringLiteral("<8001092>"),
                                                                 QStringLiteral("<8001093>")} +
                                     kUnattended))
    all << card->ObjectId();
  EXPECT_EQ(window->Targets().join(u' ').toStdString(), all.join(u' ').toStdString());
  EXPECT_EQ(TargetLines().first(), QStringLiteral("<123456>    "));
  window->ClearTargetButton()->click();
  EXPECT_TRUE(window->Targets().isEmpty());
  EXPECT_TRUE(TargetLines().isEmpty());
}

// No network step begins, so the result can be checked right after the click.
TEST_F(CompetitorCardListTest, ExecuteWithoutTargetsDoesNothing) {
  window->ExecuteButton()->click();
  EXPECT_TRUE(window->CheckPanel()->isHidden());
  EXPECT_TRUE(window->AddAllButton()->isEnabled());
}

// One lock on the first card covers every card with a user after it.
TEST_F(CompetitorCardListTest, CardsWithUsersShareOneLockAndOneFlush) {
  window->AddList(ShownCards(kAttendedEmit));
  QList<int> selectedLines;
  // The row is read at each decision, since after the run only the final one could be seen.
  QObject::connect(window->Run(), &CardRecheckRun::CardDecided, window,
                   [this, &selectedLines] { selectedLines << window->TargetList()->currentRow(); });
  window->ExecuteButton()->click();
  // The run is still waiting for its lock here, so the panel shows and no targets can be added.
  EXPECT_FALSE(window->CheckPanel()->isHidden());
  EXPECT_FALSE(window->AddAllButton()->isEnabled());
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return RunSettled(); }));
  EXPECT_EQ(locked.size(), 1);
  EXPECT_EQ(batches, 1);
  // The line of the card in hand is chosen, the last one too.
  EXPECT_EQ(selectedLines, (QList<int>{0, 1, 2}));
  const QStringList lines = TargetLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("<223344>    ") +
                                     Runner(desk, "RUNNER_106").RunnerName() +
                                     QStringLiteral("    ")))
      << lines.at(1).toStdString();
  // Longer than number, name and two gaps of four blanks means that a decision follows, whose
  // wording is left open.
  EXPECT_GT(lines.at(1).size(), QStringLiteral("<223344>    ").size() +
                                    Runner(desk, "RUNNER_106").RunnerName().size() + 4);
  EXPECT_TRUE(window->AddAllButton()->isEnabled());
}

// Each card without a user goes and comes back before the next is decided;
// one that the run gives to a competitor shows so on the root as well.
TEST_F(CompetitorCardListTest, CardsWithoutUsersTakeALockEachAndTheirDecisionsTravel) {
  ASSERT_NO_FATAL_FAILURE(EnterCard9000001ForRunner108());
  window->AddList(ShownCards(kUnattended));
  // The cards were added as 7, 9000002, 9000001, and of the two read at one moment the later added
  // goes first. The targets are thus 7, 9000001, 9000002, with the card of runner 108 at index 1.
  const QString found = window->Targets().at(1);
  window->ExecuteButton()->click();
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return RunSettled(); }));
  EXPECT_EQ(locked.size(), 3);
  // Only the card that found its competitor had records to send.
  EXPECT_EQ(batches, 1);
  // RunSettled asks the root only for its locks, so the root's card table is waited for
  // separately.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    const auto item = Cards(root).CardItem(found);
    return item->Status() == OrvikClient2::ocsAttended &&
           item->UserObjectId() == QStringLiteral("RUNNER_108");
  }));
  EXPECT_EQ(DeskCard(found), std::make_pair(OrvikClient2::ocsAttended, QStringLiteral("RUNNER_108")));
  EXPECT_TRUE(TargetLines().at(1).startsWith(QStringLiteral("<9000001>    ") +
                                              Runner(desk, "RUNNER_108").RunnerName()));
}

// The first card has nothing to send; the second waits for its records.
TEST_F(CompetitorCardListTest, StopWhileWaitingGivesTheLockBackAndAsksNoOther) {
  ASSERT_NO_FATAL_FAILURE(EnterCard9000001ForRunner108());
  window->AddList(ShownCards(kUnattended));
  // Holds -1 until records are sent, 0 once the stop is planned, and then the number of records
  // awaited when stop was clicked.
  int waitingAtStop = -1;
  bool heldAtStop = false;
  bool heldAfterStop = true;
  // Stopped on the next turn after the first step sent its records.
  QObject::connect(&Journal(desk), &OrvikClient2::clsChangesData::RefreshNetworkWaitList, window,
                   [&] {
                     // Only the first signal with a filled wait list plans the stop; later signals
                     // return here.
                     if (waitingAtStop >= 0 || Journal(desk).NetworkWaitList().Count() == 0) return;
                     waitingAtStop = 0;
                     // The zero timer lets the step that raised the signal finish first, so the
                     // click comes between two steps, as a user's would.
                     QTimer::singleShot(0, window, [&] {
                       waitingAtStop = Journal(desk).NetworkWaitList().Count();
                       heldAtStop = window->Run()->HoldsLock();
                       window->StopButton()->click();
                       // Read straight after the click, so the lock must be given back within it
                       // and not when the records arrive.
                       heldAfterStop = window->Run()->HoldsLock();
                     });
                   });
  window->ExecuteButton()->click();
  // Without the first condition a run that ended by itself would pass as a stopped one.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return waitingAtStop > 0 && RunSettled(); }));
  EXPECT_TRUE(heldAtStop);
  EXPECT_FALSE(heldAfterStop);
  // The condition never holds, so the event loop runs for the whole time limit and a wrongly
  // requested third lock would have time to show.
  NetViewsTest::WaitFor([] { return false; }, 400);
  // One lock for card 7 and one for 9000001; none for 9000002, whose line below stays without a
  // result.
  EXPECT_EQ(locked.size(), 2);
  EXPECT_EQ(window->Run()->Position(), 0);
  EXPECT_EQ(TargetLines().at(2), QStringLiteral("<9000002>    "));
  EXPECT_TRUE(window->AddAllButton()->isEnabled());
}

TEST_F(CompetitorCardListTest, ALockGrantedAfterStopIsGivenBackUnused) {
  window->AddList(ShownCards(kAttendedEmit));
  window->ExecuteButton()->click();
  // No event loop runs between the two clicks, so the stop comes before the lock's answer.
  window->StopButton()->click();
  // This wait has to come first: until the grant, the lock table is empty and RunSettled would be
  // true at once.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return locked.size() == 1; }));
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return RunSettled(); }));
  EXPECT_EQ(batches, 0);
  EXPECT_EQ(TargetLines(), (QStringList{QStringLiteral("<123456>    "),
                                        QStringLiteral("<223344>    "),
                                        QStringLiteral("<323232>    ")}));
}

TEST_F(CompetitorCardListTest, ACardLockedElsewhereHaltsTheRun) {
  window->AddList(ShownCards(kAttendedEmit));
  auto rootRequester = Locks(root).LockRequestObject();
  // The run asks for its first target's lock, so that is the one the root has to hold.
  rootRequester->TryLock(window->Targets().first());
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return locked.size() == 1; }));
  window->ExecuteButton()->click();
  ASSERT_TRUE(NetViewsTest::WaitFor([this] {
    return window->CheckStatusLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_FALSE(window->CheckPanel()->isHidden());
  EXPECT_EQ(window->Run()->Position(), 0);
  NetViewsTest::WaitFor([] { return false; }, 300);
  // The single entry is the root's own lock; the desk got none and did not move on to the next
  // card.
  EXPECT_EQ(locked.size(), 1);
  EXPECT_EQ(batches, 0);
  SaveWindowScreenshot(*window, QStringLiteral("competitor-card-list-halted"));
  window->StopButton()->click();
  EXPECT_TRUE(window->CheckPanel()->isHidden());
}

TEST_F(CompetitorCardListTest, TheTargetPartFollowsTheConnectionAndReconnectingEmptiesResults) {
  window->AddList(ShownCards(kAttendedEmit));
  window->ExecuteButton()->click();
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return RunSettled(); }));
  // Makes sure there is a result to empty, as otherwise the last check would prove nothing.
  ASSERT_NE(TargetLines().first(), QStringLiteral("<123456>    "));
  // The signals are emitted by hand, so the window acts as if cut off while the network stays up,
  // and the card read below can still reach the desk.
  emit desk.clientSystem.Disconnected();
  EXPECT_TRUE(window->TargetPanel()->isHidden());
  emit desk.clientSystem.Connected();
  EXPECT_FALSE(window->TargetPanel()->isHidden());
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(
      UnknownSIReadAt(9000003, "20240512140000"), true, true, false, false, true, true, -1, 0);
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [this] { return TargetLines().first() == QStringLiteral("<123456>    "); }));
}

TEST_F(CompetitorCardListTest, SelectionBoxesNarrowTheView) {
  // The number at the front of the text is used and the rest ignored, so this selects card
  // 8001093.
  window->CardNumberBox()->setText(QStringLiteral("8001093 x"));
  window->SelectNumberButton()->click();
  EXPECT_EQ(window->View()->AllShowedCardList().size(), 1);
  SaveWindowScreenshot(*window, QStringLiteral("competitor-card-list-number"));
  // Text without a number leaves the last choice in place: one row, not all eight.
  window->CardNumberBox()->setText(QStringLiteral("none"));
  window->SelectNumberButton()->click();
  EXPECT_EQ(window->View()->AllShowedCardList().size(), 1);
  window->ClearSelectionButton()->click();
  EXPECT_EQ(window->View()->AllShowedCardList().size(), 8);
}

TEST_F(CompetitorCardListTest, AWindowMadeByTheFactoryStartsFromItsClientSystem) {
  // Made without a parent, so the pointer owns the window. It gets its client system through
  // DataSet and not from the opener.
  std::unique_ptr<frmCompetitorCardList> made(qobject_cast<frmCompetitorCardList*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCompetitorCardList"), nullptr)));
  ASSERT_NE(made, nullptr);
  made->DataSet(&desk.clientSystem);
  EXPECT_EQ(made->View()->AllShowedCardList().size(), 8);
  EXPECT_FALSE(made->TargetPanel()->isHidden());
  EXPECT_TRUE(made->CheckPanel()->isHidden());
  EXPECT_TRUE(made->Targets().isEmpty());
}

TEST_F(CompetitorCardListTest, Screenshots) {
  SaveWindowScreenshot(*window, QStringLiteral("competitor-card-list"));
  window->AddAllButton()->click();
  window->ExecuteButton()->click();
  SaveWindowScreenshot(*window, QStringLiteral("competitor-card-list-running"));
  // Lets the run end, so that no lock or record is under way when the window is closed.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return RunSettled(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
