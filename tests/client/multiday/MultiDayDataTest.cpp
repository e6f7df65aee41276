/*
 * Feeds journal records to the multi-day data and checks what they leave behind: edits by entry,
 * deleted entries, imported stage results and the list of applied commands. Apply joins a record,
 * splits it as a line and hands it to GotChangesData; the tests then read the edits directly or as
 * the entries that ParsedData makes of them. A refused record throws and is missing from
 * CommandList, though fields applied before the bad one can stay.
 */
#include <gtest/gtest.h>


#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "common/CclsSplit.h"
#include "platform/RuntimeError.h"
#include "support/SignalLog.h"

namespace OrvikClient2 {
namespace {

// A record line as the journal hands it over: stamp, key, class, command,
// identity, fields.
Common::CclsSplit Record(const QString& command, const QString& identity,
                         const QStringList& fields = {}) {
  // Stamp and key are the same in every record, and the tests still expect two such records to be
  // applied, so the data does not tell repeats by their key.
  QStringList items{QStringLiteral("2026/05/01 10:00:00"), QStringLiteral("K1"),
                    QStringLiteral("MULTI_DAY"), command, identity};
  items << fields;
  Common::CclsSplit split;
  // The joined text is split at every comma, so a field given here must carry its own commas as
  // /ov2ec/.
  split.setExpression(QStringLiteral(","), items.join(QLatin1Char(',')));
  return split;
}

class MultiDayDataTest : public ::testing::Test {
 protected:
  void SetUp() override { data.Init(); }
  void Apply(const QString& command, const QString& identity, const QStringList& fields = {}) {
    data.GotChangesData(Record(command, identity, fields), false);
  }

  clsMultiDayData data;
};

TEST_F(MultiDayDataTest, PersonalTagsFillTheEditAndUnknownOrOddValuesLeaveFieldsAlone) {
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_7",
        {"EID:007", "CLN:M21", "NCM:true", "RN1:Berg/ov2ec/ Jonas", "RN2:Jonas Berg",
         "CN1:OK Linné", "CDN:8001001", "CDM:rented", "AGE: 3 4", "SEX:f", "MEM:note",
         "PHN:+46", "CID:SE-1", "XYZ:passed over"});
  // This pointer is read again after the second record, so a later edit has to change the same
  // object and not put a new one in its place.
  const auto edit = data.PersonalEditedData("MULTI_ENTRY_7");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->ObjectId(), QStringLiteral("MULTI_ENTRY_7"));
  // Leading zeros are dropped: EID:007 gives 7.
  EXPECT_EQ(edit->EntryId(), QStringLiteral("7"));
  // The escape turns back into a comma only after the line has been split, so the name stays one
  // field.
  EXPECT_EQ(edit->RunnerName1(), QStringLiteral("Berg, Jonas"));
  EXPECT_EQ(edit->ClubName1(), QStringLiteral("OK Linné"));
  EXPECT_EQ(edit->CardNumber(), 8001001);
  EXPECT_EQ(edit->Age(), 34) << "blanks inside a number are passed over";
  EXPECT_EQ(edit->Sex(), OrvikRunnerSex::Female);
  EXPECT_TRUE(edit->NotCompeteFlag());
  EXPECT_EQ(edit->CompetitorId(), QStringLiteral("SE-1"));

  // A later edit of the same entry: a sex other than m or f keeps the sex, a
  // not-compete value other than "true" clears the flag.
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_7", {"EID:7", "SEX:x", "NCM:yes"});
  EXPECT_EQ(edit->Sex(), OrvikRunnerSex::Female);
  EXPECT_FALSE(edit->NotCompeteFlag());
  EXPECT_EQ(edit->RunnerName1(), QStringLiteral("Berg, Jonas")) << "not carried: kept";
  EXPECT_EQ(data.CommandList().size(), 2);
}

