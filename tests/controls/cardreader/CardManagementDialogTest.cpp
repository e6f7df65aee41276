/*
 * Drives the card management dialog from a card being read to the record it leaves on the desk and
 * on the root. What is known about the card and the runner decides the mode the dialog opens in;
 * the tests fill its boxes, confirm or leave, and then compare the records on the nodes. Time
 * comes from a test clock, so delayed work happens when a test advances it and processes events.
 * The rules for class lookup, start numbers and candidate lines are also checked directly on the
 * event data, without a dialog. Identities are taken from a dialog while it is open, as most tests
 * end with it deleted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/CardManagementChoices.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/frmCardManagement.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/frmLoadNameData.h"
#include "client/readers/clsEmitReadingService.h"
#include "common/basCommonFunctionResources.h"
#include "common/ctlListBox.h"
#include "common/frmTwips.h"
#include "client/services/clsServiceSystem.h"
#include "common/CbasGeneralText.h"
#include "platform/DateSerial.h"
#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/client/system/CardManagerTestSupport.h"
#include "tests/controls/cardreader/EmitDeskSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::CardManagementChoices;
using OrvikClient2::clsCardData;
using OrvikClient2::frmCardManagement;
using EmitDeskTest::kUnattended;

using CardManagementDialogTest = EmitDeskTest::EmitDesk;

// An unknown card opens the dialog with the start-number box focused soon
// after; a typed number that names nobody beeps and keeps the dialog, one
// that names a runner shows the runner and hands the card to it on OK.
TEST_F(CardManagementDialogTest, AnUnknownCardGoesToTheStartNumberEntered) {
  frmCardManagement* dialog = Read(777001);
  ASSERT_NE(dialog, nullptr);
  const QString cardId = dialog->PhysicalCardDataObject()->ObjectId();
  EXPECT_EQ(dialog->Mode(), QStringLiteral("UNKNOWN"));
  EXPECT_EQ(dialog->lblTitle()->text(), GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD"));
  EXPECT_TRUE(dialog->optEnter()->isChecked());
  EXPECT_GE(dialog->height(), ToPixels(5760)) << "its design height at least";
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, "card-management-unknown"));
  // The card is on record as unattended while the dialog is still open, so whatever happens to the
  // dialog, the card is not lost.
  ASSERT_TRUE(BothRecord(cardId, kUnattended));

  // The box gets the focus with a delay, so the clock has to move before the check. The window is
  // activated first because the application's focus widget belongs to the active window.
  dialog->activateWindow();
  clock.Advance(200);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), dialog->txtEnterStno());

  // An empty box, text, a fraction and an unused number are all refused alike. 12.5 is not rounded
  // here: it is looked up as it stands, and no runner has that number.
  for (const char* typed : {"", "abc", "12.5", "999"}) {
    SCOPED_TRACE(typed);
    dialog->txtEnterStno()->setText(QString::fromLatin1(typed));
    EXPECT_TRUE(dialog->lblInfo()->text().isEmpty());
    // Cleared each time, so the single beep expected below belongs to this OK.
    sounds.played.clear();
    dialog->cmdOK()->click();
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
    EXPECT_TRUE(dialog->isVisible());
  }
  // Full-width digits name runner 105 just as plain ones do, and the info label follows the text
  // without OK.
  dialog->txtEnterStno()->setText(QStringLiteral("１０５"));
  const OrvikClient2::clsRunnerData& runner105 = *Runner(desk, "RUNNER_105");
  EXPECT_EQ(dialog->lblInfo()->text(), runner105.ClassName() + QStringLiteral("  ") +
                                           runner105.RunnerName1() + QStringLiteral("  ") +
                                           runner105.RunnerName2());
  QPointer<frmCardManagement> open(dialog);
  // Enter in the box does the work of OK: the dialog closes and the card goes to the runner.
  PressKeyOn(dialog->txtEnterStno(), Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  // The record holds the status, a space and the runner's identity.
  EXPECT_TRUE(BothRecord(cardId, QStringLiteral("4 RUNNER_105")));
}

// "Process after", Cancel and closing the window record nothing more: the
// card stays unattended on both nodes.
TEST_F(CardManagementDialogTest, LeavingTheCardForLaterKeepsItUnattended) {
  struct Case {
    const char* name;
    std::function<void(frmCardManagement&)> leave;
  };
  const Case cases[] = {
      {"process after", [](frmCardManagement& d) { d.optAfter()->click(); d.cmdOK()->click(); }},
      {"cancel", [](frmCardManagement& d) { d.cmdCancel()->click(); }},
      {"close", [](frmCardManagement& d) { d.close(); }},
  };
  int number = 777100;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The number is raised before use, so the three ways get the cards 777101, 777102 and 777103
    // and none meets a card that is already on record.
    frmCardManagement* dialog = Read(++number);
    ASSERT_NE(dialog, nullptr);
    const QString cardId = dialog->PhysicalCardDataObject()->ObjectId();
    // A valid start number is typed before leaving, so a way out that wrongly confirmed would have
    // a runner to give the card to.
    dialog->txtEnterStno()->setText(QStringLiteral("105"));
    QPointer<frmCardManagement> open(dialog);
    row.leave(*dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    ASSERT_TRUE(BothRecord(cardId, kUnattended));
    // A record that was wrongly sent would reach the root in this time, so the root is checked
    // again after it.
    clock.Advance(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded(root, cardId), kUnattended);
  }
}

// A second dialog opens 300 twips right of and below the first; the same
// card handed to the host again brings its dialog forward instead.
TEST_F(CardManagementDialogTest, DialogsCascadeAndOneCardHasOneDialog) {
  frmCardManagement* first = Read(777201);
  ASSERT_NE(first, nullptr);
  // Puts the first dialog at a known place, so that the second one's position can be worked out
  // from it.
  first->move(ToPixels(1500), ToPixels(1500));
  frmCardManagement* second = Read(777202);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pos(), first->pos() + QPoint(ToPixels(300), ToPixels(300)));

  OrvikClient2::clsCardManagerResult result;
  result.ManagedResult = QStringLiteral("again");
  // The helper returns the window newly opened by the call, so null means that the manager made
  // none for this card; the count below stays at two.
  EXPECT_EQ(TestSupport::NewOpenWindow<frmCardManagement>([&] {
              desk.clientSystem.CardManagerObject()->ManageCompetitorCard(
                  first->PhysicalCardDataObject(), false, false, false, true, false, false, -1, 0);
            }),
            nullptr);
  EXPECT_EQ(TestSupport::OpenWindows<frmCardManagement>().size(), 2);
}

// Two runners with the card's number: the list shows both as the set-up
// writes them; OK without a choice beeps, with one the card goes to it.
TEST_F(CardManagementDialogTest, AnUndecidedCardGoesToTheRunnerSelected) {
  // Both runners get the number before the card is read, so the reading finds two owners and
  // cannot decide between them.
  GiveCard("RUNNER_105", 777301);
  GiveCard("RUNNER_106", 777301);
  frmCardManagement* dialog = Read(777301);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Mode(), QStringLiteral("UNDECIDED"));
  EXPECT_GE(dialog->height(), ToPixels(7560)) << "its design height at least";
  EXPECT_TRUE(dialog->optSelect()->isChecked());
  ASSERT_EQ(dialog->lstRunner()->ListCount(), 2);
  // The list box is a wrapper around a table, so the table is searched for inside it to read the
  // lines.
  const auto* lines = dialog->lstRunner()->findChild<QTableWidget*>();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->item(0, 0)->text(), CardManagementChoices::CandidateLine(*Runner(desk, "RUNNER_105")));
  EXPECT_EQ(lines->item(1, 0)->text(), CardManagementChoices::CandidateLine(*Runner(desk, "RUNNER_106")));
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, "card-management-undecided"));
  const QString cardId = dialog->PhysicalCardDataObject()->ObjectId();
  ASSERT_TRUE(BothRecord(cardId, kUnattended));
  sounds.played.clear();
  // No line is selected at first, so this OK has nobody to give the card to and must beep.
  dialog->cmdOK()->click();
  EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
  // Index 1 is the second line, which was checked above to be RUNNER_106.
  dialog->lstRunner()->setListIndex(1);
  dialog->cmdOK()->click();
  EXPECT_TRUE(BothRecord(cardId, QStringLiteral("4 RUNNER_106")));
}

// The expected line is put together from the runner's own data, so it follows the sample event;
// what the test fixes is the order, the brackets around the number and the spacing: one space
// before the start time, three before the name and three before the club.
TEST_F(CardManagementDialogTest, TheCandidateLineNamesClassStartNumberNameAndClub) {
  const OrvikClient2::clsRunnerData& runner = *Runner(desk, "RUNNER_105");
  EXPECT_EQ(CardManagementChoices::CandidateLine(runner),
            runner.ClassName() + u' ' + runner.StartTimeToString(QStringLiteral("h\\:nn\\:ss")) +
                QStringLiteral(" (105)   ") + runner.RunnerName1() + QStringLiteral("   ") +
                runner.ClubName1());
}

// A runner who already has a card: overwriting takes the old card's data
// away first (it comes back through the registry) and then gives the runner
// the new card.
TEST_F(CardManagementDialogTest, OverwriteTakesTheOldCardAwayBeforeTheNewOneIsHandled) {
  // This card goes straight to its runner, so no dialog opens and null is the right result.
  ASSERT_EQ(Read(123456), nullptr);
  // Both nodes must know the runner's first card before the second is read; otherwise the reading
  // would not find a card to overwrite.
  ASSERT_TRUE(WaitUntil([&] {
    return !Runner(root, "RUNNER_104")->CardObjectIdList().isEmpty() &&
           !Runner(desk, "RUNNER_104")->CardObjectIdList().isEmpty();
  }));
  const QString firstCard = Runner(desk, "RUNNER_104")->CardObjectIdList().first();
  // The new card comes with the start number 104, whose runner already has a card, and this is
  // what leads to the overwrite mode.
  frmCardManagement* dialog = ReadWithStartNumber(654321, 104);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Mode(), QStringLiteral("OVERWRITE"));
  EXPECT_GE(dialog->height(), ToPixels(6180)) << "its design height at least";
  EXPECT_TRUE(dialog->optOverwrite()->isChecked());
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, "card-management-overwrite"));
  const QString newCard = dialog->PhysicalCardDataObject()->ObjectId();
  dialog->cmdOK()->click();
  // The dialog stays open with OK locked while the old card is being released, so the same request
  // cannot be given twice.
  EXPECT_FALSE(dialog->cmdOK()->isEnabled());
  EXPECT_TRUE(dialog->lblWait()->isVisible());
  // The old card is back as unattended, not deleted, and the new one then belongs to the runner.
  EXPECT_TRUE(BothRecord(firstCard, kUnattended));
  EXPECT_TRUE(BothRecord(newCard, QStringLiteral("4 RUNNER_104")));
}

// A card recorded for another runner: continuing takes it from that runner
// first and then gives it to the runner found; cancelling records nothing.
TEST_F(CardManagementDialogTest, ContinueTakesTheCardFromItsRecordedUser) {
  // The first half only prepares the ground: the card is given to runner 105 through the dialog
  // for unknown cards.
  frmCardManagement* unknown = Read(777401);
  ASSERT_NE(unknown, nullptr);
  const QString cardId = unknown->PhysicalCardDataObject()->ObjectId();
  // Kept apart from the dialog, which OK closes, because the card is handed to the manager twice
  // below.
  const auto card = unknown->PhysicalCardDataObject();
  ASSERT_TRUE(BothRecord(cardId, kUnattended));
  unknown->txtEnterStno()->setText(QStringLiteral("105"));
  unknown->cmdOK()->click();
  ASSERT_TRUE(BothRecord(cardId, QStringLiteral("4 RUNNER_105")));

  // Cancelling comes first because it must leave the card with runner 105, the state that the
  // second round also starts from. Continuing moves it to 106 and ends that state.
  for (const bool proceed : {false, true}) {
    SCOPED_TRACE(proceed ? "continue" : "cancel");
    frmCardManagement* dialog = TestSupport::NewOpenWindow<frmCardManagement>([&] {
      // The card is recorded for runner 105 while 106 is handed over as the start number, and this
      // conflict brings up the change mode.
      desk.clientSystem.CardManagerObject()->ManageCompetitorCard(card, true, true, false, true,
                                                                 false, false, 106, 0);
    });
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Mode(), QStringLiteral("CHANGE"));
    EXPECT_GE(dialog->height(), ToPixels(3240)) << "its design height at least";
    EXPECT_TRUE(dialog->optContinue()->isChecked());
    if (!proceed) {
      EXPECT_TRUE(SaveWindowScreenshot(*dialog, "card-management-change"));
      dialog->optCancel()->click();
      dialog->cmdOK()->click();
      // Gives a wrongly sent change the time to reach the root before the old record is confirmed.
      clock.Advance(1000);
      QCoreApplication::processEvents();
      EXPECT_EQ(Recorded(root, cardId), QStringLiteral("4 RUNNER_105"));
      continue;
    }
    dialog->cmdOK()->click();
    EXPECT_TRUE(BothRecord(cardId, QStringLiteral("4 RUNNER_106")));
    // The card must also leave the former runner's own list, not just change its record.
    EXPECT_TRUE(WaitUntil([&] { return Runner(root, "RUNNER_105")->CardObjectIdList().isEmpty(); }));
  }
}

// "Add a new competitor" with the name database not yet loaded: the load
// window stands while it is searched, the defaults come from the card and
// the database, and OK enters the runner, waits for it to come back and
// gives it the card on both nodes.
TEST_F(CardManagementDialogTest, ANewCompetitorIsEnteredAndGetsTheCard) {
  // A condition for the rest: with the names already loaded there would be no load window to
  // observe.
  ASSERT_FALSE(desk.clientSystem.LocalSystemObject()->IsLocalNameDataLoaded());
  frmCardManagement* dialog = Read(1001);
  ASSERT_NE(dialog, nullptr);
  const QString cardId = dialog->PhysicalCardDataObject()->ObjectId();
  // Windows shown while the card was read are dropped, so the list below holds just what the click
  // brought up.
  windows.shown.clear();
  dialog->optAdd()->click();
  EXPECT_EQ(windows.shown, QStringList{QStringLiteral("name data window")});
  // The load window was shown and is gone again by the time click returns.
  EXPECT_TRUE(TestSupport::OpenWindows<OrvikClient2::frmLoadNameData>().isEmpty());
  // The card number 1001 is free as a start number and is proposed unchanged; name and club come
  // from the name database.
  EXPECT_EQ(dialog->txtNewStartNumber()->text(), QStringLiteral("1001"));
  EXPECT_EQ(dialog->txtNewName()->text(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(dialog->txtNewClub()->text(), QStringLiteral("North OK"));
  EXPECT_EQ(dialog->cboNewClass()->count(), main().ClassDataTable()->Count());
  ASSERT_TRUE(BothRecord(cardId, kUnattended));

  // A class typed in small letters is taken as the class, and the course follows it.
  dialog->cboNewClass()->setEditText(QStringLiteral("m21e"));
  // The typed text is matched when the box is left, so m21e becomes M21E and the course box turns
  // to A.
  LeaveBox(dialog->cboNewClass());
  EXPECT_EQ(dialog->cboNewClass()->currentText(), QStringLiteral("M21E"));
  EXPECT_EQ(dialog->cboNewCourse()->currentText(), QStringLiteral("A"));

  // A club holding a delimiter could not travel: refused before anything is stocked.
  dialog->txtNewClub()->setText(QStringLiteral("North/ov2ld/OK"));
  sounds.played.clear();
  dialog->cmdOK()->click();
  EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
  // OK stays enabled after a refusal, so the club can be corrected and confirmed again, as is done
  // below.
  EXPECT_TRUE(dialog->cmdOK()->isEnabled());
  clock.Advance(1000);
  QCoreApplication::processEvents();
  // The runner missing at the root proves that the refused entry was not sent.
  EXPECT_EQ(Runner(root, "RUNNER_1001"), nullptr);

  dialog->txtNewClub()->setText(QStringLiteral("North OK"));
  dialog->cmdOK()->click();
  // This time the entry was accepted, and OK is locked until the runner has come back and has the
  // card.
  EXPECT_FALSE(dialog->cmdOK()->isEnabled());
  EXPECT_TRUE(BothRecord(cardId, QStringLiteral("4 RUNNER_1001")));
  // The entry is made on the desk, so the root is checked for the same data to show that name,
  // club and flag survived the way there.
  for (NetViewsTest::Program* node : {&root, &desk}) {
    const OrvikClient2::clsRunnerData* runner = Runner(*node, "RUNNER_1001");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->RunnerName1(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(runner->ClubName1(), QStringLiteral("North OK"));
    EXPECT_TRUE(runner->OpenEntryFlag());
  }
}

// The OK checks of a new competitor, each with a beep, the focus on the box
// and nothing stocked.
TEST_F(CardManagementDialogTest, ANewCompetitorsFieldsAreCheckedBeforeAnythingIsStocked) {
  frmCardManagement* dialog = Read(777501);
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  dialog->activateWindow();
  dialog->optAdd()->click();
  struct Case {
    const char* name;
    const char* number;
    const char* className;
    const char* course;
    const char* runnerName;
    QWidget* (frmCardManagement::*box)() const;
  };
  using W = QWidget* (frmCardManagement::*)() const;
  const auto box = [](auto member) { return reinterpret_cast<W>(member); };
  const Case cases[] = {
      {"runner exists", "104", "M21E", "A", "New", box(&frmCardManagement::txtNewStartNumber)},
      {"no number", "abc", "M21E", "A", "New", box(&frmCardManagement::txtNewStartNumber)},
      {"zero", "0", "M21E", "A", "New", box(&frmCardManagement::txtNewStartNumber)},
      {"too large", "3000000000", "M21E", "A", "New", box(&frmCardManagement::txtNewStartNumber)},
      {"no class", "5000", "X99", "A", "New", box(&frmCardManagement::cboNewClass)},
      {"no course", "5000", "M21E", "ZZ", "New", box(&frmCardManagement::cboNewCourse)},
      {"no name", "5000", "M21E", "A", "  ", box(&frmCardManagement::txtNewName)},
      {"delimiter in name", "5000", "M21E", "A", "a/ov2od/b", box(&frmCardManagement::txtNewName)},
      {"line break in name", "5000", "M21E", "A", "a\nb", box(&frmCardManagement::txtNewName)},
  };
  // Each row spoils one field and leaves the others usable, so the box that gets the focus tells
  // which check refused. Number 104 is taken, 3000000000 is beyond the 32-bit range, and a name of
  // two spaces counts as none.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // All four boxes are written again for each row, so a bad value from the row before cannot
    // cause the refusal. The dialog itself stays open throughout, since no row gets past the
    // checks.
    dialog->txtNewStartNumber()->setText(QString::fromLatin1(row.number));
    dialog->cboNewClass()->setEditText(QString::fromLatin1(row.className));
    dialog->cboNewCourse()->setEditText(QString::fromLatin1(row.course));
    dialog->txtNewName()->setText(QString::fromLatin1(row.runnerName));
    sounds.played.clear();
    dialog->cmdOK()->click();
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
    EXPECT_TRUE(dialog->cmdOK()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), (dialog->*row.box)());
  }
  clock.Advance(1000);
  QCoreApplication::processEvents();
  // The rows with a good number all use 5000, so this is the runner that would appear if one of
  // them had slipped through.
  EXPECT_EQ(Runner(root, "RUNNER_5000"), nullptr);
}

// The set-up's table rules on the sample event.
TEST_F(CardManagementDialogTest, TheSetUpRulesWorkOnTheEventTables) {
  // Two neighbouring numbers are taken so that the proposal has to step over more than one.
  EnterRunner(1234);
  EnterRunner(1235);
  const OrvikClient2::clsMainData& main = *desk.clientSystem.DataSystemObject()->MainDataObject();
  // 1234 and 1235 are taken, so the search goes on to 1236. A free number, as in the last of the
  // three checks, is proposed as it is.
  EXPECT_EQ(CardManagementChoices::ProposedStartNumber(main, 1234), 1236);
  EXPECT_EQ(CardManagementChoices::ProposedStartNumber(main, 1235), 1236);
  EXPECT_EQ(CardManagementChoices::ProposedStartNumber(main, 1236), 1236);

  struct Number {
    const char* typed;
    std::optional<int32_t> read;
  };
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Spaces around the number and
  // full-width digits are accepted. A negative number and 2147483648, one more than a signed
  // 32-bit integer holds, give no value instead of being cut to fit.
  for (const Number& row : {Number{"12.5", 12}, Number{"13.5", 14}, Number{" 7 ", 7},
                            Number{"１２", 12}, Number{"", std::nullopt}, Number{"x", std::nullopt},
                            Number{"-3", std::nullopt}, Number{"2147483648", std::nullopt}}) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(CardManagementChoices::NewStartNumber(QString::fromUtf8(row.typed)), row.read);
  }
  // A typed number that is to name an existing runner is not rounded, unlike the number for a new
  // one: 12.5 stays part of the identity.
  EXPECT_EQ(CardManagementChoices::TypedRunnerId(QStringLiteral("12.5")), QStringLiteral("RUNNER_12.5"));

  const QString className = Runner(desk, "RUNNER_104")->ClassName();
  // Small letters and full-width characters must find the same class as the exact name.
  for (const QString& typed : {className, className.toLower(),
                               Common::CbasGeneral::ToFullWidth(className)}) {
    SCOPED_TRACE(typed.toStdString());
    const auto* found = CardManagementChoices::FindClass(main, typed);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ClassName(), className);
  }
  // The beginning of a name is not enough: M21 does not find M21E.
  EXPECT_EQ(CardManagementChoices::FindClass(main, QStringLiteral("M21")), nullptr);
  // Without a course there is nothing to estimate from, and dashes are given in place of a class.
  EXPECT_EQ(CardManagementChoices::EstimatedClasses(main, nullptr), QStringLiteral("---"));
  // Course B stands for three classes (the relay MR the last), in table
  // order; course E for one.
  const QString toten = GetResourceText("RES_CLIENT_TOTEN");
  EXPECT_EQ(CardManagementChoices::EstimatedClasses(main, main.CourseData(QStringLiteral("COURSE_B"))),
            QStringLiteral("W21E") + toten + QStringLiteral("M40") + toten + QStringLiteral("MR"));
  EXPECT_EQ(CardManagementChoices::EstimatedClasses(main, main.CourseData(QStringLiteral("COURSE_E"))),
            QStringLiteral("W16"));
  // The first class in table order stands for the course, here W21E out of three.
  EXPECT_EQ(CardManagementChoices::FirstClassOfCourse(main, main.CourseData(QStringLiteral("COURSE_B")))
                ->ClassName(),
            QStringLiteral("W21E"));
}

// The name and club boxes complete from the name database: the suggestion
// list opens under the box, the Down arrow enters it, Enter takes the entry
// (the club box then offers the clubs of the name), Escape hides it, and a
// name equal to the only suggestion shows none.
TEST_F(CardManagementDialogTest, NamesAndClubsAreCompletedFromTheNameDatabase) {
  frmCardManagement* dialog = Read(1001);
  ASSERT_NE(dialog, nullptr);
  dialog->activateWindow();
  dialog->optAdd()->click();
  QListWidget* list = dialog->lstName();
  EXPECT_EQ(dialog->txtNewName()->text(), QStringLiteral("Anna Berg"));
  // The default name was filled in by the dialog, and it must not make the suggestion list pop up.
  EXPECT_TRUE(list->isHidden());

  // A hidden list counts as empty whatever entries it still holds, so one comparison checks both
  // that the list is visible and what it offers.
  const auto listed = [list] {
    QStringList entries;
    if (list->isHidden()) return entries;
    for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text();
    return entries;
  };
  dialog->txtNewName()->setFocus();
  dialog->txtNewName()->setText(QStringLiteral("An"));
  EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anders Berg"), QStringLiteral("Anna Berg")}));
  // The box's position is relative to its parent, so the parent's is added before it is compared
  // with the list's.
  EXPECT_EQ(list->y(), dialog->txtNewName()->y() + dialog->txtNewName()->parentWidget()->y());
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, "card-management-suggestions"));

  // The Down arrow moves the focus from the box into the list, which then receives the keys that
  // follow.
  PressKeyOn(dialog->txtNewName(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), list);
  list->setCurrentRow(0);
  // Enter in the list takes the entry and moves on to the club box. It must not count as OK for
  // the dialog, which is why the dialog is checked to be still visible below.
  PressKeyOn(list, Qt::Key_Return);
  EXPECT_EQ(dialog->txtNewName()->text(), QStringLiteral("Anders Berg"));
  EXPECT_EQ(QApplication::focusWidget(), dialog->txtNewClub());
  // Only the club of the name just taken is offered, without a letter typed in the club box.
  EXPECT_EQ(listed(), QStringList{QStringLiteral("South OK")});
  EXPECT_TRUE(dialog->isVisible());

  PressKeyOn(dialog->txtNewClub(), Qt::Key_Down);
  // Escape is used up by the list: it hides, and the dialog, which Escape could otherwise cancel,
  // stays open.
  PressKeyOn(list, Qt::Key_Escape);
  EXPECT_TRUE(list->isHidden());
  EXPECT_TRUE(dialog->isVisible());

  dialog->txtNewClub()->setText(QStringLiteral("Hi"));
  EXPECT_EQ(listed(), QStringList{QStringLiteral("Hill OK")});
  // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
  // not to the list. It shows that the mouse takes an entry just as Enter does.
  ClickWidgetAt(list->viewport(), list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(dialog->txtNewClub()->text(), QStringLiteral("Hill OK"));
  EXPECT_TRUE(list->isHidden());
}

// A class or course that matches nothing keeps the focus with a beep.
TEST_F(CardManagementDialogTest, AnUnknownClassOrCourseKeepsTheFocus) {
  frmCardManagement* dialog = Read(777901);
  ASSERT_NE(dialog, nullptr);
  dialog->optAdd()->click();
  // The name database's load window came and went.
  dialog->activateWindow();
  for (QComboBox* box : {dialog->cboNewClass(), dialog->cboNewCourse()}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setEditText(QStringLiteral("nothing"));
    // The box must have the focus before it can lose it; moving on to the name box below is what
    // sets off the check.
    box->setFocus();
    sounds.played.clear();
    dialog->txtNewName()->setFocus();
    // The focus comes back a little later and not during the change itself, so events are
    // processed, the clock is moved and events are processed again.
    QCoreApplication::processEvents();
    clock.Advance(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
    // An editable combo box may hand its focus to the line edit inside it, so either of the two
    // counts.
    EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == box);
    // The bad text is taken out so that this box does not hold on to the focus when the next round
    // moves it.
    box->setEditText(QString());
  }
}

// Cancel while the new competitor is awaited closes at once: the entry
// already sent stays, the card stays unattended.
TEST_F(CardManagementDialogTest, CancelWhileWaitingKeepsWhatWasRecorded) {
  frmCardManagement* dialog = Read(777951);
  ASSERT_NE(dialog, nullptr);
  const QString cardId = dialog->PhysicalCardDataObject()->ObjectId();
  ASSERT_TRUE(BothRecord(cardId, kUnattended));
  dialog->optAdd()->click();
  dialog->txtNewStartNumber()->setText(QStringLiteral("5100"));
  dialog->cboNewClass()->setEditText(QStringLiteral("M21E"));
  dialog->cboNewCourse()->setEditText(QStringLiteral("A"));
  dialog->cmdOK()->click();
  // OK being locked shows that the entry was accepted and the dialog is now waiting for the runner
  // to come back.
  ASSERT_FALSE(dialog->cmdOK()->isEnabled());
  QPointer<frmCardManagement> open(dialog);
  // Cancelling ends the wait, but it does not take back the entry that is already on its way.
  dialog->cmdCancel()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  // The new runner still arrives on both nodes after the dialog is gone.
  ASSERT_TRUE(WaitUntil([&] { return Runner(root, "RUNNER_5100") && Runner(desk, "RUNNER_5100"); }));
  clock.Advance(1000);
  QCoreApplication::processEvents();
  // The arrival of the runner must not hand over the card any more, as nobody is waiting for it.
  EXPECT_EQ(Recorded(root, cardId), kUnattended);
  // The late arrival must not bring up another dialog either.
  EXPECT_TRUE(TestSupport::OpenWindows<frmCardManagement>().isEmpty());
}

// The search window fills the start number of the runner chosen there.
TEST_F(CardManagementDialogTest, TheSearchWindowFillsTheStartNumber) {
  frmCardManagement* dialog = Read(777961);
  ASSERT_NE(dialog, nullptr);
  dialog->cmdSearchNumber()->click();
  ASSERT_NE(dialog->SearchForm(), nullptr);
  EXPECT_TRUE(dialog->SearchForm()->isVisible());
  // The signal is emitted directly in place of a choice in the search window. RUNNER_107 puts 107
  // in the box, and the info label follows as it does for a typed number.
  emit dialog->SearchForm()->Selected(QStringLiteral("RUNNER_107"));
  EXPECT_EQ(dialog->txtEnterStno()->text(), QStringLiteral("107"));
  EXPECT_FALSE(dialog->lblInfo()->text().isEmpty());
  // An identity that no runner has is ignored, so the number chosen before remains.
  emit dialog->SearchForm()->Selected(QStringLiteral("RUNNER_9999"));
  EXPECT_EQ(dialog->txtEnterStno()->text(), QStringLiteral("107"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
