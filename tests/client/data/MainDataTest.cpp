/*
 * Checks the loading of the main data and what can be asked of it afterwards: order of the steps,
 * error handling, lookups and counters. The tests fill the harness from a sample event, from
 * fixture folders or from lines given in place, and the load then reads the tables from there.
 * Loading takes points, courses, classes and runners in that order, and an error keeps the later
 * tables empty unless errors are ignored. Further tests change loaded runners and let CheckStatus
 * bring the counters up to date.
 */
#include <gtest/gtest.h>

#include "MainDataTestSupport.h"
#include "common/frmDataError.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// Notes the load signals in the order they arrive. The connections are made before run is called,
// so the load has to happen inside run to be seen.
QStringList InitEventsOf(clsMainData& main, const std::function<void()>& run) {
  QStringList order;
  QObject::connect(&main, &clsMainData::IntermediateDataInitialized, [&] { order << "point"; });
  QObject::connect(&main, &clsMainData::CourseDataInitialized, [&] { order << "course"; });
  QObject::connect(&main, &clsMainData::ClassDataInitialized, [&] { order << "class"; });
  QObject::connect(&main, &clsMainData::RunnerDataInitialized, [&] { order << "runner"; });
  run();
  return order;
}

TEST(MainDataTest, BeforeTheFirstLoadEverythingIsEmpty) {
  MainDataHarness harness;
  const clsMainData& main = harness.main;
  EXPECT_EQ(main.RunnerDataTable()->Count(), 0);
  EXPECT_EQ(main.ClassDataTable()->Count(), 0);
  EXPECT_EQ(main.CourseDataTable()->Count(), 0);
  EXPECT_EQ(main.EntryCount() + main.StartCount() + main.FinishCount() + main.OpenEntryCount(), 0);
  EXPECT_FALSE(main.ErrorExistsFlag());
  EXPECT_TRUE(main.SuspiciousRunnerTableRefreshedFlag());
  EXPECT_EQ(main.CardReaderTimingMode(), ocrtmSecondary);
  // A card nobody holds gives null and not an empty list, so callers have to test the pointer
  // before they use it.
  EXPECT_EQ(main.RunnerListFromCardNumber(8001001), nullptr);
}

TEST(MainDataTest, DemoEventLoadsAndCountsItsRunners) {
  ScopedEnglishTexts texts;
  MainDataHarness harness;
  const QStringList order = InitEventsOf(harness.main, [&] {
    harness.LoadFolder(qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/samples/DemoEvent");
  });
  const clsMainData& main = harness.main;
  EXPECT_EQ(order, QStringList({"point", "course", "class", "runner"}));
  EXPECT_TRUE(main.InitDataErrorList().isEmpty()) << main.InitDataErrorList().join('\n').toStdString();
  EXPECT_TRUE(harness.errorWindow.shown.isEmpty());
  // The table holds more than the entry count: 126 entries and the three open entries make 129.
  EXPECT_EQ(main.RunnerDataTable()->Count(), 129);
  // The three open entries have not started, so they are no entries yet;
  // the thirty relay members and the twelve of the Emit class are.
  EXPECT_EQ(main.EntryCount(), 126);
  EXPECT_EQ(main.OpenEntryCount(), 0);
  EXPECT_EQ(main.StartCount(), 126);
  // Everyone who started is still out, so with no finish this equals the start count.
  EXPECT_EQ(main.NotFinishCount(), 126);
  EXPECT_EQ(main.FinishCount(), 0);
  // Each runner is found again by its card and its identity.
  for (const auto& runner : *main.RunnerDataTable()) {
    // A card leads to a list of runners, not to a single one, so the test looks for the runner
    // within it.
    const auto* holders = main.RunnerListFromCardNumber(runner->CardNumber());
    // Ends the test at the first missing card, since the next line dereferences the list.
    ASSERT_NE(holders, nullptr) << runner->StartNumber();
    EXPECT_TRUE(holders->HasKey(runner->ObjectId()));
    EXPECT_EQ(main.RunnerData(runner->ObjectId()), runner.get());
  }
  // The id is found in lower case too, and it leads to the same object as the position does.
  EXPECT_EQ(main.ClassData(QStringLiteral("class_m21e")), main.ClassData(1));
  // Every runner of this first class also appears in its start list, so the two counts agree.
  EXPECT_EQ(main.ClassData(1)->RunnerTable().Count(), main.ClassData(1)->StartList().Count());
}

TEST(MainDataTest, LookupsGiveNoObjectForWhatIsNotThere) {
  MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("many-errors"));
  const clsMainData& main = harness.main;
  EXPECT_EQ(main.RunnerData(QString()), nullptr);
  // Positions start at 1. The two lines below try the nearest ones outside the range, 0 and one
  // past the end, and both give null instead of failing.
  EXPECT_EQ(main.RunnerData(1), main.RunnerDataTable()->Item(1).get());
  EXPECT_EQ(main.RunnerData(0), nullptr);
  EXPECT_EQ(main.RunnerData(main.RunnerDataTable()->Count() + 1), nullptr);
  EXPECT_EQ(main.CourseData(QStringLiteral("COURSE_Z")), nullptr);
  EXPECT_NE(main.CourseData(QStringLiteral("course_a")), nullptr);
  EXPECT_EQ(main.IntermediatePointData(QStringLiteral("POINT_Radio")), main.IntermediatePointData(1).get());
}

