#include <gtest/gtest.h>

#include <functional>

#include "JournalTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "platform/DateSerial.h"

namespace {

using namespace JournalTest;
using OrvikClient2::clsClassData;
using OrvikClient2::clsCourseData;
using OrvikClient2::clsRunnerData;
using OrvikClient2::OrvikRunnerSex;
using OrvikClient2::RunnerTimingSource;

using Platform::DateSerial::kSecond;
// 1:02:03 as a running time.
constexpr double kRun = (3600 + 2 * 60 + 3) * kSecond;

// Builders run on a node whose link is down, so every record stays on the
// wait list and its body can be read there.
class MainRecordBuildersTest : public ::testing::Test {
 protected:
  MainRecordBuildersTest() : node_(nullptr) {
    course_.setCourseName("A");
    classData_.setClassName("M21");
  }

  QString BodyOf(const std::function<void(clsChangesData&)>& build) {
    build(node_.journal);
    node_.journal.FlashStock();
    const auto& entries = node_.journal.NetworkWaitList().Entries();
    return entries.isEmpty() ? QString() : entries.last().Body;
  }

  JournalNode node_;
  clsCourseData course_;
  clsClassData classData_;
};

TEST_F(MainRecordBuildersTest, EachBuilderWritesItsFieldsInTheirFixedOrder) {
  const RunnerTimingSource primary{"OK", kRun, 120, kClock, 340};
  const RunnerTimingSource secondary{"DNF", -1.0, 0, -1.0, 0};
  const RunnerTimingSource compulsory{"", 10.0, 0, 1.5, 999};
  const struct {
    const char* name;
    std::function<void(clsChangesData&)> build;
    QString body;
  } cases[] = {
      {"name, female",
       [](auto& j) {
         j.AddRunnerNameEdit("RUNNER_4", "Anna", "ANNA", "Hills", "HILLS", "Sweden", "SWE", 31,
                             OrvikRunnerSex::Female);
       },
       "MAIN,RUNNER_NAME_EDIT,RUNNER_4,Anna,ANNA,Hills,HILLS,Sweden,SWE,31,F"},
      {"name, no sex: empty last field",
       [](auto& j) {
         j.AddRunnerNameEdit("RUNNER_4", "Anna", "", "", "", "", "", 0, OrvikRunnerSex::None);
       },
       "MAIN,RUNNER_NAME_EDIT,RUNNER_4,Anna,,,,,,0,"},
      {"name, unknown sex: no sex field",
       [](auto& j) {
         j.AddRunnerNameEdit("RUNNER_4", "Anna", "", "", "", "", "", 12,
                             static_cast<OrvikRunnerSex>(7));
       },
       "MAIN,RUNNER_NAME_EDIT,RUNNER_4,Anna,,,,,,12"},
      {"relay order",
       [](auto& j) { j.AddRelayOrderEdit("RUNNER_5", "Bo", "BO", 40, OrvikRunnerSex::Male); },
       "MAIN,RELAY_ORDER_EDIT,RUNNER_5,Bo,BO,40,M"},
      {"group members",
       [](auto& j) {
         j.AddRunnerGroupMemberEdit("RUNNER_6", {"Ann", "Bo"});
       },
       "MAIN,RUNNER_GROUP_MEMBER_EDIT,RUNNER_6,Ann,Bo"},
      {"no group members", [](auto& j) { j.AddRunnerGroupMemberEdit("RUNNER_6", {}); },
       "MAIN,RUNNER_GROUP_MEMBER_EDIT,RUNNER_6"},
      {"phone", [](auto& j) { j.AddRunnerPhoneNumberEdit("RUNNER_1", "+46 70"); },
       "MAIN,RUNNER_PHONE_NUMBER_EDIT,RUNNER_1,+46 70"},
      {"competitor ids", [](auto& j) { j.AddRunnerCompetitorIdEdit("RUNNER_1", "a", "b", "c"); },
       "MAIN,RUNNER_COMPETITOR_ID_EDIT,RUNNER_1,a,b,c"},
      {"memo", [](auto& j) { j.AddRunnerMemoEdit("RUNNER_1", "late"); },
       "MAIN,RUNNER_MEMO_EDIT,RUNNER_1,late"},
      {"multi-day entry", [](auto& j) { j.AddRunnerMultiDayEntryIdEdit("RUNNER_1", "E7"); },
       "MAIN,RUNNER_MULTI_DAY_ENTRY_ID_EDIT,RUNNER_1,E7"},
      {"not compete", [](auto& j) { j.AddRunnerNotCompeteEdit("RUNNER_1", true); },
       "MAIN,RUNNER_NOT_COMPETE_EDIT,RUNNER_1,True"},
      {"substitute", [](auto& j) { j.AddRunnerSubstitutionEntryFlagEdit("RUNNER_1", false); },
       "MAIN,RUNNER_SUBSTITUTE_FLAG_EDIT,RUNNER_1,False"},
      {"open entry flag", [](auto& j) { j.AddRunnerOpenEntryFlagEdit("RUNNER_1", true); },
       "MAIN,RUNNER_OPEN_ENTRY_FLAG_EDIT,RUNNER_1,True"},
      {"primary time",
       [](auto& j) { j.AddGotPrimaryTime("RUNNER_2", "OK", kRun, 120, kClock, 340); },
       "MAIN,GOT_PRIMARY_TIME,RUNNER_2,OK,1:02:03,120,9:05:03,340"},
      {"secondary time, no times",
       [](auto& j) { j.AddGotSecondaryTime("RUNNER_2", "DNS", -1.0, 0, 10.0, 0); },
       "MAIN,GOT_SECONDARY_TIME,RUNNER_2,DNS,-1,0,10,0"},
      {"backup time", [](auto& j) { j.AddGotBackupTime("RUNNER_2", "OK", 1.5, 5, kClock, 6); },
       "MAIN,GOT_BACKUP_TIME,RUNNER_2,OK,36:00:00,5,9:05:03,6"},
      {"primary exclusion", [](auto& j) { j.AddGotPrimaryExclusionTime("RUNNER_2", 0.0); },
       "MAIN,GOT_PRIMARY_EXCLUSION_TIME,RUNNER_2,0"},
      {"secondary exclusion",
       [](auto& j) { j.AddGotSecondaryExclusionTime("RUNNER_2", 90 * kSecond); },
       "MAIN,GOT_SECONDARY_EXCLUSION_TIME,RUNNER_2,0:01:30"},
      {"start gate", [](auto& j) { j.AddGotStartGateTime("RUNNER_2", kClock, 7); },
       "MAIN,GOT_START_GATE_TIME,RUNNER_2,9:05:03,7"},
      {"start punch: same command, PUNCH",
       [](auto& j) { j.AddGotStartPunchTime("RUNNER_2", kClock, 7); },
       "MAIN,GOT_START_GATE_TIME,RUNNER_2,9:05:03,7,PUNCH"},
      {"card check", [](auto& j) { j.AddGotCardCheckTime("RUNNER_2", kClock); },
       "MAIN,GOT_CARD_CHECK_TIME,RUNNER_2,9:05:03"},
      {"compulsory result",
       [](auto& j) {
         j.AddCompulsoryResultEdit("RUNNER_2", "DSQ", -1.0, 0, -1.0, 0, -120 * kSecond, 500);
       },
       "MAIN,COMPULSORY_RESULT_EDIT,RUNNER_2,DSQ,-1,0,-1,0,-0:02:00,500"},
      {"start-list start", [](auto& j) { j.AddRunnerStartListStartTimeEdit("RUNNER_2", 10.0, 0); },
       "MAIN,RUNNER_START_LIST_START_TIME_EDIT,RUNNER_2,10,0"},
      {"card number", [](auto& j) { j.AddRunnerCardNumberEdit("RUNNER_2", 2001234, "rented"); },
       "MAIN,RUNNER_CARD_NUMBER_EDIT,RUNNER_2,2001234,rented"},
      {"more cards", [](auto& j) { j.AddRunnerMultiCardNumberEdit("RUNNER_2", 1, 0, -3, 4); },
       "MAIN,RUNNER_MULTI_CARD_NUMBER_EDIT,RUNNER_2,1,0,-3,4"},
      {"categories",
       [](auto& j) {
         j.AddRunnerCategoryEdit("RUNNER_2", {"Vets", "Club"});
       },
       "MAIN,RUNNER_CATEGORY_EDIT,RUNNER_2,Vets,Club"},
      {"delete", [](auto& j) { j.AddDeleteStartNumber("RUNNER_2"); },
       "MAIN,DELETE_START_NUMBER,RUNNER_2"},
      {"change number", [](auto& j) { j.AddRunnerChangeStartNumber("RUNNER_2", 202); },
       "MAIN,CHANGE_START_NUMBER,RUNNER_2,202"},
      {"change over", [](auto& j) { j.AddRunnerChangeOverEdit("RUNNER_101", "RUNNER_201"); },
       "MAIN,RUNNER_CHANGE_OVER_EDIT,RUNNER_101,RUNNER_201"},
      {"intermediate", [](auto& j) { j.AddGotIntermediateTime("RUNNER_2", "POINT_3", kClock); },
       "MAIN,RUNNER_INTERMEDIATE,RUNNER_2,POINT_3,9:05:03"},
      {"clear online", [](auto& j) { j.AddClearOnlineData("POINT_3"); },
       "MAIN,CLEAR_ONLINE_RESULT,POINT_3"},
      {"time edit: start-list ms last",
       [&](auto& j) {
         j.AddRunnerTimeEdit("RUNNER_2", kClock, 11, 10.0, 22, primary, secondary, compulsory,
                             60 * kSecond, 33);
       },
       "MAIN,RUNNER_TIME_EDIT,RUNNER_2,9:05:03,10,22,OK,1:02:03,120,9:05:03,340,DNF,-1,0,-1,0,,10,"
       "0,36:00:00,999,0:01:00,33,11"},
      {"laps",
       [](auto& j) {
         j.AddRunnerLapEdit("RUNNER_2", {kRun, -1.0, 0.0});
       },
       "MAIN,RUNNER_LAP_EDIT,RUNNER_2,1:02:03,-1,0"},
      {"notice confirm", [](auto& j) { j.AddRunnerNoticeConfirm("RUNNER_2", 3, true); },
       "MAIN,RUNNER_NOTICE_CONFIRM,RUNNER_2,3,True"},
      {"late confirm", [](auto& j) { j.AddRunnerLateConfirm("RUNNER_2", false); },
       "MAIN,RUNNER_NOTICE_LATE_CONFIRM,RUNNER_2,False"},
      {"card data", [](auto& j) { j.AddGotCardData("RUNNER_2", "CARD_S1_2_3"); },
       "MAIN,RUNNER_CARD_DATA,RUNNER_2,CARD_S1_2_3,desk-2"},
      {"card data, several",
       [](auto& j) {
         j.AddGotCardData2("RUNNER_2", {"CARD_A", "CARD_B", "CARD_C"});
       },
       "MAIN,RUNNER_CARD_DATA,RUNNER_2,CARD_A,desk-2,CARD_B,CARD_C"},
      {"card data, none", [](auto& j) { j.AddGotCardData2("RUNNER_2", {}); },
       "MAIN,RUNNER_CARD_DATA,RUNNER_2,,desk-2"},
      {"runner class", [&](auto& j) { j.AddRunnerClassEdit("RUNNER_2", &classData_); },
       "MAIN,RUNNER_CLASS_EDIT,RUNNER_2,CLASS_M21"},
      {"runner without class", [](auto& j) { j.AddRunnerClassEdit("RUNNER_2", nullptr); },
       "MAIN,RUNNER_CLASS_EDIT,RUNNER_2,"},
      {"runner course", [&](auto& j) { j.AddRunnerCourseEdit("RUNNER_2", &course_); },
       "MAIN,RUNNER_COURSE_EDIT,RUNNER_2,COURSE_A"},
      {"class course", [&](auto& j) { j.AddClassCourseEdit("CLASS_M21", &course_); },
       "MAIN,CLASS_COURSE_EDIT,CLASS_M21,COURSE_A"},
      {"class without course", [](auto& j) { j.AddClassCourseEdit("CLASS_M21", nullptr); },
       "MAIN,CLASS_COURSE_EDIT,CLASS_M21,"},
      {"class counts", [](auto& j) { j.AddClassCountEdit("CLASS_M21", 3, 0); },
       "MAIN,CLASS_COUNT_EDIT,CLASS_M21,3,0"},
      {"winning time", [](auto& j) { j.AddClassWinningEdit("CLASS_M21", 45 * 60 * kSecond); },
       "MAIN,CLASS_WINNING_EDIT,CLASS_M21,0:45:00"},
      {"limit, round up",
       [](auto& j) { j.AddClassLimitEdit("CLASS_M21", 10.0, 150, 3, 60 * kSecond, 0.75); },
       "MAIN,CLASS_LIMIT_EDIT,CLASS_M21,10,150,UP,0:01:00,18:00:00"},
      {"limit, unknown rounding",
       [](auto& j) { j.AddClassLimitEdit("CLASS_M21", kRun, 0, 9, 0.0, 10.0); },
       "MAIN,CLASS_LIMIT_EDIT,CLASS_M21,1:02:03,0,,0,10"},
      {"class file name", [](auto& j) { j.AddClassFileNameEdit("CLASS_M21", "m21"); },
       "MAIN,CLASS_FILE_NAME_EDIT,CLASS_M21,m21"},
      {"course file name", [](auto& j) { j.AddCourseFileNameEdit("COURSE_A", "a"); },
       "MAIN,COURSE_FILE_NAME_EDIT,COURSE_A,a"},
      {"course short name", [](auto& j) { j.AddCourseShortNameEdit("COURSE_A", "Long"); },
       "MAIN,COURSE_SHORT_NAME_EDIT,COURSE_A,Long"},
      {"course length", [](auto& j) { j.AddCourseLengthEdit("COURSE_A", 5400, 180); },
       "MAIN,COURSE_LENGTH_EDIT,COURSE_A,5400,180"},
      {"free order", [](auto& j) { j.AddCourseMethodTypeEdit("COURSE_A", true); },
       "MAIN,COURSE_METHOD_TYPE_EDIT,COURSE_A,True"},
      {"controls, punching finish",
       [](auto& j) {
         j.AddCourseControlEdit("COURSE_A", true, {"31", "32/132"}, true, "F");
       },
       "MAIN,COURSE_CONTROL_EDIT,COURSE_A,True,True,F,31,32/132"},
      {"controls, no punching finish: unit left out",
       [](auto& j) { j.AddCourseControlEdit("COURSE_A", false, {"31"}, false, "F"); },
       "MAIN,COURSE_CONTROL_EDIT,COURSE_A,False,False,,31"},
      {"no timing legs",
       [](auto& j) {
         j.AddCourseNoTimingLegEdit("COURSE_A", {false, true});
       },
       "MAIN,COURSE_NO_TIMING_LEG_EDIT,COURSE_A,False,True"},
      {"leg names",
       [](auto& j) {
         j.AddCourseLegNameEdit("COURSE_A", {"Road", "Hill, steep"});
       },
       "MAIN,COURSE_LEG_NAME_EDIT,COURSE_A,Road,Hill/ov2ec/ steep"},
  };
  for (const auto& each : cases) EXPECT_EQ(BodyOf(each.build), each.body) << each.name;
}

TEST_F(MainRecordBuildersTest, AnOpenEntryListsEveryPlacingAndTheGivenNamesOfANewRunner) {
  EXPECT_EQ(BodyOf([&](auto& j) {
              j.AddOpenEntryInput("RUNNER_77", &classData_, nullptr, kClock, 0, "Anna", "", "", "",
                                  0, OrvikRunnerSex::Female);
            }),
            "MAIN,OPEN_ENTRY,RUNNER_77,CLASS,CLASS_M21,COURSE,,STARTTIME,9:05:03,CARD,0,"
            "RUNNER1,Anna,SEX,2");
}

TEST_F(MainRecordBuildersTest, AnOpenEntryForAKnownRunnerListsOnlyWhatDiffers) {
  auto classData = std::make_shared<clsClassData>();
  classData->setClassName("W21");
  auto runner = std::make_shared<clsRunnerData>();
  runner->setStartNumber(77);
  runner->setClassData(classData);
  runner->setStartListStartTime(kClock);
  runner->setRunnerName1("Anna");
  runner->setClubName1("Hills");
  runner->setAge(31);
  runner->setSex(OrvikRunnerSex::Female);
  node_.main->runners.insert("RUNNER_77", runner);

  EXPECT_EQ(BodyOf([&](auto& j) {
              j.AddOpenEntryInput("RUNNER_77", classData.get(), nullptr, kClock, 0, "Anna", "",
                                  "Hills", "", 31, OrvikRunnerSex::Female);
            }),
            "MAIN,OPEN_ENTRY,RUNNER_77")
      << "nothing changed";
  EXPECT_EQ(BodyOf([&](auto& j) {
              j.AddOpenEntryInput("RUNNER_77", &classData_, &course_, kClock + kSecond, 5, "anna",
                                  "", "", "", 0, OrvikRunnerSex::None);
            }),
            "MAIN,OPEN_ENTRY,RUNNER_77,CLASS,CLASS_M21,COURSE,COURSE_A,STARTTIME,9:05:04,CARD,5,"
            "RUNNER1,anna,CLUB1,,AGE,0,SEX,0")
      << "names compare with letter case; cleared values are written";
}

}  // namespace
