/*
 * Checks how the small value types turn a number into text. The time, miss and percent values take
 * the codes -1 and -2 besides real figures, and a fresh object stands for no data. The tests set a
 * value and read the text back, with the default marks or with marks passed by the caller, and
 * look at places where Value() and the text differ.
 */
#include <gtest/gtest.h>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/analysis/clsDateValue.h"
#include "lapanalysis/analysis/clsLegRankValue.h"
#include "lapanalysis/analysis/clsMissTimeValue.h"
#include "lapanalysis/analysis/clsPercentValue.h"
#include "lapanalysis/analysis/clsTimeValue.h"
#include "platform/DateSerial.h"

namespace {

using TelvaneTest::Hms;

TEST(TelvaneValueObjectsTest, TimeValueUsesTheDefaultsAndTheCallersTexts) {
  Telvane2::clsTimeValue time;
  EXPECT_EQ(time.ToString(), QStringLiteral("\uFF0D"));
  time.SetValue(-1);
  EXPECT_EQ(time.ToString(), QStringLiteral("\u2193"));
  EXPECT_EQ(time.ToString(QStringLiteral("hh:nn:ss"), false, QStringLiteral("-"), QStringLiteral("+")),
            QStringLiteral("+"));
  time.SetValue(-2);
  EXPECT_EQ(time.ToString(), QStringLiteral("\u00D7"));
  EXPECT_EQ(time.ToString(QStringLiteral("plane"), false, QStringLiteral("-"), QStringLiteral("+"),
                          QStringLiteral("X")),
            QStringLiteral("X"));
  time.SetValue(Hms(10, 5, 0));
  EXPECT_EQ(time.ToString(), QStringLiteral("10:05:00"));
  // The plain form has no hours: 10:05:00 is 605 minutes and 00 seconds, written together as
  // 60500.
  EXPECT_EQ(time.ToString(QStringLiteral("plane")), QStringLiteral("60500"));
  EXPECT_EQ(time.ToString(QStringLiteral("hh:nn:ss"), true), QStringLiteral("10:05:00"));
}

TEST(TelvaneValueObjectsTest, MissTimeValueReadsNoDataAsZero) {
  Telvane2::clsMissTimeValue miss;
  EXPECT_EQ(miss.Value(), 0.0);
  EXPECT_EQ(miss.ToString(), QStringLiteral("\uFF0D"));
  // The code is still there in Value(), but the text is the mark for no data; a disqualified lap
  // has no mark of its own here, unlike in the time value.
  miss.SetValue(-2);
  EXPECT_EQ(miss.Value(), -2.0);
  EXPECT_EQ(miss.ToString(), QStringLiteral("\uFF0D"));
  miss.SetValue(-1);
  EXPECT_EQ(miss.ToString(QStringLiteral("hh:nn:ss"), false, QStringLiteral("n"), QStringLiteral("s")),
            QStringLiteral("s"));
  // A miss may be a real negative time, a gain of 2:05, which must not be taken for one of the
  // codes. It keeps its sign in both formats.
  miss.SetValue(-Hms(0, 2, 5));
  EXPECT_EQ(miss.ToString(QStringLiteral("plane")), QStringLiteral("-205"));
  EXPECT_EQ(miss.ToString(QStringLiteral("nn:ss")), QStringLiteral("-02:05"));
  miss.ClearValue();
  EXPECT_EQ(miss.Value(), 0.0);
}

TEST(TelvaneValueObjectsTest, PercentRankAndDate) {
  Telvane2::clsPercentValue percent;
  EXPECT_EQ(percent.ToString(), QStringLiteral("\uFF0D"));
  percent.SetValue(-1);
  // The number reads as 0 so that it can be used in sums, while the text still shows the skip
  // mark.
  EXPECT_EQ(percent.Value(), 0.0f);
  EXPECT_EQ(percent.ToString(), QStringLiteral("\u2193"));
  percent.SetValue(0.5f);
  EXPECT_EQ(percent.ToString(), QStringLiteral("50"));
  // 105.49 percent is rounded to a whole number, down to 105.
  percent.SetValue(1.0549f);
  EXPECT_EQ(percent.ToString(), QStringLiteral("105"));
  percent.SetValue(-2);
  EXPECT_EQ(percent.ToString(QStringLiteral("#0"), QStringLiteral("none")), QStringLiteral("none"));

  Telvane2::clsLegRankValue rank;
  EXPECT_EQ(rank.ToString(), QStringLiteral("-"));
  // The second argument turns the dash of an unset rank into an empty text; the first adds the
  // bracket to a rank that is set.
  EXPECT_EQ(rank.ToString(false, true), QString());
  rank.SetValue(3);
  EXPECT_EQ(rank.ToString(true, true), QStringLiteral("3)"));

  Telvane2::clsDateValue date;
  EXPECT_EQ(date.ToString(QStringLiteral("yyyy")), QString());
  // The result is dereferenced unchecked, which is fine only because 31 March 2025 is a real date.
  date.SetValue(*Platform::DateSerial::FromDate(2025, 3, 31));
  EXPECT_EQ(date.ToString(), QStringLiteral("2025/03/31"));
}

}  // namespace