TEST_F(MultiDayDataTest, AStageEntryRecordReplacesOnlyTheStagesItNames) {
  // "VID:" opens a stage and the tags behind it belong to that stage until the next "VID:". A
  // category carries its number before the "=", and blanks around the sign are dropped, so "CTN:2
  // = Veteran" names category 2 "Veteran".
  Apply("EVENT_ENTRY_EDIT", "MULTI_ENTRY_1",
        {"VID:D1", "ENT:true", "STN:101", "STT:10:30:00", "CLN:M21", "CSN:A", "CTN:1=M21E",
         "CTN:2 = Veteran", "VID:D2", "ENT:true", "STN:0", "VID:D3", "ENT:false"});
  // Only D2 is named here: its start number goes from 0 to 205, while D1 and D3 must stay as the
  // first record left them.
  Apply("EVENT_ENTRY_EDIT", "MULTI_ENTRY_1", {"VID:D2", "ENT:true", "STN:205"});
  const auto edit = data.EventEntryEditedData("MULTI_ENTRY_1");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->ObjectId(), QStringLiteral("MULTI_ENTRY_1"));
  EXPECT_TRUE(edit->EventEntry("D1"));
  EXPECT_EQ(edit->EventStartNumber("D1"), 101);
  EXPECT_EQ(edit->EventStartTimeToString("D1"), QStringLiteral("10:30:00"));
  EXPECT_EQ(edit->EventClassName("D1"), QStringLiteral("M21"));
  EXPECT_EQ(edit->EventCourseName("D1"), QStringLiteral("A"));
  ASSERT_NE(edit->EventCategory("D1"), nullptr);
  EXPECT_EQ(edit->EventCategory("D1")->CategoryName(2), QStringLiteral("Veteran"));
  EXPECT_EQ(edit->EventStartNumber("D2"), 205) << "the second record replaced D2";
  EXPECT_FALSE(edit->EventEntry("D3"));
}

TEST_F(MultiDayDataTest, AFailingRecordIsNotListedAndKeepsWhatItAppliedBefore) {
  // "STN:" twice for one stage without "VID:" between.
  EXPECT_THROW(Apply("EVENT_ENTRY_EDIT", "MULTI_ENTRY_2", {"VID:D1", "STN:5", "STN:6"}),
               Platform::RuntimeError);
  // The first "STN:" was already applied when the second one failed, and it is not taken back.
  EXPECT_EQ(data.EventEntryEditedData("MULTI_ENTRY_2")->EventStartNumber("D1"), 5);
  // 99999999999 is beyond 2147483647, the largest 32-bit number.
  EXPECT_THROW(Apply("PERSONAL_EDIT", "MULTI_ENTRY_2", {"EID:2", "AGE:99999999999"}),
               Platform::RuntimeError);
  // "AB" is too short to hold a tag and its colon.
  EXPECT_THROW(Apply("PERSONAL_EDIT", "MULTI_ENTRY_2", {"EID:2", "AB"}), Platform::RuntimeError);
  Apply("DELETE_ENTRY", "MULTI_ENTRY_2");
  // The entry is already deleted, so a second deletion is an error and not a silent repeat.
  EXPECT_THROW(Apply("DELETE_ENTRY", "MULTI_ENTRY_2"), Platform::RuntimeError);
  EXPECT_EQ(data.CommandList().size(), 1) << "only the first deletion";
}

// A later edit that clears values writes their tags with nothing after
// them: each reads as none, so the earlier values do not stay.
TEST_F(MultiDayDataTest, EmptyTagsOfALaterEditClearTheValuesAnEarlierOneSet) {
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_8",
        {"EID:8", "CLN:W21E", "NCM:true", "RN2:Anna Berg", "CDN:123", "AGE:34", "SEX:f"});
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_8",
        {"EID:8", "CLN:", "NCM:false", "RN2:", "CDN:", "AGE:", "SEX:"});
  const auto edit = data.PersonalEditedData("MULTI_ENTRY_8");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->ClassName(), QString());
  EXPECT_FALSE(edit->NotCompeteFlag());
  EXPECT_EQ(edit->RunnerName2(), QString());
  // A number tag with nothing behind it reads as 0.
  EXPECT_EQ(edit->CardNumber(), 0);
  EXPECT_EQ(edit->Age(), 0);
  // An empty "SEX:" sets None, unlike an unknown letter such as "x", which keeps the earlier sex.
  EXPECT_EQ(edit->Sex(), OrvikRunnerSex::None);
}

