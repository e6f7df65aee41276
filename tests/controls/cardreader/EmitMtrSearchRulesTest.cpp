/*
 * Checks EmitMtrSearchRules, which turns the texts of the search boxes into verdicts and bounds,
 * with no window or control involved. Leaving a number box gives a verdict with any replacement
 * text, while a number search and a time-stamp search give a pair of bounds or nothing. The tests
 * pass plain strings and compare the returned values, so they share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "controls/cardreader/EmitMtrSearchRules.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {
namespace {

// Leaving a package-number box: what is accepted, raised, filled and refused.
TEST(EmitMtrSearchRulesTest, LeavingANumberBox) {
  struct Case {
    const char* name;
    QString text;
    bool isTo;
    QString fromText;
    QString toText;
    // Empty means that no oldest package is known, so a low number is not raised.
    std::optional<int32_t> oldest;
    bool accepted;
    bool beep;
    // Empty means the box just left keeps its text; an empty filledTo likewise means the to box is
    // not touched.
    std::optional<QString> newText;
    std::optional<QString> filledTo;
  };
  // A low to number is raised before it is compared with from: 3 becomes the oldest, 5, and is
  // still refused because from is 6. Raising alone beeps but accepts, as when 2 becomes 5 in the
  // from box.
  const Case cases[] = {
      {"blank from", "  ", false, "", "", 5, true, false, {}, {}},
      {"no number keeps the focus", "12a", false, "", "", 5, false, true, {}, {}},
      {"from fills a blank to", "12", false, "", "", 5, true, false, {}, "12"},
      {"from leaves a typed to", "12", false, "", "30", 5, true, false, {}, {}},
      {"from below the oldest is raised", "2", false, "", "", 5, true, true, "5", "5"},
      {"no status, no raise", "2", false, "", "", {}, true, false, {}, "2"},
      {"halves go to the even number", "12.5", false, "", "", {}, true, false, {}, "12"},
      {"to below from is refused", "9", true, "10", "", 5, false, true, {}, {}},
      {"to equal to from", "10", true, "10", "", 5, true, false, {}, {}},
      {"to below the oldest is raised, then checked", "3", true, "6", "", 5, false, true, "5", {}},
      {"beyond 32 bits is refused", "4294967296", false, "", "", 5, false, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto leave = EmitMtrSearchRules::LeaveNumberBox(c.text, c.isTo, c.fromText, c.toText, c.oldest);
    EXPECT_EQ(leave.accepted, c.accepted);
    EXPECT_EQ(leave.beep, c.beep);
    EXPECT_EQ(leave.text, c.newText);
    EXPECT_EQ(leave.toText, c.filledTo);
  }
}

TEST(EmitMtrSearchRulesTest, TheBoundsOfANumberSearch) {
  using Range = std::optional<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("5", "8"), Range(std::make_pair(5, 8)));
  // Only the leading number counts here, whereas leaving a box that holds 12a is refused.
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("5 packages", "5"), Range(std::make_pair(5, 5)));
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("", "8"), Range());
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("0", "8"), Range());
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("9", "8"), Range());
  EXPECT_EQ(EmitMtrSearchRules::NumberRange("1", "99999999999"), Range());
}

// A time-stamp search: a to date without a time ends at 23:59:59; from must
// lie before to; the box at fault gets the focus.
TEST(EmitMtrSearchRulesTest, TheBoundsOfATimestampSearch) {
  using Platform::DateSerial::Combine;
  using Platform::DateSerial::FromTime;
  const double day = *Platform::DateSerial::FromDate(2026, 1, 1);
  struct Case {
    const char* name;
    QString from;
    QString to;
    // 0 is the from box and 1 the to box; two valid dates in the wrong order send the focus to the
    // to box.
    std::optional<int> focus;
    std::optional<std::pair<double, double>> range;
  };
  const Case cases[] = {
      {"a range", "2026/01/01 09:00", "2026/01/01 10:30", {},
       std::make_pair(Combine(day, FromTime(9, 0, 0)), Combine(day, FromTime(10, 30, 0)))},
      {"a date alone ends the day", "2026/01/01 09:00", "2026/01/01", {},
       std::make_pair(Combine(day, FromTime(9, 0, 0)), Combine(day, FromTime(23, 59, 59)))},
      {"from is no date", "yesterday", "2026/01/01", 0, {}},
      {"to is no date", "2026/01/01 09:00", "2026/13/01", 1, {}},
      {"from equal to to", "2026/01/01 09:00", "2026/01/01 09:00", 1, {}},
      {"from after to", "2026/01/02", "2026/01/01 09:00", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bounds = EmitMtrSearchRules::TimestampBounds(c.from, c.to);
    EXPECT_EQ(bounds.focusBox, c.focus);
    // Stops the test before an empty range could be dereferenced below.
    ASSERT_EQ(bounds.range.has_value(), c.range.has_value());
    if (c.range) {
      EXPECT_NEAR(bounds.range->first, c.range->first, 1e-9);
      EXPECT_NEAR(bounds.range->second, c.range->second, 1e-9);
    }
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
