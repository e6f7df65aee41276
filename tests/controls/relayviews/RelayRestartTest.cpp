#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/entities/clsRelayClassData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/frmPrintExport.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayRaceDaySupport.h"
#include "controls/relayviews/RelayRestartList.h"
#include "controls/relayviews/frmRelayRestart.h"
#include "controls/relayviews/frmRelayStartTimeEdit.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;
using namespace RelayViewsTest;
using RunState = clsRelayRestartRun::State;

double At(int hours, int minutes, int seconds = 0) {
  return (hours * 3600 + minutes * 60 + seconds) * kSecond;
}
QString LockOf(int classPosition, int leg) {
  return RelayRestartList::LockId(classPosition, leg);
}

// Limits and restarts: R4 (class 1) leg 2 10:40/10:50 and leg 3
// 11:00/11:10, R3 (class 2) leg 2 10:40/10:45; R3 leg 3 has a limit alone
// and E2 leg 2 a restart alone. On R3's first leg team 201 finished at
// 10:40:00, 202 at 10:39:59, 205 at 10:41 while its second runner is marked
// not started, as is 203's (whose first runner has not come in); 206 to
// 210 came in at 10:00.
class RelayRestartTest : public RaceDayNodes {
 protected:
  void SetUp() override {
    RaceDayNodes::SetUp();
    ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
      const QString r4 = QStringLiteral("RELAY_CLASS_R4");
      const QString r3 = QStringLiteral("RELAY_CLASS_R3");
      journal.AddRelayChangeOverLimitTimeEdit(r4, 2, At(10, 40));
      journal.AddRelayRestartTimeEdit(r4, 2, At(10, 50));
      journal.AddRelayChangeOverLimitTimeEdit(r4, 3, At(11, 0));
      journal.AddRelayRestartTimeEdit(r4, 3, At(11, 10));
      journal.AddRelayChangeOverLimitTimeEdit(r3, 2, At(10, 40));
      journal.AddRelayRestartTimeEdit(r3, 2, At(10, 45));
      journal.AddRelayChangeOverLimitTimeEdit(r3, 3, At(10, 30));
      journal.AddRelayRestartTimeEdit(QStringLiteral("RELAY_CLASS_E2"), 2, At(11, 30));
      const struct {
        int team;
        int finish;
      } finishes[] = {{201, 10 * 3600 + 40 * 60}, {202, 10 * 3600 + 40 * 60 - 1}, {205, 10 * 3600 + 41 * 60}};
      // R3 starts at 9:05.
      const auto finishAt = [&](int team, int secondsOfDay) {
        journal.AddGotPrimaryTime(RunnerId(team, 1), QStringLiteral("OK"),
                                  (secondsOfDay - (9 * 3600 + 5 * 60)) * kSecond, 0, secondsOfDay * kSecond, 0);
      };
      for (const auto& finish : finishes) finishAt(finish.team, finish.finish);
      for (int team = 206; team <= 210; ++team) finishAt(team, 10 * 3600);
      for (int team : {203, 205})
        journal.AddCompulsoryResultEdit(RunnerId(team, 2), QStringLiteral("DNS"), -1, 0, -1, 0, 0, 0);
    }));
  }
  frmRelayRestart* OpenRestart(Program& node) {
    auto* window = new frmRelayRestart;
    window->DataSet(&node.clientSystem);
    window->show();
    return window;
  }
  frmRelayRestart* OpenOnDesk() {
    hostB.Dialog().ShowRelayRestartWindow();
    const QList<frmRelayRestart*> windows = Open<frmRelayRestart>();
    return windows.size() == 1 ? windows.first() : nullptr;
  }
  static QList<int> Selected(const frmRelayRestart& window) {
    QList<int> rows;
    for (int row = 0; row < window.EntryList()->count(); ++row)
      if (window.EntryList()->item(row)->isSelected()) rows << row;
    return rows;
  }
  static void Select(frmRelayRestart& window, const QList<int>& rows) {
    window.EntryList()->clearSelection();
    for (int row : rows) window.EntryList()->item(row)->setSelected(true);
  }
  static QStringList TargetNumbers(const frmRelayRestart& window) {
    QStringList numbers;
    for (const OrvikClient2::clsRunnerData* runner : window.Targets()) numbers << runner->StartNumberToString();
    return numbers;
  }
  // Execute as at the time of day; the clock is the test's only meanwhile.
  static void ExecuteAt(frmRelayRestart& window, int hours, int minutes, int seconds = 0) {
    Platform::TestClock clock(QDateTime(QDate(2026, 5, 17), QTime(hours, minutes, seconds)));
    Platform::ScopedClock scope(clock);
    window.Button("cmdExecute")->click();
  }
  // Past the locks, and past the done message when there is one.
  static bool Settled(const frmRelayRestart& window) {
    return WaitFor([&] {
      const RunState state = window.Run().CurrentState();
      return state != RunState::Locking && state != RunState::Done;
    });
  }
  static bool ShowsDone(const frmRelayRestart& window, int row) {
    return window.EntryList()->item(row)->text().endsWith(
        QStringLiteral(" (") + GetResourceText("RES_RELAY_RESTART_DONE") + u')');
  }
};