// Records from another node that repeat a tag, carry numbers beyond the
// 32-bit range or a category without its "=": none crashes; a record whose
// value the entry cannot hold is refused and not listed.
TEST_F(MultiDayDataTest, HostileRecordsAreRefusedOrReadWithoutHarm) {
  struct Case {
    const char* name;
    const char* command;
    QStringList fields;
    bool refused;
  };
  // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, the same as an empty
  // "CDN:", so it has to be refused and not wrapped. A start number out of range is not refused:
  // the record is listed and the number reads as -1.
  const Case cases[] = {
      {"repeated EID", "PERSONAL_EDIT", {"EID:9", "EID:10", "RN1:Kim"}, false},
      {"card beyond 32 bits", "PERSONAL_EDIT", {"EID:9", "CDN:4294967296"}, true},
      {"age beyond 32 bits", "PERSONAL_EDIT", {"EID:9", "AGE:-99999999999"}, true},
      {"start number beyond 32 bits", "EVENT_ENTRY_EDIT",
       {"VID:D1", "ENT:true", "STN:99999999999"}, false},
      {"category without =", "EVENT_ENTRY_EDIT", {"VID:D2", "ENT:true", "CTN:Veteran"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Init empties the command list, so the counts of 0 and 1 below belong to this row alone.
    data.Init();
    if (c.refused) {
      EXPECT_THROW(Apply(c.command, "MULTI_ENTRY_9", c.fields), Platform::RuntimeError);
      EXPECT_TRUE(data.CommandList().isEmpty());
    } else {
      EXPECT_NO_THROW(Apply(c.command, "MULTI_ENTRY_9", c.fields));
      EXPECT_EQ(data.CommandList().size(), 1);
      // Building the entries reads the edits once more, so a value that was taken in quietly could
      // still fail here.
      EXPECT_NO_THROW(data.ParsedData());
    }
  }
  data.Init();
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_9", {"EID:9", "EID:10"});
  EXPECT_EQ(data.PersonalEditedData("MULTI_ENTRY_9")->EntryId(), QStringLiteral("10"))
      << "the last id counts";
  Apply("EVENT_ENTRY_EDIT", "MULTI_ENTRY_9", {"VID:D1", "ENT:true", "STN:99999999999"});
  EXPECT_EQ(data.EventEntryEditedData("MULTI_ENTRY_9")->EventStartNumber("D1"), -1)
      << "no start number a 32-bit number can hold";
}

TEST_F(MultiDayDataTest, DeletionDropsTheEditsUntilTheEntryIsEditedAgain) {
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_3", {"EID:3", "RN1:Ann"});
  Apply("EVENT_ENTRY_EDIT", "MULTI_ENTRY_3", {"VID:D1", "ENT:true"});
  // One deletion drops both the personal and the stage edit of the entry.
  Apply("DELETE_ENTRY", "MULTI_ENTRY_3");
  EXPECT_EQ(data.PersonalEditedData("MULTI_ENTRY_3"), nullptr);
  EXPECT_EQ(data.EventEntryEditedData("MULTI_ENTRY_3"), nullptr);
  EXPECT_TRUE(data.DeletedObjectIdTable().HasKey("MULTI_ENTRY_3"));
  EXPECT_FALSE(data.ParsedData()->EntryDataTable().HasKey("MULTI_ENTRY_3"));

  // A new edit lifts the deletion mark, and the entry stands in the parsed data again.
  Apply("PERSONAL_EDIT", "MULTI_ENTRY_3", {"EID:3", "RN1:Ann"});
  EXPECT_FALSE(data.DeletedObjectIdTable().HasKey("MULTI_ENTRY_3"));
  EXPECT_TRUE(data.ParsedData()->EntryDataTable().HasKey("MULTI_ENTRY_3"));
}

TEST_F(MultiDayDataTest, WithoutPrecedingResultsTheParsedDataHoldsTheEditedEntriesOnly) {
  EXPECT_FALSE(data.DataExists());
  EXPECT_TRUE(data.TempFilePath().isEmpty());
  // A competitor without an entry id is edited under its runner identity.
  Apply("EVENT_ENTRY_EDIT", "RUNNER_101", {"VID:D2", "ENT:true", "STN:101"});
  const auto parsed = data.ParsedData();
  ASSERT_EQ(parsed->EntryDataTable().Count(), 1);
  // The identity of the record is the key of the entry, also when it does not have the MULTI_ENTRY
  // form.
  const auto entry = parsed->EntryData("RUNNER_101");
  ASSERT_NE(entry, nullptr);
  // Only a stage edit came for this runner, so the entry exists without any personal values.
  EXPECT_TRUE(entry->RunnerName1().isEmpty());
  EXPECT_EQ(entry->EventStartNumber("D2"), 101);
}

TEST_F(MultiDayDataTest, AnImportedStageResultStandsInTheParsedDataAndALaterOneReplacesIt) {
  // Only the first colon parts the tag from its value, so "RES:1:00:00" gives the result 1:00:00.
  Apply("EVENT_RESULT", "MULTI_ENTRY_5",
        {"VID:D1", "EID:5", "RN1:Kim/ov2ec/ Lee", "CLN:M21", "RES:1:00:00", "RNK:2"});
  // Same entry and same stage: rank 2 gives way to rank 1, and the table still holds one result.
  Apply("EVENT_RESULT", "MULTI_ENTRY_5", {"VID:D1", "EID:5", "CLN:M21", "RES:0:59:00", "RNK:1"});
  const auto parsed = data.ParsedData();
  const auto entry = parsed->EntryData("MULTI_ENTRY_5");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->EventResult("D1"), nullptr);
  EXPECT_EQ(entry->EventResult("D1")->Rank(), 1);
  EXPECT_EQ(entry->EventResultTable().Count(), 1);
  EXPECT_EQ(entry->ClassName(), QStringLiteral("M21")) << "the person as the result names them";

  // A result names its stage and its entry.
  EXPECT_THROW(Apply("EVENT_RESULT", "MULTI_ENTRY_5", {"EID:5", "RNK:1"}), Platform::RuntimeError);
  EXPECT_THROW(Apply("EVENT_RESULT", "", {"VID:D1", "RNK:1"}), Platform::RuntimeError);
  // The two refused records are not listed.
  EXPECT_EQ(data.CommandList().size(), 2);
}

// A stage result record is read back through the result's TAB-joined form:
// a value holding a TAB would bring tags of its own and move the result.
TEST_F(MultiDayDataTest, AStageResultValueHoldingATabIsRefusedWhole) {
  // This valid result is the one that must survive both refused records unchanged.
  Apply("EVENT_RESULT", "MULTI_ENTRY_5", {"VID:D1", "EID:5", "RES:1:00:00", "RNK:2"});
  // Read as tags, the text behind the TAB would move the result to stage D9 in the first record
  // and to entry 6 in the second.
  for (const QStringList& fields : {QStringList{"VID:D1", "EID:5", "RES:0:10:00\tVID:D9"},
                                    QStringList{"VID:D1", "EID:5", "RES:0:10:00\tEID:6"}}) {
    SCOPED_TRACE(fields.join(' ').toStdString());
    EXPECT_THROW(Apply("EVENT_RESULT", "MULTI_ENTRY_5", fields), Platform::RuntimeError);
  }
  const auto entry = data.ParsedData()->EntryData("MULTI_ENTRY_5");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->EventResultTable().Count(), 1);
  EXPECT_EQ(entry->EventResult("D1")->Result(), QStringLiteral("1:00:00"));
  // No entry 6 may have come into being through the smuggled "EID:6".
  EXPECT_EQ(data.ParsedData()->EntryData("MULTI_ENTRY_6"), nullptr);
  EXPECT_EQ(data.CommandList().size(), 1);
}

