/*
 * Pins down the texts made from leg numbers, times, ranks and status words, mostly as tables of
 * input and expected output. The settings are loaded anew for each test from a temporary library
 * folder, because the arrow and the start and finish symbols come from its text file. Times are
 * plain numbers built from hours, minutes and seconds, and much of the checking concerns rounding,
 * negative values and hours beyond a day.
 */
#include <gtest/gtest.h>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"

namespace {

namespace tc = Telvane2::basTelvaneCommon;
using TelvaneTest::Hms;
using TelvaneTest::kSecond;
using TelvaneTest::LibraryFolder;

class TelvaneFormatTest : public ::testing::Test {
 protected:
  // Members are constructed before SetUp runs, so the folder is already in place when the settings
  // are read.
  void SetUp() override { tc::LoadCommonSettings(); }

  LibraryFolder folder_;
};

TEST_F(TelvaneFormatTest, LegLabels) {
  const QString arrow = QStringLiteral("\u2192");
  // Leg n runs from control n - 1 to control n. With 10 controls, leg 1 begins at the start and
  // leg 11 ends at the finish symbol. Passing false drops the part before the arrow.
  EXPECT_EQ(tc::FormatLegName(10, true, 1), QStringLiteral("S") + arrow + QStringLiteral("1"));
  EXPECT_EQ(tc::FormatLegName(10, true, 11), QStringLiteral("10") + arrow + QStringLiteral("\u25CE"));
  EXPECT_EQ(tc::FormatLegName(10, false, 5), arrow + QStringLiteral("5"));
  // The last two arguments are the codes at the beginning and the end of the leg. Start and finish
  // have no code, so 0 is passed there and no brackets appear.
  EXPECT_EQ(tc::FormatLegNameWithCodes(10, true, 3, 31, 45),
            QStringLiteral("2(31)") + arrow + QStringLiteral("3(45)"));
  EXPECT_EQ(tc::FormatLegNameWithCodes(10, true, 1, 0, 31), QStringLiteral("S") + arrow + QStringLiteral("1(31)"));
  EXPECT_EQ(tc::FormatLegNameWithCodes(3, true, 4, 60, 0), QStringLiteral("3(60)") + arrow + QStringLiteral("\u25CE"));
  // The same leg with codes alone: the side at the start or finish stays empty and just the arrow
  // marks it.
  EXPECT_EQ(tc::FormatLegCodes(10, true, 11, 31, 0), QStringLiteral("(31)") + arrow);
  EXPECT_EQ(tc::FormatLegCodes(10, true, 1, 0, 31), arrow + QStringLiteral("(31)"));
  EXPECT_EQ(tc::FormatLegCodes(10, false, 4, 33, 34), arrow + QStringLiteral("(34)"));
}

TEST_F(TelvaneFormatTest, LapTimes) {
  // Hours appear once there are some and are not wrapped at 24, so 26 hours stay 26. Rounding
  // comes before the split into parts, which is why 59.6 seconds become 1:00 and not 0:60. A value
  // that rounds to zero loses its minus sign.
  const struct {
    double time;
    const char* text;
  } cases[] = {
      {Hms(0, 9, 5), "9:05"},      {Hms(0, 12, 34), "12:34"},    {Hms(1, 2, 3), "1:02:03"},
      {Hms(26, 0, 7), "26:00:07"}, {-Hms(0, 1, 15), "-1:15"},    {-0.2 * kSecond, "0:00"},
      {Hms(0, 0, 59) + 0.6 * kSecond, "1:00"},  // rounds to the whole second
      {Hms(0, 9, 59) + 0.6 * kSecond, "10:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(tc::FormatLapTime(c.time), QLatin1String(c.text)) << c.text;
  // The last argument is a least width: "9:05" has four characters and gets two spaces in front to
  // make 6.
  EXPECT_EQ(tc::FormatLapTime(Hms(0, 9, 5), 6), QStringLiteral("  9:05"));
}

TEST_F(TelvaneFormatTest, StatusCodes) {
  // P followed by a number gives that number, cut at the decimal point, so "P2.5" gives 2. A bare
  // P and texts that look like times give 0. Blank and unknown texts share 98.
  const struct {
    const char* text;
    int code;
  } cases[] = {{"dns", 99}, {"OCL", 91}, {"?CL", 91}, {"DISQ", 93}, {"DNF", 90}, {"P3", 3},
               {"P", 0},    {"1:02:03", 0}, {"12'34", 0}, {"", 98},  {"  ", 98}, {"MP", 50},
               {"XYZ", 98}, {"DNQ", 92},  {"P2.5", 2}};
  for (const auto& c : cases) EXPECT_EQ(tc::StatusTextToCode(QLatin1String(c.text)), c.code) << c.text;
  // Full-width letters count only under Japanese settings.
  EXPECT_EQ(tc::StatusTextToCode(QStringLiteral("\uFF24\uFF2E\uFF26")), 98);
}

TEST_F(TelvaneFormatTest, TimeValuesWithEachPattern) {
  const QString none = QStringLiteral("n"), skip = QStringLiteral("s"), disq = QStringLiteral("d");
  // The exact values 0, -1 and -2 stand for no time, skipped and disqualified and return the
  // caller's texts. The "plane" pattern writes minutes times 100 plus seconds: 1:02:05 is 62
  // minutes and 5 seconds, so 6205, and 59.6 seconds round to one minute, so 100. Other negative
  // values are real times and keep their sign, as in -205. The compact form leaves out hours that
  // are zero.
  const struct {
    double value;
    const char* pattern;
    bool compact;
    const char* text;
  } cases[] = {
      {0.0, "hh:nn:ss", false, "n"},
      {-1.0, "plane", false, "s"},
      {-2.0, "plane", false, "d"},
      {Hms(1, 2, 5), "plane", false, "6205"},
      {Hms(0, 0, 45), "plane", false, "45"},
      {Hms(0, 0, 59), "plane", false, "59"},
      {Hms(0, 1, 0), "plane", false, "100"},
      {59.6 * kSecond, "plane", false, "100"},
      {Hms(0, 0, 3), "plane", false, "3"},
      {Hms(1, 0, 0), "plane", false, "6000"},
      {Hms(0, 12, 7), "plane", false, "1207"},
      {-Hms(0, 2, 5), "plane", false, "-205"},
      {-0.5 * kSecond, "plane", false, "0"},
      {Hms(1, 2, 3), "hh:nn:ss", false, "01:02:03"},
      {Hms(1, 2, 3) + 0.5 * kSecond, "hh:nn:ss", false, "01:02:04"},
      {-1.5 * kSecond, "hh:nn:ss", false, "-00:00:02"},
      {-0.5 * kSecond, "hh:nn:ss", false, "00:00:01"},
      {Hms(27, 3, 4), "hh:nn:ss", false, "27:03:04"},
      {Hms(0, 12, 34), "hh:nn:ss", true, "12:34"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tc::FormatTimeValue(c.value, QLatin1String(c.pattern), c.compact, none, skip, disq),
              QLatin1String(c.text))
        << c.text;
}

TEST_F(TelvaneFormatTest, RankTexts) {
  EXPECT_EQ(tc::FormatRankNumber(3, true, false), QStringLiteral("3"));
  EXPECT_EQ(tc::FormatRankNumber(3, false, true), QStringLiteral("3)"));
  // The second argument asks for a dash in place of rank 0 and the third for a closing bracket.
  EXPECT_EQ(tc::FormatRankNumber(0, true, false), QStringLiteral("-"));
  EXPECT_EQ(tc::FormatRankNumber(0, true, true), QStringLiteral("-)"));
  // Without the dash, rank 0 gives an empty text, and the bracket is left out with it.
  EXPECT_EQ(tc::FormatRankNumber(0, false, true), QString());
}

TEST_F(TelvaneFormatTest, TimesWithFractionsAndMinutes) {
  namespace cg = Telvane2::CbasGeneral;
  // The backslash makes the colon a literal character of the pattern. The last argument is the
  // number of decimals added after the seconds.
  EXPECT_EQ(cg::FormatTimeWithFraction(12.34 * kSecond, QStringLiteral("nn\\:ss"), 1), QStringLiteral("00:12.3"));
  EXPECT_EQ(cg::FormatTimeWithFraction(12.34 * kSecond, QStringLiteral("nn\\:ss"), 2), QStringLiteral("00:12.34"));
  // The zero after the point has to stay: 12.05 must not turn into 12.5.
  EXPECT_EQ(cg::FormatTimeWithFraction(12.05 * kSecond, QStringLiteral("nn\\:ss"), 2), QStringLiteral("00:12.05"));
  EXPECT_EQ(cg::FormatTimeWithFraction(12.345 * kSecond, QStringLiteral("nn\\:ss"), 3), QStringLiteral("00:12.345"));
  // Without a number of decimals no fraction is added, and the hours run on past 24.
  EXPECT_EQ(cg::FormatTimeWithFraction(Hms(25, 1, 2), QStringLiteral("h\\:nn\\:ss")), QStringLiteral("25:01:02"));
  // Three decimals are accepted above; four give an empty text.
  EXPECT_EQ(cg::FormatTimeWithFraction(Hms(1, 1, 2), QStringLiteral("h\\:nn\\:ss"), 4), QString());
  // The 59 seconds are cut off, not rounded up, which leaves 26 x 60 + 3 = 1563.
  EXPECT_EQ(cg::TimeToMinutes(Hms(26, 3, 59)), 26 * 60 + 3);
}

}  // namespace
