/*
 * Edits relay start, change-over limit and restart times in a grid window on one program, the
 * desk, while a second one, the root, answers the lock request and receives the records. A test
 * opens the window, waits until it reaches Editing, changes cells and ends with OK or Cancel.
 * Changes stay in the window's table until OK turns them into records, so cells are compared
 * first, then what was sent, then the root's data. Prompt answers are queued before the action
 * that asks, and what crosses between the programs is awaited with WaitFor.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/entities/clsRelayClassData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayRaceDaySupport.h"
#include "controls/relayviews/RelayStartTimeGrid.h"
#include "controls/relayviews/frmRelayRestart.h"
#include "controls/relayviews/frmRelayStartTimeEdit.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;
using namespace RelayViewsTest;
using Window = frmRelayStartTimeEdit;
using State = clsLockedEdit::State;

// One lock name covers the whole grid rather than a single class, so two windows exclude each
// other whatever they would edit.
const QString kStartTimeLock = QStringLiteral("RELAY_START_TIME");
// Rows of the generated classes and the columns of the legs.
constexpr int kRowR4 = 2;
// Rows 0 and 1 hold headings. Column 0 is the name and column 2 the start of leg 1; after a gap
// column follow a limit and a restart column per later leg: leg 2 in 4 and 5, leg 3 in 7 and 8,
// leg 4 in 10 and 11.
constexpr int kRowR3 = 3;
constexpr int kRowE2 = 4;

// sendEvent runs the handler before it returns, so the line after a Key call can already check the
// result. No release event follows.
void Key(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

TEST(RelayStartTimeTextTest, AnAnswerIsReadHoursFirstAndNoTimeEmptiesTheCell) {
  InstalledTexts texts;
  // Bare digits are read from the front: one digit is an hour, 930 splits into 9 and 30, six
  // digits into three pairs. The answer 0 ends as an empty cell just like unreadable text, so 0
  // cannot be used to enter midnight.
  const struct {
    const char* answer;
    const char* cell;
  } cases[] = {{"930", "09:30:00"}, {"9", "09:00:00"}, {"10:15:30", "10:15:30"},
               {"123456", "12:34:56"}, {"xyz", ""}, {"0", ""}};
  for (const auto& test : cases)
    EXPECT_EQ(RelayStartTimeGrid::EditedText(QLatin1String(test.answer)), QLatin1String(test.cell))
        << test.answer;
}

class RelayStartTimeEditTest : public RaceDayNodes {
 protected:
  // `waiting` sees the window before the root has answered.
  Window* OpenOnDesk(const std::function<void(Window&)>& waiting = {}) {
    // The result is null when there is not exactly one window or Editing is not reached.
    // GoogleTest's ASSERT macros need a void function, so the callers have to assert the pointer
    // themselves.
    hostB.Dialog().ShowRelayStartTimeEditWindow();
    const QList<Window*> windows = Open<Window>();
    if (windows.size() != 1) return nullptr;
    Window* window = windows.first();
    if (waiting) waiting(*window);
    return WaitFor([&] { return window->Frame().CurrentState() == State::Editing; }) ? window : nullptr;
  }
  static QString Cell(const Window& window, int row, int column) {
    return window.Table().Text(row, column);
  }
  // Ticks are only added, never cleared, so a later RunSet still applies to the classes and legs
  // ticked before.
  static void Tick(QListWidget* list, const QList<int>& rows) {
    for (int row : rows) list->item(row)->setCheckState(Qt::Checked);
  }
};

// Classes of 4, 3 and 2 legs side by side; legs a class lacks show "---".
// While the window holds its lock, a second one is refused and the restart
// windows' time button is disabled on both nodes.
TEST_F(RelayStartTimeEditTest, TheGridShowsEveryClassAndTheLockKeepsOtherEditorsOut) {
  // This window is open before the lock exists and must react when it arrives; restartOnDesk
  // further down opens while the lock is held and must start out disabled.
  auto* restartOnRoot = new frmRelayRestart;
  restartOnRoot->DataSet(&root.clientSystem);
  restartOnRoot->show();
  Window* window = OpenOnDesk([](Window& waiting) {
    EXPECT_EQ(waiting.WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
    EXPECT_TRUE(SaveWindowScreenshot(waiting, QStringLiteral("frmRelayStartTimeEdit-locking")));
  });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_RELAY_START_TIME_EDIT"));
  const MergeGridTable& table = window->Table();
  ASSERT_EQ(table.rowCount(), 5);
  ASSERT_EQ(table.columnCount(), 12);
  EXPECT_EQ(table.Text(1, 0), GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  EXPECT_EQ(table.Text(0, 2), ReportLineTexts::LegText(1));
  EXPECT_EQ(table.Text(1, 2), GetResourceText("RES_WINDOW_START"));
  EXPECT_EQ(table.Text(0, RelayStartTimeGrid::LimitColumn(3)), ReportLineTexts::LegText(3));
  EXPECT_EQ(table.Text(1, RelayStartTimeGrid::RestartColumn(3)), GetResourceText("RES_RESTART"));
  EXPECT_EQ(table.RowTexts(kRowR4), (QStringList{"R4", "", "10:30:00", "", "", "", "", "", "", "", "", ""}));
  // A time nobody has edited is written without a leading zero, 9:05:00, while an edited cell
  // reads like 09:05:00. The change function has to treat both as the same time.
  EXPECT_EQ(table.RowTexts(kRowR3),
            (QStringList{"R3", "", "9:05:00", "", "", "", "", "", "", "", "---", "---"}));
  EXPECT_EQ(table.RowTexts(kRowE2).mid(6), (QStringList{"", "---", "---", "", "---", "---"}));
  EXPECT_EQ(table.ColumnWidth(1), 30);
  EXPECT_EQ(table.ColumnWidth(4), 900);
  // Leg 1 has a start but no change-over, so the list begins with leg 2: item 0 is leg 2 and item
  // 2 is leg 4.
  EXPECT_EQ(window->LegList()->count(), 3);
  EXPECT_EQ(window->ClassList()->item(1)->text(), QStringLiteral("R3"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRelayStartTimeEdit")));

  ASSERT_TRUE(WaitFor([&] { return Locked(root, kStartTimeLock); }));
  QPushButton* rootTimeButton = restartOnRoot->Button("cmdTimeSetting");
  EXPECT_TRUE(WaitFor([&] { return !rootTimeButton->isEnabled(); }));
  auto* restartOnDesk = new frmRelayRestart;
  restartOnDesk->DataSet(&desk.clientSystem);
  restartOnDesk->show();
  EXPECT_FALSE(restartOnDesk->Button("cmdTimeSetting")->isEnabled());

  // A second window: from the root's launcher, refused.
  auto* second = new Window;
  second->DataSet(&root.clientSystem);
  second->show();
  ASSERT_TRUE(WaitFor([&] { return second->Frame().CurrentState() == State::Refused; }));
  EXPECT_EQ(second->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  EXPECT_TRUE(second->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*second, QStringLiteral("frmRelayStartTimeEdit-refused")));
  second->close();

  window->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return !Locked(desk, kStartTimeLock); }));
  EXPECT_TRUE(WaitFor([&] { return rootTimeButton->isEnabled(); }));
  EXPECT_TRUE(Sent().isEmpty());
}

// The change function matches a time in its first and its edited form;
// the set function writes only the ticked time into the legs a class has,
// and OK refuses a leg set by half, on its empty cell, stocking nothing.
TEST_F(RelayStartTimeEditTest, ChangeAndSetFunctionsAndAHalfSetLegRefused) {
  Window* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  // Enter moves box 0 to box 1; Enter in box 1 runs the change.
  window->activateWindow();
  // QApplication::focusWidget() is null while no window of the program is active, so the focus
  // check below depends on this wait.
  ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
  window->DataBox(Window::kChangeFrom)->setFocus();
  window->DataBox(Window::kChangeFrom)->setText(QStringLiteral("905"));
  Key(window->DataBox(Window::kChangeFrom), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window->DataBox(Window::kChangeTo));
  EXPECT_EQ(window->DataBox(Window::kChangeFrom)->text(), QStringLiteral("09:05:00"));
  window->DataBox(Window::kChangeTo)->setText(QStringLiteral("9:30"));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  Key(window->DataBox(Window::kChangeTo), Qt::Key_Return);
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_CHANGE_TIME_CONFIRM"));
  EXPECT_EQ(Cell(*window, kRowR3, 2), QStringLiteral("09:30:00"));
  EXPECT_TRUE(window->DataBox(Window::kChangeFrom)->text().isEmpty());
  // Now in its edited form; "---" never matches.
  window->DataBox(Window::kChangeFrom)->setText(QStringLiteral("9:30"));
  window->DataBox(Window::kChangeTo)->setText(QStringLiteral("9:40"));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  // Called without Enter, so the box still holds the raw 9:30 and RunChange has to read it itself.
  window->RunChange();
  EXPECT_EQ(Cell(*window, kRowR3, 2), QStringLiteral("09:40:00"));
  // An invalid box: a beep, nothing asked.
  const int asked = prompt.Records().size();
  const int beepsBefore = beeps.count;
  window->DataBox(Window::kChangeFrom)->setText(QStringLiteral("later"));
  window->RunChange();
  EXPECT_EQ(beeps.count, beepsBefore + 1);
  EXPECT_EQ(prompt.Records().size(), asked);
  window->DataBox(Window::kChangeFrom)->clear();

  // Set with only the restart box ticked, legs 2 and 4 of R4 and R3.
  window->RestartCheck()->setChecked(true);
  window->DataBox(Window::kSetRestart)->setText(QStringLiteral("1100"));
  Tick(window->ClassList(), {0, 1});
  window->RunSet();
  EXPECT_EQ(beeps.count, beepsBefore + 2) << "no leg ticked";
  // Items 0 and 2 are legs 2 and 4, whose restart cells are columns 5 and 11. R3 has no leg 4, so
  // its column 11 must keep the dashes.
  Tick(window->LegList(), {0, 2});
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->RunSet();
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_SET_TIME_CONFIRM"));
  EXPECT_EQ(Cell(*window, kRowR4, 5), QStringLiteral("11:00:00"));
  EXPECT_EQ(Cell(*window, kRowR4, 11), QStringLiteral("11:00:00"));
  EXPECT_EQ(Cell(*window, kRowR4, 4), QString()) << "the limit was not ticked";
  EXPECT_EQ(Cell(*window, kRowR3, 5), QStringLiteral("11:00:00"));
  EXPECT_EQ(Cell(*window, kRowR3, 11), QStringLiteral("---"));
  EXPECT_EQ(Cell(*window, kRowE2, 5), QString()) << "E2 was not ticked";

  // Leg 2 of R4 now has a restart in column 5 but no limit in column 4. The check comes before
  // anything is recorded, so R3's finished start change is held back too, and the lock stays so
  // that editing can go on.
  window->OkButton()->click();
  EXPECT_EQ(beeps.count, beepsBefore + 3);
  EXPECT_EQ(window->Grid()->currentIndex(), window->Table().index(kRowR4, 4));
  EXPECT_EQ(window->Frame().CurrentState(), State::Editing);
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_TRUE(Locked(desk, kStartTimeLock));

  // The limits too, then OK records every changed value.
  window->RestartCheck()->setChecked(false);
  window->LimitCheck()->setChecked(true);
  window->DataBox(Window::kSetLimit)->setText(QStringLiteral("10:45"));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->RunSet();
  // Opened before OK, so that its list must grow from 0 to 3 by itself when the records arrive.
  auto* restartOnRoot = new frmRelayRestart;
  restartOnRoot->DataSet(&root.clientSystem);
  restartOnRoot->show();
  EXPECT_EQ(restartOnRoot->EntryList()->count(), 0);
  const int logBefore = LogLines(root);
  // The window deletes itself after OK. QPointer turns null at that moment, and the plain window
  // pointer must not be used from then on.
  QPointer<Window> watched(window);
  window->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return watched.isNull(); }));
  const QStringList sent = Sent();
  QStringList classRecords;
  for (const QString& record : sent)
    if (record.startsWith(QStringLiteral("RELAY_"))) classRecords << record;
  // Classes follow the grid, a start comes before the legs, and a limit before its restart. R4
  // gives 2 legs x 2 = 4 records and none for its unchanged start; R3 gives its start and the two
  // times of leg 2, so 3 more.
  EXPECT_EQ(Commands(classRecords),
            (QStringList{"RELAY_CHANGE_OVER_LIMIT_TIME_EDIT", "RELAY_RESTART_TIME_EDIT",
                         "RELAY_CHANGE_OVER_LIMIT_TIME_EDIT", "RELAY_RESTART_TIME_EDIT",
                         "RELAY_START_TIME_EDIT", "RELAY_CHANGE_OVER_LIMIT_TIME_EDIT",
                         "RELAY_RESTART_TIME_EDIT"}));
  EXPECT_TRUE(classRecords.first().startsWith(QStringLiteral("RELAY_CHANGE_OVER_LIMIT_TIME_EDIT,RELAY_CLASS_R4,2,")));
  // R3's new start goes to the first leg of each of its ten teams.
  EXPECT_EQ(Commands(sent).count(QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT")), 10);
  ASSERT_TRUE(WaitFor([&] { return RelayData(root)->RelayClassData("RELAY_CLASS_R3")->RestartTime(2) > 0; }));
  ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logBefore + 10; }));
  const auto* r4 = RelayData(root)->RelayClassData(QStringLiteral("RELAY_CLASS_R4"));
  EXPECT_EQ(r4->ChangeOverLimitTimeToString(4, "hh\\:nn\\:ss"), QStringLiteral("10:45:00"));
  EXPECT_EQ(r4->RestartTimeToString(2, "hh\\:nn\\:ss"), QStringLiteral("11:00:00"));
  EXPECT_EQ(RelayData(root)->RelayClassData("RELAY_CLASS_R3")->StartTimeToString("hh\\:nn\\:ss"),
            QStringLiteral("09:40:00"));
  EXPECT_TRUE(WaitFor([&] { return restartOnRoot->EntryList()->count() == 3; }))
      << "the root's restart window lists the new legs";
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, 201, 1).StartListStartTimeToString("hh\\:nn\\:ss") == "09:40:00"; }));
}

// Single cells: Delete clears both times of a leg (recorded as 0 and 0),
// never a start or a "---" cell; an answer that is no time empties a start
// cell, which then records no start change.
TEST_F(RelayStartTimeEditTest, SingleCellsDeleteAndAnInvalidStartRecordNothingForIt) {
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    // Seconds of the day times kSecond: 36000 + 2400 is 10:40:00, and 36000 + 3000 is 10:50:00.
    // They are replayed before the window opens, so the grid loads them.
    journal.AddRelayChangeOverLimitTimeEdit(QStringLiteral("RELAY_CLASS_R4"), 2, (10 * 3600 + 40 * 60) * kSecond);
    journal.AddRelayRestartTimeEdit(QStringLiteral("RELAY_CLASS_R4"), 2, (10 * 3600 + 50 * 60) * kSecond);
  }));
  Window* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell(*window, kRowR4, 4), QStringLiteral("10:40:00"));
  window->Grid()->setFocus();
  // Both cells go, because OK refuses a leg with one of its two times missing.
  for (int column : {4, 5}) {
    window->Grid()->setCurrentIndex(window->Table().index(kRowR4, column));
    prompt.QueueAnswer(Prompt::Answer::Ok);
    Key(window->Grid(), Qt::Key_Delete);
    EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_DELETE_TIME_CONFIRM"));
    EXPECT_EQ(Cell(*window, kRowR4, column), QString());
  }
  const int asked = prompt.Records().size();
  // A QPoint here is column first, then row, and index() takes them the other way round. No answer
  // is queued, as none of the three cells may ask.
  for (const QPoint cell : {QPoint(2, kRowR4), QPoint(10, kRowR3), QPoint(0, kRowR3)}) {
    window->Grid()->setCurrentIndex(window->Table().index(cell.y(), cell.x()));
    Key(window->Grid(), Qt::Key_Delete);
  }
  EXPECT_EQ(prompt.Records().size(), asked) << "start, \"---\" and name cells are not deleted";
  EXPECT_EQ(Cell(*window, kRowR3, 10), QStringLiteral("---"));

  // Enter and double-click ask for the time, titled by the column.
  window->Grid()->setCurrentIndex(window->Table().index(kRowR3, 2));
  prompt.QueueText(QStringLiteral("915"));
  Key(window->Grid(), Qt::Key_Return);
  const Prompt::Input& input = prompt.Records().last().input;
  EXPECT_EQ(input.prompt, GetResourceText("RES_INPUT_NEW_TIME"));
  EXPECT_EQ(input.title, ReportLineTexts::LegText(1) + u' ' + GetResourceText("RES_WINDOW_START"));
  EXPECT_EQ(input.defaultText, QStringLiteral("9:05:00"));
  EXPECT_EQ(Cell(*window, kRowR3, 2), QStringLiteral("09:15:00"));
  prompt.QueueText(QStringLiteral("soon"));
  emit window->Grid()->doubleClicked(window->Table().index(kRowR4, 2));
  EXPECT_EQ(Cell(*window, kRowR4, 2), QString());
  prompt.QueueText(QStringLiteral("12"));
  emit window->Grid()->doubleClicked(window->Table().index(kRowE2, 7));
  EXPECT_EQ(Cell(*window, kRowE2, 7), QStringLiteral("---")) << "no prompt on \"---\"";

  QPointer<Window> watched(window);
  window->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return watched.isNull(); }));
  QStringList classRecords;
  for (const QString& record : Sent())
    if (record.startsWith(QStringLiteral("RELAY_"))) classRecords << record;
  // Two clearings and R3's start make three. R4's emptied start gives none, so the root keeps
  // 10:30:00 below.
  ASSERT_EQ(classRecords.size(), 3);
  // Fields 0 to 2 are command, class and leg; the cleared times are checked through the root's
  // data.
  EXPECT_EQ(classRecords.at(0).section(u',', 0, 2), QStringLiteral("RELAY_CHANGE_OVER_LIMIT_TIME_EDIT,RELAY_CLASS_R4,2"));
  EXPECT_EQ(classRecords.at(1).section(u',', 0, 2), QStringLiteral("RELAY_RESTART_TIME_EDIT,RELAY_CLASS_R4,2"));
  EXPECT_EQ(classRecords.at(2).section(u',', 0, 1), QStringLiteral("RELAY_START_TIME_EDIT,RELAY_CLASS_R3"));
  ASSERT_TRUE(WaitFor([&] { return RelayData(root)->RelayClassData("RELAY_CLASS_R4")->RestartTime(2) == 0; }));
  EXPECT_EQ(RelayData(root)->RelayClassData("RELAY_CLASS_R4")->ChangeOverLimitTime(2), 0);
  EXPECT_EQ(RelayData(root)->RelayClassData("RELAY_CLASS_R4")->StartTimeToString(), QStringLiteral("10:30:00"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