TEST_F(MultiDayDataTest, RefreshEventsFollowTheAppliedRecords) {
  QStringList events;
  TestSupport::LogSignals(data, events,
                          {{&clsMultiDayData::Initialized, "initialized"},
                           {&clsMultiDayData::Refreshed, "refreshed"}});
  data.LoadInitData();
  data.CheckRefreshEvent(true);
  EXPECT_EQ(events, (QStringList{"initialized", "refreshed"}));
  // Clearing the flag drops what is pending, so the checks with false that follow can report only
  // records applied from here on.
  data.ClearFlag();
  data.CheckRefreshEvent(false);
  Apply("NO_SUCH_COMMAND", "MULTI_ENTRY_1", {"EID:1"});
  data.CheckRefreshEvent(false);
  EXPECT_EQ(events.size(), 2) << "nothing applied since: an unknown command is passed over";
  EXPECT_TRUE(data.CommandList().isEmpty());
  // A known command counts as a change even though this entry was never edited, so the next check
  // adds a third event.
  Apply("DELETE_ENTRY", "MULTI_ENTRY_1");
  data.CheckRefreshEvent(false);
  EXPECT_EQ(events, (QStringList{"initialized", "refreshed", "refreshed"}));
}

}  // namespace
}  // namespace OrvikClient2
