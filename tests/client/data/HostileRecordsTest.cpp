// Hostile change records and table files, through the real replay and the
// real loaders. The journal is replayed on every node at every connection, so
// none of them may crash, hang or leave a node's tables inconsistent: each is
// refused with an error, or warned about, with the event left as it was, or
// applied soundly.
#include <gtest/gtest.h>

#include <QSet>
#include <exception>
#include <vector>

#include "MainChangesReplayTestSupport.h"
#include "client/data/basRunnerListTable.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// How often the runner stands in the result list.
int Entries(const clsResultList& list, const clsRunnerData& runner) {
  int found = 0;
  for (int position = 1; position <= list.Count(); ++position)
    found += list.RunnerData(position) == &runner;
  return found;
}

// Every table and count of the main data agrees with the runners it holds:
// a runner is in its class's table and lists and in each of its categories
// exactly once, and the counts are those of the runners' statuses.
::testing::AssertionResult TablesAgree(const clsMainData& main) {
  int starts = 0, finishes = 0;
  QHash<const clsCategoryData*, int> holders;
  for (const auto& runner : *main.RunnerDataTable()) {
    const bool finished = runner->Status() == OrvikRunnerStatus::orsFinish;
    const bool started = finished || runner->Status() == OrvikRunnerStatus::orsNotFinish;
    starts += started;
    finishes += finished;
    if (const clsClassData* classData = runner->ClassData()) {
      if (!classData->RunnerTable().HasKey(runner->ObjectId()))
        return ::testing::AssertionFailure()
               << runner->ObjectId().toStdString() << " not in its class";
      if (Entries(classData->ResultList(), *runner) != int{finished})
        return ::testing::AssertionFailure() << runner->ObjectId().toStdString() << " results";
    }
    QSet<const clsCategoryData*> held;
    for (int slot = 1; slot <= runner->CategoryDataCount(); ++slot)
      if (const clsCategoryData* category = runner->CategoryData(slot)) held.insert(category);
    for (const clsCategoryData* category : held) {
      ++holders[category];
      if (Entries(category->ResultList(), *runner) != int{finished})
        return ::testing::AssertionFailure()
               << runner->ObjectId().toStdString() << " in " << category->ObjectId().toStdString();
    }
  }
  for (const auto& category : *main.CategoryDataTable())
    if (category->EntryCount() != holders.value(category.get()))
      return ::testing::AssertionFailure()
             << category->ObjectId().toStdString() << " counts " << category->EntryCount();
  if (main.EntryCount() != main.RunnerDataTable()->Count() || main.StartCount() != starts ||
      main.FinishCount() != finishes)
    return ::testing::AssertionFailure() << "counts " << main.EntryCount() << '/'
                                         << main.StartCount() << '/' << main.FinishCount();
  return ::testing::AssertionSuccess();
}

enum class Outcome {
  Error,    // the record fails with an error; the event is as it was
  Warning,  // a warning and nothing else; the event is as it was
  Applied,  // applied, every runner filed once in every table it belongs to
};

struct HostileRecord {
  const char* name;
  std::vector<const char*> setup;  // records that bring the event to the point
  const char* record;
  Outcome outcome;
};

class HostileRecordTest : public ::testing::TestWithParam<HostileRecord> {};

