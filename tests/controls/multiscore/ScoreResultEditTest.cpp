/*
 * Drives the score result editor on a desk node joined to a root node, and compares the records
 * that OK sends with their exact text. DataSet2 asks for the competitor's lock; the edit area
 * opens once the lock is granted, and OK, Cancel or a lost connection hides it again. An edit on
 * the desk travels to the root and comes back by replay, so the tests poll with WaitFor before
 * they compare the two nodes. The helpers share the lists arrivedAtRoot and arrivedAtDesk, which
 * must be emptied between steps, or old records satisfy the next wait.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/multiscore/frmScoreResultEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/ScoreDeskNetwork.h"

namespace OrvikClientCtrl2::ScoreDeskTest {
namespace {

using NetViewsTest::WaitFor;

class ScoreResultEditTest : public ScoreDeskNetworkTest {
 protected:
  // An editor made by the control factory on a node, for a competitor.
  ctlScoreResultEdit* NewEditor(NetViewsTest::Program& node, const char* id) {
    // The clientSystem given to DataSet2 ties the editor to a node, not the window it is made
    // with: an editor for the root is created with deskWindow as well. That lets one test hold two
    // editors for the same competitor on different nodes.
    auto* editor = qobject_cast<ctlScoreResultEdit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlScoreResultEdit"), &deskWindow));
    editor->show();
    editor->DataSet2(&node.clientSystem, QString::fromLatin1(id));
    return editor;
  }
  ctlScoreResultEdit* EditOnDesk(const char* id) {
    ctlScoreResultEdit* editor = NewEditor(desk, id);
    // isHidden tells whether the widget itself was hidden, whatever its parents do, so the wait
    // ends when the editor opens its area. A timeout gives nullptr, which callers must assert
    // against before they use the editor.
    return WaitFor([&] { return !editor->EditArea()->isHidden(); }) ? editor : nullptr;
  }
  // Searches children at any depth by object name. A name or type that matches no child gives
  // nullptr, so the names in these tests must change together with the editor's object names.
  template <typename Widget>
  static Widget* Field(ctlScoreResultEdit* editor, const char* name) {
    return editor->findChild<Widget*>(QLatin1String(name));
  }
  // The box number becomes part of the object name, so box 3 would be txtData3. The Latin-1 bytes
  // are a temporary that lives until the full expression ends, which is long enough for Field to
  // search with them.
  static QLineEdit* Box(ctlScoreResultEdit* editor, int box) {
    return Field<QLineEdit>(editor, QStringLiteral("txtData%1").arg(box).toLatin1().constData());
  }
  static void Click(ctlScoreResultEdit* editor, const char* name) {
    // QAbstractButton covers push buttons, check boxes and radio buttons alike. On a check box
    // click() toggles, so a caller unsure of the state looks at isChecked first; on a disabled
    // button it does nothing.
    Field<QAbstractButton>(editor, name)->click();
  }
  // The records OK sent, once the root has echoed `count` of them.
  QStringList SentRecords(int count) {
    // ASSERT macros need a function that returns void, so a timeout is recorded here and the short
    // list returned; callers assert the size before they index. The wait is for at least `count`,
    // so surplus records already there stay in the result and break the exact size check.
    EXPECT_TRUE(WaitFor([&] { return arrivedAtRoot.size() >= count; })) << arrivedAtRoot.join(u'\n').toStdString();
    QStringList taken = arrivedAtRoot;
    arrivedAtRoot.clear();
    return taken;
  }
  // The root writes records itself and waits until the desk replayed them.
  void RootWrites(const std::function<void()>& stock, int count) {
    // The callback just stocks the records and FlashStock sends them. The wait is on the desk's
    // list because the editors opened next work on the desk's data; clearing both lists afterwards
    // keeps these records out of the next SentRecords.
    stock();
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return arrivedAtDesk.size() >= count; }));
    arrivedAtRoot.clear();
    arrivedAtDesk.clear();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
};

TEST_F(ScoreResultEditTest, TheEditorHoldsTheLockAndOkReplaysItsRecordsOnTheOtherNode) {
  ctlScoreResultEdit* editor = EditOnDesk("RUNNER_1");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(WaitFor([&] { return Locked(root, "RUNNER_1"); }));
  // Asks for the same competitor on the root while the desk still holds the lock, so it must end
  // with the failed text and a closed area.
  ctlScoreResultEdit* other = NewEditor(root, "RUNNER_1");
  ASSERT_TRUE(WaitFor([&] {
    return other->WaitLabel()->text() == Common::basCommonFunction::GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(other->EditArea()->isHidden());

  Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("33"));
  Click(editor, "cmdAdd");
  // Read before OK, so that the result the operator saw in the editor is the one the root must
  // arrive at.
  const QString preview = Field<QLabel>(editor, "lblStandardResult")->text();
  EXPECT_FALSE(preview.isEmpty());
  editor->OkButton()->click();
  const QStringList records = SentRecords(1);
  ASSERT_EQ(records.size(), 1) << records.join(u'\n').toStdString();
  // Just the head of the record is compared here; the exact fields are the subject of the next
  // test.
  EXPECT_TRUE(records.first().startsWith(QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_1")))
      << records.first().toStdString();
  EXPECT_TRUE(WaitFor([&] { return ScoreRunner(root, "RUNNER_1").Result() == preview; }))
      << ScoreRunner(root, "RUNNER_1").Result().toStdString() << " / " << preview.toStdString();
  // The desk has the result once the root's replay of it has come back.
  EXPECT_TRUE(WaitFor([&] {
    return ScoreRunner(root, "RUNNER_1").ScorePoint() == ScoreRunner(desk, "RUNNER_1").ScorePoint();
  }));
  EXPECT_TRUE(editor->EditArea()->isHidden());
}

// One OK of the editor: the competitor, what the root stored before, what
// the operator does, and the records OK sends (class, command, fields) in
// stocking order; with `logsResult` a result-edit line follows.
struct OkCase {
  const char* name;
  const char* runnerId;
  // Runs on the root before the editor opens and stocks storedRecords records. A case with 0 skips
  // the call.
  std::function<void(OrvikClient2::clsScoreSystem&, OrvikClient2::clsChangesData&)> stored;
  int storedRecords;
  // Runs between the opening of the editor and OK, so it can also check what the editor loaded.
  std::function<void(ctlScoreResultEdit*)> edit;
  QStringList records;
  // False does not rule out a log line: the not-competing case logs one of its own, which the loop
  // accounts for.
  bool logsResult;
};

// The cases share one network and run in table order, so each starts from what the earlier ones
// stored. The not-finished case needs the -3 that RUNNER_1 got in the manual adjust case, and the
// last case needs RUNNER_1 to be not finished. Moving or removing a case changes the records
// expected later.
TEST_F(ScoreResultEditTest, OkSendsExactlyTheRecordsOfWhatChanged) {
  using OrvikClient2::clsChangesData;
  using OrvikClient2::clsScoreSystem;
  const auto none = [](clsScoreSystem&, clsChangesData&) {};
  // After the competitor comes the total, then pairs of code and time. Control 31 counts 10 and
  // its second visit nothing, so 31, 32, 31 makes 10 + 20 + 0 = 30.
  const QString ann = QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_1,30,31,10:10:00,32,10:20:00,31,10:25:00");
  // One visit to control 45, worth 7. The two status cases expect this record as well, because OK
  // sends the control list again after the status.
  const QString bea = QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_2,7,45,10:30:00");
  const std::vector<OkCase> cases = {
      {"checked controls unchanged", "RUNNER_1", none, 0, [](ctlScoreResultEdit*) {}, {ann}, false},
      {"manual points emptied after stored ones", "RUNNER_2",
       [](clsScoreSystem& score, clsChangesData&) {
         // Stores manual points of 50, so that the editor opens with optMethod1 ticked and 50 in
         // the raw box, and the edit has something to empty.
         score.AddChangesCompulsoryResult(QStringLiteral("RUNNER_2"), 50.0f, 0.0f);
       },
       1,
       [](ctlScoreResultEdit* editor) {
         EXPECT_TRUE(Field<QRadioButton>(editor, "optMethod1")->isChecked());
         EXPECT_EQ(Box(editor, ctlScoreResultEdit::kRawBox)->text(), QStringLiteral("50"));
         // Emptying the raw box drops the adjust too: the 4 typed next does not reach the record,
         // whose two fields are both -1000000.
         Box(editor, ctlScoreResultEdit::kRawBox)->clear();
         Box(editor, ctlScoreResultEdit::kAdjustBox)->setText(QStringLiteral("4"));
       },
       {QStringLiteral("SCORE,GOT_COMPULSORY_POINT,RUNNER_2,-1000000,-1000000")}, true},
      {"manual adjust with checked controls", "RUNNER_1", none, 0,
       [](ctlScoreResultEdit* editor) {
         // The raw field of the record stays at -1000000 and just the adjust is filled, with -3,
         // while the control list follows unchanged as `ann`.
         Click(editor, "optAdjust2");
         Box(editor, ctlScoreResultEdit::kManualAdjustBox)->setText(QStringLiteral("-3"));
       },
       {QStringLiteral("SCORE,GOT_COMPULSORY_POINT,RUNNER_1,-1000000,-3"), ann}, true},
      // Any control is a finish in S8: the last scoring check time is the
      // secondary finish, and no finish time has to be typed.
      {"checked controls where any control is a finish", "RUNNER_5", none, 0,
       [](ctlScoreResultEdit* editor) {
         // A click toggles the box, so it is made just when the box is ticked. RUNNER_5 has to
         // count as finished for the OK status in the second record.
         if (Field<QCheckBox>(editor, "chkNotFinish")->isChecked()) Click(editor, "chkNotFinish");
         Field<QCheckBox>(editor, "chkTimeInput")->setChecked(true);
         for (const char* time : {"10:30:00", "10:40:00"}) {
           // Both entries are control 31 and just the first one scores. The total is therefore 10,
           // and the secondary finish is 10:30:00 rather than the later 10:40:00. Code and time
           // must be in their boxes before cmdAdd is clicked.
           Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("31"));
           Box(editor, ctlScoreResultEdit::kCheckTimeBox)->setText(QLatin1String(time));
           Click(editor, "cmdAdd");
         }
       },
       {QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_5,10,31,10:30:00,31,10:40:00"),
        QStringLiteral("MAIN,GOT_SECONDARY_TIME,RUNNER_5,OK,-1,0,10:30:00,0")},
       true},
      {"did not start", "RUNNER_2", none, 0, [](ctlScoreResultEdit* editor) { Click(editor, "chkDns"); },
       {QStringLiteral("MAIN,COMPULSORY_RESULT_EDIT,RUNNER_2,DNS,-1,0,-1,0,0,0"), bea}, true},
      {"disqualified", "RUNNER_2", none, 0, [](ctlScoreResultEdit* editor) { Click(editor, "chkDisq"); },
       {QStringLiteral("MAIN,COMPULSORY_RESULT_EDIT,RUNNER_2,DISQ,-1,0,-1,0,0,0"), bea}, true},
      // Ann keeps the adjust typed in the case before.
      {"not finished with a finish time and a typed adjust", "RUNNER_1", none, 0,
       [](ctlScoreResultEdit* editor) {
         // The tick puts a dash in the finish box at once. OK then sends three records: the
         // secondary time without a status, the manual points, where the -3 gives way to -1000000,
         // and a control list record that ends after its total, with no pairs.
         Click(editor, "chkNotFinish");
         EXPECT_EQ(Box(editor, ctlScoreResultEdit::kFinishBox)->text(), QStringLiteral("-"));
       },
       {QStringLiteral("MAIN,GOT_SECONDARY_TIME,RUNNER_1,,-1,0,-1,0"),
        QStringLiteral("SCORE,GOT_COMPULSORY_POINT,RUNNER_1,-1000000,-1000000"),
        QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_1,-1000000")},
       true},
      // Ann is not finished now: nothing else is set to clear, and the
      // result text stays, so only the not-competing line is logged.
      {"not competing alone", "RUNNER_1", none, 0,
       [](ctlScoreResultEdit* editor) {
         // This tick is loaded from the case before, so it also shows that the earlier edit has
         // come back to the desk.
         EXPECT_TRUE(Field<QCheckBox>(editor, "chkNotFinish")->isChecked());
         Click(editor, "chkNotCompete");
       },
       {QStringLiteral("MAIN,RUNNER_NOT_COMPETE_EDIT,RUNNER_1,True")}, false},
  };
  for (const OkCase& okCase : cases) {
    SCOPED_TRACE(okCase.name);
    auto* component = root.clientSystem.Component<OrvikClient2::ScoreCardManagerComponent>();
    if (okCase.storedRecords > 0) {
      // A failing ASSERT inside RootWrites leaves just that helper, so this macro is needed to end
      // the test as well.
      ASSERT_NO_FATAL_FAILURE(RootWrites(
          [&] { okCase.stored(*component->ScoreSystemObject(), Journal(root)); }, okCase.storedRecords));
    }
    ctlScoreResultEdit* editor = EditOnDesk(okCase.runnerId);
    ASSERT_NE(editor, nullptr);
    okCase.edit(editor);
    // Counted right before OK, so that lines logged while the case was prepared stay out of the
    // difference.
    const int logBefore = LogLines(root);
    editor->OkButton()->click();
    const QStringList records = SentRecords(static_cast<int>(okCase.records.size()));
    // The sizes must agree before the loop indexes the expected list. The loop then compares by
    // position, so records in another order fail too.
    ASSERT_EQ(records.size(), okCase.records.size()) << records.join(u'\n').toStdString();
    for (int i = 0; i < records.size(); ++i)
      EXPECT_EQ(records[i], okCase.records[i]);
    // The next case may edit the same competitor: the desk too must have
    // seen the lock go.
    ASSERT_TRUE(WaitFor([&] { return !Locked(root, okCase.runnerId) && !Locked(desk, okCase.runnerId); }));
    // The result line reaches the log some time after OK, so it is polled for. The other cases are
    // compared once: the unchanged list must add 0 lines, and the last case adds 1, because its
    // record contains NOT_COMPETE.
    if (okCase.logsResult)
      EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logBefore + 1; }));
    else
      EXPECT_EQ(LogLines(root), logBefore + (okCase.records.first().contains(QStringLiteral("NOT_COMPETE")) ? 1 : 0));
    delete editor;
    // The next RootWrites waits on the size of this list. A record left from this case would end
    // that wait at once, and the editor could open before the new stored value had reached the
    // desk.
    arrivedAtDesk.clear();
  }
}

// What OK refuses: each beeps, puts the focus in the box at fault, sends
// nothing and keeps the lock.
TEST_F(ScoreResultEditTest, OkRefusesAMissingFinishAndPointsBeyondSinglePrecision) {
  ctlScoreResultEdit* editor = EditOnDesk("RUNNER_3");
  ASSERT_NE(editor, nullptr);
  // hasFocus is true just for a widget in the active window, so the focus checks below depend on
  // this call.
  editor->window()->activateWindow();
  NetViewsTest::RecordedBeeps beeps;
  QLabel* finish = Field<QLabel>(editor, "lblFinishTime");
  EXPECT_EQ(finish->text(), Common::basCommonFunction::GetResourceText("RES_NONE_DATA"));
  EXPECT_EQ(finish->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  EXPECT_TRUE(finish->font().bold());

  // Cid has no finish time, and the class needs one.
  if (Field<QCheckBox>(editor, "chkNotFinish")->isChecked()) Click(editor, "chkNotFinish");
  // With no finish time, the first refusal itself ticks chkChangeFinishTime and enables the finish
  // box. The test does not click either of them.
  editor->OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(Field<QCheckBox>(editor, "chkChangeFinishTime")->isChecked());
  EXPECT_TRUE(Box(editor, ctlScoreResultEdit::kFinishBox)->isEnabled());
  // The change box ticked, the finish box still empty.
  editor->OkButton()->click();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_TRUE(Box(editor, ctlScoreResultEdit::kFinishBox)->hasFocus());

  Box(editor, ctlScoreResultEdit::kFinishBox)->setText(QStringLiteral("10:50:00"));
  Click(editor, "optMethod1");
  // 1e40 reads as a number but lies above the largest float, about 3.4e38, so it cannot be held as
  // single precision points. The finish time is valid by now, which leaves the raw box as the one
  // at fault.
  Box(editor, ctlScoreResultEdit::kRawBox)->setText(QStringLiteral("1e40"));
  editor->OkButton()->click();
  EXPECT_EQ(beeps.count, 3);
  EXPECT_TRUE(Box(editor, ctlScoreResultEdit::kRawBox)->hasFocus());
  EXPECT_FALSE(editor->EditArea()->isHidden());
  EXPECT_TRUE(Locked(root, "RUNNER_3"));

  // 40 is accepted, so the finish time and the points go out together as two records. The beep
  // count stays at 3, one for each refusal above.
  Box(editor, ctlScoreResultEdit::kRawBox)->setText(QStringLiteral("40"));
  editor->OkButton()->click();
  const QStringList records = SentRecords(2);
  ASSERT_EQ(records.size(), 2) << records.join(u'\n').toStdString();
  EXPECT_EQ(records[0], QStringLiteral("MAIN,COMPULSORY_RESULT_EDIT,RUNNER_3,OK,-1,0,10:50:00,0,0,0"));
  EXPECT_EQ(records[1], QStringLiteral("SCORE,GOT_COMPULSORY_POINT,RUNNER_3,40,0"));
  EXPECT_EQ(beeps.count, 3);
}

TEST_F(ScoreResultEditTest, CancelOfflineAndDisconnectionSendNothing) {
  ctlScoreResultEdit* editor = EditOnDesk("RUNNER_1");
  ASSERT_NE(editor, nullptr);
  int hidden = 0;
  int cancelled = 0;
  QObject::connect(editor, &ctlScoreResultEdit::Hidden, [&] { ++hidden; });
  QObject::connect(editor, &ctlScoreResultEdit::ClickCancel, [&] { ++cancelled; });
  // Leaves a change in the editor that Cancel has to discard.
  Click(editor, "chkDns");
  editor->CancelButton()->click();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_1") && !Locked(desk, "RUNNER_1"); }));

  // A late lock answer for a competitor given up opens nothing: only the
  // competitor edited now is shown, and only its lock stays held.
  editor->DataSet2(&desk.clientSystem, QStringLiteral("RUNNER_1"));
  // Nothing waits between the two calls, so the editor turns to RUNNER_2 before the lock answer
  // for RUNNER_1 has been handled.
  editor->DataSet2(&desk.clientSystem, QStringLiteral("RUNNER_2"));
  ASSERT_TRUE(WaitFor([&] { return !editor->EditArea()->isHidden(); }));
  EXPECT_EQ(Field<QLabel>(editor, "lblRunnerName1")->text(), QStringLiteral("Bea"));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_1") && Locked(root, "RUNNER_2"); }));

  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !desk.IsConnected(); }));
  EXPECT_TRUE(WaitFor([&] { return editor->EditArea()->isHidden(); }));
  // One comes from Cancel and one from the disconnection, so turning from RUNNER_1 to RUNNER_2
  // must not emit Hidden.
  EXPECT_EQ(hidden, 2);
  // Without a connection the editor refuses at once, so its text is read with no wait.
  editor->DataSet2(&desk.clientSystem, QStringLiteral("RUNNER_1"));
  EXPECT_EQ(editor->WaitLabel()->text(), Common::basCommonFunction::GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(editor->EditArea()->isHidden());
  // Covers the whole test: locks were taken and given back, and none of that may appear among the
  // records.
  EXPECT_TRUE(arrivedAtRoot.isEmpty()) << arrivedAtRoot.join(u'\n').toStdString();
}

TEST_F(ScoreResultEditTest, TheCheckListIsEditedInPlaceAndScrollsToItsNewEntryRow) {
  ctlScoreResultEdit* editor = EditOnDesk("RUNNER_1");
  ASSERT_NE(editor, nullptr);
  auto* grid = Field<QTableWidget>(editor, "grdCode");
  QLabel* line = Field<QLabel>(editor, "lblStandardResult");
  const auto codes = [&] {
    QStringList list;
    for (const auto& entry : editor->CheckList()) list << entry.ControlName;
    return list.join(u' ');
  };
  EXPECT_EQ(codes(), QStringLiteral("31 32 31"));
  // Rows 0 to 2 hold the three entries. Row 3 is the extra row for a new entry, and it is selected
  // when the editor opens.
  EXPECT_EQ(grid->currentRow(), 3);

  // Edit: the selected entry takes the code, the next one is selected.
  grid->setCurrentCell(0, 0);
  // Setting the current cell does not emit cellClicked, which a QTableWidget emits on a mouse
  // click, so the signal is raised by name.
  QMetaObject::invokeMethod(grid, "cellClicked", Q_ARG(int, 0), Q_ARG(int, 0));
  EXPECT_EQ(Field<QPushButton>(editor, "cmdAdd")->text(), Common::basCommonFunction::GetResourceText("RES_BUTTON_EDIT"));
  Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("33"));
  // The same button now replaces the entry in row 0 instead of adding one, and the selection goes
  // on to row 1.
  Click(editor, "cmdAdd");
  EXPECT_EQ(codes(), QStringLiteral("33 32 31"));
  EXPECT_EQ(grid->currentRow(), 1);
  // Down and Up move the entry; the points follow, the result line waits.
  const QString before = line->text();
  // The selected row 1 holds 32, which trades places with 31. Control 31 then shows its 10 points
  // in column 2 of row 1.
  Click(editor, "cmdDown");
  EXPECT_EQ(codes(), QStringLiteral("33 31 32"));
  EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("10"));
  // No row is selected anew, so this returns 32 to its place just if the selection went down with
  // it.
  Click(editor, "cmdUp");
  EXPECT_EQ(codes(), QStringLiteral("33 32 31"));
  EXPECT_EQ(line->text(), before);
  // Removes 32 from row 1. Two entries remain, and the selection lands on row 2, the new-entry
  // row, not on the entry that moved up.
  Click(editor, "cmdDelete");
  EXPECT_EQ(codes(), QStringLiteral("33 31"));
  EXPECT_EQ(grid->currentRow(), 2);

  // A check time typed as digits reads as a time of day; one that is no
  // time beeps and keeps the focus.
  editor->window()->activateWindow();
  Field<QCheckBox>(editor, "chkTimeInput")->setChecked(true);
  QLineEdit* time = Box(editor, ctlScoreResultEdit::kCheckTimeBox);
  NetViewsTest::RecordedBeeps beeps;
  time->setFocus();
  time->setText(QStringLiteral("abc"));
  PressKeyOn(time, Qt::Key_Return);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(codes(), QStringLiteral("33 31"));
  time->setText(QStringLiteral("930"));
  Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("45"));
  // Return in the time box adds the entry as cmdAdd does, so the code must already be in its box.
  // The digits 930 become 09:30:00 in column 1 of the new row 2.
  PressKeyOn(time, Qt::Key_Return);
  EXPECT_EQ(codes(), QStringLiteral("33 31 45"));
  EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("09:30:00"));

  Click(editor, "cmdClear");
  EXPECT_TRUE(editor->CheckList().isEmpty());
  // With time input off, a code alone makes an entry in the loop below.
  Field<QCheckBox>(editor, "chkTimeInput")->setChecked(false);
  // Equal codes are kept as separate entries. Thirteen of them fill rows 0 to 12 and row 13 takes
  // the next entry, which makes 14 rows; with a top row of 3, rows 3 to 13 are in view.
  for (int i = 0; i < 13; ++i) {
    Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("33"));
    Click(editor, "cmdAdd");
  }
  EXPECT_EQ(grid->rowCount(), 14);
  EXPECT_EQ(grid->currentRow(), 13);
  EXPECT_EQ(editor->TopRow(), 3);
  editor->window()->resize(editor->size());
  EXPECT_TRUE(SaveWindowScreenshot(*editor, QStringLiteral("score-result-edit-checked")));
}

TEST_F(ScoreResultEditTest, AStoredAdjustOfNothingLoadsAsTheAutomaticAdjust) {
  auto* component = root.clientSystem.Component<OrvikClient2::ScoreCardManagerComponent>();
  ASSERT_NO_FATAL_FAILURE(RootWrites(
      [&] {
        // Both competitors get 25 raw points, and the adjust decides which option loads: 0 ticks
        // optAdjust1, while 2 ticks optAdjust2 and puts 2 in the adjust box.
        component->ScoreSystemObject()->AddChangesCompulsoryResult(QStringLiteral("RUNNER_1"), 25.0f, 0.0f);
        component->ScoreSystemObject()->AddChangesCompulsoryResult(QStringLiteral("RUNNER_2"), 25.0f, 2.0f);
        // The last of the three records that the wait counts. A stored DNS ticks chkDns when the
        // editor loads and keeps picBody hidden.
        Journal(root).AddCompulsoryResultEdit(QStringLiteral("RUNNER_3"), QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0.0, 0);
      },
      3));
  // The editors stay open side by side. Each takes the lock of a different competitor, so none
  // refuses another.
  ctlScoreResultEdit* first = EditOnDesk("RUNNER_1");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Field<QRadioButton>(first, "optAdjust1")->isChecked());
  EXPECT_TRUE(Field<QRadioButton>(first, "optMethod1")->isChecked());
  EXPECT_FALSE(Field<QLabel>(first, "lblCompulsoryResult")->text().isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(*first, QStringLiteral("score-result-edit-manual")));
  ctlScoreResultEdit* second = EditOnDesk("RUNNER_2");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Field<QRadioButton>(second, "optAdjust2")->isChecked());
  EXPECT_EQ(Box(second, ctlScoreResultEdit::kAdjustBox)->text(), QStringLiteral("2"));
  ctlScoreResultEdit* third = EditOnDesk("RUNNER_3");
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(Field<QCheckBox>(third, "chkDns")->isChecked());
  EXPECT_TRUE(Field<QWidget>(third, "picBody")->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*third, QStringLiteral("score-result-edit-dns")));
}

// The host window carries one editor: the editor's end closes it, and
// closing it ends the editor, which gives the lock back.
TEST_F(ScoreResultEditTest, TheHostWindowClosesWithItsEditorAndFreesTheLock) {
  const auto open = [&] {
    auto* window = qobject_cast<frmScoreResultEdit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmScoreResultEdit"), nullptr));
    // Closing then deletes the window and sets the QPointer to null, which is how the test sees
    // that the window is gone.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->DataSet(&desk.clientSystem, QStringLiteral("RUNNER_2"));
    window->show();
    return QPointer<frmScoreResultEdit>(window);
  };
  QPointer<frmScoreResultEdit> window = open();
  ASSERT_TRUE(WaitFor([&] { return !window->Editor()->EditArea()->isHidden(); }));
  EXPECT_TRUE(WaitFor([&] { return Locked(root, "RUNNER_2"); }));
  window->Editor()->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_2") && !Locked(desk, "RUNNER_2"); }));

  window = open();
  // The lock must be held before the window closes, or its release afterwards would prove nothing.
  ASSERT_TRUE(WaitFor([&] { return Locked(root, "RUNNER_2"); }));
  window->close();
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_2") && !Locked(desk, "RUNNER_2"); }));
  EXPECT_TRUE(arrivedAtRoot.isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2::ScoreDeskTest
