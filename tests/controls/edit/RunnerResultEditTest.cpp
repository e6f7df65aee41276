/*
 * Drives the runner result edit panel and its window against two connected clients, the root and
 * the desk, and judges the outcome mostly by what the root ends up holding. An edit takes the
 * runner's lock, OK queues commands at the desk, the root replays them into its runner records and
 * log, and the lock is freed again. Tests that need just the panel get it from EditOnDesk, while
 * those about the window go through a launcher or build the form themselves. Changes arrive
 * asynchronously, so the network results are awaited with WaitFor or RootFreed before they are
 * relied on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "client/data/clsManagerEvent.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/edit/frmRunnerResultEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/CutTexts.h"
#include "support/OpenWindows.h"
#include "support/SignalLog.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/edit/RunnerEditNetwork.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsRunnerData;

// Times are stored as fractions of a day, so one second is 1/86400. An input of 1:05:00 is 3900
// seconds and is expected as about 0.04514.
constexpr double kResultSecond = 1.0 / 86400.0;
// 36000 seconds, or about 0.41667 of a day.
constexpr double kTenOClock = 10 * 3600 * kResultSecond;

// The sample event's runners have no result yet and their times show no
// fractions.
class RunnerResultEditTest : public RunnerEditNetworkTest {};

// The desk opens the window through its launcher and writes under the lock;
// the root's own window for that runner is refused meanwhile, and the root
// sees the new result once it is replayed.
TEST_F(RunnerResultEditTest, TheWindowWritesUnderTheLockThatRefusesTheOtherNode) {
  QWidget place;
  const QString id = QStringLiteral("RUNNER_104");
  // The launcher call's result is not used, so the window has to be looked up among the open ones
  // afterwards.
  hostB.Dialog().ShowRunnerResultEditWindow(id, &place, 1500, 750);
  QList<frmRunnerResultEdit*> open = TestSupport::OpenWindows<frmRunnerResultEdit>();
  ASSERT_EQ(open.size(), 1);
  frmRunnerResultEdit& deskEdit = *open.first();
  ctlRunnerResultEdit& panel = *deskEdit.ResultEdit();
  // These checks have to come before the first WaitFor. Once the grant has been handled, the edit
  // area replaces the waiting state.
  EXPECT_EQ(deskEdit.windowTitle(), GetResourceText("RES_WINDOW_CHANGE_RESULT"));
  EXPECT_EQ(panel.WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(panel.EditArea()->isHidden());
  ASSERT_TRUE(WaitFor([&] { return !panel.EditArea()->isHidden(); }));
  EXPECT_TRUE(panel.ResultInput()->hasFocus());

  // The root asks after the desk's edit area has appeared, so the desk already holds the lock and
  // the refusal does not depend on which request arrives first.
  hostA.Dialog().ShowRunnerResultEditWindow(id, &place, 0, 0);
  open = TestSupport::OpenWindows<frmRunnerResultEdit>();
  ASSERT_EQ(open.size(), 2);
  // Picks the window that is not the desk's by address, so the order in which OpenWindows lists
  // the two does not matter.
  frmRunnerResultEdit& rootEdit = *(open.first() == &deskEdit ? open.last() : open.first());
  EXPECT_TRUE(WaitFor([&] {
    return rootEdit.ResultEdit()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(rootEdit.ResultEdit()->EditArea()->isHidden());
  // The refused window must be gone before the desk presses OK, because the later check expects no
  // result window to be open at either node.
  rootEdit.close();

  // The baseline is taken before OK, so the two added lines can be put down to the result and the
  // flag.
  const int rootLogLines = LogLines(root);
  panel.ResultInput()->setText(QStringLiteral("1:05:00"));
  panel.NotCompeteBox()->click();
  panel.OkButton()->click();
  // Read straight after the click, while the records are still pending. The comparison is exact
  // and ordered: the result goes out first, then the flag.
  EXPECT_EQ(WaitingCommands(),
            (QStringList{"COMPULSORY_RESULT_EDIT", "RUNNER_NOT_COMPETE_EDIT"}));
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRunnerResultEdit>().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return Runner(root, id).CompulsoryResult() == QLatin1String("OK"); }));
  // The tolerance of 1e-9 day is about 0.09 milliseconds, far below one second, so a result off by
  // a second would fail.
  EXPECT_NEAR(Runner(root, id).CompulsoryRecordTime(), 3900 * kResultSecond, 1e-9);
  EXPECT_TRUE(Runner(root, id).NotCompeteFlag());
  EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLogLines + 2; }));
  EXPECT_TRUE(RootFreed(id));
}

// What the inputs give, checked against the records the desk sends and the
// values the root replays from them. Each row edits a runner of its own.
TEST_F(RunnerResultEditTest, ApplyInputReadsTheInputsIntoTheRecordsItSends) {
  const QString record = QStringLiteral("COMPULSORY_RESULT_EDIT");
  // A text that is neither a time nor a form of OK is kept as typed, which is why 12.3456, with
  // one fraction digit too many, ends up as the result text with no time. Bare digits are split
  // from the right: 12345 is 1:23:45, or 3600 + 1380 + 45 = 5025 seconds.
  const struct {
    const char* name;
    QString result;
    QString penalty;
    OrvikParseTime parseTime;
    // Clicks the enlarge box before the text is entered. The two dns rows differ in nothing else,
    // and the stored text changes from dns to DNS.
    bool enlarge;
    // Empty when OK should send nothing, as in the last row, where both inputs are blank.
    QStringList commands;
    QString text;
    // In these rows at most one of record time and finish time is set, and -1.0 marks the one that
    // is not. With Auto the split falls exactly at six hours: 5:59:59 (21599 s) is stored as a
    // record time, 6:00:00 (21600 s) as a finish time.
    double recordTime;
    // The fraction is kept apart from the whole seconds and scaled to milliseconds, so 12.3 gives
    // 12 seconds and 300, and 12.34 gives 12 seconds and 340.
    int recordMilliSec;
    double finishTime;
    int finishMilliSec;
    double penaltyTime;
  } rows[] = {
      {"ok", "ok", "", optAuto, false, {record}, "OK", -1.0, 0, -1.0, 0, 0},
      {"Ok", "Ok", "", optAuto, false, {record}, "OK", -1.0, 0, -1.0, 0, 0},
      {"a full-width OK", QStringLiteral("\uFF2F\uFF2B"), "", optAuto, false, {record}, "OK",
       -1.0, 0, -1.0, 0, 0},
      {"under six hours with Auto", "1:05:00", "", optAuto, false, {record}, "OK",
       3900 * kResultSecond, 0, -1.0, 0, 0},
      {"six hours or more with Auto", "10:05:00", "", optAuto, false, {record}, "OK", -1.0, 0,
       36300 * kResultSecond, 0, 0},
      {"a second below six hours with Auto", "5:59:59", "", optAuto, false, {record}, "OK",
       21599 * kResultSecond, 0, -1.0, 0, 0},
      {"six hours with Auto", "6:00:00", "", optAuto, false, {record}, "OK", -1.0, 0,
       21600 * kResultSecond, 0, 0},
      {"the record-time option", "10:05:00", "", optRecordTime, false, {record}, "OK",
       36300 * kResultSecond, 0, -1.0, 0, 0},
      {"the finish-time option", "1:05:00", "", optFinishTime, false, {record}, "OK", -1.0, 0,
       3900 * kResultSecond, 0, 0},
      {"bare digits", "12345", "", optAuto, false, {record}, "OK", 5025 * kResultSecond, 0, -1.0,
       0, 0},
      {"a fraction of one digit", "12.3", "", optAuto, false, {record}, "OK", 12 * kResultSecond,
       300, -1.0, 0, 0},
      {"a fraction of two digits", "12.34", "", optAuto, false, {record}, "OK",
       12 * kResultSecond, 340, -1.0, 0, 0},
      {"a fraction of three digits", "12.345", "", optAuto, false, {record}, "OK",
       12 * kResultSecond, 345, -1.0, 0, 0},
      {"a fraction of four digits", "12.3456", "", optAuto, false, {record}, "12.3456", -1.0, 0,
       -1.0, 0, 0},
      {"a text", "dns", "", optAuto, false, {record}, "dns", -1.0, 0, -1.0, 0, 0},
      {"a text capitalised", "dns", "", optAuto, true, {record}, "DNS", -1.0, 0, -1.0, 0, 0},
      {"a penalty alone", "", "2:00", optAuto, false, {record}, "", -1.0, 0, -1.0, 0,
       120 * kResultSecond},
      {"nothing", "", "", optAuto, false, {}, "", -1.0, 0, -1.0, 0, 0},
  };
  // The 18 rows use RUNNER_110 to RUNNER_127. With a fresh runner per row, the expected values
  // cannot be left over from an earlier edit.
  int number = 110;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString id = QStringLiteral("RUNNER_%1").arg(number++);
    ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(id);
    ASSERT_NE(panel, nullptr);
    const int logLines = LogLines(root);
    panel->ParseTimeOption(row.parseTime)->click();
    if (row.enlarge) panel->EnlargeBox()->click();
    panel->ResultInput()->setText(row.result);
    panel->PenaltyInput()->setText(row.penalty);
    // The preview is saved before OK because it is compared twice: with what ApplyInput returns
    // now, and with the log line the root writes later.
    const QString preview = panel->NewResultLabel()->text();
    EXPECT_EQ(preview, panel->ApplyInput());
    panel->OkButton()->click();
    EXPECT_EQ(WaitingCommands(), row.commands);
    ASSERT_TRUE(RootFreed(id));
    // The desk's wait list must drain before the next row starts. Records still pending from this
    // row could otherwise show up in the next row's exact command comparison.
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    const clsRunnerData& runner = Runner(root, id);
    EXPECT_EQ(runner.CompulsoryResult(), row.text);
    // For the row that sends nothing, these checks show that the runner still has an empty result
    // and no times.
    EXPECT_NEAR(runner.CompulsoryRecordTime(), row.recordTime, 1e-9);
    EXPECT_EQ(runner.CompulsoryRecordMilliSec(), row.recordMilliSec);
    EXPECT_NEAR(runner.CompulsoryFinishTime(), row.finishTime, 1e-9);
    EXPECT_EQ(runner.CompulsoryFinishMilliSec(), row.finishMilliSec);
    EXPECT_NEAR(runner.PenaltyTime(), row.penaltyTime, 1e-9);
    // The result's log line names the result the window showed.
    const int written = static_cast<int>(row.commands.size());
    // With no command sent, the expected count is the baseline itself, so that row checks that no
    // line has been added.
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + written; }));
    // When nothing was written, the last line belongs to an earlier edit and says nothing about
    // this preview.
    if (written == 1) {
      EXPECT_TRUE(LastLogLine(root).contains(preview));
    }
    // The loop deletes the panel itself, so the next row does not start with an earlier panel
    // still alive.
    delete panel;
  }
}

// Only a changed box writes its record and its log line, and the line
// carries the box's new value.
TEST_F(RunnerResultEditTest, OnlyAChangedFlagIsWritten) {
  const QString id = QStringLiteral("RUNNER_105");
  // Starts the runner as not competing, so the first row clears a flag that is set and expects the
  // cancelling log line.
  RootWrites([&](OrvikClient2::clsChangesData& j) { j.AddRunnerNotCompeteEdit(id, true); },
             [](const clsRunnerData& r) { return r.NotCompeteFlag(); }, id);
  const struct {
    const char* name;
    // Accessor functions let one loop body handle both flags. This one finds the box on the panel,
    // and the value function below reads the matching flag from a runner.
    std::function<QCheckBox*(ctlRunnerResultEdit&)> box;
    QString command;
    std::function<bool(const clsRunnerData&)> value;
    // The log line's text for the new value true, and for false.
    const char* setLine;
    const char* clearLine;
  } rows[] = {
      {"not competing", [](ctlRunnerResultEdit& p) { return p.NotCompeteBox(); },
       "RUNNER_NOT_COMPETE_EDIT", [](const clsRunnerData& r) { return r.NotCompeteFlag(); },
       "RES_CLIENT_LOG_CHANGE_NOT_COMPETE", "RES_CLIENT_LOG_CHANGE_NOT_COMPETE_CANCELED"},
      {"open entry", [](ctlRunnerResultEdit& p) { return p.OpenEntryBox(); },
       "RUNNER_OPEN_ENTRY_FLAG_EDIT", [](const clsRunnerData& r) { return r.OpenEntryFlag(); },
       "RES_CLIENT_LOG_CHANGE_OPEN_ENTRY_FLAG", "RES_CLIENT_LOG_CHANGE_OPEN_ENTRY_FLAG_CANCELED"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(id);
    ASSERT_NE(panel, nullptr);
    // The starting value is read from the desk's data rather than written into the table. It
    // serves three checks: the box's first state, the change at the root and the choice of log
    // text.
    const bool before = row.value(Runner(desk, id));
    EXPECT_EQ(row.box(*panel)->isChecked(), before);
    const int logLines = LogLines(root);
    row.box(*panel)->click();
    panel->OkButton()->click();
    // A list of exactly one command also shows that neither the untouched result nor the other
    // flag was sent.
    EXPECT_EQ(WaitingCommands(), QStringList{row.command});
    ASSERT_TRUE(WaitFor([&] { return row.value(Runner(root, id)) != before; }));
    ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logLines + 1; }));
    const QString line = LastLogLine(root);
    // The choice is turned round because before is the old value: if it was true, the click made
    // it false and the line must be the clearing one. Just the start of the line is compared.
    EXPECT_TRUE(line.startsWith(GetResourceText(before ? row.clearLine : row.setLine)))
        << line.toStdString();
    // Both rows edit the same runner, so the lock must be free at the root before the next panel
    // asks for it.
    ASSERT_TRUE(RootFreed(id));
    delete panel;
  }
}

// The penalty typed as a time of day is shown against the start-list start
// (10:00:00 for runner 101).
TEST_F(RunnerResultEditTest, APenaltyTypedAsATimeOfDayShowsItsDistanceFromTheStart) {
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(QStringLiteral("RUNNER_101"));
  ASSERT_NE(panel, nullptr);
  // The expected distances hold only for a 10:00:00 start, so the test stops here if the sample
  // data says otherwise.
  ASSERT_NEAR(Runner(desk, "RUNNER_101").StartListStartTime(), kTenOClock, 1e-9);
  // 10:02:00 is 120 seconds after the start and 9:58:00 is 120 seconds before it, hence the two
  // signs. There is no notice for a distance of zero, for the short duration 0:02:00 or for text
  // that is not a time.
  const struct {
    QString typed;
    QString notice;
  } rows[] = {{"10:02:00", "(+0:02:00)"}, {"9:58:00", "(-0:02:00)"}, {"10:00:00", ""},
              {"0:02:00", ""},            {"abc", ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    panel->PenaltyInput()->setText(row.typed);
    // Read without a wait or a press of OK, so the label has to be updated within the text change
    // itself.
    EXPECT_EQ(panel->PenaltyLabel()->text(), row.notice);
  }
}

// Without fractions a number past the last second of a day is cut to six
// characters with a beep; one whose value stays within is left.
TEST_F(RunnerResultEditTest, ALongNumberIsCutToSixCharactersWithABeep) {
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(QStringLiteral("RUNNER_102"));
  ASSERT_NE(panel, nullptr);
  // Length alone does not trigger the cut: 0012345 has seven characters, but its leading zeros
  // leave the value 12345, and it stays whole. A minus sign counts towards the six characters, so
  // -1234567 keeps just five digits.
  const struct {
    QString typed;
    QString kept;
    int beeps;
  } rows[] = {{"1234567", "123456", 1}, {"0012345", "0012345", 0}, {"-1234567", "-12345", 1},
              {"123456", "123456", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    // A new recorder per row, created before the text is set, so a beep from an earlier row is not
    // counted again.
    NetViewsTest::RecordedBeeps beeps;
    panel->ResultInput()->setText(row.typed);
    // The field is read back because the panel rewrites its own input while setText is being
    // handled.
    EXPECT_EQ(panel->ResultInput()->text(), row.kept);
    EXPECT_EQ(beeps.count, row.beeps);
  }
}

// An overnight event cannot tell a finish from a record time by the hour.
TEST_F(RunnerResultEditTest, AnOvernightEventDisablesAuto) {
  OrvikClient2::clsEventData& settings = Settings(root);
  OrvikClient2::clsManagerEvent overnight;
  // The current settings are loaded first, so that the refresh changes the overnight flag and
  // leaves the other values as they were.
  overnight.setEventData(settings);
  overnight.setOvernightFlag(true);
  settings.Refresh(overnight);
  // The panel is opened on the desk, so the desk must have received the flag before the panel is
  // created.
  ASSERT_TRUE(WaitFor([&] { return Settings(desk).OvernightFlag(); }));
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(QStringLiteral("RUNNER_103"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ParseTimeOption(optAuto)->isEnabled());
  EXPECT_TRUE(panel->ParseTimeOption(optRecordTime)->isChecked());
  panel->ResultInput()->setText(QStringLiteral("10:05:00"));
  panel->OkButton()->click();
  ASSERT_TRUE(WaitFor(
      [&] { return Runner(root, "RUNNER_103").CompulsoryResult() == QLatin1String("OK"); }));
  // 10:05:00 is past six hours and would become a finish time under Auto. Here the preselected
  // record-time option applies, so its 36300 seconds arrive as the record time.
  EXPECT_NEAR(Runner(root, "RUNNER_103").CompulsoryRecordTime(), 36300 * kResultSecond, 1e-9);
}

// DNS on a finished runner asks first; Cancel DISQ shows only for a
// disqualified runner and sets OK.
TEST_F(RunnerResultEditTest, TheResultButtonsSetTheResultInput) {
  const QString id = QStringLiteral("RUNNER_106");
  // Just the result text DISQ is written, with no record or finish time. The disqualify flag that
  // the condition tests follows from that text.
  RootWrites([&](OrvikClient2::clsChangesData& j) {
               j.AddCompulsoryResultEdit(id, "DISQ", -1.0, 0, -1.0, 0, 0, 0);
             },
             [](const clsRunnerData& r) { return r.DisqualifyFlag(); }, id);
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(id);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ResultInput()->text(), QStringLiteral("DISQ"));
  // isHidden reports whether the button itself was hidden, regardless of whether its parents are
  // on screen.
  ASSERT_FALSE(panel->CancelDisqButton()->isHidden());
  panel->CancelDisqButton()->click();
  EXPECT_EQ(panel->ResultInput()->text(), QStringLiteral("OK"));
  EXPECT_TRUE(panel->OkButton()->hasFocus());

  // The answer must be queued before the click, since the prompt is answered while the click is
  // being handled. Cancel leaves the input at OK.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  panel->AbsentButton()->click();
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_WINDOW_RESULT_EXISTS")});
  EXPECT_EQ(prompt.Records().last().message.defaultButton, 2);
  EXPECT_EQ(panel->ResultInput()->text(), QStringLiteral("OK"));
  // The first answer is not remembered: the second click asks again, and this time the input
  // changes to DNS.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->AbsentButton()->click();
  EXPECT_EQ(panel->ResultInput()->text(), QStringLiteral("DNS"));
  EXPECT_EQ(panel->NewResultLabel()->text(), panel->ApplyInput());

  ctlRunnerResultEdit* unfinished = EditOnDesk<ctlRunnerResultEdit>(QStringLiteral("RUNNER_107"));
  ASSERT_NE(unfinished, nullptr);
  EXPECT_TRUE(unfinished->CancelDisqButton()->isHidden());
  unfinished->AbsentButton()->click();
  EXPECT_EQ(unfinished->ResultInput()->text(), QStringLiteral("DNS"));
  // Still the two prompts from the first runner, so the runner without a result was set to DNS
  // without being asked about.
  EXPECT_EQ(prompt.Records().size(), 2);
}

// Enter moves from the result to the penalty and on to OK, and presses
// nothing of the window.
TEST_F(RunnerResultEditTest, EnterMovesOnAndPressesNothing) {
  frmRunnerResultEdit window;
  window.DataSet(&desk.clientSystem, QStringLiteral("RUNNER_131"));
  window.show();
  // hasFocus is true only in the active window, so the focus checks below depend on this
  // activation.
  window.activateWindow();
  ctlRunnerResultEdit& panel = *window.ResultEdit();
  ASSERT_TRUE(WaitFor([&] { return !panel.EditArea()->isHidden(); }));
  QStringList events;
  // Connected after the grant, so the list holds just what the Enter presses cause.
  TestSupport::LogSignals(panel, events,
                          {{&ctlLockedEditPanel::ClickOk, "ClickOk"},
                           {&ctlLockedEditPanel::Hidden, "Hidden"}});
  const auto enter = [](QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so a key event on the stack is fine.
    // A key press the box does not accept travels on to its parents, which is how Enter could
    // reach the window.
    QApplication::sendEvent(box, &press);
  };
  panel.ResultInput()->setText(QStringLiteral("DNS"));
  enter(panel.ResultInput());
  EXPECT_TRUE(panel.PenaltyInput()->hasFocus());
  enter(panel.PenaltyInput());
  EXPECT_TRUE(panel.OkButton()->hasFocus());
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(panel.EditArea()->isHidden());
}

// A result that would cut the record is refused with a message; the edit
// stays open and nothing is sent.
TEST_F(RunnerResultEditTest, AResultHoldingADelimiterIsRefusedAndTheEditStays) {
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(QStringLiteral("RUNNER_108"));
  ASSERT_NE(panel, nullptr);
  // The delimiter sits between two ordinary letters, so the input holds one without consisting of
  // it alone.
  panel->ResultInput()->setText(QStringLiteral("a/ov2wd/b"));
  panel->OkButton()->click();
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MESSAGE_EDIT_VALUE_REFUSED")});
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_FALSE(panel->EditArea()->isHidden());
  // The same panel is used again without a new lock request, which shows that a refusal leaves the
  // edit usable and the lock held.
  panel->ResultInput()->setText(QStringLiteral("DNS"));
  panel->OkButton()->click();
  EXPECT_EQ(WaitingCommands(), QStringList{"COMPULSORY_RESULT_EDIT"});
  EXPECT_TRUE(WaitFor([&] { return Runner(root, "RUNNER_108").CompulsoryResult() == "DNS"; }));
}

// Every way out of the window gives the lock back.
TEST_F(RunnerResultEditTest, EveryWayOutOfTheWindowGivesTheLockBack) {
  const struct {
    const char* name;
    // False makes the row leave at once, while the lock request is still unanswered, so the grant
    // comes in for a window that is already on its way out.
    bool waitForGrant;
    std::function<void(frmRunnerResultEdit&)> leave;
    // The signals in the order expected. A button gives its click signal first and Hidden second,
    // while closing the window directly gives neither.
    QStringList events;
  } rows[] = {
      {"OK", true, [](frmRunnerResultEdit& w) { w.ResultEdit()->OkButton()->click(); },
       {"ClickOk", "Hidden"}},
      {"Cancel", true, [](frmRunnerResultEdit& w) { w.ResultEdit()->CancelButton()->click(); },
       {"ClickCancel", "Hidden"}},
      {"the second Cancel while waiting", false,
       [](frmRunnerResultEdit& w) { w.ResultEdit()->SecondCancelButton()->click(); },
       {"ClickCancel", "Hidden"}},
      {"closing while the request is out", false, [](frmRunnerResultEdit& w) { w.close(); }, {}},
      {"closing while editing", true, [](frmRunnerResultEdit& w) { w.close(); }, {}},
  };
  QWidget place;
  const QString id = QStringLiteral("RUNNER_109");
  // Every row's lock is granted (also to a window gone by then) and freed.
  int deskUnlocks = 0;
  QObject::connect(desk.clientSystem.NetworkSystemObject()->LockDataObject(),
                   &OrvikClient2::clsLockData::Unlocked, [&] { ++deskUnlocks; });
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Reset before the window opens, so a count above zero comes from this row's lock and not from
    // the one before.
    deskUnlocks = 0;
    hostB.Dialog().ShowRunnerResultEditWindow(id, &place, 0, 0);
    const QList<frmRunnerResultEdit*> open = TestSupport::OpenWindows<frmRunnerResultEdit>();
    ASSERT_EQ(open.size(), 1);
    frmRunnerResultEdit& window = *open.first();
    QStringList events;
    TestSupport::LogSignals(*window.ResultEdit(), events,
                            {{&ctlLockedEditPanel::ClickOk, "ClickOk"},
                             {&ctlLockedEditPanel::ClickCancel, "ClickCancel"},
                             {&ctlLockedEditPanel::Hidden, "Hidden"}});
    if (row.waitForGrant) {
      ASSERT_TRUE(WaitFor([&] { return !window.ResultEdit()->EditArea()->isHidden(); }));
    }
    row.leave(window);
    // Compared right after leaving, so the signals must be emitted during the click or close, not
    // later from the event loop.
    EXPECT_EQ(events, row.events);
    EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRunnerResultEdit>().isEmpty(); }));
    // Free at the root and in the desk's copy of the lock table, for the next row.
    ASSERT_TRUE(WaitFor([&] { return deskUnlocks > 0; }));
    ASSERT_TRUE(RootFreed(id));
  }
}

// A disconnection hides the edit and unloads the window.
TEST_F(RunnerResultEditTest, ADisconnectionUnloadsTheWindow) {
  QWidget place;
  hostB.Dialog().ShowRunnerResultEditWindow(QStringLiteral("RUNNER_109"), &place, 0, 0);
  const QList<frmRunnerResultEdit*> open = TestSupport::OpenWindows<frmRunnerResultEdit>();
  ASSERT_EQ(open.size(), 1);
  // Waiting for the edit area makes sure the lock is really held. Without that, finding it free at
  // the end would prove nothing about the disconnection.
  ASSERT_TRUE(WaitFor([&] { return !open.first()->ResultEdit()->EditArea()->isHidden(); }));
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRunnerResultEdit>().isEmpty(); }));
  EXPECT_TRUE(RootFreed(QStringLiteral("RUNNER_109")));
}

// A long name and result grow their labels instead of being cut.
TEST_F(RunnerResultEditTest, LongValuesAreShownWhole) {
  const QString id = QStringLiteral("RUNNER_132");
  const QString name = QStringLiteral("Maximiliana Alexandrina von Hohenzollern-Sigmaringen");
  RootWrites(
      [&](OrvikClient2::clsChangesData& j) {
        // The long name goes into both name fields, though the condition below waits on the first
        // one alone.
        j.AddRunnerNameEdit(id, name, name, "Club", "Club", "", "", 30,
                            OrvikClient2::OrvikRunnerSex::Female);
      },
      [&](const clsRunnerData& r) { return r.RunnerName1() == name; }, id);
  ctlRunnerResultEdit* panel = EditOnDesk<ctlRunnerResultEdit>(id);
  ASSERT_NE(panel, nullptr);
  // This is neither a time nor OK, so the whole sentence is taken as the result text and the
  // preview has to make room for it.
  panel->ResultInput()->setText(QStringLiteral("Disqualified at the start gate"));
  const QStringList cut = TestSupport::CutTexts(*panel);
  // On failure the message lists the texts that were cut, separated by bars.
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" | ")).toStdString();
}

// Pictures of the window waiting, refused and editing, the last with and
// without the late-start notice and the Cancel DISQ button.
TEST_F(RunnerResultEditTest, Screenshots) {
  const QString late = QStringLiteral("RUNNER_121");
  RootWrites(
      [&](OrvikClient2::clsChangesData& j) {
        // Ten minutes (600 seconds) after the start-list start makes the runner late at the gate.
        // Together with the late confirmation and the DISQ result below, this produces both the
        // notice and the Cancel DISQ button.
        j.AddGotStartGateTime(late, Runner(root, late).StartListStartTime() + 600 * kResultSecond,
                              0);
        j.AddCompulsoryResultEdit(late, "DISQ", -1.0, 0, -1.0, 0, 0, 0);
        j.AddRunnerLateConfirm(late, true);
      },
      [](const clsRunnerData& r) { return r.DisqualifyFlag() && r.LateConfirmedFlag(); }, late);
  frmRunnerResultEdit waiting;
  waiting.DataSet(&desk.clientSystem, QStringLiteral("RUNNER_120"));
  waiting.show();
  // This picture must be taken before the wait below, after which the edit area has replaced the
  // waiting text.
  EXPECT_TRUE(SaveWindowScreenshot(waiting, QStringLiteral("frmRunnerResultEdit-waiting")));
  ASSERT_TRUE(WaitFor([&] { return !waiting.ResultEdit()->EditArea()->isHidden(); }));
  EXPECT_TRUE(waiting.ResultEdit()->LateLabel()->isHidden());
  EXPECT_TRUE(waiting.ResultEdit()->CancelDisqButton()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(waiting, QStringLiteral("frmRunnerResultEdit-editing")));

  auto* refused = new frmRunnerResultEdit;
  // The desk's window for RUNNER_120 stays open and holds its lock until the test ends, so the
  // root's request for the same runner is bound to be refused.
  refused->DataSet(&root.clientSystem, QStringLiteral("RUNNER_120"));
  refused->show();
  ASSERT_TRUE(WaitFor([&] {
    return refused->ResultEdit()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(SaveWindowScreenshot(*refused, QStringLiteral("frmRunnerResultEdit-refused")));
  refused->close();

  frmRunnerResultEdit notice;
  // A different runner from the window still open on the desk, so that lock does not stand in the
  // way of this one.
  notice.DataSet(&desk.clientSystem, late);
  notice.show();
  ASSERT_TRUE(WaitFor([&] { return !notice.ResultEdit()->EditArea()->isHidden(); }));
  EXPECT_FALSE(notice.ResultEdit()->LateLabel()->isHidden());
  // The text after the bracket is left unchecked, so the test fixes the notice's wording but not
  // its details.
  EXPECT_TRUE(notice.ResultEdit()->LateLabel()->text().startsWith(
      GetResourceText("RES_RUNNER_WILL_BE_LATE") + QStringLiteral(" (")));
  EXPECT_FALSE(notice.ResultEdit()->ConfirmBox()->isHidden());
  EXPECT_FALSE(notice.ResultEdit()->CancelDisqButton()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(notice, QStringLiteral("frmRunnerResultEdit-editing-late-disq")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
