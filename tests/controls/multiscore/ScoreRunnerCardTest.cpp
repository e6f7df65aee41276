/*
 * Checks the dialogs that assign read cards to a competitor and show them, on a desk node joined
 * to a root node. A dialog first gets the competitor's lock, then lets cards be deleted and added
 * in its own list; OK sends the outcome and Cancel drops it, and both close the dialog and free
 * the lock. Card reads and some assignments are made on the root and must reach the desk before a
 * dialog there can use them. The second fixture runs the same helpers with several cards allowed
 * for a competitor.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/multiscore/ctlScoreCardView.h"
#include "controls/multiscore/frmScoreRunnerCard.h"
#include "controls/multiscore/frmScoreRunnerCardDetail.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/ScoreDeskNetwork.h"

namespace OrvikClientCtrl2::ScoreDeskTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

class ScoreRunnerCardTest : public ScoreDeskNetworkTest {
 protected:
  // The dialog made by the control factory, on a node, for a competitor.
  static frmScoreRunnerCard* Open(NetViewsTest::Program& node, const char* id) {
    auto* dialog = qobject_cast<frmScoreRunnerCard*>(
        OpenWindowList::Create(QStringLiteral("frmScoreRunnerCard")));
    dialog->DataSet2(&node.clientSystem, QString::fromLatin1(id));
    dialog->show();
    return dialog;
  }
  static QStringList Listed(frmScoreRunnerCard* dialog) {
    QStringList cards;
    for (int i = 0; i < dialog->CardList()->count(); ++i) cards << dialog->CardList()->item(i)->text();
    return cards;
  }
  // Chooses the card in the card choice window the dialog opened.
  static void Choose(frmScoreRunnerCard* dialog, const QString& cardObjectId) {
    // The click opens the choice window without blocking, so the test can go on and fetch it from
    // the dialog. The button must be enabled, since click() does nothing on a disabled one.
    dialog->AddButton()->click();
    frmRunnerCardSelect* select = dialog->CardSelectWindow();
    ASSERT_NE(select, nullptr);
    // The choice window reports the card and closes, as its OK does.
    emit select->Selected(cardObjectId);
    // Emitting the signal does not close the window, so the test removes it itself.
    delete select;
  }
};

TEST_F(ScoreRunnerCardTest, AddingAndDeletingCardsSendsOnceOnOk) {
  frmScoreRunnerCard* dialog = Open(desk, "RUNNER_1");
  // Read right after opening, while the answer to the lock request is still to come.
  EXPECT_EQ(dialog->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  ASSERT_TRUE(WaitFor([&] { return !dialog->EditArea()->isHidden(); }));
  EXPECT_EQ(Listed(dialog), QStringList({QStringLiteral("<0501>")}));
  EXPECT_TRUE(dialog->OkButton()->isEnabled());
  // One card a competitor in this event: the register caption, and no
  // second card while one is listed.
  EXPECT_EQ(dialog->AddButton()->text(), GetResourceText("RES_BUTTON_REGISTER"));
  EXPECT_FALSE(dialog->AddButton()->isEnabled());

  // The same competitor on the root is refused.
  frmScoreRunnerCard* other = Open(root, "RUNNER_1");
  EXPECT_TRUE(WaitFor([&] { return other->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(other->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*other, QStringLiteral("score-runner-card-refused")));
  delete other;

  ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(777, {{33, Hms(10, 40, 0)}}, kNone)));
  // Records from the card read must not count: the check before OK expects that the dialog has
  // sent nothing.
  arrivedAtRoot.clear();
  // Deleting works on the selected row, so a row is selected first.
  dialog->CardList()->setCurrentRow(0);
  EXPECT_TRUE(dialog->DeleteButton()->isEnabled());
  dialog->DeleteButton()->click();
  EXPECT_TRUE(Listed(dialog).isEmpty());
  EXPECT_TRUE(dialog->AddButton()->isEnabled());
  ASSERT_NO_FATAL_FAILURE(Choose(dialog, CardIdOf(desk, 777)));
  EXPECT_EQ(Listed(dialog), QStringList({QStringLiteral("<0777>")}));
  // The grid follows the card list before anything is sent: 33 is the one punch of card 777.
  EXPECT_EQ(dialog->ControlGrid()->item(0, 0)->text(), QStringLiteral("33"));
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, QStringLiteral("score-runner-card-editing")));
  EXPECT_TRUE(arrivedAtRoot.isEmpty()) << arrivedAtRoot.join(u'\n').toStdString();

  // The dialog deletes itself after OK, so the raw pointer must not be used from there on. The
  // QPointer turns null and shows that it has happened.
  QPointer<frmScoreRunnerCard> open = dialog;
  dialog->OkButton()->click();
  EXPECT_TRUE(WaitFor([&] { return open.isNull(); }));
  EXPECT_TRUE(WaitFor([&] {
    return Runner(root, "RUNNER_1").CardObjectIdList() == QStringList({CardIdOf(root, 777)});
  }));
  // The points are worked out anew from the new card, whose single control 33 is worth 5.
  EXPECT_TRUE(WaitFor([&] { return ScoreRunner(root, "RUNNER_1").StandardRawPoint() == 5.0f; }));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_1"); }));
}

class SeveralCardsTest : public ScoreRunnerCardTest {
 protected:
  // The constructor runs before the fixture's SetUp, so the flag is already set when SetUp runs.
  SeveralCardsTest() { severalCardsACompetitor = true; }
};

TEST_F(SeveralCardsTest, CardsAreAddedAndDeletedAndCancelSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(777, {{33, Hms(10, 40, 0)}}, kNone)));
  ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(778, {{45, Hms(10, 41, 0)}}, kNone)));
  auto* component = root.clientSystem.Component<OrvikClient2::ScoreCardManagerComponent>();
  {
    // Gives card 777 to RUNNER_3 on the root. The data is checked before the card is stocked and
    // again afterwards, and then the command is sent; the braces end the manager's scope before
    // the test goes on.
    auto manager = component->StartExtraOperation(QStringLiteral("RUNNER_3"));
    ASSERT_NE(manager, nullptr);
    manager->CheckData();
    manager->AddStockCard(Cards(root).CardItem(CardIdOf(root, 777)));
    manager->CheckData();
    manager->SendCommand(true);
  }
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, "RUNNER_3").CardObjectIdList().size() == 1; }));
  // Drops the records of the two reads and the assignment, so that the list can show at the end
  // that the dialog sent nothing.
  arrivedAtRoot.clear();

  frmScoreRunnerCard* dialog = Open(desk, "RUNNER_3");
  ASSERT_TRUE(WaitFor([&] { return !dialog->EditArea()->isHidden(); }));
  EXPECT_EQ(dialog->AddButton()->text(), GetResourceText("RES_BUTTON_ADD"));
  EXPECT_TRUE(dialog->AddButton()->isEnabled());
  // Choosing a listed card again changes nothing; a second one joins.
  ASSERT_NO_FATAL_FAILURE(Choose(dialog, CardIdOf(desk, 777)));
  EXPECT_EQ(Listed(dialog), QStringList({QStringLiteral("<0777>")}));
  ASSERT_NO_FATAL_FAILURE(Choose(dialog, CardIdOf(desk, 778)));
  EXPECT_EQ(Listed(dialog), QStringList({QStringLiteral("<0777>"), QStringLiteral("<0778>")}));
  // One row for each card's single punch: 33 from card 777 and 45 from card 778.
  EXPECT_EQ(dialog->ControlGrid()->rowCount(), 2);
  // Deleting the second of the two leaves the first and its points.
  dialog->CardList()->setCurrentRow(1);
  // Row 1 is selected, so card 778 goes and card 777 stays with its punch.
  dialog->DeleteButton()->click();
  EXPECT_EQ(Listed(dialog), QStringList({QStringLiteral("<0777>")}));
  EXPECT_EQ(dialog->ControlGrid()->item(0, 0)->text(), QStringLiteral("33"));
  QPointer<frmScoreRunnerCard> open = dialog;
  // The list is back to the one stored card, but changes were made on the way, and none of them
  // may reach the root.
  dialog->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return open.isNull(); }));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_3"); }));
  EXPECT_TRUE(arrivedAtRoot.isEmpty()) << arrivedAtRoot.join(u'\n').toStdString();

  // The detail window keeps its card across a refresh of the score data.
  auto* detail = qobject_cast<frmScoreRunnerCardDetail*>(
      OpenWindowList::Create(QStringLiteral("frmScoreRunnerCardDetail")));
  // RUNNER_1 has card 501 from the start, so the choice holds exactly one entry.
  detail->DataSet2(&desk.clientSystem, QStringLiteral("RUNNER_1"));
  detail->show();
  ASSERT_EQ(detail->CardChoice()->count(), 1);
  EXPECT_EQ(detail->CardView()->CardObjectId(), CardIdOf(desk, 501));
  EXPECT_TRUE(SaveWindowScreenshot(*detail, QStringLiteral("score-runner-card-detail")));
  // A change of the manual points, which has nothing to do with cards, refreshes the desk's score
  // data. The wait for 3 makes sure that the refresh has arrived before the card shown is
  // compared.
  component->ScoreSystemObject()->AddChangesCompulsoryResult(QStringLiteral("RUNNER_1"), 3.0f, 0.0f);
  ASSERT_TRUE(root.clientSystem.DataSystemObject()->ChangesDataObject()->FlashStock());
  ASSERT_TRUE(WaitFor([&] { return ScoreRunner(desk, "RUNNER_1").CompulsoryRawPoint() == 3.0f; }));
  EXPECT_EQ(detail->CardChoice()->currentText(), QStringLiteral("<0501>"));
  EXPECT_EQ(detail->CardView()->CardObjectId(), CardIdOf(desk, 501));
  detail->ExtraButton()->click();
  // The dialog cancelled above is gone by now, so the one window counted is the one the button
  // opened.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmScoreRunnerCard")).size(), 1);
  // Deleted here so that a later look at the window list does not find it.
  for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmScoreRunnerCard"))) delete window;
}

}  // namespace
}  // namespace OrvikClientCtrl2::ScoreDeskTest