TEST(MainDataTest, AnErrorStopsTheLaterStepsAndOpensTheWindowOnce) {
  ScopedEnglishTexts texts;
  MainDataHarness harness;
  const QStringList order =
      InitEventsOf(harness.main, [&] { harness.LoadFixture(QStringLiteral("course-error")); });
  const clsMainData& main = harness.main;
  // All four signals come even though the class and runner steps entered nothing. A listener may
  // therefore not take a signal as proof that its table was filled.
  EXPECT_EQ(order, QStringList({"point", "course", "class", "runner"}));
  // The points are read before the courses, so the course error comes too late to keep them out.
  EXPECT_EQ(main.IntermediatePointTable()->Count(), 1);
  EXPECT_EQ(main.ClassDataTable()->Count(), 0);
  EXPECT_EQ(main.RunnerDataTable()->Count(), 0);
  // Only one window opens for the whole load, and it gets the complete error list.
  ASSERT_EQ(harness.errorWindow.shown.size(), 1);
  EXPECT_EQ(harness.errorWindow.shown[0], main.InitDataErrorList());
  ASSERT_EQ(main.InitDataErrorList().size(), 1);
  EXPECT_TRUE(main.InitDataErrorList()[0].contains(QStringLiteral("Course.dat")));
  EXPECT_TRUE(main.ErrorExistsFlag());
  EXPECT_FALSE(main.TemporaryDataCreated());
}

TEST(MainDataTest, IgnoredErrorsRunEveryStepWithoutWindow) {
  MainDataHarness harness;
  // This must come before the load, as it is the load that decides whether to stop and whether to
  // open the window.
  harness.main.IgnoreInitDataError();
  harness.LoadFixture(QStringLiteral("course-error"));
  const clsMainData& main = harness.main;
  EXPECT_TRUE(harness.errorWindow.shown.isEmpty());
  EXPECT_FALSE(main.ErrorExistsFlag());
  EXPECT_TRUE(main.TemporaryDataCreated());
  // The same fixture leaves both tables empty when errors count. Here the steps after the faulty
  // course table run as well.
  EXPECT_EQ(main.ClassDataTable()->Count(), 2);
  EXPECT_EQ(main.RunnerDataTable()->Count(), 3);
  // The class of the missing course got one on the spot.
  EXPECT_NE(main.ClassData(QStringLiteral("CLASS_W21"))->CourseData(), nullptr);
}

TEST(MainDataTest, FailedLinesReachTheErrorListShownTwentyAtATime) {
  ScopedEnglishTexts texts;
  MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("many-errors"));
  const QStringList& errors = harness.main.InitDataErrorList();
  // The checks below index into the list, so a wrong size has to end the test here.
  ASSERT_EQ(errors.size(), 25);
  // A runner of an unknown class is reported and still entered, without class.
  EXPECT_EQ(harness.main.RunnerDataTable()->Count(), 26);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("X2"))) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("Startlist.dat: 2"))) << errors[0].toStdString();

  // Splitting at line breaks gives one entry for each problem only because every message shown is
  // a single line.
  const QStringList shown = Common::frmDataError::ErrorListText(errors).split(u'\n');
  ASSERT_EQ(shown.size(), 21);  // 20 problems and "..."
  EXPECT_EQ(shown.mid(0, 20), errors.mid(0, 20));
  EXPECT_EQ(shown[20], QStringLiteral("..."));
  // Exactly 20 problems still fit, so the dots appear from the 21st on.
  EXPECT_EQ(Common::frmDataError::ErrorListText(errors.mid(0, 20)).count(QStringLiteral("...")), 0);
}

// A load has to put a new runner table in place. If it emptied the old one instead, whoever still
// holds that table would lose its runners in the middle of their work.
TEST(MainDataTest, ATableKeptAcrossALoadKeepsItsRunners) {
  MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("many-errors"));
  const auto kept = harness.main.RunnerDataTable();
  // Only the start list is emptied; the other tables keep their lines for the second load.
  harness.SetLines(QStringLiteral("STARTLIST"), {});
  harness.main.LoadInitData();
  EXPECT_EQ(harness.main.RunnerDataTable()->Count(), 0);
  ASSERT_EQ(kept->Count(), 26);
  EXPECT_EQ(kept->Item(1)->RunnerName1(), QStringLiteral("Ann"));
}

