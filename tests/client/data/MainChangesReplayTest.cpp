/*
 * Feeds comma-separated journal records to a small prepared event and checks what each record does
 * to it. One group of tests passes tables of cases to RunCases, which builds a new event for each
 * case and each init flag, applies the earlier records, then the record under test, and compares
 * fields, data events and runner snapshots. The other group compares text dumps: before and after
 * a record that must have no effect, or between events that took the same journal by different
 * routes. An initial replay is closed by CheckRefreshEvent(true), which has to run before the
 * state is compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MainChangesReplayTestSupport.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "platform/RuntimeError.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// Rows fill this struct by position, so the member order is part of each table below. A row that
// stops after the snapshots gets an empty list of earlier records.
struct Case {
  // Fields are split at commas, and "/ov2ec/" stands for a comma inside a field: "bor/ov2ec/rowed"
  // is one field that reads back as "bor,rowed".
  const char* record;
  // What the event must look like afterwards, whatever the init flag.
  std::function<void(ReplayEvent&)> expect;
  // Live replay only: the data events, and the runners snapshotted.
  QStringList events;
  // Compared as an ordered list of runner ids, so a row states the order in which runners were
  // snapshotted as well as which ones.
  QStringList snapshots;
  // Records applied first, as part of the initial replay.
  QStringList before = {};
};

// Each record on a fresh event, live and during the initial replay: the
// tables change the same way, but only a live record leaves data events and
// snapshots for the refresh check.
void RunCases(const QList<Case>& cases) {
  for (const Case& c : cases) {
    // The expect function runs once per flag, on two separate events, so it has to read everything
    // from the event it is given and keep nothing between calls.
    for (const bool initFlag : {false, true}) {
      // A failure inside an expect function is reported at that function's line. The trace adds
      // the record and the flag, which tells the two passes of a row apart.
      SCOPED_TRACE(QStringLiteral("%1 (init %2)").arg(QLatin1String(c.record)).arg(initFlag).toStdString());
      ReplayEvent event;
      // The initial replay checks each runner it touched once, at its end.
      for (const QString& record : c.before) event.Apply(record, true);
      // In a live pass the earlier records are closed off here, so the record under test meets the
      // state that a finished initial replay leaves. In an initial pass they stay open and share
      // the single check made after the record under test.
      if (!initFlag && !c.before.isEmpty()) event.harness.main.CheckRefreshEvent(true);
      event.Apply(QString::fromLatin1(c.record), initFlag);
      if (initFlag) event.harness.main.CheckRefreshEvent(true);
      // An ASSERT in an expect function returns from that function alone, so the checks below
      // still run after it fails.
      c.expect(event);
      // Each row must therefore hold a record that asks for a refresh, in both passes. That
      // includes a change-over between two unknown runners and an intermediate time that repeats
      // the one already held. Records that are refused or ignored belong in the dump tests
      // instead.
      EXPECT_TRUE(event.harness.main.RefreshPending());
      // The event and snapshot lists of a row describe the live pass only. During an initial
      // replay both must stay empty whatever the row says, so the loop moves on before comparing
      // them.
      if (initFlag) {
        EXPECT_TRUE(event.Events().isEmpty());
        EXPECT_EQ(event.harness.main.PreviousRunnerSnapshotTable().Count(), 0);
        continue;
      }
      EXPECT_EQ(event.Events(), c.events);
      QStringList snapshots;
      const auto& table = event.harness.main.PreviousRunnerSnapshotTable();
      // The table counts its keys from 1, so the loop runs up to and including Count().
      for (int i = 1; i <= table.Count(); ++i) snapshots << table.KeyAt(i);
      EXPECT_EQ(snapshots, c.snapshots);
    }
  }
}

// The data event expected when personal data of runner 1 changes, such as name, class, category or
// memo. Card number and start time edits expect no event at all, although they do snapshot the
// runner.
const QStringList kPersonal1 = {"9:RUNNER_1"};
const QStringList kRunner1 = {"RUNNER_1"};

// A name edit replaces the whole set of personal fields: the second row leaves out the sex, and
// the M stored earlier becomes None instead of staying. The empty member list in
// RUNNER_GROUP_MEMBER_EDIT likewise removes the members held before.
TEST(MainChangesReplayTest, RunnerCommandsOfNamesNoticesStartNumbersAndCards) {
  RunCases({
      {"RUNNER_NAME_EDIT,RUNNER_1,Ann/ov2ec/ Jr,A2,Club,C2,SWE,S2,34,F",
       [](ReplayEvent& e) {
         // The escape must be turned back into a comma after the split. Done earlier, "Ann/ov2ec/
         // Jr" would fall into two fields and push the club, country and age one place along.
         EXPECT_EQ(e.Runner(1).RunnerName1(), "Ann, Jr");
         EXPECT_EQ(e.Runner(1).CountryName2(), "S2");
         EXPECT_EQ(e.Runner(1).Age(), 34);
         EXPECT_EQ(e.Runner(1).Sex(), OrvikRunnerSex::Female);
       },
       kPersonal1, kRunner1},
      {"RUNNER_NAME_EDIT,RUNNER_1,Ann,,,,,,30",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).Sex(), OrvikRunnerSex::None); }, kPersonal1,
       kRunner1, {"RUNNER_NAME_EDIT,RUNNER_1,Ann,,,,,,30,M"}},
      {"RUNNER_NAME_EDIT,RUNNER_1,Ann,,,,,,30,M",
       [](ReplayEvent& e) {
         // The forced DNS goes because an earlier record made the runner an open entry. The next
         // row sends the same name edit without that flag, and there the DNS stays.
         EXPECT_EQ(e.Runner(1).CompulsoryResult(), "");
         EXPECT_EQ(e.Runner(1).Status(), OrvikRunnerStatus::orsNotFinish);
       },
       kPersonal1, kRunner1,
       {"RUNNER_OPEN_ENTRY_FLAG_EDIT,RUNNER_1,True", "COMPULSORY_RESULT_EDIT,RUNNER_1,DNS,-1,0,-1,0,0,0"}},
      {"RUNNER_NAME_EDIT,RUNNER_1,Ann,,,,,,30,M",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).CompulsoryResult(), "DNS"); }, kPersonal1,
       kRunner1, {"COMPULSORY_RESULT_EDIT,RUNNER_1,DNS,-1,0,-1,0,0,0"}},
      {"RUNNER_GROUP_MEMBER_EDIT,RUNNER_1,a,b/ov2ec/c,d",
       [](ReplayEvent& e) {
         // Three fields follow the id: "a", "b/ov2ec/c" and "d". They replace the five members set
         // earlier, so the count drops from 5 to 3, and member 2 (counted from 1) is "b,c".
         EXPECT_EQ(e.Runner(1).GroupMemberCount(), 3);
         EXPECT_EQ(e.Runner(1).GroupMemberName(2), "b,c");
       },
       kPersonal1, kRunner1, {"RUNNER_GROUP_MEMBER_EDIT,RUNNER_1,w,x,y,z,v"}},
      {"RUNNER_GROUP_MEMBER_EDIT,RUNNER_1",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).GroupMemberCount(), 0); }, kPersonal1,
       kRunner1, {"RUNNER_GROUP_MEMBER_EDIT,RUNNER_1,w,x"}},
      {"RUNNER_PHONE_NUMBER_EDIT,RUNNER_1,555/ov2ec/12",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).PhoneNumber(), "555,12"); }, kPersonal1,
       kRunner1},
      {"RUNNER_NOTICE_LATE_CONFIRM,RUNNER_1,True",
       [](ReplayEvent& e) { EXPECT_TRUE(e.Runner(1).LateConfirmedFlag()); }, {}, kRunner1},
      {"DELETE_START_NUMBER,RUNNER_1",
       [](ReplayEvent& e) {
         // Deletion has to clear the lookups as well as the runner: the id finds nothing, the
         // entry count falls from 4 to 3, and card 501, which was runner 1's, no longer leads to a
         // list.
         EXPECT_EQ(e.harness.main.RunnerData(QStringLiteral("RUNNER_1")), nullptr);
         EXPECT_EQ(e.harness.main.EntryCount(), 3);
         EXPECT_EQ(e.harness.main.RunnerListFromCardNumber(501), nullptr);
       },
       {}, {}},
      {"CHANGE_START_NUMBER,RUNNER_1,9",
       [](ReplayEvent& e) {
         // The id follows the start number, so RUNNER_1 stops resolving and RUNNER_9 finds the
         // same competitor, Ann. The count stays at 4 because nobody was added or removed.
         EXPECT_EQ(e.harness.main.RunnerData(QStringLiteral("RUNNER_1")), nullptr);
         EXPECT_EQ(e.Runner(9).RunnerName1(), "Ann");
         EXPECT_EQ(e.harness.main.EntryCount(), 4);
       },
       {}, {}},
      {"RUNNER_CARD_DATA,RUNNER_1,,PC1",
       [](ReplayEvent& e) { EXPECT_TRUE(e.Runner(1).CardObjectIdList().isEmpty()); },
       {"8:RUNNER_1:PC1"}, kRunner1, {"RUNNER_CARD_DATA,RUNNER_1,CARD_x,PC0"}},
      {"RUNNER_CARD_DATA,RUNNER_1,CARD_a,PC1,,CARD_b",
       [](ReplayEvent& e) {
         // The empty field between the two card ids is skipped and does not become an empty id. In
         // the row before, a lone empty field clears the list that held CARD_x.
         EXPECT_EQ(e.Runner(1).CardObjectIdList(), QStringList({"CARD_a", "CARD_b"}));
       },
       {"8:RUNNER_1:PC1"}, kRunner1},
  });
}

// A number that is taken, not numeric, empty or too large for a 32-bit integer is refused quietly:
// no warning, no exception and no refresh. An overlong number in other commands raises an error
// instead.
TEST(MainChangesReplayTest, StartNumberChangesThatAreRefusedChangeNothing) {
  // "002" names the same runner as 2: taken too.
  for (const char* number : {"2", "002", "abc", "", "99999999999"}) {
    ReplayEvent event;
    // The dump before the record serves as the expected value, so a side effect on anything the
    // dump covers shows up without a check of its own.
    const QString before = event.Dump();
    event.Apply(QStringLiteral("CHANGE_START_NUMBER,RUNNER_1,") + QLatin1String(number));
    EXPECT_EQ(event.Dump(), before) << number;
    EXPECT_FALSE(event.harness.main.RefreshPending()) << number;
    EXPECT_TRUE(event.harness.warnings.items.isEmpty()) << number;
  }
}

// Several of these rows send fewer fields than the command can carry, and the earlier record shows
// what becomes of the rest: some values stay as they were, others are reset. A multi-day entry id
// is normalised as a number, so "007" is kept as "7".
TEST(MainChangesReplayTest, RunnerFieldEdits) {
  RunCases({
      {"RUNNER_CARD_NUMBER_EDIT,RUNNER_1,777,bor/ov2ec/rowed",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).CardNumber(), 777);
         EXPECT_EQ(e.Runner(1).CardMemo(), "bor,rowed");
         // The card lookup must move together with the field: 777 now leads to a runner list and
         // the old number 501 to none. Changing the field alone would leave the runner filed under
         // the old card.
         ASSERT_NE(e.harness.main.RunnerListFromCardNumber(777), nullptr);
         EXPECT_EQ(e.harness.main.RunnerListFromCardNumber(501), nullptr);
       },
       {}, kRunner1},
      {"RUNNER_MULTI_CARD_NUMBER_EDIT,RUNNER_1,11,12",
       [](ReplayEvent& e) {
         // The numbers fill the second card onwards. The earlier record set cards 2 to 5 to 21,
         // 22, 23 and 24; this one sends two values, so cards 2 and 3 become 11 and 12 while card
         // 4 keeps 23.
         EXPECT_EQ(e.Runner(1).CardNumber2(), 11);
         EXPECT_EQ(e.Runner(1).CardNumber3(), 12);
         EXPECT_EQ(e.Runner(1).CardNumber4(), 23);
       },
       {}, kRunner1, {"RUNNER_MULTI_CARD_NUMBER_EDIT,RUNNER_1,21,22,23,24"}},
      {"CHANGE_CARD_NUMBER,RUNNER_1,11,12,13,14",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).CardNumber5(), 14);
         // Additional cards are in the card lookup too: 13 is the fourth card of the runner and is
         // still found.
         EXPECT_NE(e.harness.main.RunnerListFromCardNumber(13), nullptr);
       },
       {}, kRunner1},
      {"RUNNER_START_LIST_START_TIME_EDIT,RUNNER_1,10:30:00",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).StartListStartTimeToString(), "10:30:00");
         // The record carries no milliseconds, so the 250 stored by the earlier one stays beside
         // the new time.
         EXPECT_EQ(e.Runner(1).StartListStartMilliSec(), 250);
       },
       {}, kRunner1, {"RUNNER_START_LIST_START_TIME_EDIT,RUNNER_1,10:00:00,250"}},
      {"RUNNER_OPEN_ENTRY_FLAG_EDIT,RUNNER_1,True",
       [](ReplayEvent& e) {
         // An open entry is counted inside the total, not beside it: one of the four entries
         // becomes open and the total stays 4.
         EXPECT_EQ(e.harness.main.OpenEntryCount(), 1);
         EXPECT_EQ(e.harness.main.EntryCount(), 4);
       },
       {}, kRunner1},
      {"RUNNER_SUBSTITUTE_FLAG_EDIT,RUNNER_1,True",
       [](ReplayEvent& e) { EXPECT_TRUE(e.Runner(1).SubstitutionEntryFlag()); }, {}, kRunner1},
      {"RUNNER_NOT_COMPETE_EDIT,RUNNER_1,True",
       [](ReplayEvent& e) { EXPECT_TRUE(e.Runner(1).NotCompeteFlag()); }, kPersonal1, kRunner1},
      {"RELAY_ORDER_EDIT,RUNNER_1,X/ov2ec/Y,Z,20,m",
       [](ReplayEvent& e) {
         // A relay order edit touches name, age and sex but leaves the club alone. The sex letter
         // is case-sensitive: "m" is not recognised and replaces the earlier M with None.
         EXPECT_EQ(e.Runner(1).RunnerName1(), "X,Y");
         EXPECT_EQ(e.Runner(1).Age(), 20);
         EXPECT_EQ(e.Runner(1).Sex(), OrvikRunnerSex::None);
         EXPECT_EQ(e.Runner(1).ClubName1(), "Club");
       },
       kPersonal1, kRunner1, {"RUNNER_NAME_EDIT,RUNNER_1,Ann,,Club,,,,30,M"}},
      {"RUNNER_MULTI_DAY_ENTRY_ID_EDIT,RUNNER_1,007",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).MultiDayEntryId(), "7"); }, kPersonal1, kRunner1},
      {"RUNNER_MEMO_EDIT,RUNNER_1,a/ov2ec/b",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).Memo(), "a,b"); }, kPersonal1, kRunner1},
      {"RUNNER_COMPETITOR_ID_EDIT,RUNNER_1,n1,n2",
       [](ReplayEvent& e) {
         // With two ids in the record only the first is stored: "n2" is dropped and "o2" stays.
         // The next row sends all three, and there the third is stored.
         EXPECT_EQ(e.Runner(1).CompetitorId(), "n1");
         EXPECT_EQ(e.Runner(1).CompetitorId2(), "o2");
       },
       kPersonal1, kRunner1, {"RUNNER_COMPETITOR_ID_EDIT,RUNNER_1,o1,o2,o3"}},
      {"RUNNER_COMPETITOR_ID_EDIT,RUNNER_1,n1,n2,n3",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).CompetitorId3(), "n3"); }, kPersonal1, kRunner1},
  });
}

// The prepared event files three runners in M21 and one in W21, and the expected counts start from
// there. An edit here has to keep both sides of a relation in step: the runner's own field and the
// table or runner it points to.
TEST(MainChangesReplayTest, RunnerAssignmentEdits) {
  RunCases({
      {"RUNNER_CLASS_EDIT,RUNNER_1,CLASS_W21",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).ClassName(), "W21");
         // The course comes with the class: the record names no course, and runner 1 gets B from
         // W21.
         EXPECT_EQ(e.Runner(1).CourseName(), "B");
         // Moving one runner takes M21 from 3 to 2 and W21 from 1 to 2. A runner left in the old
         // table would be counted twice.
         EXPECT_EQ(e.harness.main.ClassData(QStringLiteral("CLASS_M21"))->RunnerTable().Count(), 2);
         EXPECT_EQ(e.harness.main.ClassData(QStringLiteral("CLASS_W21"))->RunnerTable().Count(), 2);
       },
       kPersonal1, kRunner1},
      {"RUNNER_CLASS_EDIT,RUNNER_1,",
       [](ReplayEvent& e) {
         // An empty class id takes the runner out of its class but not out of the event, so the
         // entry count stays at 4.
         EXPECT_EQ(e.Runner(1).ClassData(), nullptr);
         EXPECT_EQ(e.harness.main.EntryCount(), 4);
         EXPECT_EQ(e.harness.main.ClassData(QStringLiteral("CLASS_M21"))->RunnerTable().Count(), 2);
       },
       kPersonal1, kRunner1},
      {"RUNNER_COURSE_EDIT,RUNNER_1,COURSE_B",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).CourseName(), "B"); }, kPersonal1, kRunner1},
      {"RUNNER_CATEGORY_EDIT,RUNNER_1,Vet,Jun/ov2ec/ior",
       [](ReplayEvent& e) {
         // A category is created when a runner first names it, and its id is "CATEGORY_" followed
         // by the decoded name, comma included. Together with Vet that makes two.
         const auto* category = e.harness.main.CategoryData(QStringLiteral("CATEGORY_Jun,ior"));
         ASSERT_NE(category, nullptr);
         EXPECT_EQ(category->EntryCount(), 1);
         EXPECT_EQ(e.harness.main.CategoryDataTable()->Count(), 2);
       },
       kPersonal1, kRunner1},
      // The runner leaves Old, and Spare, held by nobody, goes too.
      {"RUNNER_CATEGORY_EDIT,RUNNER_1,Vet",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.harness.main.CategoryDataTable()->Count(), 1);
         EXPECT_EQ(e.harness.main.CategoryData(QStringLiteral("CATEGORY_Old")), nullptr);
         EXPECT_EQ(e.Runner(1).CategoryName(1), "Vet");
       },
       kPersonal1, kRunner1,
       {"RUNNER_CATEGORY_EDIT,RUNNER_2,Spare", "RUNNER_CATEGORY_EDIT,RUNNER_1,Old",
        "RUNNER_CATEGORY_EDIT,RUNNER_2"}},
      {"RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_2",
       [](ReplayEvent& e) {
         // The link is kept at both ends. Pointing runner 1 from runner 3 to runner 2 must also
         // clear the back link of runner 3, or two runners would claim the same predecessor.
         EXPECT_EQ(e.Runner(1).AfterRunnerData(), &e.Runner(2));
         EXPECT_EQ(e.Runner(2).BeforeRunnerData(), &e.Runner(1));
         EXPECT_EQ(e.Runner(3).BeforeRunnerData(), nullptr);
       },
       {}, {}, {"RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_3"}},
      {"RUNNER_CHANGE_OVER_EDIT,RUNNER_1,",
       [](ReplayEvent& e) {
         // An empty second id unlinks the pair, again at both ends.
         EXPECT_EQ(e.Runner(1).AfterRunnerData(), nullptr);
         EXPECT_EQ(e.Runner(3).BeforeRunnerData(), nullptr);
       },
       {}, {}, {"RUNNER_CHANGE_OVER_EDIT,RUNNER_1,RUNNER_3"}},
      {"RUNNER_CHANGE_OVER_EDIT,RUNNER_98,RUNNER_99",
       [](ReplayEvent& e) { EXPECT_TRUE(e.harness.warnings.items.isEmpty()); }, {}, {}},
  });
}

// The GOT_ records carry a result, a record time with milliseconds and a finish time with
// milliseconds. Intermediate times are accepted with or without colons: "101500" and "10:15:00"
// both give 10:15:00.
TEST(MainChangesReplayTest, TimingRecords) {
  const QString dns = QStringLiteral("COMPULSORY_RESULT_EDIT,RUNNER_1,DNS,-1,0,-1,0,0,0");
  RunCases({
      {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
       [](ReplayEvent& e) {
         // A primary time is enough to make the runner a finisher. A backup time, in a later row,
         // is stored but leaves the status at not finished.
         EXPECT_EQ(e.Runner(1).Status(), OrvikRunnerStatus::orsFinish);
         EXPECT_EQ(e.Runner(1).RecordTimeToString(), "0:30:00");
       },
       {"0:RUNNER_1"}, kRunner1},
      {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
       [](ReplayEvent& e) {
         // An arriving time overrules a forced DNS, since the runner evidently started. A forced
         // DNF is different: the next row sends a secondary time and the DNF stays.
         EXPECT_EQ(e.Runner(1).CompulsoryResult(), "");
         // The whole list is compared, so the clearing is logged exactly once. Both passes expect
         // the same time in the text, which therefore cannot come from the clock of the machine
         // running the test.
         EXPECT_EQ(e.Runner(1).NoticeLogList(),
                   QStringList{"DNS cleared by an arriving time (9:05:03)"});
       },
       {"0:RUNNER_1"}, kRunner1, {dns}},
      {"GOT_SECONDARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).CompulsoryResult(), "DNF"); },
       {"1:RUNNER_1"}, kRunner1, {"COMPULSORY_RESULT_EDIT,RUNNER_1,DNF,-1,0,-1,0,0,0"}},
      {"GOT_BACKUP_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).BackupFinishTimeToString(), "10:30:00");
         EXPECT_EQ(e.Runner(1).Status(), OrvikRunnerStatus::orsNotFinish);
       },
       {}, {}},
      {"COMPULSORY_RESULT_EDIT,RUNNER_1,DNS,-1,0,-1,0,0:02:00,0",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).Status(), OrvikRunnerStatus::orsNotStart);
         // Times are held as fractions of a day, so a penalty of 0:02:00 is 120 seconds out of
         // 86400.
         EXPECT_DOUBLE_EQ(e.Runner(1).PenaltyTime(), 120.0 / 86400);
       },
       {"2:RUNNER_1"}, kRunner1},
      {"GOT_START_GATE_TIME,RUNNER_1,10:01:00,500,PUNCH",
       [](ReplayEvent& e) {
         // The mark must be the exact word PUNCH. In the next row "punch" in lower case counts as
         // no mark and takes away the one set before.
         EXPECT_TRUE(e.Runner(1).StartGateTimeIsPunchTime());
         EXPECT_EQ(e.Runner(1).StartGateStartMilliSec(), 500);
       },
       {}, kRunner1},
      {"GOT_START_GATE_TIME,RUNNER_1,10:01:00,0,punch",
       [](ReplayEvent& e) { EXPECT_FALSE(e.Runner(1).StartGateTimeIsPunchTime()); }, {},
       kRunner1, {"GOT_START_GATE_TIME,RUNNER_1,10:00:00,0,PUNCH"}},
      {"GOT_PRIMARY_EXCLUSION_TIME,RUNNER_1,0:01:00",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).PrimaryExclusionTimeToString(), "0:01:00"); },
       {}, {}},
      {"RUNNER_INTERMEDIATE,RUNNER_1,POINT_Radio,101500",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).IntermediateTimeToString(1), "10:15:00"); },
       {"7:RUNNER_1:POINT_Radio"}, kRunner1},
      // The same time again: nothing to report, the refresh still runs.
      {"RUNNER_INTERMEDIATE,RUNNER_1,POINT_Radio,10:15:00",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).IntermediateTimeToString(1), "10:15:00"); },
       {}, {}, {"RUNNER_INTERMEDIATE,RUNNER_1,POINT_Radio,10:15:00"}},
      {"CLEAR_ONLINE_RESULT,START_GATE_TIMING",
       [](ReplayEvent& e) {
         // Clearing start gate times spares those marked as punches. Runner 1 keeps 10:01:00,
         // runner 2 loses its unmarked 10:06:00, and only runner 2 is snapshotted because only
         // that runner changed.
         EXPECT_EQ(e.Runner(1).StartGateStartTimeToString(), "10:01:00");
         EXPECT_EQ(e.Runner(2).StartGateStartTime(), kNoTime);
       },
       {}, {"RUNNER_2"},
       {"GOT_START_GATE_TIME,RUNNER_1,10:01:00,0,PUNCH", "GOT_START_GATE_TIME,RUNNER_2,10:06:00,0"}},
      {"CLEAR_ONLINE_RESULT,PRIMARY_TIMING",
       [](ReplayEvent& e) {
         // Clearing the primary timing removes the finish time only. The record time 0:30:00 and
         // the result "OK" that came in the same record are kept.
         EXPECT_EQ(e.Runner(1).PrimaryFinishTime(), kNoRecordTime);
         EXPECT_EQ(e.Runner(1).PrimaryRecordTimeToString(), "0:30:00");
         EXPECT_EQ(e.Runner(1).PrimaryResult(), "OK");
       },
       {}, kRunner1, {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0"}},
      {"CLEAR_ONLINE_RESULT,POINT_Radio",
       [](ReplayEvent& e) { EXPECT_EQ(e.Runner(1).IntermediateTime(1), 0.0); }, {}, {},
       {"RUNNER_INTERMEDIATE,RUNNER_1,POINT_Radio,10:15:00"}},
      {"RUNNER_TIME_EDIT,RUNNER_1,10:40:00,10,0,OK,0:20:00,0,11:00:00,0,,-1,0,-1,0,,-1,0,-1,0,0,0",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).StartListStartTimeToString(), "10:40:00");
         // The start-list milliseconds are an optional last field. This record ends before it, so
         // the 250 stays; the next row adds a final 7 and the value becomes 7.
         EXPECT_EQ(e.Runner(1).StartListStartMilliSec(), 250);
         EXPECT_EQ(e.Runner(1).RecordTimeToString(), "0:20:00");
       },
       {}, kRunner1, {"RUNNER_START_LIST_START_TIME_EDIT,RUNNER_1,10:00:00,250"}},
      {"RUNNER_TIME_EDIT,RUNNER_1,10:40:00,10:01:00,0,,-1,0,-1,0,,-1,0,-1,0,,-1,0,-1,0,0,0,7",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).StartListStartMilliSec(), 7);
         // The record repeats the gate time already held, 10:01:00, and has no punch mark of its
         // own. The mark set by the earlier record must survive.
         EXPECT_TRUE(e.Runner(1).StartGateTimeIsPunchTime());
       },
       {}, kRunner1, {"GOT_START_GATE_TIME,RUNNER_1,10:01:00,0,PUNCH"}},
      {"RUNNER_LAP_EDIT,RUNNER_1,0:05:00,0:06:00",
       [](ReplayEvent& e) {
         // This must be an ASSERT, because the next line reads through the optional. A lap edit
         // with no laps, in the next row, empties the optional itself and does not leave a list of
         // length 0.
         ASSERT_TRUE(e.Runner(1).ManualLapData().has_value());
         EXPECT_EQ(e.Runner(1).ManualLapData()->size(), 2);
       },
       {}, kRunner1},
      {"RUNNER_LAP_EDIT,RUNNER_1",
       [](ReplayEvent& e) { EXPECT_FALSE(e.Runner(1).ManualLapData().has_value()); }, {},
       kRunner1, {"RUNNER_LAP_EDIT,RUNNER_1,0:05:00"}},
  });
}

// A change to a class or course reaches the runners under it. With a limit of 0:20:00, runner 1,
// who already holds 0:30:00, is marked over time though the record names only the class. Winning
// times are day fractions too: 45 minutes is 45/1440.
TEST(MainChangesReplayTest, ClassAndCourseEdits) {
  // Looks the course up again on each call, because each pass has an event of its own. The result
  // is dereferenced unchecked, so COURSE_A has to exist in the prepared event; the class helper
  // below relies on CLASS_M21 in the same way.
  const auto course = [](ReplayEvent& e) -> clsCourseData& {
    return *e.harness.main.CourseData(QStringLiteral("COURSE_A"));
  };
  const auto m21 = [](ReplayEvent& e) -> clsClassData& {
    return *e.harness.main.ClassData(QStringLiteral("CLASS_M21"));
  };
  RunCases({
      {"CLASS_COURSE_EDIT,CLASS_M21,COURSE_B",
       [](ReplayEvent& e) {
         // Runner 2 is not named in the record and follows its class to course B. All three
         // runners of M21 are snapshotted, as the course changes beneath each of them.
         EXPECT_EQ(e.Runner(2).CourseName(), "B");
         EXPECT_EQ(e.harness.main.ClassData(QStringLiteral("CLASS_M21"))->RunnerTable().Count(), 3);
       },
       {}, {"RUNNER_1", "RUNNER_2", "RUNNER_3"}},
      {"CLASS_COURSE_EDIT,CLASS_M21,",
       [](ReplayEvent& e) {
         // Runner 2 had its course from the class and is left with none. Runner 1 was given B by
         // an edit of its own, and that assignment outlasts the change to the class.
         EXPECT_EQ(e.Runner(2).CourseData(), nullptr);
         EXPECT_EQ(e.Runner(1).CourseName(), "B");
       },
       // Refiled by its own course edit, runner 1 stands last in the class.
       {}, {"RUNNER_2", "RUNNER_3", "RUNNER_1"}, {"RUNNER_COURSE_EDIT,RUNNER_1,COURSE_B"}},
      {"CLASS_COUNT_EDIT,CLASS_M21,3,2",
       [m21](ReplayEvent& e) {
         EXPECT_EQ(m21(e).PrizeCount(), 3);
         EXPECT_EQ(m21(e).QualifyCount(), 2);
       },
       {"10:CLASS_M21"}, {}},
      {"CLASS_LIMIT_EDIT,CLASS_M21,10,50,SIDEWAYS,,10",
       [m21](ReplayEvent& e) {
         // Unreadable fields fall back one by one without failing the record: a bare "10" is not a
         // clock time and gives no limit, "SIDEWAYS" gives no rounding, and the empty unit becomes
         // one second, 1/86400 of a day. The valid 50 percent is still stored.
         EXPECT_EQ(m21(e).LimitTime(), kNoTime);
         EXPECT_EQ(m21(e).LimitPercent(), 50);
         EXPECT_EQ(m21(e).LimitRoundType(), ortNone);
         EXPECT_DOUBLE_EQ(m21(e).LimitRoundUnit(), 1.0 / 86400);
         EXPECT_EQ(m21(e).FinishTimeLimit(), kNoTime);
       },
       {}, {}},
      {"CLASS_LIMIT_EDIT,CLASS_M21,0:20:00,0,UP,0:01:00,10",
       [](ReplayEvent& e) { EXPECT_TRUE(e.Runner(1).TimeOverFlag()); }, {}, {},
       {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0"}},
      {"CLASS_WINNING_EDIT,CLASS_M21,0:45:00",
       [m21](ReplayEvent& e) { EXPECT_DOUBLE_EQ(m21(e).WinningTime(), 45.0 / 1440); }, {}, {}},
      {"CLASS_FILE_NAME_EDIT,CLASS_M21,a/ov2ec/b",
       [m21](ReplayEvent& e) { EXPECT_FALSE(m21(e).FileName().contains("ov2ec")); }, {}, {}},
      {"COURSE_FILE_NAME_EDIT,COURSE_A,",
       [course](ReplayEvent& e) { EXPECT_FALSE(course(e).FileName().isEmpty()); }, {}, {},
       {"COURSE_FILE_NAME_EDIT,COURSE_A,other"}},
      {"COURSE_SHORT_NAME_EDIT,COURSE_A,S/ov2ec/1",
       [course](ReplayEvent& e) { EXPECT_EQ(course(e).CourseShortName(), "S,1"); }, {}, {}},
      {"COURSE_LENGTH_EDIT,COURSE_A,5400,120",
       [course](ReplayEvent& e) {
         EXPECT_EQ(course(e).CourseLength(), 5400);
         EXPECT_EQ(course(e).CourseClimb(), 120);
       },
       {}, {}},
      {"COURSE_METHOD_TYPE_EDIT,COURSE_A,true",
       [course](ReplayEvent& e) { EXPECT_FALSE(course(e).IsFreePoint()); }, {}, {},
       {"COURSE_METHOD_TYPE_EDIT,COURSE_A,True"}},
      {"COURSE_CONTROL_EDIT,COURSE_A,True,True,F/100,31,32/33",
       [course](ReplayEvent& e) {
         clsCourseData& c = course(e);
         EXPECT_TRUE(c.IsLiftUpStart());
         // After the two flags comes the finish field, then one field per control, with
         // alternative codes parted by slashes. "F/100" gives two finish codes, F being stored as
         // 9999, and "32/33" lets control 2 accept either code.
         EXPECT_EQ(c.FinishUnitCodeKind(), 2);
         EXPECT_EQ(c.FinishUnitCode(1), 9999);
         EXPECT_EQ(c.FinishUnitCode(2), 100);
         EXPECT_EQ(c.ControlCount(), 2);
         EXPECT_EQ(c.UnitCodeKind(2), 2);
         EXPECT_EQ(c.UnitCode(2, 2), 33);
         // No-timing legs and leg names belong to the old list of controls. A new list discards
         // both, otherwise they would attach to legs that have changed.
         EXPECT_FALSE(c.AllowNoTimingLeg());
         EXPECT_FALSE(c.UseLegName());
       },
       {}, {}, {"COURSE_NO_TIMING_LEG_EDIT,COURSE_A,True", "COURSE_LEG_NAME_EDIT,COURSE_A,x"}},
      {"COURSE_CONTROL_EDIT,COURSE_A,False,False,F,31 / 32",
       [course](ReplayEvent& e) {
         EXPECT_FALSE(course(e).IsPunchingFinish());
         // Spaces part codes just as the slash does, so "31 / 32" counts as four codes, and the
         // empty second one reads as 0.
         EXPECT_EQ(course(e).UnitCodeKind(1), 4);
         EXPECT_EQ(course(e).UnitCode(1, 2), 0);
       },
       {}, {}},
      {"COURSE_CONTROL_EDIT,COURSE_A,False,False,",
       [course](ReplayEvent& e) { EXPECT_EQ(course(e).ControlCount(), 0); }, {}, {}},
      // Read against the control count the earlier record left.
      {"COURSE_NO_TIMING_LEG_EDIT,COURSE_A,False,True",
       [course](ReplayEvent& e) {
         EXPECT_TRUE(course(e).AllowNoTimingLeg());
         // The earlier record left one control, 31, and yet a second leg can be marked: legs
         // outnumber controls. A single marked leg is enough to turn the course-wide setting on.
         EXPECT_TRUE(course(e).NoTimingLeg(2));
       },
       {}, {}, {"COURSE_CONTROL_EDIT,COURSE_A,False,False,,31"}},
      {"COURSE_LEG_NAME_EDIT,COURSE_A,x/ov2ec/y",
       [course](ReplayEvent& e) {
         EXPECT_EQ(course(e).LegName(1), "x,y");
         EXPECT_TRUE(course(e).UseLegName());
       },
       {}, {}},
      {"COURSE_LEG_NAME_EDIT,COURSE_A,,",
       [course](ReplayEvent& e) {
         EXPECT_EQ(course(e).LegName(1), "");
         // Empty names still count as names: the text "x" is gone, but the course goes on using
         // leg names.
         EXPECT_TRUE(course(e).UseLegName());
       },
       {}, {}, {"COURSE_LEG_NAME_EDIT,COURSE_A,x"}},
  });
}

// OPEN_ENTRY carries pairs of a tag and a value after the id. An unused start number creates a
// competitor, while one in use updates the competitor there and leaves alone what the record does
// not mention, such as name and class.
TEST(MainChangesReplayTest, OpenEntriesCreateOrUpdateTheCompetitor) {
  // The first number is the whole field, open entries included: a new competitor moves it from 4
  // to 5, while an update leaves it at 4. The second is 1 in either case.
  const auto counts = [](ReplayEvent& e, int entries, int openEntries) {
    EXPECT_EQ(e.harness.main.EntryCount(), entries);
    EXPECT_EQ(e.harness.main.OpenEntryCount(), openEntries);
  };
  RunCases({
      {"OPEN_ENTRY,RUNNER_512,CLASS,CLASS_M21,COURSE,,STARTTIME,11:00:00,CARD,900,RUNNER1,"
       "New/ov2ec/ Kid,AGE,12,SEX,2",
       [counts](ReplayEvent& e) {
         counts(e, 5, 1);
         clsRunnerData& runner = e.Runner(512);
         EXPECT_TRUE(runner.OpenEntryFlag());
         EXPECT_EQ(runner.ClassName(), "M21");
         EXPECT_EQ(runner.RunnerName1(), "New, Kid");
         // The sex is coded by number here: 2 means female, where RUNNER_NAME_EDIT uses the letter
         // F.
         EXPECT_EQ(runner.Sex(), OrvikRunnerSex::Female);
         EXPECT_EQ(runner.StartListStartTimeToString(), "11:00:00");
         EXPECT_NE(e.harness.main.RunnerListFromCardNumber(900), nullptr);
       },
       {"9:RUNNER_512"}, {"RUNNER_512"}},
      {"OPEN_ENTRY,RUNNER_0512,CARD,900",
       [counts](ReplayEvent& e) {
         counts(e, 5, 1);
         // Leading zeros are dropped before the competitor is filed, so the data event and the
         // snapshot also name RUNNER_512.
         EXPECT_EQ(e.Runner(512).StartNumber(), 512);
       },
       {"9:RUNNER_512"}, {"RUNNER_512"}},
      {"OPEN_ENTRY,RUNNER_1,CARD,900",
       [counts](ReplayEvent& e) {
         counts(e, 4, 1);
         EXPECT_EQ(e.Runner(1).RunnerName1(), "Ann");
         EXPECT_EQ(e.Runner(1).ClassName(), "M21");
         // The card sent replaces the one held, in the lookup as well: 900 is found and 501 is
         // not.
         EXPECT_NE(e.harness.main.RunnerListFromCardNumber(900), nullptr);
         EXPECT_EQ(e.harness.main.RunnerListFromCardNumber(501), nullptr);
       },
       kPersonal1, kRunner1},
      // "RUNNER_01" is start number 1: the competitor there, not a second one.
      {"OPEN_ENTRY,RUNNER_01,CARD,900", [counts](ReplayEvent& e) { counts(e, 4, 1); }, kPersonal1,
       kRunner1},
      {"OPEN_ENTRY,RUNNER_1,CLASS,CLASS_W21,COLOUR,red,CLASS,CLASS_M21,AGE",
       [](ReplayEvent& e) {
         // Pairs are taken in order and a repeated tag overwrites, so the second CLASS wins over
         // W21. The unknown tag COLOUR is passed over with its value, and the final AGE, which has
         // no value, does no harm.
         EXPECT_EQ(e.Runner(1).ClassName(), "M21");
         EXPECT_EQ(e.Runner(1).CompulsoryResult(), "");
         // Only the forced DNS is cleared. The forced finish time of 12:00:00 stays, and half a
         // day is 0.5.
         EXPECT_DOUBLE_EQ(e.Runner(1).CompulsoryFinishTime(), 0.5);
       },
       kPersonal1, kRunner1, {"COMPULSORY_RESULT_EDIT,RUNNER_1,DNS,-1,0,12:00:00,0,0,0"}},
      {"OPEN_ENTRY,RUNNER_1,CLASS,",
       [](ReplayEvent& e) {
         EXPECT_EQ(e.Runner(1).ClassData(), nullptr);
         // A forced DNF outlasts an open entry, unlike the DNS in the row above.
         EXPECT_EQ(e.Runner(1).CompulsoryResult(), "DNF");
       },
       kPersonal1, kRunner1, {"COMPULSORY_RESULT_EDIT,RUNNER_1,DNF,-1,0,-1,0,0,0"}},
  });
}

// An id that matches nothing is a normal event in a journal, not an error: the record is skipped
// with one warning that names the id. An empty id is handled alike, and the warning text then ends
// after the colon.
TEST(MainChangesReplayTest, UnknownIdentitiesWarnAndChangeNothing) {
  const struct {
    const char* record;
    const char* unknownId;
  } cases[] = {
      {"RUNNER_MEMO_EDIT,RUNNER_99,x", "RUNNER_99"},
      {"GOT_PRIMARY_TIME,,OK,0:30:00,0,10:30:00,0", ""},
      {"RUNNER_INTERMEDIATE,RUNNER_1,POINT_Nowhere,10:15:00", "POINT_Nowhere"},
      {"CLEAR_ONLINE_RESULT,POINT_Nowhere", "POINT_Nowhere"},
      {"CLASS_COUNT_EDIT,CLASS_H99,1,1", "CLASS_H99"},
      {"COURSE_CONTROL_EDIT,COURSE_Z,False,False,,31", "COURSE_Z"},
  };
  for (const auto& c : cases) {
    ReplayEvent event;
    const QString before = event.Dump();
    event.Apply(QString::fromLatin1(c.record));
    // The next line takes the first item, so the list must not be empty. A failure here ends the
    // whole test, and the remaining cases are not run.
    ASSERT_EQ(event.harness.warnings.items.size(), 1) << c.record;
    const WarningItemValues& warning = event.harness.warnings.items.first();
    EXPECT_EQ(warning.Expression, QStringLiteral("Unknown object ID: ") + QLatin1String(c.unknownId));
    EXPECT_EQ(warning.SourceId, "K1");
    EXPECT_GT(warning.SourceDate, 0.0);
    EXPECT_EQ(warning.WarningType, 0);
    EXPECT_FALSE(warning.ConfirmedFlag);
    // This equality can hold only because the dump leaves out warnings; the item just added would
    // otherwise make a difference.
    EXPECT_EQ(event.Dump(), before) << c.record;
    EXPECT_TRUE(event.Events().isEmpty()) << c.record;
    EXPECT_FALSE(event.harness.main.RefreshPending()) << c.record;
  }
}

// Command names are matched with case, so "runner_memo_edit" is treated like a command that does
// not exist. Such records pass without an exception and do not ask for a refresh.
TEST(MainChangesReplayTest, CommandsNotReplayedHereChangeNothing) {
  for (const char* record : {"runner_memo_edit,RUNNER_1,x", "GOT_CARD_CHECK_TIME,RUNNER_1,10:00:00",
                             "NO_SUCH_COMMAND,RUNNER_1", "REGISTER_PARTIAL_CARD,RUNNER_1"}) {
    ReplayEvent event;
    const QString before = event.Dump();
    event.Apply(QString::fromLatin1(record));
    EXPECT_EQ(event.Dump(), before) << record;
    EXPECT_FALSE(event.harness.main.RefreshPending()) << record;
  }
}

// A record that cannot be applied fails as a whole: the journal lists it and
// the event is as it was, the runner still filed, the course still whole.
TEST(MainChangesReplayTest, RecordsThatCannotBeAppliedFailWithoutChangingAnything) {
  // The text ends with the comma that opens an empty finish field. Each turn of the loop then adds
  // one control, 200 in all, more than a course takes.
  QString twoHundredControls = QStringLiteral("COURSE_CONTROL_EDIT,COURSE_A,False,False,");
  for (int i = 0; i < 200; ++i) twoHundredControls += QStringLiteral(",31");
  // Besides the long course these hold six codes for one control or finish, too few fields, more
  // leg values than the course has legs, and numbers beyond 32 bits. Several put good values
  // first, such as the name Zed, class W21 or cards 11 to 13, so a record applied halfway would
  // show in the dump.
  const QString records[] = {
      twoHundredControls,
      QStringLiteral("COURSE_CONTROL_EDIT,COURSE_A,False,False,,31,1/2/3/4/5/6"),
      QStringLiteral("COURSE_CONTROL_EDIT,COURSE_A,False,True,F/1/2/3/4/5,31"),
      QStringLiteral("COURSE_CONTROL_EDIT,COURSE_A,False,False,,99999999999"),
      QStringLiteral("COURSE_CONTROL_EDIT,COURSE_A,True"),
      QStringLiteral("COURSE_LEG_NAME_EDIT,COURSE_A,a,b,c,d"),
      QStringLiteral("COURSE_NO_TIMING_LEG_EDIT,COURSE_A,True,True,True,True"),
      QStringLiteral("RUNNER_CARD_NUMBER_EDIT,RUNNER_1,99999999999,memo"),
      QStringLiteral("RUNNER_MULTI_CARD_NUMBER_EDIT,RUNNER_1,11,12,13,99999999999"),
      QStringLiteral("RUNNER_NAME_EDIT,RUNNER_1,Zed,,,,,,99999999999,M"),
      QStringLiteral("GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,99999999999,10:30:00,0"),
      QStringLiteral("CLASS_COUNT_EDIT,CLASS_M21,1,99999999999"),
      QStringLiteral("OPEN_ENTRY,RUNNER_1,CLASS,CLASS_W21,CARD,99999999999"),
      QStringLiteral("OPEN_ENTRY,RUNNER_99999999999,CARD,900"),
  };
  for (const QString& record : records) {
    ReplayEvent event;
    const QString before = event.Dump();
    // The message is cut to 60 characters to keep the record with 200 controls readable.
    // EXPECT_THROW lets the loop go on, so one failing record does not hide the others.
    EXPECT_THROW(event.Apply(record), Platform::RuntimeError) << record.left(60).toStdString();
    EXPECT_EQ(event.Dump(), before) << record.left(60).toStdString();
    EXPECT_TRUE(event.Events().isEmpty());
    EXPECT_FALSE(event.harness.main.RefreshPending());
    // Checks the card lookup directly: runner 1 must still be filed under 501 after a card edit
    // that broke off.
    ASSERT_NE(event.harness.main.RunnerListFromCardNumber(501), nullptr);
  }
}

// Every node applies the same journal; whether a node saw the records live
// or in its initial replay, it must end with the same event.
TEST(MainChangesReplayTest, NodesFedTheSameJournalEndAlike) {
  // The order matters. Runner 3 becomes 30 midway, so the later category edit for RUNNER_3 finds
  // nobody, just as the memo for RUNNER_99 does, and both must be skipped alike on every node.
  // Class, course and limit edits come after times have arrived, so runners already filed have to
  // be filed again.
  const QStringList journal = {
      "RUNNER_NAME_EDIT,RUNNER_1,Ann,,Club A,,,,30,F",
      "GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
      "GOT_PRIMARY_TIME,RUNNER_2,OK,0:28:00,0,10:33:00,0",
      "RUNNER_CATEGORY_EDIT,RUNNER_2,Vet",
      "RUNNER_CATEGORY_EDIT,RUNNER_3,Vet,Jun",
      "GOT_PRIMARY_TIME,RUNNER_3,OK,0:31:00,0,10:31:00,0",
      "CHANGE_START_NUMBER,RUNNER_3,30",
      "RUNNER_CARD_NUMBER_EDIT,RUNNER_30,900,",
      "COMPULSORY_RESULT_EDIT,RUNNER_30,,-1,0,-1,0,0:02:00,0",
      "CLASS_COURSE_EDIT,CLASS_M21,COURSE_B",
      "RUNNER_CLASS_EDIT,RUNNER_4,CLASS_M21",
      "COMPULSORY_RESULT_EDIT,RUNNER_4,DNS,-1,0,-1,0,0,0",
      "RUNNER_INTERMEDIATE,RUNNER_4,POINT_Radio,10:15:00",
      "CLASS_LIMIT_EDIT,CLASS_M21,0:29:00,0,UP,0:01:00,10",
      "COURSE_CONTROL_EDIT,COURSE_A,True,True,F,31,32,33",
      "COURSE_LEG_NAME_EDIT,COURSE_A,a,b",
      "RUNNER_CARD_DATA,RUNNER_1,CARD_1,PC",
      "RUNNER_CATEGORY_EDIT,RUNNER_3",
      "RUNNER_MEMO_EDIT,RUNNER_99,lost",
      "DELETE_START_NUMBER,RUNNER_2",
      "RUNNER_CATEGORY_EDIT,RUNNER_30,Jun",
      "RUNNER_OPEN_ENTRY_FLAG_EDIT,RUNNER_1,True",
      "OPEN_ENTRY,RUNNER_77,CLASS,CLASS_W21,CARD,777,RUNNER1,Eve",
      "OPEN_ENTRY,RUNNER_4,CLASS,CLASS_W21",
      "COMPULSORY_RESULT_EDIT,RUNNER_1,,-1,0,-1,0,0:01:00,0",
  };
  // Three routes through one journal: live refreshes after each record, initial replays everything
  // under the init flag, and batched takes live records but refreshes once at the end.
  ReplayEvent live, initial, batched;
  for (const QString& record : journal) {
    live.Apply(record, false);
    live.harness.main.CheckRefreshEvent(false);
    // The flags are cleared after the check, so the next record starts with nothing pending from
    // this one.
    live.harness.main.ClearFlag();
    initial.Apply(record, true);
    batched.Apply(record, false);
  }
  // These two events have put off their refresh until now. Dumped before it, they would lack the
  // filing that the live event has already done record by record.
  initial.harness.main.CheckRefreshEvent(true);
  batched.harness.main.CheckRefreshEvent(false);
  EXPECT_EQ(live.Dump(), initial.Dump());
  EXPECT_EQ(live.Dump(), batched.Dump());
  // One runner is left in Jun: number 30, formerly 3, whose last category edit names Jun alone.
  EXPECT_TRUE(live.Dump().contains("CATEGORY_Jun;1"));
  // The suspicious list in start-number order, not in the order its runners came.
  EXPECT_TRUE(live.Dump().contains("suspicious;RUNNER_1;RUNNER_4;RUNNER_30"));
  // Both holders of Vet are gone: runner 2 was deleted and runner 30 moved to Jun alone, so the
  // empty category must have been removed.
  EXPECT_FALSE(live.Dump().contains("CATEGORY_Vet"));
}

// A node that opens the journal in two initial batches, as a desk that joins
// again does, files every runner each batch touched, however often it was
// touched before.
TEST(MainChangesReplayTest, EachInitialBatchFilesAgainTheRunnersItTouched) {
  // Runner 1 comes twice in the first batch and again in the second, with a slower time: 0:29:00
  // becomes 0:32:00, behind runner 2's 0:31:00. If it were not filed again in the second batch, it
  // would keep its old place.
  const QList<QStringList> batches = {
      {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:30:00,0,10:30:00,0",
       "GOT_PRIMARY_TIME,RUNNER_1,OK,0:29:00,0,10:29:00,0",
       "GOT_PRIMARY_TIME,RUNNER_2,OK,0:31:00,0,10:31:00,0"},
      {"GOT_PRIMARY_TIME,RUNNER_1,OK,0:32:00,0,10:32:00,0",
       "GOT_PRIMARY_TIME,RUNNER_3,OK,0:28:00,0,10:28:00,0"},
  };
  ReplayEvent live, initial;
  for (const QStringList& batch : batches) {
    for (const QString& record : batch) {
      live.Apply(record, false);
      live.harness.main.CheckRefreshEvent(false);
      live.harness.main.ClearFlag();
      initial.Apply(record, true);
    }
    // Closing a batch takes both calls in this order: the check files the touched runners, then
    // the flags are cleared so that the next batch starts afresh.
    initial.harness.main.CheckRefreshEvent(true);
    initial.harness.main.ClearFlag();
    // Compared after each batch, so a difference that the second batch would cover up is still
    // seen.
    EXPECT_EQ(live.Dump(), initial.Dump());
  }
  // The runner touched in both batches must not be left with its status check held once the last
  // batch is closed.
  EXPECT_EQ(initial.Runner(1).StatusCheckHeld(), false);
}

}  // namespace