// Entries only with both times, never leg 1, by limit, class and leg; the
// earliest open limit pre-selected, done entries with it too.
TEST_F(RelayRestartTest, TheListOrdersEntriesAndPreselectsTheEarliestOpenLimit) {
  frmRelayRestart* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_RESTART_OPERATION"));
  ASSERT_EQ(window->EntryList()->count(), 3);
  const QString limit = GetResourceText("RES_CHANGE_OVER_LIMIT");
  const QString restart = GetResourceText("RES_RESTART");
  EXPECT_EQ(window->EntryList()->item(0)->text(),
            limit + " 10:40:00 " + restart + " 10:50:00 - R4 " + ReportLineTexts::LegText(2));
  EXPECT_TRUE(window->EntryList()->item(1)->text().endsWith(" - R3 " + ReportLineTexts::LegText(2)));
  EXPECT_TRUE(window->EntryList()->item(2)->text().endsWith(" - R4 " + ReportLineTexts::LegText(3)));
  EXPECT_EQ(Selected(*window), (QList<int>{0, 1}));

  const struct {
    const char* relayClass;
    int leg;
    QList<int> selected;
  } steps[] = {{"RELAY_CLASS_R4", 2, {0, 1}}, {"RELAY_CLASS_R3", 2, {2}}, {"RELAY_CLASS_R4", 3, {}}};
  for (const auto& step : steps) {
    ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([&](OrvikClient2::clsChangesData& journal) {
      journal.AddRelayRestartOperationDone(QLatin1String(step.relayClass), step.leg, true);
    }));
    EXPECT_EQ(Selected(*window), step.selected) << step.relayClass << step.leg;
  }
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(ShowsDone(*window, row));

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QPointer<frmRelayRestart> watched(window);
  QApplication::sendEvent(window, &escape);
  EXPECT_TRUE(WaitFor([&] { return watched.isNull(); })) << "Escape closes";
}

// The target search: finished at the limit is late, a second before is in
// time; not in with a member not started, or a missing member, is no
// target; finished late while marked not started is, until the next
// refresh of the main data drops it.
TEST_F(RelayRestartTest, TheSearchFindsTheMembersStillWaitingAtTheChangeOver) {
  frmRelayRestart* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  Select(*window, {1});
  window->Button("cmdSearch")->click();
  EXPECT_EQ(TargetNumbers(*window), (QStringList{"2012", "2042", "2052"}));
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    Finish(journal, RunnerNumber(206, 2), 40, 11 * 3600);
  }));
  EXPECT_EQ(TargetNumbers(*window), (QStringList{"2012", "2042"}));
  const MergeGridTable& grid = window->TargetTable();
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.RowTexts(1), (QStringList{"(2012)", "R3", "Team 201", "2", "Runner 201-2"}));
  EXPECT_EQ(grid.Text(0, 2), GetResourceText("RES_CONTROL_TEAM_NAME"));
  EXPECT_EQ(window->CountLabel()->text(), QStringLiteral("2"));
  EXPECT_TRUE(window->Button("cmdExecute")->isEnabled());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRelayRestart-targets")));

  // R4's leg 3: team 5 has nobody on leg 2, so no one of it waits.
  Select(*window, {2});
  EXPECT_TRUE(window->Targets().isEmpty()) << "a new selection empties the targets";
  window->Button("cmdSearch")->click();
  EXPECT_EQ(window->Targets().size(), 11);
  EXPECT_FALSE(TargetNumbers(*window).contains(QStringLiteral("53")));

  Select(*window, {});
  window->Button("cmdSearch")->click();
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.RowTexts(1), QStringList(5, QString()));
  EXPECT_TRUE(window->CountLabel()->text().isEmpty());
  EXPECT_TRUE(window->CountCaption()->isHidden());
  EXPECT_FALSE(window->Button("cmdExecute")->isEnabled());
  EXPECT_FALSE(window->Button("cmdPrint")->isEnabled());
}

