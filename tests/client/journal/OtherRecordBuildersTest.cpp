/*
 * Checks the record bodies that the journal builds for cards, radio recorder sessions, warnings,
 * system checks, teams and multi-day entries, and the manual finish records that skip the stock.
 * Most tests hand tables of builder calls to ExpectBodies, which compares the bodies each call
 * leaves behind with the expected list. The journal node is shared by the rows of a test, so
 * whatever stays in the stock would appear in the next result. The last two tests use the journal
 * directly to look at its stock, its sending and its refusal of certain texts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "JournalTestSupport.h"
#include "client/base/clsEmitRtrTimingItem.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace {

using namespace JournalTest;
using OrvikClient2::clsEmitRtrTimingItem;
using OrvikClient2::ocdEmit;
using OrvikClient2::ocdSI;
using OrvikClient2::OrvikCardDataType;

using Platform::DateSerial::kSecond;

struct BuilderCase {
  const char* name;
  // May call several builders in a row; the bodies are then expected in the order of the calls.
  std::function<void(clsChangesData&)> build;
  QStringList bodies;
};

class OtherRecordBuildersTest : public ::testing::Test {
 protected:
  // The scoped clock is built from clock_, which is declared above it and therefore already
  // exists. The node comes last, so it is created while the fixed time is in force.
  OtherRecordBuildersTest() : scopedClock_(clock_), node_(nullptr) {}

  QStringList BodiesOf(const std::function<void(clsChangesData&)>& build) {
    return BuiltBodies(node_, build);
  }

  // The row's name is added to a failed comparison, and the rows after it still run.
  void ExpectBodies(const std::vector<BuilderCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(BodiesOf(c.build), c.bodies) << c.name;
  }

  // The history rows expect kStamp as the present time, so this moment and that constant have to
  // agree.
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 18), QTime(9, 5, 3))};
  Platform::ScopedClock scopedClock_;
  JournalNode node_;
};

// An Emit card's text form: header items, the card delimiter, punches.
const QString kEmitCardText = QStringLiteral("E_123456_0/ov2emd/31_000102_32_000230");

// The number and order of commas is the point here: a field without a value stays as an empty
// place, so later fields keep their position.
TEST_F(OtherRecordBuildersTest, CardRecordsWriteTheirFieldsInTheRegistrysOrder) {
  ExpectBodies({
      {"check card: field 4 empty before the number",
       [](auto& j) { j.AddGotCheckCard(2001234, ocdSI, "BATTERY, LOW"); },
       {"CARD,CHESK_CARD,,2001234,SI,BATTERY/ov2ec/ LOW"}},
      {"test card of an unknown system: empty card type",
       [](auto& j) {
         // The cast makes a card system that has no name in the record. The type field is then
         // empty, and the two commas before the card text remain.
         j.AddGotTestCard("CARD_E1", 123456, static_cast<OrvikCardDataType>(7), kEmitCardText);
       },
       {"CARD,TEST_CARD,CARD_E1,123456,," + kEmitCardText}},
      {"attended card: the user last, after the card text",
       [](auto& j) {
         // The runner is the third argument but the last field of the record, so the order of the
         // call can't be read off the body.
         j.AddGotAttendedCard("CARD_E1", 123456, "RUNNER_12", ocdEmit, kEmitCardText);
       },
       {"CARD,ATTENDED_CARD,CARD_E1,123456,EMIT," + kEmitCardText + ",RUNNER_12"}},
      {"unattended card",
       [](auto& j) { j.AddGotUnattendedCard("CARD_S9", 9, ocdSI, "S"); },
       {"CARD,UNATTENDED_CARD,CARD_S9,9,SI,S"}},
      {"status edits",
       [](auto& j) {
         // Three builders write the same command and differ in the status word. Only the attended
         // form has a runner after it.
         j.AddChangeCardStatusToAttended("CARD_E1", "RUNNER_12");
         j.AddChangeCardStatusToUnattended("CARD_E1");
         j.AddChangeCardStatusToTest("CARD_E1");
       },
       {"CARD,STATUS_EDIT,CARD_E1,ATTENDED,RUNNER_12", "CARD,STATUS_EDIT,CARD_E1,UNATTENDED",
        "CARD,STATUS_EDIT,CARD_E1,TEST"}},
      {"card user",
       [](auto& j) { j.AddChangeCardUser("CARD_E1", "RUNNER_7"); },
       {"CARD,CARD_USER_EDIT,CARD_E1,RUNNER_7"}},
      {"start check of cards and runners: field 4 empty",
       [](auto& j) {
         // These records have no card identity to give, hence the empty place before the number.
         // The runner check uses the same layout with a start number instead of a card number.
         j.AddGotStartCard(501);
         j.AddDeleteStartCard(501);
         j.AddStartRunnerCheck(12);
         j.DeleteStartRunnerCheck(12);
       },
       {"CARD,START_CARD,,501", "CARD,DELETE_START_CARD,,501", "CARD,START_RUNNER,,12",
        "CARD,DELETE_START_RUNNER,,12"}},
      {"all start cards deleted: the line ends with the comma",
       [](auto& j) { j.AddDeleteAllStartCard(); },
       {"CARD,DELETE_ALL_START_CARD,"}},
      {"reading notice: the runner list is one field",
       [](auto& j) { j.AddCardReadingNotice("desk-2", "CARD_E1", "RUNNER_1,RUNNER_2", "OK"); },
       {"CARD,CARD_READ,desk-2,CARD_E1,RUNNER_1/ov2ec/RUNNER_2,OK"}},
      {"battery code confirmed",
       [](auto& j) { j.AddBatteryShortUnitConfirm(true); },
       {"CARD,BATTERY_SHORT_UNIT_CONFIRMED,True"}},
  });
}

TEST_F(OtherRecordBuildersTest, RadioRecorderRecordsCarryTheSessionAndItsItems) {
  clsEmitRtrTimingItem finish;
  finish.StartNumber = 1001;
  finish.TimeValue = kClock;
  finish.MilliSecValue = 530;
  // Sets the word ATTENDED in the expected body. The start item below leaves the flag at its
  // default and is expected as UNATTENDED.
  finish.DoneFlag = OrvikClient2::oetAttended;
  clsEmitRtrTimingItem start;  // a time without a runner yet
  // A negative time is written as the bare number -1, not as a clock time, and the missing runner
  // as 0. In the session row a time of 0.0 is likewise written as 0.
  start.TimeValue = -1.0;
  ExpectBodies({
      {"session",
       [](auto& j) { j.AddCreateEmitRtrSession("Finish A", "PROGRAM_2_PRIMARY", 0.0); },
       {"EMIT_RTR,CREATE_SESSION,Finish A,PROGRAM_2_PRIMARY,0"}},
      {"package as received",
       [](auto& j) {
         // The package text is passed on as received, with its colon and point untouched.
         j.AddGotEmitRtrPackage("EMIT_RTR_SESSION_Finish A", 3, "A90001001540:02.530100");
       },
       {"EMIT_RTR,PACKAGE,EMIT_RTR_SESSION_Finish A,3,A90001001540:02.530100"}},
      {"finish item",
       [&](auto& j) { j.AddGotEmitRtrFinishListItem("EMIT_RTR_SESSION_Finish A", finish); },
       {"EMIT_RTR,FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish A,ATTENDED,1001,9:05:03,530"}},
      {"start item without number or time",
       [&](auto& j) { j.AddGotEmitRtrStartListItem("EMIT_RTR_SESSION_Start", start); },
       {"EMIT_RTR,START_LIST_ITEM,EMIT_RTR_SESSION_Start,UNATTENDED,0,-1,0"}},
  });
}

TEST_F(OtherRecordBuildersTest, WarningTeamMultiDayAndSystemCheckRecords) {
  ExpectBodies({
      {"warning confirmed",
       [](auto& j) { j.AddWarningConfirmed("WARNING_0503K1", true); },
       {"WARNING,CONFIRMED,WARNING_0503K1"}},
      {"warning not confirmed: the command says so, the identity is the only field",
       [](auto& j) { j.AddWarningConfirmed("WARNING_0503K1", false); },
       {"WARNING,NOT_CONFIRMED,WARNING_0503K1"}},
      {"system check target and setting",
       [](auto& j) {
         // The flag is written as the word False, and the comma in the setting is escaped so that
         // it stays one field.
         j.AddChangeSystemCheckTarget(6, false);
         j.AddChangeSystemCheckSetting("PRINT_INTERVAL", "30, minutes");
       },
       {"CONDITION,CHANGE_TARGET,6,False",
        "CONDITION,CHANGE_SETTING,PRINT_INTERVAL,30/ov2ec/ minutes"}},
      {"history: this computer and the present time",
       [](auto& j) {
         // None of these takes an argument: the computer name and the time are filled in by the
         // journal.
         j.AddPrintResultHistory();
         j.AddSyncTimeHistory();
         j.AddNetTimeDiffHistory();
       },
       {"CONDITION,PRINT_RESULT,desk-2," + kStamp, "CONDITION,SYNC_TIME,desk-2," + kStamp,
        "CONDITION,NET_TIME_DIFF,desk-2," + kStamp}},
      {"team result",
       [](auto& j) {
         // Times are given in days by way of kSecond: 3723 seconds are written 1:02:03 and 60
         // seconds 0:01:00. The 250 and the 0 stay separate fields behind their times.
         j.AddTeamCompulsoryResultEdit("TEAM_TEAM_4", "OK", 3723 * kSecond, 250, 60 * kSecond, 0);
       },
       {"TEAM,GOT_COMPULSORY_RESULT,TEAM_TEAM_4,OK,1:02:03,250,0:01:00,0"}},
      {"team not competing",
       [](auto& j) { j.AddTeamNotCompeteEdit("TEAM_TEAM_4", true); },
       {"TEAM,TEAM_NOT_COMPETE_EDIT,TEAM_TEAM_4,True"}},
      {"multi-day edits: the editor's fields as given, commas escaped",
       [](auto& j) {
         // The caller passes several fields in one text, divided by /ov2wd/, which turn into
         // commas in the body. A real comma inside a value becomes /ov2ec/ instead, so Berg, Jonas
         // doesn't add a field.
         j.AddMultiDayEntryPersonalEdit("MULTI_ENTRY_7/ov2wd/EID:7/ov2wd/RN1:Berg, Jonas");
         j.AddMultiDayEventEntryEdit("MULTI_ENTRY_7/ov2wd/VID:D1/ov2wd/ENT:true");
         j.AddMultiDayEntryDeleteEntryId("MULTI_ENTRY_7");
       },
       {"MULTI_DAY,PERSONAL_EDIT,MULTI_ENTRY_7,EID:7,RN1:Berg/ov2ec/ Jonas",
        "MULTI_DAY,EVENT_ENTRY_EDIT,MULTI_ENTRY_7,VID:D1,ENT:true",
        "MULTI_DAY,DELETE_ENTRY,MULTI_ENTRY_7"}},
  });
}

TEST_F(OtherRecordBuildersTest, ManualFinishRecordsLeaveAtOnceWhateverIsStocked) {
  // Puts one record in the stock first, to show that the sends below neither wait for it nor take
  // it along.
  node_.journal.AddWarningConfirmed("WARNING_1", true);
  // The wait list may already hold entries, so the new ones are counted from here.
  const qsizetype before = node_.journal.NetworkWaitList().Entries().size();
  node_.journal.SendManualFinishTime(1, kClock);
  // Makes 36 hours plus 9:05:03, written 45:05:03, and appends the 40 as a further field. The
  // first form has no such field and pads the hour to 09.
  node_.journal.SendManualFinishTime2(3, 36 * 3600 * kSecond + kClock, 40);
  node_.journal.SendManualFinishNumber(2, 12);
  node_.journal.SendManualFinishSync(2);
  QStringList sent;
  const auto& entries = node_.journal.NetworkWaitList().Entries();
  for (qsizetype k = before; k < entries.size(); ++k) sent << entries[k].Body;
  EXPECT_EQ(sent, (QStringList{"MANUAL_FINISH,FINISH_TIME_2,1,09:05:03",
                               "MANUAL_FINISH,FINISH_TIME_2,3,45:05:03,40",
                               "MANUAL_FINISH,FINISH_NUMBER_2,2,12", "MANUAL_FINISH,SYNC_2,2"}));
  // The stocked record is still waiting for its own flush.
  EXPECT_EQ(BodiesOf([](auto&) {}), (QStringList{"WARNING,CONFIRMED,WARNING_1"}));
}

TEST_F(OtherRecordBuildersTest, ACardTextMayHoldTheCardDelimiterButNoRecordDelimiter) {
  // The card text contains the card delimiter, which is allowed because it separates parts inside
  // the field and not fields or records.
  EXPECT_NO_THROW(node_.journal.AddGotUnattendedCard("CARD_E1", 1, ocdEmit, kEmitCardText));
  EXPECT_NO_THROW(node_.journal.AddGotTestCard("CARD_E1", 1, ocdEmit, "a/ov2emd//ov2emd/b"));
  // Throws away the two records accepted above. Otherwise the closing check would find them and
  // could not show that the refused ones left nothing behind.
  node_.journal.KillStock();
  // A token that shares a slash with the card delimiter is still refused.
  for (const QString& text :
       {QStringLiteral("E/ov2emd/ov2ld/1"), QStringLiteral("E/ov2ld/ov2emd/1"),
        QStringLiteral("E/ov2emd/ov2wd/"), QStringLiteral("ov2ld/ov2emd/x")}) {
    // Looking for tokens after removing the card delimiter would miss these: E/ov2emd/ov2ld/1
    // without /ov2emd/ is Eov2ld/1, where the shared slash is gone. The last text has no slash in
    // front of its token and is refused too.
    EXPECT_THROW(node_.journal.AddGotTestCard("CARD_E1", 1, ocdEmit, text), Platform::RuntimeError)
        << text.toStdString();
  }
  // Returns false because the stock is empty, so a refused text was not stocked before the
  // exception was thrown.
  EXPECT_FALSE(node_.journal.FlashStock());
}

}  // namespace
