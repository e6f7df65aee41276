/*
 * Checks how a window shifts planned start times, from reading typed entries through choosing
 * competitors to the edits arriving on the other node. Plain value checks come first; the rest run
 * on a fixture with two connected nodes, where "hq" prepares data and locks and "desk" opens the
 * window. A typical case sets starts, fills the window, queues the answer to the coming question,
 * clicks OK, and then compares messages, start times and log lines. Answers must be queued before
 * the click, because the messages are checked straight after it without waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>

#include "client/entities/clsClassData.h"
#include "client/network/clsLockRequest.h"
#include "common/CbasGeneralTime.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/setup/OfflineSetupWindow.h"
#include "controls/setup/RunnerStartMove.h"
#include "controls/setup/frmRunnerStartMove.h"
#include "controls/shell/ctlClassCheckList.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using Platform::Prompt;
using Box = frmRunnerStartMove::Box;

// Times are fractions of a day, so a minute is 1/1440; 10:04 is 604 minutes, or about 0.4194.
constexpr double kMoveMinute = 1.0 / 1440.0;
// About 9 milliseconds as a fraction of a day: wide enough for rounding in the sums, far too
// narrow to hide a start that is one second off.
constexpr double kMoveTolerance = 1e-7;

double ClockTime(int hours, int minutes) {
  return (hours * 60 + minutes) * kMoveMinute;
}

QString MoveRunnerId(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

// How the boxes read what is typed: amounts count hours up to 2, minutes
// up to 999 and are times of day beyond; ranges are times of day read
// hours first; OK writes both hh:nn:ss before it reads them.
TEST(RunnerStartMoveEntryTest, AmountsAndRangesReadAsTheOperatorMeansThem) {
  // std::nullopt means the entry is refused, while an empty QString means it is accepted as blank;
  // the two must not be mixed up. "930" shows the two readings apart: as an amount it is not above
  // 999, so it is 930 minutes, 15:30:00, but as a range end it is 9:30:00. "1030" is above 999 and
  // reads as 10:30:00 in both. "30" is a valid amount, but no hour of the day.
  const struct {
    const char* typed;
    std::optional<QString> amount;
    std::optional<QString> range;
  } rows[] = {
      {"", QString(), QString()},
      {"1", QStringLiteral("1:00:00"), QStringLiteral("1:00:00")},
      {"2", QStringLiteral("2:00:00"), QStringLiteral("2:00:00")},
      {"2.9", QStringLiteral("2:00:00"), std::nullopt},
      {"3", QStringLiteral("0:03:00"), QStringLiteral("3:00:00")},
      {"30", QStringLiteral("0:30:00"), std::nullopt},
      {"999", QStringLiteral("16:39:00"), std::nullopt},
      {"1030", QStringLiteral("10:30:00"), QStringLiteral("10:30:00")},
      {"930", QStringLiteral("15:30:00"), QStringLiteral("9:30:00")},
      {"18", QStringLiteral("0:18:00"), QStringLiteral("18:00:00")},
      {"0:45", QStringLiteral("0:45:00"), QStringLiteral("0:45:00")},
      {"-1", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"2500", std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    // Names the typed text in a failure, since all rows share the same two checks.
    SCOPED_TRACE(row.typed);
    const QString typed = QString::fromLatin1(row.typed);
    EXPECT_EQ(RunnerStartMove::AmountEntry(typed), row.amount);
    EXPECT_EQ(RunnerStartMove::RangeEntry(typed), row.range);
  }
  EXPECT_EQ(RunnerStartMove::FinalEntry(QStringLiteral("9:30:00")), QStringLiteral("09:30:00"));
  EXPECT_NEAR(RunnerStartMove::EntryTime(QStringLiteral("09:30:00")), ClockTime(9, 30),
              kMoveTolerance);
  // A blank entry gives exactly -1.0, a marker rather than a computed time, so it is compared
  // without tolerance.
  EXPECT_EQ(RunnerStartMove::EntryTime(QString()), -1.0);
}

// The desk "desk2" moves starts through the window its dialog launcher
// opened; the root "hq" writes what the tests prepare and holds the locks.
class RunnerStartMoveTest : public RunnerEditNetworkTest {
 protected:
  // A failed ASSERT leaves a test early with its window still open; closing it here happens before
  // the fixture's nodes and prompt are destroyed.
  void TearDown() override { DeskWindowTest::CloseAll<frmRunnerStartMove>(); }
  frmRunnerStartMove* Open() {
    return DeskWindowTest::OpenActive<frmRunnerStartMove>(
        [this] { hostB.Dialog().ShowRunnerStartMoveWindow(); });
  }
  // Looks the class up by name in the desk's own table, as the object ids are what the class list
  // and Candidates take. A name that is not found gives an empty string.
  QString ClassId(const QString& name) {
    for (const auto& classData : *Main(desk).ClassDataTable())
      if (classData->ClassName() == name) return classData->ObjectId();
    return {};
  }
  double Start(NetViewsTest::Program& node, int startNumber) {
    return Runner(node, MoveRunnerId(startNumber)).StartListStartTime();
  }
  // Has the root write the planned start and its milliseconds. The condition compares both fields,
  // so a runner that already had the right time but other milliseconds does not count as updated.
  void SetStart(int startNumber, double time, int milliSec) {
    const QString id = MoveRunnerId(startNumber);
    RootWrites([&](auto& journal) { journal.AddRunnerStartListStartTimeEdit(id, time, milliSec); },
               [&](const auto& runner) {
                 return std::abs(runner.StartListStartTime() - time) < kMoveTolerance &&
                        runner.StartListStartMilliSec() == milliSec;
               },
               id);
  }
  // The window set for M21E's starts within the range (10:04 to 10:12 by
  // default), moved by the amount in one direction.
  void ChooseM21eRange(frmRunnerStartMove& window, bool forward, const QString& amount,
                       const QString& from = QStringLiteral("1004"),
                       const QString& to = QStringLiteral("1012")) {
    // Each option is clicked before the controls it enables are filled in.
    window.ClassOption(1)->click();
    window.ClassList()->setSelectionTable(
        std::make_shared<QStringList>(QStringList{ClassId(QStringLiteral("M21E"))}));
    window.TimeOption(1)->click();
    // setText bypasses the Enter key, so the boxes keep the raw entry, such as "1004", until OK
    // converts it.
    window.DataBox(Box::kRangeFrom)->setText(from);
    window.DataBox(Box::kRangeTo)->setText(to);
    // Option 0 is forward and 1 backward; each has its own amount box, and only the chosen one is
    // filled.
    window.ChangeOption(forward ? 0 : 1)->click();
    window.DataBox(forward ? Box::kForward : Box::kBackward)->setText(amount);
  }
  // The texts of the message boxes shown since `before`.
  QStringList ShownSince(int before) const { return prompt.MessageTexts().mid(before); }
  // Builds the full text expected when a competitor stops a move: the message, a line break, then
  // the start number and name. The runner should come from the desk, the node that shows the
  // message.
  static QString Named(const char* key, const OrvikClient2::clsRunnerData& runner) {
    return GetResourceText(key) + QLatin1Char('\n') +
           runner.StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
           runner.RunnerName();
  }

  // Counts beeps for the whole test, so checks compare against a count taken earlier or a known
  // step from it.
  NetViewsTest::RecordedBeeps beeps;
};

// Which competitors a move concerns: the start lists of the classes given,
// then those without a class when all classes are moved; never one without a
// planned start; the range's ends included.
TEST_F(RunnerStartMoveTest, CandidatesFollowTheClassesTheRangeAndThePlannedStarts) {
  // 103 loses its planned start and 105 its class. 103 is therefore missing from every expected
  // list, and 105 appears only where competitors without a class are included.
  SetStart(103, Common::CbasGeneral::kNoTime, 0);
  RootWrites([](auto& journal) { journal.AddRunnerClassEdit(MoveRunnerId(105), nullptr); },
             [](const auto& runner) { return runner.ClassData() == nullptr; }, MoveRunnerId(105));
  const QString m21e = ClassId(QStringLiteral("M21E"));
  const QString w21e = ClassId(QStringLiteral("W21E"));
  // The expected numbers are in order, not just a set: W21E is given before M21E, so 116 to 119
  // come first and the classless 105 last. The row for all start times ends at kNoTime, the very
  // value 103 now carries, and must still leave 103 out. A range whose start is later than its end
  // matches nobody; it does not wrap around midnight.
  const struct {
    const char* what;
    QStringList classes;
    bool withoutClass;
    double from;
    double to;
    QList<int> moved;
  } rows[] = {
      {"one class, range ends included",
       {m21e},
       false,
       ClockTime(10, 4),
       ClockTime(10, 20),
       {102, 104, 106}},
      {"all classes take those without one last",
       {w21e, m21e},
       true,
       ClockTime(10, 4),
       ClockTime(10, 17),
       {116, 117, 118, 119, 102, 104, 105}},
      {"all start times, no planned start left out",
       {m21e},
       false,
       0,
       Common::CbasGeneral::kNoTime,
       {101, 102, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
      {"no class ticked", {}, false, 0, Common::CbasGeneral::kNoTime, {}},
      {"from later than to", {m21e}, false, ClockTime(10, 12), ClockTime(10, 4), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QList<int> moved;
    for (const OrvikClient2::clsRunnerData* runner :
         RunnerStartMove::Candidates(Main(desk), row.classes, row.withoutClass, row.from, row.to))
      moved << runner->StartNumber();
    EXPECT_EQ(moved, row.moved);
  }
}

// Forward and backward, the chosen competitors move on both nodes with their
// milliseconds cleared and one log line each; the others stay.
TEST_F(RunnerStartMoveTest, MovesTheChosenStartsOnBothNodes) {
  // Half a second on 103 gives the move something to clear, which the millisecond check further
  // down relies on.
  SetStart(103, ClockTime(10, 8), 500);
  // The second row starts from the result of the first: a start at 10:12 is then at 10:17, still
  // caught by the inclusive end, and 105 now falls within the range as well. Reordering the rows
  // would change who moves.
  const struct {
    const char* what;
    bool forward;
    const char* amount;
    double move;
    const char* from;
    const char* to;
    QList<int> moved;
    QList<int> kept;
  } rows[] = {
      {"forward 5 minutes",
       true,
       "5",
       5 * kMoveMinute,
       "1004",
       "1012",
       {102, 103, 104},
       {101, 105, 116}},
      // From 10:09 to 10:17 after the first move.
      {"backward 1 hour",
       false,
       "1",
       -60 * kMoveMinute,
       "10:09",
       "10:17",
       {102, 103, 104, 105},
       {101, 106, 116}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QMap<int, double> before;
    // Taken afresh for each row, since the earlier row has already moved some of these starts.
    for (const int number : row.moved + row.kept) before[number] = Start(desk, number);
    const int rootLog = LogLines(root);
    frmRunnerStartMove* window = Open();
    ASSERT_NE(window, nullptr);
    // Turns null once the window is deleted, so closing can be observed without touching a dead
    // pointer.
    QPointer<frmRunnerStartMove> guard = window;
    ChooseM21eRange(*window, row.forward, QString::fromLatin1(row.amount),
                    QString::fromLatin1(row.from), QString::fromLatin1(row.to));
    const int shown = static_cast<int>(prompt.Records().size());
    // Queued before the click because the question is asked and answered while click() is still
    // running.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    window->OkButton()->click();
    ASSERT_EQ(ShownSince(shown), QStringList{GetResourceText("RES_ALL_CHANGE_TIME_CONFIRM")});
    EXPECT_EQ(prompt.Records().last().message.buttons, Prompt::Buttons::OkCancel);
    EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
    // The last competitor moved serves as the signal on each node: once its new time is there, the
    // others are compared without further waiting.
    const int last = row.moved.last();
    for (NetViewsTest::Program* node : {&root, &desk}) {
      ASSERT_TRUE(WaitFor([&] {
        return std::abs(Start(*node, last) - (before[last] + row.move)) < kMoveTolerance;
      }));
      for (const int number : row.moved) {
        EXPECT_NEAR(Start(*node, number), before[number] + row.move, kMoveTolerance) << number;
        EXPECT_EQ(Runner(*node, MoveRunnerId(number)).StartListStartMilliSec(), 0) << number;
      }
      // Exact comparison is right here, because a start that was not moved must keep the identical
      // value.
      for (const int number : row.kept) EXPECT_EQ(Start(*node, number), before[number]) << number;
    }
    // Three competitors move in the first row and four in the second, so the root's log must grow
    // by three and then by four.
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLog + row.moved.size(); }));
  }
}

// A competitor concerned whom another edit holds, or whose new start would
// fall before midnight or beyond the days every node accepts, stops the
// whole move before the question: the message names the first one, nothing
// is sent and the window stays open.
TEST_F(RunnerStartMoveTest, ACompetitorLockedOrMovedOutOfTheDayRefusesTheWholeMove) {
  std::unique_ptr<OrvikClient2::clsLockRequest> rootLock =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  enum class Stop { Lock, TooEarly, TooLate };
  // Each row has one cause. "1100" is above 999 and so reads as 11:00, eleven hours; taken from
  // 102's start just after 10:00, that ends before midnight, and 102 is the first concerned. "2"
  // is two hours, about 0.083 of a day, which takes 104 from 9.99 to about 10.07 days while 102
  // and 103 stay within their day. In the lock row 102 is free, so 103 is the first to be named.
  const struct {
    const char* what;
    Stop stop;
    bool forward;
    const char* amount;
    int named;
    const char* key;
  } rows[] = {
      {"locked at the root", Stop::Lock, true, "5", 103, "RES_WINDOW_LOCK_FAILED"},
      {"before midnight", Stop::TooEarly, false, "1100", 102, "RES_START_MOVE_OUT_OF_RANGE"},
      {"beyond the days", Stop::TooLate, true, "2", 104, "RES_START_MOVE_OUT_OF_RANGE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.stop == Stop::Lock) {
      rootLock->TryLock(MoveRunnerId(103));
      // The desk decides on the move, so the lock has to be known there before OK is clicked;
      // otherwise the move could pass.
      ASSERT_TRUE(WaitFor([&] {
        return desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(
            MoveRunnerId(103));
      }));
    }
    if (row.stop == Stop::TooLate) SetStart(104, 9.99, 0);
    QMap<int, double> before;
    for (const int number : {102, 103, 104}) before[number] = Start(desk, number);
    frmRunnerStartMove* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseM21eRange(*window, row.forward, QString::fromLatin1(row.amount));
    // With its start at 9.99 days, 104 lies outside the 10:04 to 10:12 range, so all start times
    // are chosen to keep it concerned.
    if (row.stop == Stop::TooLate) window->TimeOption(0)->click();
    const int shown = static_cast<int>(prompt.Records().size());
    // Should the question appear after all, Ok would let the move run and the checks below would
    // fail.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    window->OkButton()->click();
    QPointer<frmRunnerStartMove> guard = window;
    const auto& named = Runner(desk, MoveRunnerId(row.named));
    // Exactly one message is expected, which also proves that the question was not asked.
    EXPECT_EQ(ShownSince(shown), QStringList{Named(row.key, named)});
    EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Critical);
    EXPECT_EQ(prompt.Records().last().message.title, GetResourceText("RES_WINDOW_START_MOVE"));
    // The wait is meant to run out: it gives a wrongly closing window time to disappear.
    EXPECT_FALSE(WaitFor([&] { return guard.isNull(); }, 200));
    EXPECT_TRUE(WaitingCommands().isEmpty());
    for (const int number : {102, 103, 104}) EXPECT_EQ(Start(desk, number), before[number]);
    // The launcher brings back a window that is already open, so it is closed here to give the
    // next row a new one.
    if (guard) guard->close();
    if (row.stop == Stop::Lock) {
      // 103 is concerned in the later rows too, where a lock left over would stop the move for the
      // wrong reason.
      rootLock->TryUnlock(MoveRunnerId(103));
      ASSERT_TRUE(RootFreed(MoveRunnerId(103)));
    }
    prompt.QueueAnswer(Prompt::Answer::Cancel);
  }
}

// Answers the move's question only once the root holds a competitor
// concerned, as another desk may take it while the question is open.
class LockingWhileAsked : public Platform::ScriptedPrompt {
 public:
  explicit LockingWhileAsked(const std::function<void()>& lock) : lock_(lock) {}
  // Runs the lock before the scripted answer is returned, so the competitor is already held when
  // the window learns of the Ok. Messages with other buttons pass straight through.
  Answer ShowMessage(const Message& message) override {
    if (message.buttons == Buttons::OkCancel) lock_();
    return ScriptedPrompt::ShowMessage(message);
  }

 private:
  // Kept by value, as the constructor may be given a temporary; anything the function captures by
  // reference must outlive this prompt.
  std::function<void()> lock_;
};

// A competitor locked while the question is open still refuses the move.
TEST_F(RunnerStartMoveTest, ALockTakenWhileTheQuestionIsOpenRefusesTheMove) {
  std::unique_ptr<OrvikClient2::clsLockRequest> rootLock =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  LockingWhileAsked asking([&] {
    rootLock->TryLock(MoveRunnerId(104));
    // Holds the answer back until the desk has seen the root's lock; without this the move could
    // go ahead before the lock arrived.
    WaitFor([&] {
      return desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(MoveRunnerId(104));
    });
  });
  // Declared after the prompt it installs, so it is undone before that prompt is destroyed.
  // Messages must be read from this prompt here, not from the fixture's.
  Platform::ScopedPrompt scope(asking);
  const double before = Start(desk, 104);
  frmRunnerStartMove* window = Open();
  ASSERT_NE(window, nullptr);
  ChooseM21eRange(*window, true, QStringLiteral("5"));
  asking.QueueAnswer(Prompt::Answer::Ok);
  window->OkButton()->click();
  // The order matters: the first check found 104 free and led to the question, and only a second
  // check after the answer can produce the refusal.
  EXPECT_EQ(asking.MessageTexts(),
            (QStringList{GetResourceText("RES_ALL_CHANGE_TIME_CONFIRM"),
                         Named("RES_WINDOW_LOCK_FAILED", Runner(desk, MoveRunnerId(104)))}));
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_EQ(Start(desk, 104), before);
  rootLock->TryUnlock(MoveRunnerId(104));
  EXPECT_TRUE(RootFreed(MoveRunnerId(104)));
}

// Enter checks a box and moves on to the next one open to input, from the
// last to OK; an entry the box refuses beeps and keeps the focus. OK with an
// amount that moves nothing beeps and sends nothing.
TEST_F(RunnerStartMoveTest, EnterWalksTheOpenBoxesToOk) {
  frmRunnerStartMove* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->WaitLabel()->text().isEmpty() || window->WaitLabel()->isHidden() ||
              !window->EditPanel()->isHidden());
  // Opens the two range boxes; without it they would be closed to input and could not be part of
  // the walk.
  window->TimeOption(1)->click();
  // The three lists run in step: entry n is typed into box n and must then show text n. "18"
  // becomes 18:00:00 in a range box, whereas "30" in an amount box becomes 0:30:00.
  const struct {
    bool forward;
    QList<Box> boxes;
    QStringList typed;
    QStringList shown;
  } rows[] = {
      {true,
       {Box::kRangeFrom, Box::kRangeTo, Box::kForward},
       {"930", "18", "30"},
       {"9:30:00", "18:00:00", "0:30:00"}},
      {false,
       {Box::kRangeFrom, Box::kRangeTo, Box::kBackward},
       {"1000", "1100", "1"},
       {"10:00:00", "11:00:00", "1:00:00"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.forward ? "forward" : "backward");
    window->ChangeOption(row.forward ? 0 : 1)->click();
    window->DataBox(row.boxes.first())->setFocus();
    QList<QWidget*> reached;
    for (int step = 0; step < row.boxes.size(); ++step) {
      // Empties what the previous direction left in the range boxes. Typing goes to the window's
      // focus, so each step depends on the Enter before it having moved on.
      window->DataBox(row.boxes[step])->clear();
      Type(window, row.typed[step]);
      Press(window, Qt::Key_Return);
      EXPECT_EQ(window->DataBox(row.boxes[step])->text(), row.shown[step]);
      reached << QApplication::focusWidget();
    }
    // Enter in the first box should reach the second, and so on; going forward that gives the
    // range end, the forward amount, then OK. The closed amount box must not appear.
    QList<QWidget*> expected;
    for (int step = 1; step < row.boxes.size(); ++step)
      expected << window->DataBox(row.boxes[step]);
    expected << window->OkButton();
    EXPECT_EQ(reached, expected);
  }
  window->DataBox(Box::kRangeFrom)->setFocus();
  window->DataBox(Box::kRangeFrom)->setText(QStringLiteral("abc"));
  const int beepsBefore = beeps.count;
  Press(window, Qt::Key_Return);
  EXPECT_EQ(beeps.count, beepsBefore + 1);
  EXPECT_EQ(QApplication::focusWidget(), window->DataBox(Box::kRangeFrom));
  EXPECT_EQ(window->DataBox(Box::kRangeFrom)->text(), QStringLiteral("abc"));

  window->DataBox(Box::kRangeFrom)->setText(QStringLiteral("9:30"));
  // Backward is still chosen from the last row, so this is the amount OK reads; zero is a valid
  // entry, but moves nothing.
  window->DataBox(Box::kBackward)->setText(QStringLiteral("0"));
  const int shown = static_cast<int>(prompt.Records().size());
  // Puts the focus on OK first, so that finding it in the amount box afterwards shows that OK sent
  // it back there.
  window->OkButton()->setFocus(Qt::MouseFocusReason);
  window->OkButton()->click();
  EXPECT_EQ(beeps.count, beepsBefore + 2);
  EXPECT_EQ(QApplication::focusWidget(), window->DataBox(Box::kBackward));
  // OK rewrites the entries in full form before it judges them, so both boxes change although the
  // move is refused.
  EXPECT_EQ(window->DataBox(Box::kRangeFrom)->text(), QStringLiteral("09:30:00"));
  EXPECT_EQ(window->DataBox(Box::kBackward)->text(), QStringLiteral("00:00:00"));
  EXPECT_TRUE(ShownSince(shown).isEmpty());
  EXPECT_TRUE(WaitingCommands().isEmpty());
}

// The options open what they use: the class list and its buttons, the range
// boxes, the amount of the chosen direction. A picture of each state.
TEST_F(RunnerStartMoveTest, TheOptionsOpenWhatTheyUse) {
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.frmRunnerStartMove")));
  frmRunnerStartMove* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->EditPanel()->isHidden());
  EXPECT_EQ(window->ClassList()->SelectionTable()->size(), 0);
  // The rows combine the options so that each one is seen both on and off; the name is also that
  // of the saved picture.
  const struct {
    const char* name;
    int classOption;
    int timeOption;
    int changeOption;
  } rows[] = {
      {"frmRunnerStartMove-all", 0, 0, 0},
      {"frmRunnerStartMove-classes", 1, 0, 0},
      {"frmRunnerStartMove-range", 0, 1, 0},
      {"frmRunnerStartMove-backward", 1, 1, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    window->ClassOption(row.classOption)->click();
    window->TimeOption(row.timeOption)->click();
    window->ChangeOption(row.changeOption)->click();
    const bool classes = row.classOption == 1;
    EXPECT_EQ(window->ClassList()->Enabled(), classes);
    EXPECT_EQ(window->ClassAllButton()->isEnabled(), classes);
    EXPECT_EQ(window->ClassClearButton()->isEnabled(), classes);
    EXPECT_EQ(window->DataBox(Box::kRangeFrom)->isEnabled(), row.timeOption == 1);
    EXPECT_EQ(window->DataBox(Box::kRangeTo)->isEnabled(), row.timeOption == 1);
    EXPECT_EQ(window->DataBox(Box::kForward)->isEnabled(), row.changeOption == 0);
    EXPECT_EQ(window->DataBox(Box::kBackward)->isEnabled(), row.changeOption == 1);
    EXPECT_TRUE(SaveWindowScreenshot(*window, QString::fromLatin1(row.name)));
  }
  // The last row left the classes option chosen. That is needed here, as a click on a disabled
  // button does nothing.
  window->ClassAllButton()->click();
  EXPECT_EQ(window->ClassList()->SelectionTable()->size(), Main(desk).ClassDataTable()->Count());
  window->ClassClearButton()->click();
  EXPECT_EQ(window->ClassList()->SelectionTable()->size(), 0);

  // Asking for the window again must restore the minimized one, not open a second.
  window->showMinimized();
  hostB.Dialog().ShowRunnerStartMoveWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerStartMove")), QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
}

// A move that concerns nobody still asks, then sends nothing and closes; a
// question answered with Cancel leaves the window open.
TEST_F(RunnerStartMoveTest, AMoveOfNobodyAsksAndSendsNothing) {
  frmRunnerStartMove* window = Open();
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerStartMove> guard = window;
  // The option for chosen classes with none ticked gives an empty list of competitors.
  window->ClassOption(1)->click();
  window->DataBox(Box::kForward)->setText(QStringLiteral("5"));
  const int rootLog = LogLines(root);
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->OkButton()->click();
  EXPECT_FALSE(WaitFor([&] { return guard.isNull(); }, 200));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->OkButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  // Counts over the whole test: once for the cancelled attempt and once for the accepted one.
  EXPECT_EQ(prompt.MessageTexts().count(GetResourceText("RES_ALL_CHANGE_TIME_CONFIRM")), 2);
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_EQ(LogLines(root), rootLog);
}

// Offline the window only says so; a disconnection closes it.
TEST_F(RunnerStartMoveTest, OfflineItOnlySaysSoAndADisconnectionClosesIt) {
  {
    // Local to this block, so the offline window and then its program are gone before the
    // connected part begins.
    NetViewsTest::Program offline{QStringLiteral("desk3"), false};
    const std::unique_ptr<frmRunnerStartMove> offlineWindow =
        ShowOfflineWindow<frmRunnerStartMove>(offline, &deskWindow);
    ASSERT_NE(offlineWindow, nullptr);
    EXPECT_TRUE(offlineWindow->EditPanel()->isHidden());
    EXPECT_EQ(offlineWindow->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
    EXPECT_TRUE(SaveWindowScreenshot(*offlineWindow, QStringLiteral("frmRunnerStartMove-offline")));
  }

  // Nothing closes this window from the test; the pointer turning null shows that the
  // disconnection did.
  QPointer<frmRunnerStartMove> open = Open();
  ASSERT_FALSE(open.isNull());
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&] { return open.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