// Each runner passes through statuses; the counters follow the status check.
TEST(MainDataTest, CountersFollowStatusTransitions) {
  // One change to a runner and the four counters expected after it. The flag remove goes to
  // CheckStatus and decides whether the runner leaves the tables or is in them.
  struct Step {
    const char* what;
    std::function<void(clsRunnerData&)> edit;
    bool remove;
    int entries, openEntries, starts, finishes;
  };
  const auto finish = [](clsRunnerData& runner) { SetPrimaryRecord(runner, 1800); };
  // A compulsory result outranks the primary record. The runner still has the 30:00 when this is
  // set, yet no longer counts as started or finished.
  const auto dns = [](clsRunnerData& runner) {
    runner.SetCompulsoryTime(QStringLiteral("DNS"), kNoRecordTime, 0, kNoRecordTime, 0);
  };
  // The open entry needs this before its record, because a compulsory result would otherwise stand
  // over the primary time.
  const auto clearCompulsory = [](clsRunnerData& runner) {
    runner.SetCompulsoryTime(QString(), kNoRecordTime, 0, kNoRecordTime, 0);
  };
  // Leaves the runner as it is, so that only the call of CheckStatus has an effect.
  const auto none = [](clsRunnerData&) {};
  struct Case {
    int startNumber;  // 1 and 2 from the start list, 3 an open entry
    QList<Step> steps;
  };
  // The numbers are entries, open entries, starts and finishes, beginning at 2, 0, 2, 0. Runner 1
  // finishes (2, 0, 2, 1) and turns DNS, which takes back both start and finish (2, 0, 1, 0).
  // Leaving then lowers the entries alone (1, 0, 1, 0), since the start was already taken back. On
  // entering again the runner is still DNS, so only the entries rise. The open entry counts
  // nowhere until it finishes, and then in all four.
  const QList<Case> cases = {
      {1,
       {{"finishes", finish, false, 2, 0, 2, 1},
        {"turns DNS", dns, false, 2, 0, 1, 0},
        {"leaves the tables", none, true, 1, 0, 1, 0},
        {"enters again", none, false, 2, 0, 1, 0}}},
      {3,
       {{"open entry finishes", [&](clsRunnerData& r) { clearCompulsory(r), finish(r); }, false, 3,
         1, 3, 1},
        {"finished open entry leaves", none, true, 2, 0, 2, 0}}},
      {2, {{"removed while out", none, true, 1, 0, 1, 0}}},
  };
  for (const Case& testCase : cases) {
    // Every case loads anew, because its numbers assume the untouched start.
    MainDataHarness harness;
    harness.LoadFixture(QStringLiteral("small"));
    clsMainData& main = harness.main;
    // Loaded: two start-list runners out, the open entry not started.
    ASSERT_EQ(main.EntryCount(), 2);
    ASSERT_EQ(main.StartCount(), 2);
    ASSERT_EQ(main.NotStartCount(), 0);
    ASSERT_EQ(main.PreEntryCount(), 2);
    clsRunnerData& runner = *main.RunnerData(QStringLiteral("RUNNER_%1").arg(testCase.startNumber));
    for (const Step& step : testCase.steps) {
      step.edit(runner);
      // The edit alone does not move the counters. This call compares and books the change, and
      // with false it also puts a removed runner back into the tables.
      runner.CheckStatus(step.remove);
      EXPECT_EQ(main.EntryCount(), step.entries) << step.what;
      EXPECT_EQ(main.OpenEntryCount(), step.openEntries) << step.what;
      EXPECT_EQ(main.StartCount(), step.starts) << step.what;
      EXPECT_EQ(main.FinishCount(), step.finishes) << step.what;
      // Entries made before the event are those that are not open entries: after the open entry
      // finishes, 3 less 1 gives 2.
      EXPECT_EQ(main.PreEntryCount(), step.entries - step.openEntries) << step.what;
      EXPECT_EQ(main.RunnerDataTable()->HasKey(runner.ObjectId()), !step.remove) << step.what;
    }
  }
}

TEST(MainDataTest, ASecondRunnerWithATakenNumberIsRefusedBeforeAnythingCounts) {
  ScopedEnglishTexts texts;
  MainDataHarness harness;
  harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
  harness.SetLines(QStringLiteral("STARTLIST"),
                   {QStringLiteral("Start Number,Class,Card Number"), QStringLiteral("7,M21,70"),
                    QStringLiteral("7,M21,71")});
  harness.main.LoadInitData();
  const clsMainData& main = harness.main;
  EXPECT_EQ(main.RunnerDataTable()->Count(), 1);
  EXPECT_EQ(main.EntryCount(), 1);
  EXPECT_EQ(main.ClassData(1)->RunnerTable().Count(), 1);
  // The refused runner must leave no trace in the card index either, or its card would lead to a
  // runner missing from the table.
  EXPECT_EQ(main.RunnerListFromCardNumber(71), nullptr);
  ASSERT_EQ(main.InitDataErrorList().size(), 1);
  // Messages show the start number with three digits, so 7 appears as 007.
  EXPECT_TRUE(main.InitDataErrorList()[0].contains(QStringLiteral("(007)")));
}

}  // namespace
