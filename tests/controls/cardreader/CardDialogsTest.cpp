/*
 * Tests the card status window and the card selection window on a desk linked to a root node. The
 * tests first leave cards unattended on both nodes, open a window through the dialog openers, work
 * its buttons and then compare the record or the emitted signal. The desk, the root, the clock and
 * the prompt come from the shared desk fixture. Windows close by deferred deletion, so the tests
 * deliver it by hand or wait for it.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/frmCardModeChange.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ModelGrid.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/EmitDeskSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using EmitDeskTest::kUnattended;

// The card status and card selection windows on the desk, over cards the
// desk read and left unattended.
class CardDialogsTest : public EmitDeskTest::EmitDesk {
 protected:
  // Windows are opened without a parent, so one that a test leaves open has no owner to delete it.
  // They go before the base teardown because they were opened on the desk's client system.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmCardModeChange*>(window) || qobject_cast<frmRunnerCardSelect*>(window))
        delete window;
    EmitDesk::TearDown();
  }
  // A card read and left unattended on both nodes: its identity.
  QString UnattendedCard(int cardNumber) {
    OrvikClient2::frmCardManagement* dialog = Read(cardNumber);
    if (dialog == nullptr) return QString();
    // The identity is copied before the dialog it is read from is deleted. Deleting the dialog
    // without OK is what leaves the card unattended.
    const QString id = dialog->PhysicalCardDataObject()->ObjectId();
    delete dialog;
    // An empty string tells the caller that the set-up failed, which the tests assert on before
    // going on.
    return BothRecord(id, kUnattended) ? id : QString();
  }
  frmCardModeChange* StatusWindow(const QString& cardId) {
    return qobject_cast<frmCardModeChange*>(
        CardDialogOpeners::OpenCardModeChangeWindow(&desk.clientSystem, cardId, nullptr));
  }
  frmRunnerCardSelect* SelectWindow() {
    return qobject_cast<frmRunnerCardSelect*>(
        CardDialogOpeners::OpenCardSelectWindow(&desk.clientSystem, nullptr));
  }
  static void SelectRows(ctlCompetitorCardView& view, const QList<int>& rows) {
    QItemSelectionModel& selection = *view.Grid()->selectionModel();
    // Starting from a cleared selection makes the given rows the whole selection, so an empty list
    // selects nothing.
    selection.clearSelection();
    for (int row : rows)
      selection.select(view.Grid()->model()->index(row, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
};

// The window opens on the card's present status; OK records the status
// chosen (the present one too), which reaches the root's registry.
TEST_F(CardDialogsTest, TheCardStatusWindowRecordsTheStatusChosen) {
  const QString card = UnattendedCard(777601);
  ASSERT_FALSE(card.isEmpty());
  struct Step {
    int option;  // -1: OK without touching the options
    const char* recorded;
    int shownBefore;
  };
  // The steps build on each other. The card starts unattended with option 1 shown; option 0
  // records "2 ", so the next window opens on option 0; option 2 records "4 ", which the untouched
  // OK records again; option 1 then leads to "3 ". Reordering the steps breaks the shownBefore
  // values.
  for (const Step& step : {Step{0, "2 ", 1}, Step{2, "4 ", 0}, Step{-1, "4 ", 2}, Step{1, "3 ", 2}}) {
    SCOPED_TRACE(step.recorded);
    frmCardModeChange* window = StatusWindow(card);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->MainFrame()->isHidden());
    EXPECT_TRUE(window->ModeOption(step.shownBefore)->isChecked());
    if (step.option == 0) {
      EXPECT_TRUE(SaveWindowScreenshot(*window, "card-status-connected"));
    }
    if (step.option >= 0) window->ModeOption(step.option)->click();
    QPointer<frmCardModeChange> open(window);
    window->OkButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    ASSERT_TRUE(BothRecord(card, QString::fromLatin1(step.recorded)));
  }
  // An identity that no card has opens no window at all.
  EXPECT_EQ(StatusWindow(QStringLiteral("CARD_E999")), nullptr);
}

// Cancel records nothing; offline the window offers nothing, and a
// disconnection takes the choice away from an open window.
TEST_F(CardDialogsTest, TheCardStatusWindowOffersNothingOffline) {
  const QString card = UnattendedCard(777611);
  ASSERT_FALSE(card.isEmpty());
  frmCardModeChange* cancelled = StatusWindow(card);
  ASSERT_NE(cancelled, nullptr);
  // An option is chosen before Cancel, so that there is a change which could wrongly be recorded.
  cancelled->ModeOption(0)->click();
  cancelled->CancelButton()->click();

  frmCardModeChange* open = StatusWindow(card);
  ASSERT_NE(open, nullptr);
  desk.clientSystem.Disconnect();
  // The link does not go down at once, so the test waits for it before looking at the open window.
  ASSERT_TRUE(WaitUntil([&] { return !desk.IsConnected(); }));
  EXPECT_TRUE(open->MainFrame()->isHidden());
  EXPECT_TRUE(open->isVisible());
  frmCardModeChange* offline = StatusWindow(card);
  ASSERT_NE(offline, nullptr);
  EXPECT_TRUE(offline->MainFrame()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*offline, "card-status-offline"));
  // Gives a record that was wrongly sent the time to arrive; without this the check below could
  // pass too early.
  clock.Advance(1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(Recorded(root, card), kUnattended);
}

// The card view offers the status change for a card nobody holds.
TEST_F(CardDialogsTest, TheCardViewOpensTheStatusWindowOfAnUnattendedCard) {
  const QString card = UnattendedCard(777621);
  ASSERT_FALSE(card.isEmpty());
  ctlCardView view;
  view.DataSetByCardData(&desk.clientSystem, card, false);
  view.show();
  ASSERT_TRUE(view.ModeChangeButton()->isVisibleTo(&view));
  auto* window = TestSupport::NewOpenWindow<frmCardModeChange>([&] { view.ModeChangeButton()->click(); });
  ASSERT_NE(window, nullptr);
  // Option 1 is the unattended status, the one this card was left with.
  EXPECT_TRUE(window->ModeOption(1)->isChecked());
  delete window;
}

// Narrowing by number, a clicked card filling the number in, OK with none,
// two or one card selected, and one window at a time.
TEST_F(CardDialogsTest, TheCardSelectionWindowReportsExactlyOneCard) {
  const QString first = UnattendedCard(777701);
  const QString second = UnattendedCard(777702);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  frmRunnerCardSelect* window = SelectWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  // A second request gives null instead of another window, and the count below confirms that just
  // one is open.
  EXPECT_EQ(SelectWindow(), nullptr);
  EXPECT_EQ(TestSupport::OpenWindows<frmRunnerCardSelect>().size(), 1);
  ctlCompetitorCardView& view = *window->CardView();
  ASSERT_EQ(view.AllShowedCardList().size(), 2);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "card-selection"));

  // None of these is a usable card number, so the list must keep both cards.
  for (const char* typed : {"0", "", "abc"}) {
    SCOPED_TRACE(typed);
    window->activateWindow();
    // The focus is first put elsewhere, so finding it on the number box afterwards proves that the
    // button moved it there.
    window->CancelButton()->setFocus();
    QCoreApplication::processEvents();
    window->CardNumberText()->setText(QString::fromLatin1(typed));
    window->SelectNumberButton()->click();
    EXPECT_EQ(view.AllShowedCardList().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), window->CardNumberText());
  }
  // The view's signal is emitted directly in place of a mouse click on the card.
  emit view.ObjectClicked(first);
  EXPECT_EQ(window->CardNumberText()->text(), QStringLiteral("777701"));
  // 777701 fits one of the two cards; clearing the selection brings the other one back.
  window->SelectNumberButton()->click();
  ASSERT_EQ(view.AllShowedCardList().size(), 1);
  window->ClearSelectionButton()->click();
  ASSERT_EQ(view.AllShowedCardList().size(), 2);

  QStringList selected;
  QObject::connect(window, &frmRunnerCardSelect::Selected,
                   [&](const QString& id) { selected << id; });
  // No card and two cards are refused alike, with one critical message, and the window stays open
  // for another try.
  for (const QList<int>& rows : {QList<int>{}, QList<int>{1, 2}}) {
    SelectRows(view, rows);
    // The prompt keeps its records over the whole test, so only growth by one shows that this
    // click asked.
    const int before = prompt.Records().size();
    window->OkButton()->click();
    ASSERT_EQ(prompt.Records().size(), before + 1);
    EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_CARD_REGISTER_SELECT_ONE"));
    EXPECT_EQ(prompt.Records().last().message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_TRUE(window->isVisible());
  }
  SelectRows(view, {2});
  // Read before OK, since the window and its view are gone afterwards.
  const QString chosen = view.SelectedCardList().value(0)->ObjectId();
  QPointer<frmRunnerCardSelect> open(window);
  window->OkButton()->click();
  // The signal has already arrived when click returns, before the window is deleted.
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.first(), chosen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

TEST_F(CardDialogsTest, TheCardSelectionWindowClosesWithTheLink) {
  QPointer<frmRunnerCardSelect> window = SelectWindow();
  ASSERT_FALSE(window.isNull());
  QStringList selected;
  QObject::connect(window.data(), &frmRunnerCardSelect::Selected,
                   [&](const QString& id) { selected << id; });
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([&] { return window.isNull(); }));
  // Losing the link must not be reported as a choice of card.
  EXPECT_EQ(selected.size(), 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
