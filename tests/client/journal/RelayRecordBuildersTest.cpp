/*
 * Checks the text that the relay builders of the journal write, and that an edit which cannot be
 * written whole leaves nothing waiting. Both tests are tables: the first pairs a builder call with
 * the bodies expected of it and collects them through BodiesOf, the second calls the builder on
 * the node's journal, expects it to throw and then tries to flush the stock.
 */
#include <gtest/gtest.h>

#include <functional>

#include "JournalTestSupport.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace {

using namespace JournalTest;

using Platform::DateSerial::kSecond;

// Builders run on a node whose link is down, so every record stays on the
// wait list and its body can be read there.
class RelayRecordBuildersTest : public ::testing::Test {
 protected:
  RelayRecordBuildersTest() : node_(nullptr) {}

  QStringList BodiesOf(const std::function<void(clsChangesData&)>& build) {
    return BuiltBodies(node_, build);
  }

  JournalNode node_;
};

TEST_F(RelayRecordBuildersTest, EachBuilderWritesItsFieldsInTheirFixedOrder) {
  // 11 hours and 20 minutes are 40800 seconds; times kSecond this is a clock time with no whole
  // days in it, which the bodies below show as 11:20:00.
  const double clock = (11 * 3600 + 20 * 60) * kSecond;
  const struct {
    const char* name;
    std::function<void(clsChangesData&)> build;
    QStringList bodies;
  } cases[] = {
      {"names, a comma escaped",
       [](auto& j) {
         // The comma inside "Forest, A" would split the field, so it is written as /ov2ec/; the
         // blank behind it stays.
         j.AddRelayTeamNameEdit("RELAY_TEAM_5", "Forest, A", "FOREST", "Skog", "SKOG", "Sweden",
                                "SWE");
       },
       {"RELAY,RELAY_TEAM_NAME_EDIT,RELAY_TEAM_5,Forest/ov2ec/ A,FOREST,Skog,SKOG,Sweden,SWE"}},
      {"not-compete attributes",
       [](auto& j) {
         // The list is spread out, one field for each attribute, with no team id before it.
         j.AddRelayTeamNotCompeteAttributeSettingEdit({"JUNIOR", "GUEST"});
       },
       {"RELAY,RELAY_TEAM_NOT_COMPETE_ATTRIBUTE_SETTING_EDIT,JUNIOR,GUEST"}},
      {"no memo attributes: an empty field 4",
       [](auto& j) { j.AddRelayTeamMemoAttributeSettingEdit({}); },
       {"RELAY,RELAY_TEAM_MEMO_ATTRIBUTE_SETTING_EDIT,"}},
      {"attribute values: clear, then not-compete, then memo",
       [](auto& j) {
         // One call gives four records. Names and flags are paired by position, and the clear
         // stands first because a clear behind the values would undo them.
         j.AddRelayTeamElementsEdit("RELAY_TEAM_5", {"JUNIOR", "GUEST"}, {true, false}, {"LOCAL"},
                                    {true, false});
       },
       {"RELAY,RELAY_TEAM_ELEMENT_CLEAR,RELAY_TEAM_5",
        "RELAY,RELAY_TEAM_NOT_COMPETE_ELEMENT,RELAY_TEAM_5,JUNIOR,True",
        "RELAY,RELAY_TEAM_NOT_COMPETE_ELEMENT,RELAY_TEAM_5,GUEST,False",
        "RELAY,RELAY_TEAM_MEMO_ELEMENT,RELAY_TEAM_5,LOCAL,True"}},
      {"simple memo",
       [](auto& j) { j.AddRelayTeamSimpleMemoEdit("RELAY_TEAM_5", "a, b"); },
       {"RELAY,RELAY_TEAM_SIMPLE_MEMO,RELAY_TEAM_5,a/ov2ec/ b"}},
      {"simple not-compete flag",
       [](auto& j) { j.AddRelayTeamSimpleNotCompeteFlagEdit("RELAY_TEAM_5", true); },
       {"RELAY,RELAY_TEAM_SIMPLE_NOT_COMPETE,RELAY_TEAM_5,True"}},
      {"class start, and no start",
       [](auto& j) {
         // 36900 seconds come out as 10:15:00.
         j.AddRelayStartTimeEdit("RELAY_CLASS_H21", (10 * 3600 + 15 * 60) * kSecond);
         // A serial of ten whole days is no clock time; it is written as the plain number 10.
         j.AddRelayStartTimeEdit("RELAY_CLASS_H21", 10.0);
       },
       {"RELAY,RELAY_START_TIME_EDIT,RELAY_CLASS_H21,10:15:00",
        "RELAY,RELAY_START_TIME_EDIT,RELAY_CLASS_H21,10"}},
      {"change-over closing",
       [clock](auto& j) { j.AddRelayChangeOverLimitTimeEdit("RELAY_CLASS_H21", 2, clock); },
       {"RELAY,RELAY_CHANGE_OVER_LIMIT_TIME_EDIT,RELAY_CLASS_H21,2,11:20:00"}},
      {"restart",
       [clock](auto& j) { j.AddRelayRestartTimeEdit("RELAY_CLASS_H21", 3, clock); },
       {"RELAY,RELAY_RESTART_TIME_EDIT,RELAY_CLASS_H21,3,11:20:00"}},
      {"restart done",
       [](auto& j) { j.AddRelayRestartOperationDone("RELAY_CLASS_H21", 3, false); },
       {"RELAY,RELAY_RESTART_OPERATION_DONE,RELAY_CLASS_H21,3,False"}},
  };
  // Whole lists are compared, so a swapped field, a missing comma or an extra record fails the
  // row.
  for (const auto& c : cases) EXPECT_EQ(BodiesOf(c.build), c.bodies) << c.name;
}

TEST_F(RelayRecordBuildersTest, AnEditThatCannotGoWholeStocksNothing) {
  const struct {
    const char* name;
    std::function<void(clsChangesData&)> build;
  } cases[] = {
      {"a value missing",
       [](auto& j) {
         // Two names but one flag: GUEST has no value, and the edit must not go out with JUNIOR
         // alone.
         j.AddRelayTeamElementsEdit("RELAY_TEAM_5", {"JUNIOR", "GUEST"}, {true}, {}, {});
       }},
      {"a name holding a record delimiter",
       [](auto& j) {
         // The bad name is in the memo list, behind a valid not-compete value, so neither the
         // clear nor the JUNIOR record may be left on the stock when it is refused.
         j.AddRelayTeamElementsEdit("RELAY_TEAM_5", {"JUNIOR"}, {true}, {"a/ov2ld/b"}, {true});
       }},
      {"a team name holding a line break",
       [](auto& j) { j.AddRelayTeamNameEdit("RELAY_TEAM_5", "a\nb", "", "", "", "", ""); }},
      {"an attribute holding the field token",
       [](auto& j) { j.AddRelayTeamMemoAttributeSettingEdit({"a/ov2wd/b"}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.build(node_.journal), Platform::RuntimeError);
    // FlashStock answering false shows that the throwing builder left nothing to send.
    EXPECT_FALSE(node_.journal.FlashStock());
  }
}

}  // namespace
