/*
 * Exercises the edit of a runner's personal data: what OK sends, logs and replays, the lock
 * against the other node, the suggestions from the name database, the group member window and the
 * order of focus. Where stored values matter, the root writes known data first and the desk must
 * hold it before an edit opens. The window, or the bare panel, becomes editable once its lock is
 * granted, and changes stay in the panel until its OK. The member window hands its list back to
 * the panel, whose OK then writes it. Windows made by the fixture are kept in a list and deleted
 * before the nodes go.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/edit/ctlRunnerNameEdit.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/edit/frmRunnerNameEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/CodePage.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/edit/RunnerEditNetwork.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsRunnerData;
using OrvikClient2::OrvikRunnerSex;
using Box = ctlRunnerNameEdit::Box;

// The personal data of the runners a test edits are first set by the root
// to known values.
class RunnerNameEditTest : public RunnerEditNetworkTest {
 protected:
  // The windows a test opened and left open go before the nodes they edit
  // on, with the group member window each owns: a group member window left
  // open would be the one the next test's button brings forward.
  ~RunnerNameEditTest() override {
    // A window that closed and deleted itself has left a null pointer here, and deleting null does
    // nothing, so no window is deleted twice.
    for (const QPointer<frmRunnerNameEdit>& window : windowsOnDesk_) delete window.data();
  }
  // Anna Berg of North OK, female, 30, card 1001 "rental", phone "070-1",
  // ids A, B and C, memo "note", for each runner; the desk holds them.
  void SetKnownData(const QStringList& ids) {
    // The records for all runners are stocked first and go out in one flush.
    OrvikClient2::clsChangesData& journal = Journal(root);
    for (const QString& id : ids) {
      journal.AddRunnerNameEdit(id, "Anna Berg", "Berg Anna", "North OK", "North", "Sweden", "SWE",
                                30, OrvikRunnerSex::Female);
      journal.AddRunnerCardNumberEdit(id, 1001, "rental");
      journal.AddRunnerPhoneNumberEdit(id, "070-1");
      journal.AddRunnerCompetitorIdEdit(id, "A", "B", "C");
      journal.AddRunnerMemoEdit(id, "note");
    }
    ASSERT_TRUE(journal.FlashStock());
    // The memo of the last runner is the last record of the batch, and records are replayed in
    // their order, so its arrival stands for all of them. The list of ids must not be empty, as
    // last() is taken from it.
    ASSERT_TRUE(WaitFor([&] { return Runner(desk, ids.last()).Memo() == QLatin1String("note"); }));
  }
  // A window on the desk, active, editing the runner once its lock is granted.
  frmRunnerNameEdit* WindowOnDesk(const QString& id) {
    auto* window = new frmRunnerNameEdit;
    // Noted before anything can fail, so the destructor also finds a window whose lock never came
    // and for which nullptr is returned.
    windowsOnDesk_.append(window);
    window->DataSet(&desk.clientSystem, id);
    window->show();
    // Checks on the focus hold only in an active window.
    window->activateWindow();
    return WaitFor([&] { return !window->NameEdit()->EditArea()->isHidden(); }) ? window : nullptr;
  }
  bool RootHolds(const QString& id) {
    return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  // The fixture orienteer file in this computer's name database folder, read.
  void LoadNameDatabase() {
    const QString folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
    ASSERT_TRUE(QDir().mkpath(folder));
    // QFile::copy does not overwrite, so the folder must not hold a desk.csv yet; a second call on
    // the same folder would fail here.
    ASSERT_TRUE(
        QFile::copy(qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/orienteer/desk.csv"),
                    folder + QStringLiteral("/desk.csv")));
    // The desk was already running when the file arrived, so it has to be told to read the folder
    // again.
    desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
  }
  // A hidden list counts as empty even if rows are left in it, so an empty answer means that the
  // user sees no suggestion.
  static QStringList Listed(const ctlRunnerNameEdit& panel) {
    QStringList names;
    if (panel.SuggestionList()->isHidden()) return names;
    for (int row = 0; row < panel.SuggestionList()->count(); ++row)
      names << panel.SuggestionList()->item(row)->text();
    return names;
  }
  // Chooses as a user would, with a click in the middle of the row; visualItemRect is in the
  // coordinates of the viewport, so the click goes there and not to the list. The name must be
  // listed exactly once.
  static void Choose(ctlRunnerNameEdit& panel, const QString& name) {
    QListWidget* list = panel.SuggestionList();
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    ClickWidgetAt(list->viewport(), list->visualItemRect(items.first()).center());
  }
  // The focus moved and the box selected its text, which it does once the
  // focus event has returned.
  static bool HasFocusAndSelection(QLineEdit* box) {
    // An empty box passes on its focus alone, since an empty selection equals an empty text.
    QCoreApplication::processEvents();
    return box->hasFocus() && box->selectedText() == box->text();
  }
  // The key goes straight to the given box, whether or not it has the focus, so callers check the
  // focus themselves before.
  static void Enter(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  }

 private:
  QList<QPointer<frmRunnerNameEdit>> windowsOnDesk_;
};

// The desk's launcher opens the window, which shows the stored values once
// its lock is granted and writes under it; the root's window for the same
// runner is refused meanwhile, and the root sees the change once replayed.
TEST_F(RunnerNameEditTest, TheWindowWritesUnderTheLockThatRefusesTheOtherNode) {
  const QString id = QStringLiteral("RUNNER_104");
  SetKnownData({id});
  QWidget place;
  hostB.Dialog().ShowRunnerNameEditWindow(id, &place, 1500, 750);
  QList<frmRunnerNameEdit*> open = TestSupport::OpenWindows<frmRunnerNameEdit>();
  ASSERT_EQ(open.size(), 1);
  frmRunnerNameEdit& deskEdit = *open.first();
  ctlRunnerNameEdit& panel = *deskEdit.NameEdit();
  EXPECT_EQ(deskEdit.windowTitle(), GetResourceText("RES_WINDOW_EDIT_PERSONAL_DATA"));
  // Read before the first wait, while the answer to the lock request is still out.
  EXPECT_EQ(panel.WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(panel.SecondCancelButton()->isHidden());
  ASSERT_TRUE(WaitFor([&] { return !panel.EditArea()->isHidden(); }));
  // One text for each box, in the order of Box. Of the three competitor ids only the first, A, has
  // a box.
  const QStringList shown{"Anna Berg", "Berg Anna", "North OK", "North", "Sweden", "SWE",
                          "30",        "1001",      "rental",   "070-1", "A",      "note"};
  for (int index = 0; index < Box::kBoxCount; ++index)
    EXPECT_EQ(panel.DataBox(index)->text(), shown[index]) << index;
  EXPECT_TRUE(panel.SexButton(ctlRunnerNameEdit::kFemale)->isChecked());

  hostA.Dialog().ShowRunnerNameEditWindow(id, &place, 0, 0);
  open = TestSupport::OpenWindows<frmRunnerNameEdit>();
  ASSERT_EQ(open.size(), 2);
  // The order of the open windows is not relied on: the root's is whichever of the two is not the
  // desk's.
  frmRunnerNameEdit& rootEdit = *(open.first() == &deskEdit ? open.last() : open.first());
  EXPECT_TRUE(WaitFor([&] {
    return rootEdit.NameEdit()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(rootEdit.NameEdit()->EditArea()->isHidden());
  // The wait after OK expects no open window of this kind, so the refused one has to be closed
  // here.
  rootEdit.close();

  const int rootLogLines = LogLines(root);
  panel.DataBox(Box::kClubName1)->setText(QStringLiteral("Lund OK"));
  panel.NotCompeteBox()->click();
  panel.OkButton()->click();
  // Only the two changed items are sent; the untouched card, phone number, id and memo give no
  // record.
  EXPECT_EQ(WaitingCommands(), (QStringList{"RUNNER_NAME_EDIT", "RUNNER_NOT_COMPETE_EDIT"}));
  // From here on the references to the desk's window and its panel are dead, so the checks below
  // read the nodes only.
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRunnerNameEdit>().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return Runner(root, id).ClubName1() == QLatin1String("Lund OK"); }));
  EXPECT_TRUE(Runner(root, id).NotCompeteFlag());
  // One line for the new club and one for the flag.
  EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLogLines + 2; }));
  EXPECT_TRUE(RootFreed(id));
  EXPECT_TRUE(WaitFor([&] { return Runner(desk, id).ClubName1() == QLatin1String("Lund OK"); }));
}

// What OK writes for each kind of change, checked against the records the
// desk sends, the log lines the root gets and the values it replays. Each
// row edits a runner of its own holding the known data.
TEST_F(RunnerNameEditTest, OkWritesARecordForEachChangedItem) {
  // Makes an edit that sets one box. The index and the pointer are captured by value because the
  // edit runs long after this call, and the text is read as UTF-8 for the row with full-width
  // digits.
  const auto box = [](Box index, const char* text) {
    return
        [index, text](ctlRunnerNameEdit& p) { p.DataBox(index)->setText(QString::fromUtf8(text)); };
  };
  // The items are not compared alike. Spaces count in the memo, so " note " is a change and sends
  // a record; around the phone number they do not, so "  070-1 " equals the stored 070-1 and sends
  // nothing.
  const struct {
    const char* name;
    std::function<void(ctlRunnerNameEdit&)> edit;
    QStringList commands;
    // Not simply the number of records: a memo edit is sent but leaves no line in the log, so
    // those rows expect 0.
    int logLines;
    // Asked of the root's copy after replay. The age rows show how a fraction is rounded: 12.5
    // gives 12 and 13.5 gives 14, so a half goes to the even neighbour. An emptied age is stored
    // as 0.
    std::function<bool(const clsRunnerData&)> replayed;
  } rows[] = {
      {"only the sex",
       [](ctlRunnerNameEdit& p) { p.SexButton(ctlRunnerNameEdit::kMale)->click(); },
       {"RUNNER_NAME_EDIT"},
       1,
       [](const clsRunnerData& r) {
         // The record for the sex is the one that also carries names, clubs, countries and age, so
         // these are checked to have come through unchanged.
         return r.Sex() == OrvikRunnerSex::Male && r.RunnerName1() == "Anna Berg" &&
                r.RunnerName2() == "Berg Anna" && r.ClubName1() == "North OK" &&
                r.ClubName2() == "North" && r.CountryName1() == "Sweden" &&
                r.CountryName2() == "SWE" && r.Age() == 30;
       }},
      {"only the memo",
       box(Box::kMemo, "checked at the start"),
       {"RUNNER_MEMO_EDIT"},
       0,
       [](const clsRunnerData& r) { return r.Memo() == "checked at the start"; }},
      {"spaces around the memo",
       box(Box::kMemo, " note "),
       {"RUNNER_MEMO_EDIT"},
       0,
       [](const clsRunnerData& r) { return r.Memo().contains(QLatin1String("note")); }},
      {"spaces around the phone number",
       box(Box::kPhoneNumber, "  070-1 "),
       {},
       0,
       [](const clsRunnerData& r) { return r.PhoneNumber() == "070-1"; }},
      {"a new phone number",
       box(Box::kPhoneNumber, "070-9"),
       {"RUNNER_PHONE_NUMBER_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.PhoneNumber() == "070-9"; }},
      {"an age in full-width digits",
       box(Box::kAge, "\uFF14\uFF15"),
       {"RUNNER_NAME_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.Age() == 45; }},
      {"an age of 12.5",
       box(Box::kAge, "12.5"),
       {"RUNNER_NAME_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.Age() == 12; }},
      {"an age of 13.5",
       box(Box::kAge, "13.5"),
       {"RUNNER_NAME_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.Age() == 14; }},
      {"an emptied age",
       box(Box::kAge, ""),
       {"RUNNER_NAME_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.Age() == 0; }},
      {"an emptied card number",
       box(Box::kCardNumber, ""),
       {"RUNNER_CARD_NUMBER_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.CardNumber() == 0 && r.CardMemo() == "rental"; }},
      {"only the card memo cleared",
       box(Box::kCardMemo, ""),
       {"RUNNER_CARD_NUMBER_EDIT"},
       1,
       [](const clsRunnerData& r) { return r.CardNumber() == 1001 && r.CardMemo().isEmpty(); }},
      {"a changed first competitor id",
       box(Box::kCompetitorId, "Z"),
       {"RUNNER_COMPETITOR_ID_EDIT"},
       1,
       [](const clsRunnerData& r) {
         // The known ids were A, B and C. A new first id clears the other two, which the panel has
         // no box for.
         return r.CompetitorId() == "Z" && r.CompetitorId2().isEmpty() &&
                r.CompetitorId3().isEmpty();
       }},
      {"the three entry flags",
       [](ctlRunnerNameEdit& p) {
         // Each flag has a record and a log line of its own, unlike the name items, which share
         // one.
         for (QCheckBox* flag : {p.NotCompeteBox(), p.SubstitutionEntryBox(), p.OpenEntryBox()})
           flag->click();
       },
       {"RUNNER_NOT_COMPETE_EDIT", "RUNNER_SUBSTITUTE_FLAG_EDIT", "RUNNER_OPEN_ENTRY_FLAG_EDIT"},
       3,
       [](const clsRunnerData& r) {
         return r.NotCompeteFlag() && r.SubstitutionEntryFlag() && r.OpenEntryFlag();
       }},
      {"nothing",
       [](ctlRunnerNameEdit&) {},
       {},
       0,
       [](const clsRunnerData& r) { return r.Memo() == "note"; }},
  };
  QStringList ids;
  // Row 0 edits RUNNER_110 and row 13, the last, RUNNER_123.
  for (int row = 0; row < static_cast<int>(std::size(rows)); ++row)
    ids << QStringLiteral("RUNNER_%1").arg(110 + row);
  // All runners are set before the loop, so these writes do not fall between a row's two counts of
  // the log.
  SetKnownData(ids);
  for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
    SCOPED_TRACE(rows[row].name);
    const QString& id = ids[row];
    ctlRunnerNameEdit* panel = EditOnDesk<ctlRunnerNameEdit>(id);
    ASSERT_NE(panel, nullptr);
    const int logLines = LogLines(root);
    rows[row].edit(*panel);
    panel->OkButton()->click();
    // The panel closes its edit area with the click itself, even when nothing was changed, and
    // does not wait for the root.
    EXPECT_TRUE(panel->EditArea()->isHidden());
    EXPECT_EQ(WaitingCommands(), rows[row].commands);
    ASSERT_TRUE(RootFreed(id));
    // The replayed values are read just once, without polling, so the record has to be back from
    // the root before.
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    EXPECT_TRUE(rows[row].replayed(Runner(root, id)));
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + rows[row].logLines; }));
    // The panel is a child of the desk's window, which lives as long as the test, so the rows
    // would otherwise pile up their panels in it.
    delete panel;
  }
}

// Every item changed at once: the log lines in their order, then the
// records in theirs.
TEST_F(RunnerNameEditTest, EveryItemChangedWritesTheLogLinesAndRecordsInTheirOrder) {
  const QString id = QStringLiteral("RUNNER_130");
  SetKnownData({id});
  frmRunnerNameEdit* window = WindowOnDesk(id);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  panel.GroupMemberButton()->click();
  ASSERT_NE(panel.MemberEditForm(), nullptr);
  panel.MemberEditForm()->Box(1)->setText(QStringLiteral("Ann"));
  // This OK only hands the list to the panel; its record goes out with the panel's own OK, among
  // the others.
  panel.MemberEditForm()->OkButton()->click();
  const QStringList typed{"Anna Lind", "Lind Anna", "Lund OK", "Lund",  "Norway", "NOR",
                          "31",        "1002",      "own",     "070-2", "Z",      "late"};
  for (int index = 0; index < Box::kBoxCount; ++index) panel.DataBox(index)->setText(typed[index]);
  for (QCheckBox* flag :
       {panel.NotCompeteBox(), panel.SubstitutionEntryBox(), panel.OpenEntryBox()})
    flag->click();
  const int logLines = LogLines(root);
  panel.OkButton()->click();
  // Nine records against eight log lines, as the memo is not logged. The two orders differ as
  // well: the card comes sixth here but second in the log.
  EXPECT_EQ(WaitingCommands(),
            (QStringList{"RUNNER_NAME_EDIT", "RUNNER_GROUP_MEMBER_EDIT", "RUNNER_NOT_COMPETE_EDIT",
                         "RUNNER_SUBSTITUTE_FLAG_EDIT", "RUNNER_OPEN_ENTRY_FLAG_EDIT",
                         "RUNNER_CARD_NUMBER_EDIT", "RUNNER_PHONE_NUMBER_EDIT",
                         "RUNNER_COMPETITOR_ID_EDIT", "RUNNER_MEMO_EDIT"}));
  const char* keys[] = {
      "RES_CLIENT_LOG_CHANGE_PERSONAL_INFO",     "RES_CLIENT_LOG_CHANGE_CARD",
      "RES_CLIENT_LOG_CHANGE_GROUP_MEMBER",      "RES_CLIENT_LOG_CHANGE_NOT_COMPETE",
      "RES_CLIENT_LOG_CHANGE_SUBSTITUTE",        "RES_CLIENT_LOG_CHANGE_OPEN_ENTRY_FLAG",
      "RES_CLIENT_LOG_CHANGE_RUNNER_PHONE_EDIT", "RES_CLIENT_LOG_CHANGE_COMPETITOR_ID_EDIT"};
  const int written = static_cast<int>(std::size(keys));
  ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logLines + written; }));
  const auto& lines = root.clientSystem.OperationDataObject()->LogList();
  for (int line = 0; line < written; ++line) {
    // The log already holds the lines of earlier writes, so the first new one stands at index
    // logLines. The wait above has made sure that all of them exist.
    const QString description = lines.at(logLines + line).Description;
    // Only the part of the resource text before its first $ is compared; a text without one is
    // compared whole.
    EXPECT_TRUE(description.startsWith(GetResourceText(keys[line]).section(u'$', 0, 0)))
        << keys[line] << ": " << description.toStdString();
  }
  // The memo is the last record sent, so once the root has it the others have been replayed, and
  // the values below need no wait of their own.
  ASSERT_TRUE(WaitFor([&] { return Runner(root, id).Memo() == QLatin1String("late"); }));
  const clsRunnerData& runner = Runner(root, id);
  // Listed in the order of Box, so that the values line up with the texts typed.
  EXPECT_EQ(
      QStringList({runner.RunnerName1(), runner.RunnerName2(), runner.ClubName1(),
                   runner.ClubName2(), runner.CountryName1(), runner.CountryName2(),
                   QString::number(runner.Age()), QString::number(runner.CardNumber()),
                   runner.CardMemo(), runner.PhoneNumber(), runner.CompetitorId(), runner.Memo()}),
      typed);
  EXPECT_EQ(runner.GroupMemberName(1), QStringLiteral("Ann"));
}

// A card number holding letters beeps and keeps the edit open under its
// lock with the focus in the box; a number then writes.
TEST_F(RunnerNameEditTest, ACardNumberOfLettersBeepsAndKeepsTheEdit) {
  const QString id = QStringLiteral("RUNNER_105");
  SetKnownData({id});
  frmRunnerNameEdit* window = WindowOnDesk(id);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  NetViewsTest::RecordedBeeps beeps;
  panel.DataBox(Box::kCardNumber)->setText(QStringLiteral("12a"));
  panel.OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_FALSE(panel.EditArea()->isHidden());
  EXPECT_TRUE(panel.DataBox(Box::kCardNumber)->hasFocus());
  // The refusal is told by the beep alone; no message box comes up.
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(RootHolds(id));
  // Full-width digits, which must be read as the number 2002.
  panel.DataBox(Box::kCardNumber)->setText(QStringLiteral("\uFF12\uFF10\uFF10\uFF12"));
  panel.OkButton()->click();
  // One record only: the refused attempt has left nothing behind that would be sent now.
  EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_CARD_NUMBER_EDIT"});
  EXPECT_TRUE(WaitFor([&] { return Runner(root, id).CardNumber() == 2002; }));
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRunnerNameEdit>().isEmpty(); }));
}

// Names of the fixture database: typing in box 0 lists the first-form
// names that begin so; choosing one fills the box and moves on to box 1,
// which lists the second-form names of exactly that person while it is
// empty; an emptied club box lists the clubs stored for the runner name.
TEST_F(RunnerNameEditTest, SuggestionsComeFromTheNameDatabase) {
  LoadNameDatabase();
  const QString id = QStringLiteral("RUNNER_106");
  frmRunnerNameEdit* window = WindowOnDesk(id);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  // Filling the boxes with the stored values does not count as typing, so the list stays closed.
  EXPECT_TRUE(Listed(panel).isEmpty());
  // Emptied in advance, because box 1 offers the second form of the chosen person only while it
  // holds no text.
  panel.DataBox(Box::kRunnerName2)->clear();
  EXPECT_TRUE(Listed(panel).isEmpty());

  panel.DataBox(Box::kRunnerName1)->setText(QStringLiteral("an"));
  // The typed letters are lower case and still match, so case does not count.
  EXPECT_EQ(Listed(panel), (QStringList{"Anders Berg", "Anna Berg"}));
  // One list serves all the boxes and moves to the height of the box it is shown for.
  EXPECT_EQ(panel.SuggestionList()->y(), panel.DataBox(Box::kRunnerName1)->y());
  Choose(panel, QStringLiteral("Anna Berg"));
  EXPECT_EQ(panel.DataBox(Box::kRunnerName1)->text(), QStringLiteral("Anna Berg"));
  EXPECT_TRUE(panel.DataBox(Box::kRunnerName2)->hasFocus());
  // Berg Anders is in the database too but is left out, as the empty box goes by the person chosen
  // in box 0.
  EXPECT_EQ(Listed(panel), QStringList{"Berg Anna"});
  EXPECT_EQ(panel.SuggestionList()->y(), panel.DataBox(Box::kRunnerName2)->y());
  Choose(panel, QStringLiteral("Berg Anna"));
  EXPECT_EQ(panel.DataBox(Box::kRunnerName2)->text(), QStringLiteral("Berg Anna"));
  EXPECT_TRUE(panel.DataBox(Box::kClubName1)->hasFocus());
  EXPECT_TRUE(Listed(panel).isEmpty());

  // Club box 2 is emptied before it is reached, so that it can offer the second form of the club
  // chosen in box 1.
  panel.DataBox(Box::kClubName2)->clear();
  // Some text has to go in first: a line edit signals a change only when its text differs, so
  // clearing a box that is already empty would list nothing.
  panel.DataBox(Box::kClubName1)->setText(QStringLiteral("x"));
  EXPECT_TRUE(Listed(panel).isEmpty());
  panel.DataBox(Box::kClubName1)->clear();
  // The clubs are not sorted by name: North OK stands before Lund OK.
  EXPECT_EQ(Listed(panel), (QStringList{"North OK", "Lund OK"}));
  Choose(panel, QStringLiteral("North OK"));
  EXPECT_TRUE(panel.DataBox(Box::kClubName2)->hasFocus());
  EXPECT_EQ(Listed(panel), QStringList{"North"});
  Choose(panel, QStringLiteral("North"));
  // The focus jumps over the two country boxes, which come between the clubs and the age in Box
  // order.
  EXPECT_TRUE(panel.DataBox(Box::kAge)->hasFocus());
  EXPECT_TRUE(Listed(panel).isEmpty());

  // A typed second form lists the names that begin like it; leaving the box
  // hides them.
  panel.DataBox(Box::kRunnerName1)->setText(QStringLiteral("Anders Berg"));
  panel.DataBox(Box::kRunnerName1)->setFocus();
  // Box 0 keeps the focus while box 1 is filled, so the list for box 0 is still open for the
  // choice on the next line.
  panel.DataBox(Box::kRunnerName2)->setText(QStringLiteral("berg"));
  Choose(panel, QStringLiteral("Anders Berg"));
  EXPECT_TRUE(panel.DataBox(Box::kRunnerName2)->hasFocus());
  // With text in it the box goes by the beginning and not by the person, so Berg Anna is listed
  // although Anders Berg was chosen.
  EXPECT_EQ(Listed(panel), (QStringList{"Berg Anders", "Berg Anna"}));
  panel.DataBox(Box::kPhoneNumber)->setFocus();
  EXPECT_TRUE(Listed(panel).isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerNameEdit-editing")));
  // The fixture's pointer to the window turns null here, so its destructor does not delete it
  // again.
  delete window;
}

// The group member window shows the runner and the members it is given,
// and returns the filled member boxes closed up in their order, trimmed,
// with the runner name as it stands; Cancel returns nothing.
TEST_F(RunnerNameEditTest, TheGroupMemberWindowReturnsTheFilledBoxesInOrder) {
  const struct {
    const char* name;
    QStringList given;
    std::function<void(frmGroupMemberEdit&)> edit;
    QStringList returned;
  } rows[] = {
      {"names in boxes 2, 5 and 9",
       {},
       [](frmGroupMemberEdit& w) {
         // Boxes 2, 5 and 9 come back as places 1, 2 and 3, and the first without its spaces.
         w.Box(2)->setText(QStringLiteral(" Cid "));
         w.Box(5)->setText(QStringLiteral("Eva"));
         w.Box(9)->setText(QStringLiteral("Ida"));
       },
       {"Cid", "Eva", "Ida"}},
      {"three members kept",
       {"Ann", "Bo", "Cid"},
       [](frmGroupMemberEdit&) {},
       {"Ann", "Bo", "Cid"}},
      {"every box emptied",
       {"Ann", "Bo"},
       [](frmGroupMemberEdit& w) {
         // Boxes holding nothing but spaces count as empty, so the list comes back with no
         // members.
         for (int index = 1; index <= frmGroupMemberEdit::kMemberBoxes; ++index)
           w.Box(index)->setText(QStringLiteral("  "));
       },
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto* window = qobject_cast<frmGroupMemberEdit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmGroupMemberEdit"), nullptr));
    ASSERT_NE(window, nullptr);
    window->DataSet(QStringLiteral(" Anna Berg "), row.given);
    window->show();
    // Box 0 is the runner's name, so member 1 stands in box 1 and index - 1 in the list. value()
    // gives an empty text past the end, which is what the unused boxes must show.
    for (int index = 1; index <= frmGroupMemberEdit::kMemberBoxes; ++index)
      EXPECT_EQ(window->Box(index)->text(), row.given.value(index - 1));
    QStringList answers;
    QObject::connect(window, &frmGroupMemberEdit::Selected,
                     [&](const QString& runnerName, const QStringList& members) {
                       // Name and members are joined to one text, for the first row " Anna Berg
                       // :Cid|Eva|Ida". Comparing the whole list of answers also shows that the
                       // signal came exactly once.
                       answers << runnerName + u':' + members.join(u'|');
                     });
    row.edit(*window);
    window->OkButton()->click();
    EXPECT_EQ(answers, QStringList{QStringLiteral(" Anna Berg :") + row.returned.join(u'|')});
    EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmGroupMemberEdit>().isEmpty(); }));
  }
  auto* cancelled = new frmGroupMemberEdit;
  bool answered = false;
  QObject::connect(cancelled, &frmGroupMemberEdit::Selected, [&] { answered = true; });
  cancelled->show();
  cancelled->CancelButton()->click();
  EXPECT_FALSE(answered);
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmGroupMemberEdit>().isEmpty(); }));
}

// The panel's button opens one group member window for the whole program:
// a second click, with the window minimised or one opened elsewhere, brings
// that one forward. Its OK, then the panel's, writes the whole list (an
// emptied one as empty) with its log line.
TEST_F(RunnerNameEditTest, TheGroupMemberButtonOpensOneWindowAndOkWritesItsList) {
  const QStringList ids{QStringLiteral("RUNNER_107"), QStringLiteral("RUNNER_108")};
  SetKnownData(ids);
  OrvikClient2::clsChangesData& journal = Journal(root);
  // Only the second runner gets members, for the row that empties the list; the first one starts
  // from the known data alone.
  journal.AddRunnerGroupMemberEdit(ids[1], {"Ann", "Bo"});
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, ids[1]).GroupMemberCount() == 2; }));

  // Created through the open window list under its class name, so that the panel's button can find
  // it although no panel opened it.
  QWidget* elsewhere = OpenWindowList::Create(QStringLiteral("frmGroupMemberEdit"));
  elsewhere->show();
  frmRunnerNameEdit* window = WindowOnDesk(ids[0]);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  elsewhere->showMinimized();
  panel.GroupMemberButton()->click();
  EXPECT_EQ(TestSupport::OpenWindows<frmGroupMemberEdit>().size(), 1);
  EXPECT_FALSE(elsewhere->isMinimized());
  // The panel has only raised the window from elsewhere and has no member form of its own.
  EXPECT_EQ(panel.MemberEditForm(), nullptr);
  // While it stood open, the buttons in the rows below would bring it forward again instead of
  // opening a window for their panel.
  delete elsewhere;

  const struct {
    const char* name;
    QString id;
    std::function<void(frmGroupMemberEdit&)> edit;
    QStringList written;
  } rows[] = {
      {"names in boxes 2, 5 and 9",
       ids[0],
       [](frmGroupMemberEdit& w) {
         w.Box(2)->setText(QStringLiteral("Cid"));
         w.Box(5)->setText(QStringLiteral("Eva"));
         w.Box(9)->setText(QStringLiteral("Ida"));
       },
       {"Cid", "Eva", "Ida"}},
      {"an emptied list",
       ids[1],
       [](frmGroupMemberEdit& w) {
         for (int index = 1; index <= frmGroupMemberEdit::kMemberBoxes; ++index)
           w.Box(index)->clear();
       },
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The first row goes on with the window opened above. That one closes after its OK, so the
    // second row opens another and never touches the old pointer.
    frmRunnerNameEdit* edit = row.id == ids[0] ? window : WindowOnDesk(row.id);
    ASSERT_NE(edit, nullptr);
    ctlRunnerNameEdit& namePanel = *edit->NameEdit();
    namePanel.GroupMemberButton()->click();
    frmGroupMemberEdit* members = namePanel.MemberEditForm();
    ASSERT_NE(members, nullptr);
    // As a child of the edit window it is deleted with it and cannot stay behind for the next
    // test.
    EXPECT_EQ(members->parentWidget(), edit);
    EXPECT_EQ(members->Box(0)->text(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(members->Box(1)->text(), Runner(desk, row.id).GroupMemberName(1));
    members->showMinimized();
    namePanel.GroupMemberButton()->click();
    // The same object and not just the same number: the second click must not replace the window.
    EXPECT_EQ(TestSupport::OpenWindows<frmGroupMemberEdit>(), QList<frmGroupMemberEdit*>{members});
    EXPECT_FALSE(members->isMinimized());
    row.edit(*members);
    members->OkButton()->click();
    const int logLines = LogLines(root);
    namePanel.OkButton()->click();
    // The name came back unchanged with the list, so there is no name record beside this one.
    EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_GROUP_MEMBER_EDIT"});
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    QStringList stored;
    // Members are counted from 1. After the emptied list the count is 0 and the loop does not run,
    // which matches the empty row.
    for (int member = 1; member <= Runner(root, row.id).GroupMemberCount(); ++member)
      stored << Runner(root, row.id).GroupMemberName(member);
    EXPECT_EQ(stored, row.written);
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + 1; }));
  }
}

// A name returned by the group member window replaces box 0 as typed, so
// the record carries it and its suggestions follow.
TEST_F(RunnerNameEditTest, ANameReturnedByTheGroupMemberWindowCountsAsTyped) {
  LoadNameDatabase();
  const QString id = QStringLiteral("RUNNER_109");
  SetKnownData({id});
  frmRunnerNameEdit* window = WindowOnDesk(id);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  panel.GroupMemberButton()->click();
  frmGroupMemberEdit* members = panel.MemberEditForm();
  ASSERT_NE(members, nullptr);
  members->Box(0)->setText(QStringLiteral("Bo Alm"));
  members->OkButton()->click();
  EXPECT_EQ(panel.DataBox(Box::kRunnerName1)->text(), QStringLiteral("Bo Alm"));
  // The new name goes into the box as a change of its text, so the suggestions open just as they
  // do for typing.
  EXPECT_EQ(Listed(panel), QStringList{"Bo Alm"});
  panel.OkButton()->click();
  // No member box was touched, yet the member record is sent too: once that window is left by OK,
  // its list is written along with the name.
  EXPECT_EQ(WaitingCommands(), (QStringList{"RUNNER_NAME_EDIT", "RUNNER_GROUP_MEMBER_EDIT"}));
  EXPECT_TRUE(WaitFor([&] { return Runner(root, id).RunnerName1() == QLatin1String("Bo Alm"); }));
}

// Every box selects its text when it gets the focus; Enter walks the boxes
// in their order and on to OK, pressing nothing, in the panel and in the
// group member window; Tab follows the same order.
TEST_F(RunnerNameEditTest, EnterWalksTheBoxesToOkAndEachBoxSelectsItsText) {
  const QString id = QStringLiteral("RUNNER_131");
  SetKnownData({id});
  frmRunnerNameEdit* window = WindowOnDesk(id);
  ASSERT_NE(window, nullptr);
  ctlRunnerNameEdit& panel = *window->NameEdit();
  EXPECT_TRUE(panel.DataBox(Box::kRunnerName1)->hasFocus());
  for (int index = 0; index < Box::kBoxCount; ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(HasFocusAndSelection(panel.DataBox(index)));
    Enter(panel.DataBox(index));
  }
  // The last box passes the focus to OK without pressing it, so the edit stays open and nothing is
  // sent.
  EXPECT_TRUE(panel.OkButton()->hasFocus());
  EXPECT_FALSE(panel.EditArea()->isHidden());
  EXPECT_TRUE(WaitingCommands().isEmpty());

  panel.DataBox(Box::kRunnerName1)->setFocus();
  QList<QWidget*> tabbed;
  // This is the chain that Tab follows. Other widgets stand in it too, so only the line edits are
  // gathered, and the walk ends at OK, which has to come after the boxes.
  for (QWidget* next = panel.DataBox(Box::kRunnerName1); next != panel.OkButton();
       next = next->nextInFocusChain())
    if (qobject_cast<QLineEdit*>(next)) tabbed << next;
  QList<QWidget*> boxes;
  for (int index = 0; index < Box::kBoxCount; ++index) boxes << panel.DataBox(index);
  EXPECT_EQ(tabbed, boxes);

  panel.GroupMemberButton()->click();
  frmGroupMemberEdit* members = panel.MemberEditForm();
  ASSERT_NE(members, nullptr);
  members->activateWindow();
  // A new window becomes active only after some events have run, and until then its boxes cannot
  // report the focus.
  ASSERT_TRUE(WaitFor([&] { return members->isActiveWindow(); }));
  members->Box(0)->setFocus();
  // Runs up to kMemberBoxes and includes it, because box 0 holds the runner's name and the members
  // follow from 1.
  for (int index = 0; index <= frmGroupMemberEdit::kMemberBoxes; ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(HasFocusAndSelection(members->Box(index)));
    Enter(members->Box(index));
  }
  EXPECT_TRUE(members->OkButton()->hasFocus());
  EXPECT_TRUE(members->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*members, QStringLiteral("frmGroupMemberEdit")));
}

// Pictures of the window waiting, editing and with its suggestions open;
// in Japanese both entry-flag boxes show, the open entry below the
// substitution entry, and elsewhere the open entry takes its place.
TEST_F(RunnerNameEditTest, ScreenshotsAndTheEntryFlagsOfEachLanguage) {
  LoadNameDatabase();
  frmRunnerNameEdit waiting;
  waiting.DataSet(&desk.clientSystem, QStringLiteral("RUNNER_120"));
  waiting.show();
  // Taken ahead of the wait for the lock, so that the picture shows the panel still waiting.
  EXPECT_TRUE(SaveWindowScreenshot(waiting, QStringLiteral("frmRunnerNameEdit-waiting")));
  ctlRunnerNameEdit& english = *waiting.NameEdit();
  ASSERT_TRUE(WaitFor([&] { return !english.EditArea()->isHidden(); }));
  EXPECT_TRUE(english.SubstitutionEntryBox()->isHidden());
  // Kept for the Japanese window, where the substitution entry must stand at this very place.
  const QPoint englishOpenEntry = english.OpenEntryBox()->pos();
  english.DataBox(Box::kRunnerName1)->setText(QStringLiteral("A"));
  ASSERT_FALSE(english.SuggestionList()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(waiting, QStringLiteral("frmRunnerNameEdit-suggestions")));

  // The language is read from this file in the program folder. It and the Japanese texts must both
  // be there before the folder is set and the texts are dropped to be read anew.
  QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("LANGUAGE=ja\r\n");
  // Closing writes out what is still buffered; before that a reader could find the file empty.
  ini.close();
  ASSERT_TRUE(QFile::copy(
      qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-ja.txt"),
      texts.Folder() + QStringLiteral("resource-ja.txt")));
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  Common::basCommonFunction::ResetResourceTexts();
  {
    frmRunnerNameEdit japanese;
    // A second runner, because the first window is still open and holds the lock on RUNNER_120.
    japanese.DataSet(&desk.clientSystem, QStringLiteral("RUNNER_121"));
    japanese.show();
    ctlRunnerNameEdit& panel = *japanese.NameEdit();
    ASSERT_TRUE(WaitFor([&] { return !panel.EditArea()->isHidden(); }));
    EXPECT_FALSE(panel.SubstitutionEntryBox()->isHidden());
    EXPECT_FALSE(panel.OpenEntryBox()->isHidden());
    EXPECT_EQ(panel.SubstitutionEntryBox()->pos(), englishOpenEntry);
    EXPECT_EQ(panel.OpenEntryBox()->x(), englishOpenEntry.x());
    // 360 / 15 is 24, so the open entry has to stand at least 24 pixels below the substitution
    // entry.
    EXPECT_GE(panel.OpenEntryBox()->y() - panel.SubstitutionEntryBox()->y(), 360 / 15)
        << "a row below, or more where the row above grew";
    EXPECT_TRUE(SaveWindowScreenshot(japanese, QStringLiteral("frmRunnerNameEdit-japanese")));
  }
  Platform::CodePage::SetSystemCodePage("CP1252");
}

}  // namespace
}  // namespace OrvikClientCtrl2