TEST_P(HostileRecordTest, NeitherCrashesNorPoisonsTheEvent) {
  const HostileRecord& c = GetParam();
  ReplayEvent event;
  for (const char* record : c.setup) event.Apply(QString::fromUtf8(record));
  const QString before = event.Dump();
  const qsizetype warningsBefore = event.harness.warnings.items.size();

  bool failed = false;
  try {
    event.Apply(QString::fromUtf8(c.record));
  } catch (const std::exception&) {
    failed = true;  // the journal lists the line and goes on
  }
  const bool warned = event.harness.warnings.items.size() > warningsBefore;

  EXPECT_EQ(failed, c.outcome == Outcome::Error);
  EXPECT_EQ(warned, c.outcome == Outcome::Warning);
  if (c.outcome != Outcome::Applied) {
    EXPECT_EQ(event.Dump(), before);
  }
  EXPECT_TRUE(TablesAgree(event.harness.main));

  // The next edits of the node still work on every runner.
  event.Apply(QStringLiteral("CLASS_COURSE_EDIT,CLASS_M21,COURSE_B"));
  event.Apply(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_3,OK,0:40:00,0,11:00:00,0"));
  event.harness.main.CheckRefreshEvent(false);
  EXPECT_EQ(event.harness.main.RunnerDataTable()->Count(), 4);
  EXPECT_TRUE(TablesAgree(event.harness.main));
}

// Runner 1 finished, so that it stands in result lists too.
const char* const kFinished = "GOT_PRIMARY_TIME,RUNNER_1,OK,0:35:00,0,10:35:00,0";

// Legs that start at the finish of the leg before: no start time of their
// own, a running time and no finish, so every check of a leg moves the
// finish and with it the next leg's start.
#define RELAY_LEG(n)                                    \
  "RUNNER_START_LIST_START_TIME_EDIT,RUNNER_" #n ",10", \
      "GOT_PRIMARY_TIME,RUNNER_" #n ",OK,0:30:00,0,-1,0"

INSTANTIATE_TEST_SUITE_P(
    Records, HostileRecordTest,
    ::testing::Values(
        HostileRecord{"ChangeOverToItself",
                      {RELAY_LEG(1)},
                      "RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_1",
                      Outcome::Warning},
        HostileRecord{"ChangeOverBackAndForth",
                      {RELAY_LEG(1), RELAY_LEG(2), "RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_2"},
                      "RUNNER_CHANGE_OVER_EDIT,RUNNER_2,RUNNER_1",
                      Outcome::Warning},
        HostileRecord{"ChangeOverLoopOfThree",
                      {RELAY_LEG(2), RELAY_LEG(3), "RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_2",
                       "RUNNER_CHANGE_OVER_EDIT,RUNNER_2,RUNNER_3"},
                      "RUNNER_CHANGE_OVER_EDIT,RUNNER_3,RUNNER_1",
                      Outcome::Warning},
        HostileRecord{"CategoryNamedTwice",
                      {kFinished},
                      "RUNNER_CATEGORY_EDIT,RUNNER_1,Vet,Vet",
                      Outcome::Applied},
        HostileRecord{"CategoryNamedTwiceInOtherCase",
                      {kFinished},
                      "RUNNER_CATEGORY_EDIT,RUNNER_1,Vet,W35,vet",
                      Outcome::Applied},
        HostileRecord{"CategoryNamedTwiceBeforeTheFinish",
                      {"RUNNER_CATEGORY_EDIT,RUNNER_1,Vet,VET"},
                      kFinished,
                      Outcome::Applied},
        HostileRecord{"MilliSecondsAtTheNegativeLimit",
                      {},
                      "GOT_PRIMARY_TIME,RUNNER_1,OK,0:35:00,-2147483648,10:35:00,0",
                      Outcome::Error},
        HostileRecord{"MilliSecondsOfASecondAndMore",
                      {},
                      "GOT_START_GATE_TIME,RUNNER_1,10:00:01,1000",
                      Outcome::Error},
        HostileRecord{"PenaltyMilliSecondsOverflowingTheSum",
                      {kFinished},
                      "COMPULSORY_RESULT_EDIT,RUNNER_1,,0:30:00,0,-1,0,0:01:00,2000000000",
                      Outcome::Error},
        HostileRecord{"RecordMilliSecondsOverflowingTheSum",
                      {},
                      "RUNNER_TIME_EDIT,RUNNER_1,10:00:00,10,0,OK,0:30:00,2000000000,-1,0,"
                      ",-1,0,-1,0,,-1,0,-1,0,0:01:00,2000000000",
                      Outcome::Error},
        HostileRecord{"TimeOfAThousandDays",
                      {},
                      "GOT_PRIMARY_TIME,RUNNER_1,OK,1000,0,10:35:00,0",
                      Outcome::Error},
        HostileRecord{"PenaltyBeyondEveryTime",
                      {kFinished},
                      "COMPULSORY_RESULT_EDIT,RUNNER_1,,-1,0,-1,0,99999,0",
                      Outcome::Error},
        HostileRecord{"StartTimeThatIsNoNumber",
                      {},
                      "RUNNER_START_LIST_START_TIME_EDIT,RUNNER_1,nan",
                      Outcome::Applied},
        HostileRecord{"ClassCourseOfAClassWithACategoryNamedTwice",
                      {kFinished, "RUNNER_CATEGORY_EDIT,RUNNER_1,Vet,vet"},
                      "CLASS_COURSE_EDIT,CLASS_M21,COURSE_B",
                      Outcome::Applied}),
    [](const auto& info) { return std::string(info.param.name); });
#undef RELAY_LEG

// Start lists whose header or lines would have a node allocate without bound
// or leave a runner half-filed are read with the fault reported.
struct HostileTable {
  const char* name;
  QStringList startList;
  const char* errorKey;
  int runners;  // runners loaded
};

class HostileTableTest : public ::testing::TestWithParam<HostileTable> {};

TEST_P(HostileTableTest, IsReportedAndLeavesNoHalfFiledRunner) {
  const HostileTable& c = GetParam();
  ScopedEnglishTexts texts;
  MainDataHarness harness;
  harness.SetLines(QStringLiteral("COURSE"),
                   {QStringLiteral("Course,Controls,S,1,F"), QStringLiteral("A,1,,31,F")});
  harness.SetLines(QStringLiteral("CLASS"),
                   {QStringLiteral("Class,Course"), QStringLiteral("M21,A")});
  harness.SetLines(QStringLiteral("STARTLIST"), c.startList);
  harness.main.LoadInitData();

  QStringList keys;
  for (const auto& error : harness.main.Tables().Errors) keys << error.Key;
  if (c.errorKey)
    EXPECT_TRUE(keys.contains(QString::fromLatin1(c.errorKey))) << keys.join(' ').toStdString();
  else
    EXPECT_TRUE(keys.isEmpty()) << keys.join(' ').toStdString();
  EXPECT_EQ(harness.main.RunnerDataTable()->Count(), c.runners);
  EXPECT_TRUE(TablesAgree(harness.main));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileTableTest,
    ::testing::Values(HostileTable{"CategoryColumnOfAHugeNumber",
                                   {"Start Number,Class,Category 200000000", "1,M21,Vet"},
                                   "RES_CLIENT_FIELD_NUMBER_TOO_LARGE",
                                   1},
                      HostileTable{"MemberColumnOfAHugeNumber",
                                   {"Start Number,Class,Member 200000000", "1,M21,Ann"},
                                   "RES_CLIENT_FIELD_NUMBER_TOO_LARGE",
                                   1},
                      HostileTable{"SixthCardNumber",
                                   {"Start Number,Class,Card Number 6", "1,M21,123"},
                                   "RES_CLIENT_FIELD_NUMBER_TOO_LARGE",
                                   1},
                      HostileTable{"FourthCompetitorId",
                                   {"Start Number,Class,Competitor Id 4", "1,M21,X"},
                                   "RES_CLIENT_FIELD_NUMBER_TOO_LARGE",
                                   1},
                      HostileTable{"CategoryNamedTwiceInOtherCase",
                                   {"Start Number,Class,Category 1,Category 2", "1,M21,Vet,vet",
                                    "2,M21,vet,W35"},
                                   nullptr,
                                   2},
                      HostileTable{"StartNumberUsedTwice",
                                   {"Start Number,Class,Category 1", "1,M21,Vet", "1,M21,W35"},
                                   "RES_CLIENT_DUPLICATE_START_NUMBER",
                                   1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
