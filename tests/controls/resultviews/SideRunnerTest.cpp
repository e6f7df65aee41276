/*
 * Tests the runner side panel (ctlSideRunner) and the quick panel that holds one (ctlSideQuick) as
 * real widgets fed by a running client system, under a clock that the tests move themselves. A
 * test puts records into the change journal, waits until their effect has reached the data or the
 * panel, and then compares the display state, visible sub-panels, timer and label texts. The
 * fixtures differ in where the data come from: the sample event on its root, a score event, or a
 * viewer that follows another desk. The clock must stand at the wanted time before a panel is
 * given its runner; advancing it afterwards lets the panel's timer tick.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <optional>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsScoreData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "common/DelimiterTokens.h"
#include "common/frmTwips.h"
#include "controls/resultviews/ctlSideQuick.h"
#include "controls/resultviews/ctlSideRunner.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ViewerNodes.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsChangesData;
using ShellTest::kSecond;
using State = ctlSideRunner::DisplayStateType;

// The panels count only while the clock stands on this day; on the day after it their timer stays
// off.
const QDate kSideEventDay(2026, 4, 19);
// These are the keys of the points in the data. The panel shows the points by name, so the
// expected label texts are "Radio 1" and "Radio 2" without the prefix.
const QString kSideRadio1 = QStringLiteral("POINT_Radio 1");
const QString kSideRadio2 = QStringLiteral("POINT_Radio 2");

// The start number doubles as the key of a runner, so the tests can name runners by number: 101
// gives "RUNNER_101".
QString SideRunnerId(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
// Gives a time of day as a fraction of the day, the unit the journal and SetClock take: 10:30 is
// 37800 seconds, or 0.4375.
double ClockAt(int hour, int minute, int second = 0) {
  return (hour * 3600 + minute * 60 + second) * kSecond;
}
// Gives a duration in the same unit as ClockAt, so that the two can be added.
double Minutes(int minutes, int seconds = 0) {
  return (minutes * 60 + seconds) * kSecond;
}
// Records a finish with status OK. The running time and the clock time of the finish both go into
// the journal, so startTime must be the runner's real start or the two will disagree: 105 starts
// at 10:16 and runs 60 minutes, which gives a finish at 11:16.
void FinishIn(clsChangesData& journal, int startNumber, double startTime, double recordTime) {
  journal.AddGotPrimaryTime(SideRunnerId(startNumber), QStringLiteral("OK"), recordTime, 0,
                            startTime + recordTime, 0);
}
// Sets a result by its word, without a finish record. "DNS" takes the runner's status to
// orsNotStart and "DISQ" to orsFinish, and the tests wait for just these statuses.
void RecordResult(clsChangesData& journal, int startNumber, const char* result) {
  journal.AddCompulsoryResultEdit(SideRunnerId(startNumber), QString::fromLatin1(result), -1.0, 0,
                                  -1.0, 0, 0, 0);
}

// A missing label yields a marker text instead of an empty one. Several cases expect an empty
// label, and they would pass by mistake if the label had been renamed or removed.
QString LabelText(const QWidget& panel, const char* name) {
  const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}
// Visibility is asked relative to the panel, so the answer does not depend on whether the host
// window is on screen. A child that does not exist counts as not shown.
bool Shows(const QWidget& panel, const char* name) {
  const auto* child = panel.findChild<QWidget*>(QString::fromLatin1(name));
  return child != nullptr && child->isVisibleTo(&panel);
}

// What the panel shows: its state, the panel of each place and the timer.
struct SideLook {
  State state;
  const char* upper;
  const char* lower;
  bool timer;
  // The names are C strings, so they are wrapped in QByteArray to compare their characters; a
  // plain == would compare addresses.
  bool operator==(const SideLook& other) const {
    return state == other.state && QByteArray(upper) == other.upper &&
           QByteArray(lower) == other.lower && timer == other.timer;
  }
};
// Lets a failed EXPECT_EQ print both looks in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SideLook& look) {
  return out << "state " << static_cast<int>(look.state) << ", upper " << look.upper << ", lower "
             << look.lower << ", timer " << look.timer;
}
// Reduces the panel to one name for the upper place and one for the lower. A place where none of
// its candidates is visible stays "", which is how the expected looks write an empty place. Should
// two candidates be visible, the later one in the list is reported.
SideLook LookOf(const ctlSideRunner& panel) {
  const char* upper = "";
  for (const char* name : {"picStartTime", "picRecord"})
    if (Shows(panel, name)) upper = name;
  const char* lower = "";
  for (const char* name : {"picNextStart", "picNextPoint", "picFix"})
    if (Shows(panel, name)) lower = name;
  return {panel.DisplayState(), upper, lower, panel.IsTimerEnabled()};
}

// The panels' test clock, installed once the nodes are up. As the first base
// it outlives the nodes, whose timers started meanwhile run on it.
struct SideTestClock {
  explicit SideTestClock(const QDateTime& start) : clock(start) {}
  Platform::TestClock clock;
  // Empty until SetUp fills it, so the nodes start before the test clock is installed. Being
  // declared after the clock, it is destroyed first and never refers to a dead clock.
  std::optional<Platform::ScopedClock> clockScope;
};

// The sample event on its root, read by side panels under a test clock that
// stands on the event's day; the records are the root's own.
class SideRunnerTest : public SideTestClock, public ShellTest::SampleEventNodes {
 protected:
  // The tests start at 10:30 on the event's day unless they call SetClock; several expected times,
  // such as 0:26:00 for runner 102, are worked out from that moment.
  SideRunnerTest() : SideTestClock(QDateTime(kSideEventDay, QTime(10, 30))) {}
  void SetUp() override {
    SampleEventNodes::SetUp();
    clockScope.emplace(clock);
  }

  // Writes records into the root's journal, sends them and waits until arrived returns true. The
  // predicate should be false beforehand and turn true through these records; one that already
  // holds would let the test go on before the data are there.
  void Record(const std::function<void(clsChangesData&)>& record,
              const std::function<bool()>& arrived) {
    record(Journal(root));
    SendAndWait(root, arrived);
  }
  // Looks the runner up anew at each call, so wait predicates see the current data. The result is
  // dereferenced unchecked: the start number must exist in the data.
  const OrvikClient2::clsRunnerData& Runner(int startNumber) {
    return *Main(root).RunnerData(SideRunnerId(startNumber));
  }
  // Sets day and time without regard to what was set before, so the clock can also go backwards.
  // Rounding to whole milliseconds matters because a fraction of a day is rarely exact: cutting
  // off instead could land a millisecond early and make a label show the previous second.
  void SetClock(const QDate& day, double timeOfDay) {
    clock.SetDateTime(QDateTime(day, QTime::fromMSecsSinceStartOfDay(
                                         static_cast<int>(std::lround(timeOfDay * 86400000.0)))));
  }
  // Creates the panel by its registered name, as a shell would, and gives it its runner. The
  // result is null when the factory supplies no ctlSideRunner, so callers assert on it before use.
  // The panel fills itself in DataSet, from the clock as it stands then.
  ctlSideRunner* NewPanel(int startNumber, bool titleButtons = false) {
    auto* panel = qobject_cast<ctlSideRunner*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideRunner"), &host));
    if (panel == nullptr) return nullptr;
    panel->DataSet(&root.clientSystem, SideRunnerId(startNumber), titleButtons);
    return panel;
  }

  // As a member of the fixture it is destroyed before the base classes, so the panels on it go
  // while the nodes and the clock still exist.
  QWidget host;
};

TEST_F(SideRunnerTest, CountsDownToTheStartAndRunsOnWithoutADataEvent) {
  // Runner 101 starts at 10:00:00, so five minutes are left.
  SetClock(kSideEventDay, ClockAt(9, 55));
  ctlSideRunner* panel = NewPanel(101);
  ASSERT_NE(panel, nullptr);
  host.show();
  EXPECT_EQ(LookOf(*panel), (SideLook{State::kBeforeStart, "picStartTime", "picNextStart", true}));
  EXPECT_EQ(panel->Title(), Runner(101).RunnerName());
  EXPECT_EQ(LabelText(*panel, "lblStartTime"), QStringLiteral("10:00:00"));
  EXPECT_EQ(LabelText(*panel, "lblClass"), QStringLiteral("M21E"));
  EXPECT_EQ(LabelText(*panel, "lblNextStart"), QStringLiteral("0:05:00"));
  SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-before-start"));

  QStringList shown;
  for (int tick = 0; tick < 3; ++tick) {
    clock.Advance(1000);
    shown << LabelText(*panel, "lblNextStart");
  }
  EXPECT_EQ(shown, (QStringList{"0:04:59", "0:04:58", "0:04:57"}));

  // Three seconds of the 300 are gone, so 297 more bring the clock to exactly 10:00:00. At that
  // tick the panel must change from countdown to running time by itself, which shows as 0:00:00
  // rather than as a last countdown value. Nobody has a time at Radio 1 yet, so the predicted
  // place is 1st.
  clock.Advance(297 * 1000);
  EXPECT_EQ(LookOf(*panel), (SideLook{State::kRunning, "picStartTime", "picNextPoint", true}))
      << "the start passed at a tick, with no data event";
  EXPECT_EQ(LabelText(*panel, "lblNextPoint"), QStringLiteral("Radio 1"));
  EXPECT_EQ(LabelText(*panel, "lblNextResult"), QStringLiteral("0:00:00"));
  EXPECT_EQ(LabelText(*panel, "lblNextRank"), QStringLiteral("1st"));
  clock.Advance(1000);
  EXPECT_EQ(LabelText(*panel, "lblNextResult"), QStringLiteral("0:00:01"));
}

// One runner of each kind, all shown at 10:30 on the event's day. The latest
// finish (149 at 11:40) makes the ranks of M60 up to 1:12:00 fixed, and those
// of M21E up to 48:00, whose latest starter still out starts at 10:52; 127
// loses its start time.
TEST_F(SideRunnerTest, EachRunnerShowsThePanelsOfItsState) {
  // The records cover one state per runner. 105 and 150 both finish, but 150's 40:00 lies within
  // the 1:12:00 that is fixed for M60, while 105's 1:00:00 exceeds the 48:00 of M21E and stays
  // open. 107 has a finish too, yet not competing takes precedence over it.
  Record(
      [](clsChangesData& journal) {
        RecordResult(journal, 101, "DNS");
        journal.AddGotIntermediateTime(SideRunnerId(102), kSideRadio1, ClockAt(10, 20));
        journal.AddGotIntermediateTime(SideRunnerId(103), kSideRadio1, ClockAt(10, 25));
        journal.AddGotIntermediateTime(SideRunnerId(103), kSideRadio2, ClockAt(10, 28));
        FinishIn(journal, 105, ClockAt(10, 16), Minutes(60));
        RecordResult(journal, 106, "DISQ");
        journal.AddRunnerNotCompeteEdit(SideRunnerId(107), true);
        FinishIn(journal, 107, ClockAt(10, 24), Minutes(50));
        FinishIn(journal, 149, ClockAt(10, 0), Minutes(100));
        FinishIn(journal, 150, ClockAt(10, 4), Minutes(40));
        journal.AddRunnerStartListStartTimeEdit(SideRunnerId(127), OrvikClient2::kNoTime, 0);
      },
      [this] { return Runner(150).Status() == OrvikClient2::OrvikRunnerStatus::orsFinish; });

  // Each case lists the look and only the labels worth checking. At 10:30 runner 102, who started
  // at 10:04, has run 0:26:00. 104 started at 10:12 and has run 0:18:00, behind the 0:16:00 of 102
  // and the 0:17:00 of 103 at Radio 1, hence 3rd. For 105 the rank is fixed when the starter of
  // 10:52 has been out for 1:00:00, at 11:52, so 1:22:00 remain. 110 starts at 10:36.
  const struct {
    int runner;
    SideLook look;
    std::vector<std::pair<const char*, QString>> labels;
  } cases[] = {
      {101, {State::kNotStarted, "picRecord", "", false}, {{"lblPosition", "Result"}}},
      {102,
       {State::kRunningAfterPoint, "picRecord", "picNextPoint", true},
       {{"lblPosition", "Radio 1"},
        {"lblResult", "0:16:00"},
        {"lblRank", "1st"},
        {"lblNextPoint", "Radio 2"},
        {"lblNextResult", "0:26:00"}}},
      {103,
       {State::kRunningAfterPoint, "picRecord", "picNextPoint", true},
       {{"lblPosition", "Radio 2"}, {"lblNextPoint", "Finish"}, {"lblNextResult", "0:22:00"}}},
      {104,
       {State::kRunning, "picStartTime", "picNextPoint", true},
       {{"lblNextPoint", "Radio 1"}, {"lblNextResult", "0:18:00"}, {"lblNextRank", "3rd"}}},
      {105,
       {State::kFinishedNotSettled, "picRecord", "picFix", true},
       {{"lblPosition", "Finish"}, {"lblResult", "1:00:00"}, {"lblFix", "1:22:00"}}},
      {106, {State::kDisqualified, "picRecord", "", false}, {{"lblPosition", "Result"}}},
      {107, {State::kNotCompeting, "picRecord", "", false}, {{"lblPosition", "Finish"}}},
      {110,
       {State::kBeforeStart, "picStartTime", "picNextStart", true},
       {{"lblNextStart", "0:06:00"}}},
      {150,
       {State::kFinishedSettled, "picRecord", "", false},
       {{"lblResult", "0:40:00"}, {"lblRank", "1st"}}},
      {127, {State::kNoStartTime, "picStartTime", "", false}, {{"lblStartTime", ""}}},
  };
  host.show();
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.runner);
    ctlSideRunner* panel = NewPanel(entry.runner);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LookOf(*panel), entry.look);
    for (const auto& [name, text] : entry.labels) EXPECT_EQ(LabelText(*panel, name), text) << name;
    EXPECT_TRUE(Shows(*panel, "picTitle"));
    SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-%1").arg(entry.runner));
  }
}

// M21E at Radio 1: 101 in 20:00, 102 in 18:00 and 103 in 22:00; 104 (start
// 10:12) is still on its way there. M60 at the finish: 149 in 40:00, 150 in
// 42:00, 151 in 45:00, 152 disqualified; 156 (start 10:28) runs on, with a
// time limit of 1:30:00.
TEST_F(SideRunnerTest, PredictsThePlaceAtTheNextPointAndAtTheFinish) {
  // Radio times are given as clock times and turn into running times through each runner's start:
  // 103 started at 10:08 and passes at 10:30, which makes 22:00.
  Record(
      [](clsChangesData& journal) {
        journal.AddGotIntermediateTime(SideRunnerId(101), kSideRadio1, ClockAt(10, 20));
        journal.AddGotIntermediateTime(SideRunnerId(102), kSideRadio1, ClockAt(10, 22));
        journal.AddGotIntermediateTime(SideRunnerId(103), kSideRadio1, ClockAt(10, 30));
        FinishIn(journal, 149, ClockAt(10, 0), Minutes(40));
        FinishIn(journal, 150, ClockAt(10, 4), Minutes(42));
        FinishIn(journal, 151, ClockAt(10, 8), Minutes(45));
        // The disqualified runner must neither take a place nor appear in a line. As the last
        // record of the batch, its status also serves as the sign that the batch has arrived.
        RecordResult(journal, 152, "DISQ");
      },
      [this] { return Runner(152).Status() == OrvikClient2::OrvikRunnerStatus::orsFinish; });
  struct Line {
    int runner;  // 0: an empty line
    const char* result;
    const char* rank;
  };
  // The lines name the next runners still to be beaten, with the ranks they hold now. An equal
  // time is already too late: at 0:20:00 runner 104 has lost to 101's 0:20:00 as well, so the
  // place is 3rd and only 103 is left. Likewise 156 at 0:45:00 is 4th behind 151's 0:45:00. When
  // 156 reaches its limit of 1:30:00, no place is predicted any more, though the time is still
  // shown.
  const struct {
    int runner;
    double clock;
    const char* running;
    const char* place;
    Line line1, line2;
  } cases[] = {
      {104, ClockAt(10, 29), "0:17:00", "1st", {102, "0:18:00", "1st"}, {101, "0:20:00", "2nd"}},
      {104, ClockAt(10, 32), "0:20:00", "3rd", {103, "0:22:00", "3rd"}, {0, "", ""}},
      {104, ClockAt(10, 37), "0:25:00", "4th", {0, "", ""}, {0, "", ""}},
      {156, ClockAt(11, 7), "0:39:00", "1st", {149, "0:40:00", "1st"}, {150, "0:42:00", "2nd"}},
      {156, ClockAt(11, 11, 10), "0:43:10", "3rd", {151, "0:45:00", "3rd"}, {0, "", ""}},
      {156, ClockAt(11, 13), "0:45:00", "4th", {0, "", ""}, {0, "", ""}},
      {156, ClockAt(11, 58), "1:30:00", "", {0, "", ""}, {0, "", ""}},
  };
  host.show();
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.running);
    // The clock is set before the panel is made, so the first fill already shows the case's time
    // and no tick is needed.
    SetClock(kSideEventDay, entry.clock);
    ctlSideRunner* panel = NewPanel(entry.runner);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->DisplayState(), State::kRunning);
    EXPECT_EQ(LabelText(*panel, "lblNextResult"), QString::fromLatin1(entry.running));
    EXPECT_EQ(LabelText(*panel, "lblNextRank"), QString::fromLatin1(entry.place));
    int number = 1;
    // The labels of both lines share their names up to a trailing 1 or 2. A line with runner 0
    // must have all three labels empty, so that no name from a fuller line is left standing.
    for (const Line& line : {entry.line1, entry.line2}) {
      const QByteArray suffix = QByteArray::number(number++);
      EXPECT_EQ(LabelText(*panel, "lblRunner" + suffix),
                line.runner ? Runner(line.runner).RunnerName() : QString());
      EXPECT_EQ(LabelText(*panel, "lblRunnerResult" + suffix), QString::fromLatin1(line.result));
      EXPECT_EQ(LabelText(*panel, "lblRunnerRank" + suffix), QString::fromLatin1(line.rank));
    }
    SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-predicted-%1-%2")
                                     .arg(entry.runner)
                                     .arg(QString::fromLatin1(entry.running).remove(u':')));
    // The panel still runs its timer, so it is removed before the next case moves the clock.
    delete panel;
  }
}

// A finisher of 50:00 in M60, whose latest starter still out starts at 11:30.
TEST_F(SideRunnerTest, CountsDownToTheFixOfTheRankAndThenHidesIt) {
  Record(
      [](clsChangesData& journal) {
        // Moving 156 to 11:30 makes it the latest starter still out. It could equal the 50:00 of
        // 149 at 12:20:00 at the earliest, and that is the moment the panel counts to.
        journal.AddRunnerStartListStartTimeEdit(SideRunnerId(156), ClockAt(11, 30), 0);
        FinishIn(journal, 149, ClockAt(10, 0), Minutes(50));
      },
      [this] { return Runner(149).Status() == OrvikClient2::OrvikRunnerStatus::orsFinish; });
  // Five minutes before the rank is fixed.
  SetClock(kSideEventDay, ClockAt(12, 15));
  ctlSideRunner* panel = NewPanel(149);
  ASSERT_NE(panel, nullptr);
  host.show();
  EXPECT_EQ(LookOf(*panel), (SideLook{State::kFinishedNotSettled, "picRecord", "picFix", true}));
  EXPECT_EQ(LabelText(*panel, "lblFix"), QStringLiteral("0:05:00"));
  SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-time-to-fix"));
  clock.Advance(1000);
  EXPECT_EQ(LabelText(*panel, "lblFix"), QStringLiteral("0:04:59"));
  // One second has passed, and 298 more leave 0:00:01. The last second must still be shown; the
  // panel disappears at zero, not before it.
  clock.Advance(298 * 1000);
  EXPECT_EQ(LabelText(*panel, "lblFix"), QStringLiteral("0:00:01"));
  EXPECT_TRUE(Shows(*panel, "picFix"));
  clock.Advance(1000);
  EXPECT_FALSE(Shows(*panel, "picFix")) << "at 12:20:00 nobody out can beat 50:00";
  // A further tick past the moment must not bring the panel back with a negative time.
  clock.Advance(1000);
  EXPECT_FALSE(Shows(*panel, "picFix"));
  // Ticks only change what is shown. The step to kFinishedSettled needs new data, so the state
  // stays although the countdown is over.
  EXPECT_EQ(panel->DisplayState(), State::kFinishedNotSettled) << "the data decide that";

  // Once the latest starter has no start time, there is no moment to count to.
  Record(
      [](clsChangesData& journal) {
        journal.AddRunnerStartListStartTimeEdit(SideRunnerId(156), OrvikClient2::kNoTime, 0);
      },
      [this] { return Runner(156).StartTime() == OrvikClient2::kNoTime; });
  // The clock goes back to before 12:20:00 on purpose. If the old moment were still in use,
  // 1:24:59 would be left after this second and there would be something to count; hidden here
  // means that no moment is known.
  SetClock(kSideEventDay, ClockAt(10, 55));
  clock.Advance(1000);
  EXPECT_FALSE(Shows(*panel, "picFix"));
}

// On the day after the event a runner shown afresh shows its record when it
// finished or did not start, its start time otherwise, and nothing ticks.
TEST_F(SideRunnerTest, OnAnotherDayShowsRecordOrStartTimeWithoutTicking) {
  Record(
      [](clsChangesData& journal) {
        FinishIn(journal, 101, ClockAt(10, 0), Minutes(50));
        RecordResult(journal, 102, "DNS");
      },
      [this] { return Runner(102).Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart; });
  // The records are made on the event's day and the clock moves on before the panels are created,
  // so each panel starts out on the other day.
  SetClock(kSideEventDay.addDays(1), ClockAt(10, 30));
  // 102 keeps kNotStarted even on another day, while 101 with a finish and 103 without any record
  // both become kNotEventDay and differ only in the upper panel. An empty position means that the
  // label is not checked.
  const struct {
    int runner;
    SideLook look;
    const char* position;
  } cases[] = {
      {101, {State::kNotEventDay, "picRecord", "", false}, "Result"},
      {102, {State::kNotStarted, "picRecord", "", false}, "Result"},
      {103, {State::kNotEventDay, "picStartTime", "", false}, ""},
  };
  host.show();
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.runner);
    ctlSideRunner* panel = NewPanel(entry.runner);
    ASSERT_NE(panel, nullptr);
    // Five seconds pass before the look is taken, so a timer that was running would have had its
    // chance to change the panel.
    clock.Advance(5000);
    EXPECT_EQ(LookOf(*panel), entry.look);
    if (*entry.position) {
      EXPECT_EQ(LabelText(*panel, "lblPosition"), entry.position);
    }
    SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-another-day-%1").arg(entry.runner));
  }
}

// An item of the side panel's list has title buttons and a hide button; the
// quick panel's runner a split button instead.
TEST_F(SideRunnerTest, TitleButtonsMinimiseAndRestoreAnItem) {
  ctlSideRunner* item = NewPanel(101, true);
  ASSERT_NE(item, nullptr);
  host.show();
  int resized = 0, closed = 0;
  QObject::connect(item, &ctlSideRunner::Resized, [&resized] { ++resized; });
  QObject::connect(item, &ctlSideRunner::Closed, [&closed] { ++closed; });
  // The design's heights, or more where the font of its texts needs it.
  const int openHeight = item->height();
  // ToPixels takes twips. The width is compared exactly, the heights only from below, because a
  // larger font may stretch the item but not widen it.
  EXPECT_EQ(item->width(), ToPixels(2565));
  EXPECT_GE(openHeight, ToPixels(1995));
  // The button names must match the object names in the control to the letter, including the
  // spelling "cmdMimimize".
  for (const char* name : {"cmdUp", "cmdDown", "cmdMimimize", "cmdClose", "cmdDetail"})
    EXPECT_TRUE(Shows(*item, name)) << name;
  for (const char* name : {"cmdMaximize", "cmdSplit"}) EXPECT_FALSE(Shows(*item, name)) << name;

  // The button's Click signal is emitted directly, so no mouse events or window focus are needed.
  emit item->TitleRowButton(ctlSideItem::TitleButton::Minimise)->Click();
  EXPECT_GE(item->height(), ToPixels(270));
  EXPECT_LT(item->height(), openHeight);
  EXPECT_EQ(resized, 1);
  EXPECT_TRUE(Shows(*item, "cmdMaximize"));
  EXPECT_FALSE(Shows(*item, "cmdMimimize"));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideRunner-minimised"));
  emit item->TitleRowButton(ctlSideItem::TitleButton::Open)->Click();
  // Restoring must give back the very height from before, and each of the two changes reports
  // Resized once, since the list around the item depends on that signal to learn of them.
  EXPECT_EQ(item->height(), openHeight);
  EXPECT_EQ(resized, 2);
  emit item->findChild<ctlFloatButton*>(QStringLiteral("cmdClose"))->Click();
  EXPECT_EQ(closed, 1);

  ctlSideRunner* quickRunner = NewPanel(101, false);
  ASSERT_NE(quickRunner, nullptr);
  for (const char* name : {"cmdUp", "cmdDown", "cmdMimimize", "cmdMaximize", "cmdClose"})
    EXPECT_FALSE(Shows(*quickRunner, name)) << name;
  EXPECT_TRUE(Shows(*quickRunner, "cmdSplit"));
}

// The quick panel as the side panel drives it: clicked identities, its
// switch, and the split button whose runner the side panel takes over.
TEST_F(SideRunnerTest, QuickPanelShowsTheClickedRunnerWhileSwitchedOn) {
  auto* quick = qobject_cast<ctlSideQuick*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideQuick"), &host));
  ASSERT_NE(quick, nullptr);
  host.show();
  // This panel belongs to the quick panel and stays the same object throughout; it is emptied and
  // hidden, not replaced, so the reference holds for the whole test.
  ctlSideRunner& runner = *quick->RunnerPanel();
  // The ASSERT macros leave only the lambda, not the test, when the button is missing or hidden.
  // They also require the lambda to return nothing.
  const auto clickButton = [](QWidget& parent, const char* name) {
    auto* button = parent.findChild<ctlFloatButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisibleTo(&parent)) << name;
    emit button->Click();
  };
  QStringList independent;
  QObject::connect(quick, &ctlSideQuick::Independent,
                   [&independent](const QString& objectId) { independent << objectId; });
  EXPECT_EQ(quick->width(), ToPixels(2565));
  EXPECT_GE(quick->height(), ToPixels(2835));
  EXPECT_TRUE(quick->ShowFlag());
  EXPECT_TRUE(Shows(*quick, "cmdHide"));
  EXPECT_FALSE(Shows(*quick, "cmdShow"));
  // Without a client system the identity is dropped, not stored for later, so it has to be set
  // again once the system is there.
  quick->SetNewObject(SideRunnerId(101));
  EXPECT_TRUE(quick->CurrentObjectId().isEmpty()) << "no client system yet";

  quick->setClientSystemObject(&root.clientSystem);
  quick->SetNewObject(SideRunnerId(101));
  EXPECT_TRUE(runner.isVisibleTo(quick));
  EXPECT_EQ(runner.RunnerObjectId(), SideRunnerId(101));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. The runner's panel must
  // end exactly 345 twips above the lower edge.
  EXPECT_EQ(runner.geometry().bottom() + 1, quick->height() - ToPixels(345));
  EXPECT_TRUE(Shows(runner, "cmdSplit"));
  SaveWindowScreenshot(*quick, QStringLiteral("ctlSideQuick-runner"));

  quick->SetNewObject(QStringLiteral("CLASS_M21E"));
  EXPECT_FALSE(runner.isVisibleTo(quick)) << "a class empties the quick panel";
  EXPECT_TRUE(runner.RunnerObjectId().isEmpty());
  EXPECT_EQ(runner.DisplayState(), State::kNone);

  // Switched off it only remembers the click, and shows it when switched on.
  clickButton(*quick, "cmdHide");
  EXPECT_FALSE(quick->ShowFlag());
  EXPECT_TRUE(Shows(*quick, "cmdShow"));
  EXPECT_FALSE(Shows(*quick, "cmdHide"));
  // CurrentObjectId already names the new runner while the runner panel stays empty. The two
  // differ as long as the switch is off, and cmdShow brings them together.
  quick->SetNewObject(SideRunnerId(102));
  EXPECT_EQ(quick->CurrentObjectId(), SideRunnerId(102));
  EXPECT_FALSE(runner.isVisibleTo(quick));
  EXPECT_TRUE(runner.RunnerObjectId().isEmpty());
  SaveWindowScreenshot(*quick, QStringLiteral("ctlSideQuick-off"));
  clickButton(*quick, "cmdShow");
  EXPECT_TRUE(runner.isVisibleTo(quick));
  EXPECT_EQ(runner.RunnerObjectId(), SideRunnerId(102));

  // The split hands the runner over once and empties the quick panel.
  clickButton(runner, "cmdSplit");
  // The list is compared as a whole, so a second signal or a wrong identity would fail here.
  EXPECT_EQ(independent, QStringList{SideRunnerId(102)});
  EXPECT_TRUE(runner.RunnerObjectId().isEmpty());
  EXPECT_EQ(runner.DisplayState(), State::kNone);
  EXPECT_FALSE(runner.IsTimerEnabled());

  // Without a client system the panel is switched off and stays so.
  quick->SetNewObject(SideRunnerId(103));
  quick->setClientSystemObject(nullptr);
  EXPECT_FALSE(quick->ShowFlag());
  EXPECT_FALSE(runner.isVisibleTo(quick));
  quick->setClientSystemObject(&root.clientSystem);
  EXPECT_FALSE(quick->ShowFlag());
  EXPECT_FALSE(runner.isVisibleTo(quick));
}

// A runner whose data change is shown again at the batch; a runner the data
// no longer hold, or a new load of the data, empties the panel.
TEST_F(SideRunnerTest, ADataBatchFillsTheLabelsAgain) {
  SetClock(kSideEventDay, ClockAt(10, 30));
  ctlSideRunner* panel = NewPanel(104);
  ASSERT_NE(panel, nullptr);
  host.show();
  ASSERT_EQ(panel->DisplayState(), State::kRunning);
  // The predicates here watch the panel and not the data, because the labels are read straight
  // afterwards and must already be filled from the new batch.
  Record(
      [](clsChangesData& journal) {
        journal.AddGotIntermediateTime(SideRunnerId(104), kSideRadio1, ClockAt(10, 29));
      },
      [panel] { return panel->DisplayState() == State::kRunningAfterPoint; });
  EXPECT_EQ(LabelText(*panel, "lblPosition"), QStringLiteral("Radio 1"));
  EXPECT_EQ(LabelText(*panel, "lblResult"), QStringLiteral("0:17:00"));
  EXPECT_EQ(LabelText(*panel, "lblNextPoint"), QStringLiteral("Radio 2"));
  // The finish arrives without a time for Radio 2. The panel must not go on waiting for that point
  // but pass directly to the finish.
  Record([](clsChangesData& journal) { FinishIn(journal, 104, ClockAt(10, 12), Minutes(17, 30)); },
         [panel] { return panel->DisplayState() == State::kFinishedNotSettled; });
  EXPECT_EQ(LabelText(*panel, "lblPosition"), QStringLiteral("Finish"));
  EXPECT_EQ(LabelText(*panel, "lblResult"), QStringLiteral("0:17:30"));
  Record([](clsChangesData& journal) { journal.AddDeleteStartNumber(SideRunnerId(104)); },
         [panel] { return panel->DisplayState() == State::kNone; });
  EXPECT_TRUE(panel->RunnerObjectId().isEmpty());
  EXPECT_FALSE(Shows(*panel, "picBody"));
  EXPECT_FALSE(panel->IsTimerEnabled());

  // A new load of the data forgets the runner, though the data hold it.
  ctlSideRunner* another = NewPanel(105);
  ASSERT_NE(another, nullptr);
  ASSERT_EQ(another->DisplayState(), State::kRunning);
  // The signal is emitted by hand, with the data untouched. 105 could still be found, so an empty
  // panel shows that the signal itself clears it.
  emit Main(root).Initialized();
  EXPECT_TRUE(another->RunnerObjectId().isEmpty());
  EXPECT_EQ(another->DisplayState(), State::kNone);
}

// A root on the score event (no event date, so every day is its day):
// S60 is scored by points, its runners' next point is never named.
class SideScoreRunnerTest : public SideTestClock, public ::testing::Test {
 protected:
  SideScoreRunnerTest() : SideTestClock(QDateTime(QDate(2026, 5, 2), QTime(10, 30))) {}
  void SetUp() override {
    // A failed assertion here ends SetUp, and the test body is then not run, so it can rely on a
    // started root and an installed clock.
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("score/event"),
                                                                 folder.path()));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
    clockScope.emplace(clock);
  }

  // The order of the members matters. The home, texts and folder must exist before the client
  // system and outlive it, and the host comes last so that its panel is destroyed while the client
  // system is still there.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  OrvikClient2::clsClientSystem clientSystem;
  QWidget host;
};

TEST_F(SideScoreRunnerTest, ShowsTheScoreResultAndNoNextPoint) {
  auto* panel = qobject_cast<ctlSideRunner*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideRunner"), &host));
  ASSERT_NE(panel, nullptr);
  panel->DataSet(&clientSystem, QStringLiteral("RUNNER_1"), false);
  host.show();
  // At 10:30 the running time is 0:30:00. It is shown without a point or a rank, since neither can
  // be predicted in a class scored by points.
  EXPECT_EQ(panel->DisplayState(), State::kRunning);
  EXPECT_TRUE(LabelText(*panel, "lblNextPoint").isEmpty());
  EXPECT_EQ(LabelText(*panel, "lblNextResult"), QStringLiteral("0:30:00"));
  EXPECT_TRUE(LabelText(*panel, "lblNextRank").isEmpty());

  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // 3690 seconds are 1:01:30, the running time that must not appear as the result further down.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_1"), QStringLiteral("OK"), 3690.0 / 86400.0, 0,
                            -1.0, 0);
  journal.AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"),
                   QStringList{"RUNNER_1", "30", "31", "0.43", "32", "0.44"}.join(
                       Common::DelimiterTokens::kItemDelimiter));
  // This fixture has no Record helper, so the records are sent here directly and the waits below
  // take the part of its predicate.
  ASSERT_TRUE(journal.FlashStock());
  auto* score = dynamic_cast<OrvikClient2::clsScoreData*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
  ASSERT_NE(score, nullptr);
  const auto* scoreRunner = score->ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
  ASSERT_NE(scoreRunner, nullptr);
  // The points are computed first and the label follows, hence two waits. The exact comparison of
  // floats is fine because 28 can be represented without rounding.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return scoreRunner->ScorePoint() == 28.0f; }));
  ASSERT_TRUE(TestSupport::WaitFor(
      [&] { return LabelText(*panel, "lblResult") == scoreRunner->Result(); }));
  EXPECT_NE(scoreRunner->Result(), QStringLiteral("1:01:30")) << "points, not the running time";
  EXPECT_EQ(LabelText(*panel, "lblRank"), QStringLiteral("1st"));
  SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-score"));
}

// Through the real client system: desk A records on the course and at the
// finish, and the panel on node B follows at each batch.
class SideRunnerLoopbackTest : public SideTestClock, public ShellTest::ViewerNodes {
 protected:
  SideRunnerLoopbackTest() : SideTestClock(QDateTime(kSideEventDay, QTime(10, 30))) {}
  void SetUp() override {
    ViewerNodes::SetUp();
    clockScope.emplace(clock);
  }
};

TEST_F(SideRunnerLoopbackTest, FollowsWhatAnotherDeskRecords) {
  auto* panel = qobject_cast<ctlSideRunner*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideRunner"), &window));
  ASSERT_NE(panel, nullptr);
  panel->DataSet(&viewer.clientSystem, SideRunnerId(104), true);
  window.show();
  ASSERT_EQ(panel->DisplayState(), State::kRunning);
  // 101 started at 10:00 and takes 15:00 to Radio 1, 104 started at 10:12 and takes 17:00, so 104
  // is 2nd there. At the finish 104 is the first with a time and becomes 1st, although 101 was
  // faster on the way.
  RecordOnDesk(
      [](clsChangesData& journal) {
        journal.AddGotIntermediateTime(SideRunnerId(101), kSideRadio1, ClockAt(10, 15));
        journal.AddGotIntermediateTime(SideRunnerId(104), kSideRadio1, ClockAt(10, 29));
      },
      [panel] { return panel->DisplayState() == State::kRunningAfterPoint; });
  EXPECT_EQ(LabelText(*panel, "lblPosition"), QStringLiteral("Radio 1"));
  EXPECT_EQ(LabelText(*panel, "lblRank"), QStringLiteral("2nd"));
  EXPECT_EQ(LabelText(*panel, "lblNextPoint"), QStringLiteral("Radio 2"));
  RecordOnDesk(
      [](clsChangesData& journal) { FinishIn(journal, 104, ClockAt(10, 12), Minutes(18)); },
      [panel] { return panel->DisplayState() == State::kFinishedNotSettled; });
  EXPECT_EQ(LabelText(*panel, "lblResult"), QStringLiteral("0:18:00"));
  EXPECT_EQ(LabelText(*panel, "lblRank"), QStringLiteral("1st"));
  EXPECT_EQ(LookOf(*panel), (SideLook{State::kFinishedNotSettled, "picRecord", "picFix", true}));
  SaveWindowScreenshot(*panel, QStringLiteral("ctlSideRunner-item-finished"));

  // The click must travel from the panel to the viewer's shell, which notes the opened identity;
  // comparing the whole list also rules out a second opening.
  emit panel->findChild<ctlFloatButton*>(QStringLiteral("cmdDetail"))->Click();
  EXPECT_EQ(opened, QStringList{SideRunnerId(104)}) << "the runner's information window";
}

}  // namespace
}  // namespace OrvikClientCtrl2
