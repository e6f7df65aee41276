/*
 * Drives two multi-day edit dialogs on one node of a two-node network and checks what reaches the
 * data of both. The dialogs open on the desk, either through the competitor information window or
 * through the shell's window functions, and OK or Delete then produces command records. Tests
 * count the records replayed on the root and the log lines on the desk against baselines taken at
 * the end of the setup. Because records travel between nodes, results are polled with WaitFor
 * before they are compared, and a change seen on the root is awaited again on the desk. Cases that
 * must send nothing look at the desk's journal stock instead.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/multiscore/ctlMultiDayEntryEdit.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/multiscore/ctlMultiDaySingleEvent.h"
#include "controls/multiscore/frmMultiDayEntryEdit.h"
#include "controls/multiscore/frmRunnerMultiDayEdit.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/MultiDaySeriesStage.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using MultiScoreTest::kHour;
using NetViewsTest::WaitFor;
using OrvikClient2::clsMultiDayData;

// Also the object id under which edited days are filed once the competitor has no entry id, so it
// turns up in command records in the place where MULTI_ENTRY_57 otherwise stands.
const QString kRunner = QStringLiteral("RUNNER_104");
// Today's event is D2 of eight; D3 is tomorrow.
constexpr int kTomorrow = 3;

// The sample event as stage D2 of an eight-day series, on the root "hq" and
// the desk "desk2"; competitor 104 runs as entry 57. The dialogs open on the
// desk.
class MultiDayDialogsTest : public RunnerEditNetworkTest {
 protected:
  void ChangeEvent() override {
    OrvikClient2::MultiDayTest::Series series(QStringLiteral("Spring Week"), 8);
    MultiScoreTest::AddEditedEntry(series);
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreStageFile(folder.path(), series,
                                                           QStringLiteral("D2")));
  }
  // The base setup comes first because the link to entry 57 is written through the root. The
  // second lambda is the condition that shows the link in the runner data. A fatal failure inside
  // a helper only leaves that helper, so the wrapper is needed to stop the setup here as well.
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [](OrvikClient2::clsChangesData& journal) {
          journal.AddRunnerMultiDayEntryIdEdit(kRunner, QStringLiteral("57"));
        },
        [](const OrvikClient2::clsRunnerData& runner) {
          return runner.MultiDayEntryId() == QStringLiteral("57");
        },
        kRunner));
    // Both baselines are taken last, so that nothing the setup itself wrote counts as a result.
    // Any further write added to the setup belongs above these lines, or the expected counts in
    // the tests shift.
    commandsBefore = MultiDay(root).CommandList().size();
    logBefore = LogLines(desk);
  }
  // The cast result is dereferenced at once, so the node must already hold a clsMultiDayData
  // object in the MultiDay role.
  static clsMultiDayData& MultiDay(NetViewsTest::Program& node) {
    return *dynamic_cast<clsMultiDayData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
  }
  // Looks the entry up afresh in the node's current parsed data. A null result means the node
  // holds no such entry, which the tests use to wait for an entry to appear or to go.
  static std::shared_ptr<OrvikClient2::clsMultiDayEntryData> Entry(NetViewsTest::Program& node,
                                                                    const QString& objectId) {
    return MultiDay(node).ParsedData()->EntryData(objectId);
  }
  // The runner dialog as the competitor information window's multi-day
  // button opens it on the desk.
  frmRunnerMultiDayEdit* OpenFromInformation() {
    hostB.Dialog().ShowObjectWindow(kRunner);
    const QList<QWidget*> infos = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo"));
    // The last window in the list is taken as the one just opened. The button is clicked only once
    // it is enabled, since a click on a disabled button does nothing. Null is returned if the
    // window or the button never gets ready, so callers assert on the result first.
    auto* info = infos.isEmpty() ? nullptr : qobject_cast<frmRunnerInfo*>(infos.last());
    if (info == nullptr || !WaitFor([&] { return info->ChangeButton(10)->isEnabled(); }))
      return nullptr;
    info->ChangeButton(10)->click();
    return LastDialog();
  }
  static frmRunnerMultiDayEdit* LastDialog() {
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerMultiDayEdit"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmRunnerMultiDayEdit*>(windows.last());
  }
  // The records the root has replayed since the test began, as "command object".
  QStringList NewCommands() {
    QStringList commands;
    const QStringList& all = MultiDay(root).CommandList();
    // Starts at the baseline, so earlier records are skipped. Sections 3 and 4 count from zero:
    // "a,b,c,DELETE_ENTRY,MULTI_ENTRY_57,x" gives "DELETE_ENTRY,MULTI_ENTRY_57", and the comma
    // then becomes a space.
    for (qsizetype index = commandsBefore; index < all.size(); ++index)
      commands << all[index].section(QLatin1Char(','), 3, 4).replace(QLatin1Char(','), QLatin1Char(' '));
    return commands;
  }
  // A closed window may be hidden or already deleted, and either counts. The QPointer turns null
  // on deletion, so callers must make it before the click that closes the dialog; a plain pointer
  // could dangle here.
  static bool Closed(QPointer<QWidget> window) {
    return WaitFor([&] { return window.isNull() || !window->isVisible(); });
  }
  // The index is the day's number counted from 1, not from 0: row 1 shows the start number of D1,
  // and row kTomorrow edits D3.
  static ctlMultiDaySingleEvent* Row(frmRunnerMultiDayEdit& dialog, int index) {
    return dialog.EntryPanel()->Row(index);
  }

  qsizetype commandsBefore = 0;
  int logBefore = 0;
};

TEST_F(MultiDayDialogsTest, AStoredEntryShowsWithBothSwitchesOffAndOkSendsNothing) {
  frmRunnerMultiDayEdit* dialog = OpenFromInformation();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->EntryIdBox()->text(), QStringLiteral("57"));
  EXPECT_TRUE(dialog->PersonalPanel()->isVisible());
  EXPECT_FALSE(dialog->PersonalPanel()->EditSwitch()->isChecked());
  EXPECT_FALSE(dialog->EntryPanel()->EditBox()->isChecked());
  EXPECT_EQ(dialog->PersonalPanel()->findChild<QLabel*>(QStringLiteral("lblRunnerName1"))->text(),
            QStringLiteral("Anna Berg"));
  EXPECT_EQ(Row(*dialog, 1)->StartNumberLabel()->text(), QStringLiteral("101"));
  SaveWindowScreenshot(*dialog, QStringLiteral("multiday-runner-dialog-stored"));
  QPointer<QWidget> window(dialog);
  dialog->OkButton()->click();
  ASSERT_TRUE(Closed(window));
  // With both switches off there is nothing to send, and the log count confirms that OK left no
  // line either.
  EXPECT_FALSE(Journal(desk).FlashStock()) << "nothing stocked";
  EXPECT_EQ(LogLines(desk), logBefore);
}

TEST_F(MultiDayDialogsTest, TheClubAndTomorrowsStartAndClassGoOutAsTwoRecords) {
  frmRunnerMultiDayEdit* dialog = OpenFromInformation();
  ASSERT_NE(dialog, nullptr);
  dialog->PersonalPanel()->EditSwitch()->click();
  // The comma in the club name is deliberate. Command records are themselves comma-separated, so
  // the name must come back whole on the desk for the wait below to succeed.
  dialog->PersonalPanel()->TextBox(ctlMultiDayPersonalEdit::kClubName1)->setText(
      QStringLiteral("OK Forest, Lund"));
  dialog->EntryPanel()->EditBox()->click();
  ctlMultiDaySingleEvent* tomorrow = Row(*dialog, kTomorrow);
  // The day's boxes are open for input only after the entry panel's edit box has been clicked.
  ASSERT_TRUE(tomorrow->StartTimeBox()->isEnabled());
  // Four digits are read as hours and minutes: "1100" is 11:00, stored as 11 * kHour.
  tomorrow->StartTimeBox()->setText(QStringLiteral("1100"));
  tomorrow->ClassBox()->setEditText(QStringLiteral("W21E"));
  dialog->OkButton()->click();

  ASSERT_TRUE(WaitFor([&] { return NewCommands().size() == 2; })) << NewCommands().join(u'|').toStdString();
  // The order matters: personal data goes first, then the days. The start time and the class of D3
  // share the second record, and both records together make one log line.
  EXPECT_EQ(NewCommands(), (QStringList{QStringLiteral("PERSONAL_EDIT MULTI_ENTRY_57"),
                                        QStringLiteral("EVENT_ENTRY_EDIT MULTI_ENTRY_57")}));
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 1; })) << "the edit's line";
  // Replay on the root does not mean the desk has the change yet, so the desk's own entry is
  // awaited before its fields are read.
  ASSERT_TRUE(WaitFor([&] {
    const auto entry = Entry(desk, QStringLiteral("MULTI_ENTRY_57"));
    return entry && entry->ClubName1() == QStringLiteral("OK Forest, Lund");
  }));
  const auto entry = Entry(desk, QStringLiteral("MULTI_ENTRY_57"));
  EXPECT_DOUBLE_EQ(entry->EventStartTime(QStringLiteral("D3")), 11 * kHour);
  EXPECT_EQ(entry->EventClassName(QStringLiteral("D3")), QStringLiteral("W21E"));
  EXPECT_EQ(entry->EventStartNumber(QStringLiteral("D3")), 103) << "kept";
  EXPECT_EQ(entry->EventStartNumber(QStringLiteral("D1")), 101) << "past days stay";
  EXPECT_EQ(entry->RunnerName1(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(entry->CardNumber(), 123);
}

TEST_F(MultiDayDialogsTest, ANewEntryIdMakesANewEntryAndLinksTheCompetitor) {
  frmRunnerMultiDayEdit* dialog = OpenFromInformation();
  ASSERT_NE(dialog, nullptr);
  dialog->EntryIdBox()->setText(QStringLiteral("5,7"));
  EXPECT_EQ(dialog->EntryIdBox()->text(), QStringLiteral("57")) << "commas go at once";

  // Typed with a leading zero: the entry 58 all the same.
  dialog->EntryIdBox()->setText(QStringLiteral("058"));
  ctlMultiDayPersonalEdit* personal = dialog->PersonalPanel();
  // For an id without a stored entry the personal part is required: its switch is on and locked,
  // and the fields are filled from the competitor.
  EXPECT_TRUE(personal->EditSwitch()->isChecked());
  EXPECT_FALSE(personal->EditSwitch()->isEnabled());
  EXPECT_EQ(personal->RunnerName1(), Runner(desk, kRunner).RunnerName1()) << "the competitor's";
  EXPECT_TRUE(dialog->EntryPanel()->Editing());
  Row(*dialog, kTomorrow)->EntryBox()->click();
  Row(*dialog, kTomorrow)->StartNumberBox()->setText(QStringLiteral("12"));
  // Turns the panel to another page before OK, so the start number typed for D3 must be sent even
  // when its row is no longer the one in view.
  dialog->EntryPanel()->RightButton()->Click();
  SaveWindowScreenshot(*dialog, QStringLiteral("multiday-runner-dialog-new-id-page-2"));
  dialog->OkButton()->click();

  ASSERT_TRUE(WaitFor([&] { return Runner(root, kRunner).MultiDayEntryId() == QStringLiteral("58"); }));
  ASSERT_TRUE(WaitFor([&] { return NewCommands().size() == 2; }));
  EXPECT_EQ(NewCommands(), (QStringList{QStringLiteral("PERSONAL_EDIT MULTI_ENTRY_58"),
                                        QStringLiteral("EVENT_ENTRY_EDIT MULTI_ENTRY_58")}));
  // Linking the competitor to the new id is logged apart from the edit, hence two lines where an
  // edit alone gives one.
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 2; })) << "link and edit";
  for (NetViewsTest::Program* node : {&root, &desk}) {
    ASSERT_TRUE(WaitFor([&] { return Entry(*node, QStringLiteral("MULTI_ENTRY_58")) != nullptr; }));
    const auto entry = Entry(*node, QStringLiteral("MULTI_ENTRY_58"));
    EXPECT_EQ(entry->RunnerName1(), Runner(*node, kRunner).RunnerName1());
    EXPECT_EQ(entry->EventStartNumber(QStringLiteral("D3")), 12);
    EXPECT_NE(Entry(*node, QStringLiteral("MULTI_ENTRY_57")), nullptr) << "57 stays";
  }
  EXPECT_TRUE(WaitFor([&] { return Runner(desk, kRunner).MultiDayEntryId() == QStringLiteral("58"); }));
}

TEST_F(MultiDayDialogsTest, ClearingTheIdSendsNoPersonalDataAndFilesTheDaysUnderTheCompetitor) {
  frmRunnerMultiDayEdit* dialog = OpenFromInformation();
  ASSERT_NE(dialog, nullptr);
  // Switched on deliberately: the missing PERSONAL_EDIT record below then comes from the empty id
  // and not from a switch left off.
  dialog->PersonalPanel()->EditSwitch()->click();
  dialog->EntryIdBox()->clear();
  EXPECT_FALSE(dialog->PersonalPanel()->isVisible());
  // The panel is already in edit mode without a click on its edit box, as for a new id.
  ASSERT_TRUE(dialog->EntryPanel()->Editing()) << "no entry under the competitor";
  Row(*dialog, kTomorrow)->EntryBox()->click();
  Row(*dialog, kTomorrow)->StartNumberBox()->setText(QStringLiteral("44"));
  dialog->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return Runner(root, kRunner).MultiDayEntryId().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return NewCommands().size() == 1; }));
  EXPECT_EQ(NewCommands(), QStringList{QStringLiteral("EVENT_ENTRY_EDIT ") + kRunner});
  // The days are looked up by the competitor's own object id, since there is no entry id to file
  // them under.
  ASSERT_TRUE(WaitFor([&] { return MultiDay(desk).EventEntryEditedData(kRunner) != nullptr; }));
  EXPECT_EQ(MultiDay(desk).EventEntryEditedData(kRunner)->EventStartNumber(QStringLiteral("D3")), 44);
}

TEST_F(MultiDayDialogsTest, SavedByItsOpenerTheRecordComesBackAndShowsAgain) {
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->FillFromRunner(Main(desk).RunnerData(kRunner));
  // With true as the third argument, OK fills the record and hands it back through Selected
  // instead of sending it. The offline test passes false, where OK tries to send.
  basClientControl::ShowRunnerMultiDayEditWindow(&desk.clientSystem, record, true, &deskWindow, 0, 0);
  frmRunnerMultiDayEdit* dialog = LastDialog();
  ASSERT_NE(dialog, nullptr);
  std::shared_ptr<clsRunnerMultiDayEdit> selected;
  QObject::connect(dialog, &frmRunnerMultiDayEdit::Selected,
                   [&](std::shared_ptr<clsRunnerMultiDayEdit> edit) { selected = edit; });
  dialog->PersonalPanel()->EditSwitch()->click();
  dialog->PersonalPanel()->TextBox(ctlMultiDayPersonalEdit::kRunnerName1)->setText(
      QStringLiteral("Anna Lind"));
  QPointer<QWidget> window(dialog);
  dialog->OkButton()->click();
  ASSERT_TRUE(Closed(window));
  // Compares the pointers: the opener gets back the very object it passed in, not a copy.
  ASSERT_EQ(selected, record);
  EXPECT_TRUE(record->EditPersonalData());
  EXPECT_EQ(record->RunnerName1(), QStringLiteral("Anna Lind"));
  EXPECT_FALSE(Journal(desk).FlashStock()) << "nothing sent";

  // The same record is shown in a new window, so its edit mark must switch the personal panel on
  // again. The first dialog is closed, so the pointer has to be fetched anew.
  basClientControl::ShowRunnerMultiDayEditWindow(&desk.clientSystem, record, true, &deskWindow, 0, 0);
  dialog = LastDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->PersonalPanel()->EditSwitch()->isChecked());
  EXPECT_EQ(dialog->PersonalPanel()->RunnerName1(), QStringLiteral("Anna Lind"));
}

TEST_F(MultiDayDialogsTest, ADisconnectionClosesTheDialogAndAnOfflineOkSendsNothing) {
  frmRunnerMultiDayEdit* dialog = OpenFromInformation();
  ASSERT_NE(dialog, nullptr);
  dialog->PersonalPanel()->EditSwitch()->click();
  QPointer<QWidget> window(dialog);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(Closed(window));

  // Must exist before OK is clicked to record the beep.
  NetViewsTest::RecordedBeeps beeps;
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->FillFromRunner(Main(desk).RunnerData(kRunner));
  basClientControl::ShowRunnerMultiDayEditWindow(&desk.clientSystem, record, false, &deskWindow, 0, 0);
  dialog = LastDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->PersonalPanel()->EditSwitch()->click();
  dialog->OkButton()->click();
  // Offline, OK gives one beep and keeps the dialog open with its input, while neither the journal
  // nor the opener's record is touched.
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(Journal(desk).FlashStock());
  EXPECT_FALSE(record->EditPersonalData());
}

// A name holding the record-field token would add fields of its own on
// every node; OK refuses it with a message, sends nothing and leaves the
// opener's record as it was.
TEST_F(MultiDayDialogsTest, AValueHoldingTheFieldTokenIsRefusedAtOk) {
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->FillFromRunner(Main(desk).RunnerData(kRunner));
  basClientControl::ShowRunnerMultiDayEditWindow(&desk.clientSystem, record, true, &deskWindow, 0, 0);
  frmRunnerMultiDayEdit* dialog = LastDialog();
  ASSERT_NE(dialog, nullptr);
  bool selected = false;
  QObject::connect(dialog, &frmRunnerMultiDayEdit::Selected, [&] { selected = true; });
  dialog->PersonalPanel()->EditSwitch()->click();
  dialog->PersonalPanel()->TextBox(ctlMultiDayPersonalEdit::kRunnerName1)->setText(
      QStringLiteral("x/ov2wd/EID:99"));
  dialog->EntryPanel()->EditBox()->click();
  // This value is acceptable by itself. It shows that one refused field holds back the whole edit,
  // the days included.
  Row(*dialog, kTomorrow)->StartNumberBox()->setText(QStringLiteral("77"));
  dialog->OkButton()->click();
  // The size is asserted first because first() needs a non-empty list.
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().contains(QStringLiteral("x/ov2wd/EID:99")));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(selected);
  EXPECT_FALSE(record->EditPersonalData());
  EXPECT_FALSE(record->EditEventEntry());
  EXPECT_EQ(record->RunnerName1(), Runner(desk, kRunner).RunnerName1());
  EXPECT_FALSE(record->EventEntry(QStringLiteral("D3"))) << "the per-event tables untouched";
  EXPECT_FALSE(Journal(desk).FlashStock());
}

// Reuses the network, the link and the baselines, but opens the dialog for an entry directly by
// its object id, without going through a competitor.
class MultiDayEntryDialogTest : public MultiDayDialogsTest {
 protected:
  frmMultiDayEntryEdit* Open(const QString& objectId) {
    basClientControl::ShowMultiDayEntryEditWindow(&desk.clientSystem, objectId);
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmMultiDayEntryEdit"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmMultiDayEntryEdit*>(windows.last());
  }
};

TEST_F(MultiDayEntryDialogTest, DeleteAsksAndTakesTheEntryOutOnBothNodes) {
  frmMultiDayEntryEdit* dialog = Open(QStringLiteral("MULTI_ENTRY_57"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->EntryIdLabel()->text(), QStringLiteral("57"));
  SaveWindowScreenshot(*dialog, QStringLiteral("multiday-entry-dialog"));
  // The answer is queued before the click, because the question is put and answered while the
  // click is being handled.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  dialog->DeleteButton()->click();
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().contains(QStringLiteral("57")));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(Journal(desk).FlashStock()) << "cancelled: nothing";

  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  QPointer<QWidget> window(dialog);
  dialog->DeleteButton()->click();
  ASSERT_TRUE(Closed(window));
  // Exactly one record after two clicks on Delete also proves that the cancelled one sent nothing.
  ASSERT_TRUE(WaitFor([&] { return NewCommands().size() == 1; }));
  EXPECT_EQ(NewCommands(), QStringList{QStringLiteral("DELETE_ENTRY MULTI_ENTRY_57")});
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 1; }));
  for (NetViewsTest::Program* node : {&root, &desk})
    EXPECT_TRUE(WaitFor([&] { return Entry(*node, QStringLiteral("MULTI_ENTRY_57")) == nullptr; }));
}

TEST_F(MultiDayEntryDialogTest, AnEntryTheDataDoesNotHoldShowsOnlyDelete) {
  frmMultiDayEntryEdit* dialog = Open(QStringLiteral("MULTI_ENTRY_999"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->DeleteButton()->isVisible());
  // The element type is spelled out because the widgets have different classes, from which no
  // common list type could be deduced.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           dialog->OkButton(), dialog->CancelButton(), dialog->EntryIdLabel(),
           dialog->PersonalPanel(), dialog->EntryPanel()})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  SaveWindowScreenshot(*dialog, QStringLiteral("multiday-entry-dialog-delete-only"));
}

TEST_F(MultiDayEntryDialogTest, OkSendsTheEditedPartsOfTheEntry) {
  frmMultiDayEntryEdit* dialog = Open(QStringLiteral("MULTI_ENTRY_57"));
  ASSERT_NE(dialog, nullptr);
  dialog->PersonalPanel()->EditSwitch()->click();
  // An emptied class is a real change and must arrive as empty on both nodes, not be taken for an
  // untouched field.
  dialog->PersonalPanel()->ClassBox()->setEditText(QString());
  dialog->PersonalPanel()->NotCompeteBox()->click();
  dialog->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return NewCommands().size() == 1; }));
  // The entry panel's edit box was never clicked, so no EVENT_ENTRY_EDIT record may accompany the
  // personal one.
  EXPECT_EQ(NewCommands(), QStringList{QStringLiteral("PERSONAL_EDIT MULTI_ENTRY_57")});
  for (NetViewsTest::Program* node : {&root, &desk})
    ASSERT_TRUE(WaitFor([&] {
      const auto entry = Entry(*node, QStringLiteral("MULTI_ENTRY_57"));
      // The card number was not edited, so it must keep its stored value 123 although the rest of
      // the personal data was sent.
      return entry && entry->NotCompeteFlag() && entry->ClassName().isEmpty() &&
             entry->CardNumber() == 123;
    }));
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 1; }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