// Execute's checks, each stopping before any lock is asked: a locked
// target runner, a limit not yet passed, an entry locked elsewhere; and a
// refused second lock releasing the first with nothing written.
TEST_F(RelayRestartTest, ExecuteChecksAndARefusedLockWriteNothing) {
  frmRelayRestart* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  window->Button("cmdSearch")->click();
  ASSERT_FALSE(window->Targets().isEmpty());
  {
    auto lock = RootLocks(RunnerId(201, 2));
    ExecuteAt(*window, 12, 0);
    EXPECT_EQ(prompt.Records().last().message.text,
              GetResourceText("RES_WINDOW_LOCK_FAILED") + "\r\n(2012) Runner 201-2");
    EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Critical);
    RootUnlocks(*lock, RunnerId(201, 2));
  }
  ExecuteAt(*window, 10, 39, 59);
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_RELAY_RESTART_BEFORE_TIME"));
  {
    auto lock = RootLocks(LockOf(2, 2));
    ExecuteAt(*window, 12, 0);
    EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_WINDOW_LOCK_FAILED"));
    RootUnlocks(*lock, LockOf(2, 2));
  }
  EXPECT_EQ(window->Run().CurrentState(), RunState::Selecting);
  EXPECT_FALSE(Locked(root, LockOf(1, 2)));

  // The root takes the second entry once the first is granted (the root
  // grants its own lock at once).
  auto rootLock = root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  QObject::connect(&window->Run(), &clsRelayRestartRun::LockTaken, [&](const QString& id) {
    if (id == LockOf(1, 2)) rootLock->TryLock(LockOf(2, 2));
  });
  ExecuteAt(*window, 12, 0);
  EXPECT_FALSE(window->ExecutionPanel()->isHidden());
  EXPECT_FALSE(window->Button("cmdCancel")->isEnabled());
  EXPECT_EQ(window->ExecutionLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRelayRestart-locking")));
  ASSERT_TRUE(Settled(*window));
  EXPECT_EQ(window->Run().CurrentState(), RunState::LockFailed);
  EXPECT_EQ(window->ExecutionLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRelayRestart-refused")));
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, LockOf(1, 2)); })) << "the first lock goes back";
  EXPECT_TRUE(Sent().isEmpty());
  window->findChild<QPushButton*>(QStringLiteral("cmdStop"))->click();
  EXPECT_EQ(window->Run().CurrentState(), RunState::Selecting);
  EXPECT_TRUE(window->ExecutionPanel()->isHidden());
  EXPECT_FALSE(window->Targets().isEmpty()) << "Stop keeps the targets";
}

// The restart of both 10:40 entries: one start-list record and log line per
// target whose start differs, then the done records, one flush each; both
// nodes list the entries as done. The root, trying the same entries
// meanwhile, is refused and writes nothing.
TEST_F(RelayRestartTest, ExecuteRestartsTheWaitingMembersAndMarksTheEntriesDone) {
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    journal.AddRunnerStartListStartTimeEdit(RunnerId(204, 2), At(10, 45), 0);
  }));
  frmRelayRestart* window = OpenOnDesk();
  frmRelayRestart* onRoot = OpenRestart(root);
  ASSERT_TRUE(window && onRoot);
  window->Button("cmdSearch")->click();
  onRoot->Button("cmdSearch")->click();
  const QList<OrvikClient2::clsRunnerData*> targets = window->Targets();
  ASSERT_EQ(targets.size(), 11 + 3);
  int rootRefused = 0;
  QObject::connect(&window->Run(), &clsRelayRestartRun::LockTaken, [&](const QString& id) {
    if (id != LockOf(1, 2)) return;
    ExecuteAt(*onRoot, 12, 0);
    rootRefused = onRoot->Run().CurrentState() == RunState::Selecting;
  });
  struct DonePrompt : Platform::ScriptedPrompt {
    frmRelayRestart* window = nullptr;
    Answer ShowMessage(const Message& message) override {
      if (message.text == GetResourceText("RES_RELAY_RESTART_EXECUTE_DONE")) {
        EXPECT_TRUE(Selected(*window).isEmpty()) << "the written entries are let go";
        EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRelayRestart-done")));
      }
      return ScriptedPrompt::ShowMessage(message);
    }
  } done;
  done.window = window;
  const int logBefore = LogLines(root);
  {
    Platform::ScopedPrompt scope(done);
    ExecuteAt(*window, 12, 0);
    ASSERT_TRUE(Settled(*window));
  }
  EXPECT_TRUE(rootRefused);
  EXPECT_EQ(done.MessageTexts(), (QStringList{GetResourceText("RES_WINDOW_LOCK_FAILED"),
                                              GetResourceText("RES_RELAY_RESTART_EXECUTE_DONE")}));
  EXPECT_EQ(window->Run().CurrentState(), RunState::Selecting);
  EXPECT_TRUE(window->Targets().isEmpty());
  EXPECT_TRUE(window->ExecutionPanel()->isHidden());

  const QStringList sent = Sent();
  ASSERT_EQ(sent.size(), 13 + 2);
  for (const QString& record : sent.mid(0, 13))
    EXPECT_EQ(record.section(u',', 0, 0), QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT"));
  EXPECT_FALSE(sent.join(u'|').contains(RunnerId(204, 2) + u',')) << "already at the restart time";
  EXPECT_TRUE(sent.first().startsWith(QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT,RUNNER_12,")));
  EXPECT_EQ(sent.mid(13), (QStringList{"RELAY_RESTART_OPERATION_DONE,RELAY_CLASS_R4,2,True",
                                      "RELAY_RESTART_OPERATION_DONE,RELAY_CLASS_R3,2,True"}));
  ASSERT_TRUE(WaitFor([&] { return ShowsDone(*onRoot, 1) && ShowsDone(*window, 1); }));
  EXPECT_TRUE(ShowsDone(*onRoot, 0));
  EXPECT_FALSE(ShowsDone(*window, 2));
  // The done records come back while the run ends or after it: either way
  // the rebuilt list pre-selects the limit still open.
  EXPECT_EQ(Selected(*window), (QList<int>{2}));
  EXPECT_TRUE(window->Targets().isEmpty());
  EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logBefore + 13; }));
  EXPECT_EQ(Runner(root, 201, 2).StartListStartTimeToString(QStringLiteral("hh\\:nn\\:ss")),
            QStringLiteral("10:45:00"));
  EXPECT_EQ(Runner(root, 1, 2).StartListStartTimeToString(QStringLiteral("hh\\:nn\\:ss")),
            QStringLiteral("10:50:00"));
  EXPECT_FALSE(Locked(root, LockOf(1, 2)));
  EXPECT_FALSE(Locked(root, LockOf(2, 2)));
  EXPECT_TRUE(Waiting(root).isEmpty()) << "the refused root wrote nothing";
}

