/*
 * Checks the texts a runner gives for display: times, results, ranks, flags, status words and card
 * numbers. A test files computed values or sets raw times and then asks for the text, often at
 * several millisecond orders, where 0, 1 and 2 stand for seconds, tenths and hundredths. Limits,
 * rounding and ranking rules come from the class and from the shared FakeMainData at the moment of
 * the call, so changing them alone can change the next text. Where several conditions hold at
 * once, the tests fix which one is shown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeMainData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2::Testing {
namespace {

// The doubled backslashes reach the formatter as single ones, in front of the colons. Minutes are
// written nn and hours without a leading zero.
const QString kClock = QStringLiteral("h\\:nn\\:ss");

using Common::basCommonFunction::GetResourceText;

class RunnerTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    course = data.AddCourse(QStringLiteral("A"));
    classData = data.AddClass(QStringLiteral("M21"), course);
    runner = data.AddRunner(7, classData, StillOut(kTenOClock));
  }

  // The values of a finisher with a running time and its milliseconds.
  void Finish(double recordSeconds, int recordMilliSec) {
    data.Refile(*runner, Finished(kTenOClock, recordSeconds, recordMilliSec));
  }

  FakeMainData data;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsRunnerData> runner;
};

// The expected text holds the three orders joined by a bar, so two bars alone mean an empty text
// at each order.
struct TimeTextCase {
  const char* name;
  std::function<void(clsRunnerData&)> arrange;
  std::function<QString(const clsRunnerData&, int order)> text;
  const char* expected;  // at millisecond orders 0|1|2
};

TEST_F(RunnerTextsTest, TimeTextsAtEachMillisecondOrder) {
  using R = clsRunnerData;
  // Takes a time of day in seconds, while Finished wants a running time, hence the subtraction.
  // 10:15:42 is 36942 s, which leaves 942 s after ten o'clock. The finish milliseconds are set
  // apart from those of the record.
  auto finishValues = [](double seconds, int milliSec) {
    RunnerComputedValues values = Finished(kTenOClock, seconds - kTenOClock);
    values.FinishMilliSec = milliSec;
    return values;
  };
  // Held outside the lambdas, so the previous leg still exists when the text is read after arrange
  // has returned.
  std::shared_ptr<clsRunnerData> before;
  // Fractions are cut from three-digit milliseconds: 987 gives .9 and .98, while 50 gives .0 and
  // .05. A credit is stored as negative seconds plus positive milliseconds, so -1:31 with 700 ms
  // is -90.3 s. It shows as -0:01:30.3, but as -0:01:31 at order 0, where the milliseconds are
  // left out of the sum.
  const std::vector<TimeTextCase> cases = {
      {"finish cut, never rounded",
       [&](R& r) { r.setComputedValues(finishValues(10 * 3600 + 15 * 60 + 42, 987)); },
       [](const R& r, int o) { return r.FinishTimeToString(kClock, o); },
       "10:15:42|10:15:42.9|10:15:42.98"},
      {"finish of 999 ms stays in its second",
       [&](R& r) { r.setComputedValues(finishValues(kTenOClock, 999)); },
       [](const R& r, int o) { return r.FinishTimeToString(kClock, o); },
       "10:00:00|10:00:00.9|10:00:00.99"},
      {"no finish", [](R& r) { r.setComputedValues(StillOut(kTenOClock)); },
       [](const R& r, int o) { return r.FinishTimeToString(kClock, o); }, "||"},
      {"no start", [](R& r) { r.setComputedValues(RunnerComputedValues{}); },
       [](const R& r, int o) { return r.StartTimeToString(kClock, o); }, "||"},
      {"start-list start with 50 ms", [](R& r) { r.SetStartListStartTime(At(9, 0), 50); },
       [](const R& r, int o) { return r.StartListStartTimeToString(kClock, o); },
       "9:00:00|9:00:00.0|9:00:00.05"},
      {"start-gate start", [](R& r) { r.SetStartGateStartTime(At(9, 1, 2), 999); },
       [](const R& r, int o) { return r.StartGateStartTimeToString(kClock, o); },
       "9:01:02|9:01:02.9|9:01:02.99"},
      {"primary record", [](R& r) { r.SetPrimaryTime("OK", At(0, 12, 34), 560, -1.0, 0); },
       [](const R& r, int o) { return r.PrimaryRecordTimeToString(kClock, o); },
       "0:12:34|0:12:34.5|0:12:34.56"},
      {"secondary finish", [](R& r) { r.SetSecondaryTime("OK", -1.0, 0, At(11, 0), 70); },
       [](const R& r, int o) { return r.SecondaryFinishTimeToString(kClock, o); },
       "11:00:00|11:00:00.0|11:00:00.07"},
      {"compulsory record", [](R& r) { r.SetCompulsoryTime("", At(1, 0), 100, -1.0, 0); },
       [](const R& r, int o) { return r.CompulsoryRecordTimeToString(kClock, o); },
       "1:00:00|1:00:00.1|1:00:00.10"},
      {"backup finish unset", [](R&) {},
       [](const R& r, int o) { return r.BackupFinishTimeToString(kClock, o); }, "||"},
      {"change-over start without a previous leg", [](R&) {},
       [](const R& r, int o) { return r.ChangeOverStartTimeToString(kClock, o); }, "||"},
      {"change-over start while the previous leg is out",
       [&](R& r) {
         before = data.AddRunner(60, classData, StillOut(kTenOClock));
         r.setBeforeRunnerData(before);
       },
       [](const R& r, int o) { return r.ChangeOverStartTimeToString(kClock, o); }, "||"},
      {"change-over start at the previous leg's finish",
       [&](R& r) {
         before = data.AddRunner(61, classData, finishValues(11 * 3600, 400));
         r.setBeforeRunnerData(before);
       },
       [](const R& r, int o) { return r.ChangeOverStartTimeToString(kClock, o); },
       "11:00:00|11:00:00.4|11:00:00.40"},
      {"gross time has no fraction",
       [](R& r) {
         // The record has 700 ms, yet the text is the same at each order, because gross times are
         // shown in whole seconds.
         RunnerComputedValues values = Finished(kTenOClock, 3909, 700);
         r.setComputedValues(values);
       },
       [](const R& r, int o) { return r.GrossRecordTimeToString(kClock, o); },
       "1:05:09|1:05:09|1:05:09"},
      {"exclusion", [](R& r) { r.SetPrimaryExclusionTime(At(0, 5)); },
       [](const R& r, int) {
         // Only the primary exclusion is set. Joining both texts shows at the same time that an
         // unset secondary exclusion adds nothing.
         return r.PrimaryExclusionTimeToString(kClock) + r.SecondaryExclusionTimeToString(kClock);
       },
       "0:05:00|0:05:00|0:05:00"},
      {"penalty", [](R& r) { r.SetPenaltyTime(At(0, 0, 30), 250); },
       [](const R& r, int o) { return r.PenaltyTimeToString(kClock, o); },
       "+0:00:30|+0:00:30.2|+0:00:30.25"},
      {"credit kept a second below its value", [](R& r) { r.SetPenaltyTime(-At(0, 1, 31), 700); },
       [](const R& r, int o) { return r.PenaltyTimeToString(kClock, o); },
       "-0:01:31|-0:01:30.3|-0:01:30.30"},
      {"credit of whole seconds", [](R& r) { r.SetPenaltyTime(-At(0, 1, 30), 0); },
       [](const R& r, int o) { return r.PenaltyTimeToString(kClock, o); },
       "-0:01:30|-0:01:30.0|-0:01:30.00"},
      {"no penalty", [](R&) {}, [](const R& r, int o) { return r.PenaltyTimeToString(kClock, o); },
       "||"},
      {"record over a day under another expression",
       [](R& r) { r.setComputedValues(Finished(kTenOClock, 86400 + 2 * 3600 + 3 * 60 + 4)); },
       [](const R& r, int o) {
         // 93784 s is 26:03:04. The hours run on past 24 and no day is split off; a format without
         // hours simply leaves them out.
         return r.RecordTimeToString(kClock, o) + QLatin1Char('/') +
                r.RecordTimeToString(QStringLiteral("nn\\:ss"), o);
       },
       "26:03:04/03:04|26:03:04.0/03:04.0|26:03:04.00/03:04.00"},
  };
  for (const TimeTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    runner =
        data.AddRunner(100 + static_cast<int>(&c - cases.data()), classData, StillOut(kTenOClock));
    c.arrange(*runner);
    // Each text is asked for at all three orders from the same state, so one row catches a mistake
    // at any of them.
    EXPECT_EQ(QStringList({c.text(*runner, 0), c.text(*runner, 1), c.text(*runner, 2)}).join('|'),
              QString::fromUtf8(c.expected));
  }
}

TEST_F(RunnerTextsTest, EventOrderAndRoundingUpOfTheRecord) {
  Finish(40 * 60 + 10, 950);
  data.milliSecOrder = 1;
  // Without arguments the text uses the order set for the event, here tenths, and cuts 950 ms to
  // .9.
  EXPECT_EQ(runner->RecordTimeToString(), QStringLiteral("0:40:10.9"));
  EXPECT_EQ(runner->ResultToString(), QStringLiteral("0:40:10.9"));
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(), 2410.9);
  EXPECT_EQ(runner->RecordTimeToMilliSec(), 2410900);
  // An order passed in goes before the event's own and cuts the number in the same way as the
  // text.
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(0), 2410);
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(2), 2410.95);
  EXPECT_EQ(runner->RecordTimeToMilliSec(2), 2410950);

  // Rounding up depends on the order asked for. 10.950 s becomes 11 at seconds and at tenths, but
  // at hundredths .95 is exact and nothing is added.
  data.roundedUp = true;
  EXPECT_EQ(runner->RecordTimeToString(), QStringLiteral("0:40:11.0"));
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(0), 2411);
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(1), 2411);
  EXPECT_EQ(runner->RecordTimeToMilliSec(0), 2411000);
  EXPECT_EQ(runner->RecordTimeToMilliSec(1), 2411000);
  EXPECT_EQ(runner->RecordTimeToMilliSec(2), 2410950);
  // Orders above 2 are not supported: the number is then 0 and the texts are empty.
  EXPECT_EQ(runner->RecordTimeToMilliSec(7), 0);
  EXPECT_EQ(runner->RecordTimeToString(kClock, 3), QString());
  EXPECT_EQ(runner->PenaltyTimeToString(kClock, 3), QString());

  // Whole days do not count in the milliseconds.
  Finish(86400 + 1, 0);
  EXPECT_EQ(runner->RecordTimeToMilliSec(0), 1000);
  data.Refile(*runner, StillOut(kTenOClock));
  // Without a record the two queries differ: the seconds give -1, the milliseconds 0. A caller
  // cannot tell a missing record from the 0 alone.
  EXPECT_DOUBLE_EQ(runner->RecordTimeSeconds(), -1);
  EXPECT_EQ(runner->RecordTimeToMilliSec(), 0);
}

TEST_F(RunnerTextsTest, ResultChecksLimitsOnlyWhenAsked) {
  classData->setLimitTime(At(1, 0));
  // One millisecond over the limit of an hour, which the text at hundredths does not show but the
  // limit check below must notice.
  Finish(3600, 1);
  EXPECT_EQ(runner->ResultToString(), QStringLiteral("OK"));  // BasicResult at order 0
  EXPECT_EQ(runner->ResultToString(2), QStringLiteral("1:00:00.00"));
  EXPECT_EQ(runner->ResultToString(-1, true), QStringLiteral("DISQ"));

  // 3700 s is also over the limit, but an indefinite result keeps its question mark: a time that
  // is not settled cannot be judged against a limit.
  RunnerComputedValues indefinite = Finished(kTenOClock, 3700);
  indefinite.IndefiniteResultFlag = true;
  indefinite.BasicResult = QStringLiteral("?");
  data.Refile(*runner, indefinite);
  EXPECT_EQ(runner->ResultToString(-1, true), QStringLiteral("?"));
}

TEST_F(RunnerTextsTest, LimitsQualifyingPlaceAndRanks) {
  // The winner's 1800 s sets the scale: 150 percent is 2700 s, or 45:00, already a whole minute
  // and so unchanged by rounding down. The winner and the limit settings have to be in place
  // before CalculateLimitPercentTime is called.
  auto winner = data.AddRunner(1, classData, Finished(kTenOClock, 1800));
  classData->setLimitPercent(150);
  classData->setLimitRoundType(ortRoundDown);
  classData->setLimitRoundUnit(Seconds(60));
  classData->CalculateLimitPercentTime();
  classData->setQualifyCount(3);

  Finish(2700, 0);
  runner->setRank(3);
  runner->setRankInCourse(3);
  EXPECT_FALSE(runner->PercentOverFlag());  // equal to 45:00 without milliseconds
  EXPECT_TRUE(runner->QualifyPlaceFlag());
  EXPECT_EQ(runner->RankToString(), QStringLiteral("3"));

  // One millisecond more puts the runner over the percentage. The class rank is then hidden and
  // the qualifying place lost, while the rank in the course is still shown. The ranks are set
  // again after the new values are filed, so the checks do not depend on what refiling does to
  // them.
  Finish(2700, 1);
  runner->setRank(3);
  runner->setRankInCourse(3);
  EXPECT_TRUE(runner->PercentOverFlag());
  EXPECT_FALSE(runner->QualifyPlaceFlag());
  EXPECT_EQ(runner->RankToString(), QString());
  EXPECT_EQ(runner->RankInCourseToString(), QStringLiteral("3"));

  Finish(2000, 0);
  // Well within the limit, but fourth where three qualify.
  runner->setRank(4);
  EXPECT_FALSE(runner->QualifyPlaceFlag());

  // -1: not competing or substitute, even over a limit; -2 and 0 show nothing.
  Finish(2800, 0);
  runner->setRank(-1);
  EXPECT_EQ(runner->RankToString(), GetResourceText("RES_CLIENT_RANK_NOT_COMPETE").trimmed());
  runner->setSubstitutionEntryFlag(true);
  EXPECT_EQ(runner->RankToString(), GetResourceText("RES_CLIENT_RANK_SUBSTITUTE").trimmed());
  runner->setRankInGross(-2);
  EXPECT_EQ(runner->RankInGrossToString(), QString());

  auto category = data.AddCategory(QStringLiteral("W35"));
  runner->setCategoryData(1, category);
  runner->setRankInCategory(1, 2);
  // Only category 1 is filled. Asking for 0 gives that same rank, and asking for the unfilled
  // category 2 gives an empty text.
  EXPECT_EQ(runner->RankInCategoryToString(0), QStringLiteral("2"));
  EXPECT_EQ(runner->RankInCategoryToString(2), QString());
  EXPECT_EQ(winner->RankInCategoryGrossToString(1), QString());
}

TEST_F(RunnerTextsTest, FlagAndStatusTextsTakeTheFirstThatHolds) {
  // Each argument is a different word, so the answer shows which condition was picked. The lambda
  // reads the runner as it stands at each call.
  auto flag = [&] { return runner->FlagToString("ok", "fix", "irr", "time", "pct", "dsq"); };
  RunnerComputedValues values = Finished(kTenOClock, 3600);
  data.Refile(*runner, values);
  // Nobody is out in a class that was never refreshed: every rank is fixed.
  EXPECT_EQ(flag(), QStringLiteral("fix"));
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_RANK_FIXED"));
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("rank fixed"));
  // The fixed rank belongs to the class; for category 1 the same runner is only finished, and the
  // flag is the plain one.
  EXPECT_EQ(runner->StatusInCategoryToAlphabetString(1), QStringLiteral("finished"));
  EXPECT_EQ(runner->FlagInCategoryToString(1, "ok", "fix", "irr", "time", "pct", "dsq"),
            QStringLiteral("ok"));

  // From here conditions are added one at a time. An irregular result goes before a fixed rank,
  // being over time goes before both, and a disqualification goes before all of them in the flag.
  values.IrregularResultFlag = true;
  data.Refile(*runner, values);
  EXPECT_EQ(flag(), QStringLiteral("irr"));
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_IRREGULAR_RESULT"));
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("irregular"));

  // The running time is an hour, so a limit of 50 minutes is exceeded. The limit is compared at
  // the call, and the runner need not be filed again.
  classData->setLimitTime(At(0, 50));
  EXPECT_EQ(flag(), QStringLiteral("time"));
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_TIME_OVER"));
  values.DisqualifyFlag = true;
  data.Refile(*runner, values);
  EXPECT_EQ(flag(), QStringLiteral("dsq"));
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_DISQUALIFY"));
  // Both over time and disqualified: the event decides which word leads.
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("disqualify"));
  // This setting turns round only which word leads when both hold, and the values stay as filed.
  data.rankTimeOverLower = true;
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("time over"));

  classData->setLimitTime(kNoTime);
  // Starting from new values drops the irregular and disqualify flags, which would otherwise hide
  // the entry flags tested next.
  values = Finished(kTenOClock, 3600);
  data.Refile(*runner, values);
  runner->setNotCompeteFlag(true);
  runner->setOpenEntryFlag(true);
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_NOT_COMPETE") + " (" +
                                          GetResourceText("RES_CLIENT_STATUS_OPEN_ENTRY") + ")");
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("not compete"));

  data.Refile(*runner, StillOut(kTenOClock));
  // The open-entry flag set above has not been withdrawn, so both hold now and substitute is the
  // one shown in brackets. Not finished likewise goes before not competing.
  runner->setSubstitutionEntryFlag(true);
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_NOT_FINISH") + " (" +
                                          GetResourceText("RES_CLIENT_STATUS_SUBSTITUTE") + ")");
  EXPECT_EQ(runner->StatusToAlphabetString(), QStringLiteral("not finish"));

  // For a runner who did not start the word stands alone, although the entry flags have not been
  // withdrawn.
  values = RunnerComputedValues{};
  values.Status = OrvikRunnerStatus::orsNotStart;
  data.Refile(*runner, values);
  EXPECT_EQ(runner->StatusToString(), GetResourceText("RES_CLIENT_STATUS_NOT_START"));
  EXPECT_EQ(runner->StatusInCategoryToAlphabetString(1), QStringLiteral("not start"));
}

TEST_F(RunnerTextsTest, CardNumberAndSexTexts) {
  EXPECT_EQ(runner->AllCardNumberToString(), QString());
  EXPECT_EQ(runner->CardNumberToString(), QString());
  runner->setCardNumberAt(3, 345);
  EXPECT_EQ(runner->AllCardNumberToString(), QStringLiteral("<0345>"));
  runner->setCardNumberAt(2, 12);
  // The list follows the card positions 2, 3 and 5 and not the order of setting. Numbers are
  // padded to four digits, longer ones are kept whole, and empty positions leave no gap.
  runner->setCardNumberAt(5, 123456);
  EXPECT_EQ(runner->AllCardNumberToString(), QStringLiteral("<0012> <0345> <123456>"));
  // The format passed in decides the padding, so a single 0 gives 12 where the list gives 0012.
  EXPECT_EQ(runner->CardNumber2ToString(QStringLiteral("0")), QStringLiteral("12"));
  EXPECT_EQ(runner->CardNumberCount(), 3);

  // As long as no sex is set, neither of the two words may be shown.
  EXPECT_EQ(runner->SexToString("M", "F"), QString());
  runner->setSex(OrvikRunnerSex::Female);
  EXPECT_EQ(runner->SexToString("M", "F", "-"), QStringLiteral("F"));
}

}  // namespace
}  // namespace OrvikClient2::Testing