// Another node's restart of another leg, replayed between two lock grants,
// rebuilds the list only once the run is done: the run still restarts its
// own targets and the list then shows both entries done.
TEST_F(RelayRestartTest, ARestartElsewhereDuringTheLocksLeavesTheTargetsWritten) {
  frmRelayRestart* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  window->Button("cmdSearch")->click();
  ASSERT_EQ(window->Targets().size(), 14);
  // The other node records as soon as the first lock is in; its record
  // comes before the answer to the second lock.
  QObject::connect(
      &window->Run(), &clsRelayRestartRun::LockTaken, window,
      [&](const QString& id) {
        if (id != LockOf(1, 2)) return;
        Journal(root).AddRelayRestartOperationDone(QStringLiteral("RELAY_CLASS_R4"), 3, true);
        Journal(root).FlashStock();
      },
      Qt::QueuedConnection);
  QList<RunState> statesAtRestartRefresh;
  QObject::connect(RelayData(desk), &OrvikClient2::clsRelayData::Refreshed, [&] {
    if (RelayData(desk)->RelayRestartOperationRefreshedFlag())
      statesAtRestartRefresh << window->Run().CurrentState();
  });
  prompt.QueueAnswer(Prompt::Answer::Ok);
  ExecuteAt(*window, 12, 0);
  ASSERT_TRUE(Settled(*window));
  const QStringList sent = Sent();
  EXPECT_EQ(Commands(sent).count(QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT")), 14);
  EXPECT_EQ(Commands(sent).count(QStringLiteral("RELAY_RESTART_OPERATION_DONE")), 2);
  ASSERT_FALSE(statesAtRestartRefresh.isEmpty());
  EXPECT_EQ(statesAtRestartRefresh.first(), RunState::Locking) << "the other node's record came between the locks";
  ASSERT_TRUE(WaitFor([&] { return ShowsDone(*window, 0) && ShowsDone(*window, 1); }));
  EXPECT_TRUE(ShowsDone(*window, 2)) << "the other node's restart";
}

// Print hands the targets to the print window; the time button opens a
// start times window of its own.
TEST_F(RelayRestartTest, PrintAndTimeSettingOpenTheirWindows) {
  frmRelayRestart* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  window->Button("cmdSearch")->click();
  window->Button("cmdPrint")->click();
  ASSERT_EQ(Open<frmPrintExport>().size(), 1);
  EXPECT_EQ(Open<frmPrintExport>().first()->parentWidget(), window);
  window->Button("cmdTimeSetting")->click();
  ASSERT_EQ(Open<frmRelayStartTimeEdit>().size(), 1);
  EXPECT_EQ(Open<frmRelayStartTimeEdit>().first()->parentWidget(), window);
  EXPECT_TRUE(WaitFor([&] { return !window->Button("cmdTimeSetting")->isEnabled(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
