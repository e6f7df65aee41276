/*
 * Checks which punches of a card count for a score class, which of their times can be relied on,
 * and what start and finish the card gives. Each test describes a card as an outline, wraps it
 * together with the rules of a class or none, and reads the resulting lists. SPORTident punches
 * carry times of day, while Emit punches carry minutes on the card's own clock, so the Emit tests
 * turn on how those times follow each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScoreDataTestSupport.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/score/clsScoreCardWrapper.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2::Testing {
namespace {

using CourseCheckTest::EmitCardOutline;
using CourseCheckTest::Hms;
using CourseCheckTest::Punch;
using CourseCheckTest::SICardOutline;

// S60 ends at the finish unit or at unit 40; Lift starts by lifting the card.
class ScoreCardWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetTables({"Class,Standard Time", "S60,60", "Lift,60"},
                      {"Start Number,Class,Name,Start Time", "1,S60,Ann,10:00:00"});
    // Finish and start codes are rows without a control code. Unit 9999 is the finish for both
    // classes, unit 40 only for S60, and the S at unit 0 only for Lift.
    harness.SetScoreLines({"Code,Unit,S60,Lift", "31,31,10,10", "32,32,20,20", "34,34,5,5",
                           ",9999,F,F", ",40,F,", ",0,,S"});
    harness.Load();
  }
  const clsScoreClassData* Rules(const char* className) const {
    return harness.score.ScoreClassData(QStringLiteral("CLASS_") + QString::fromLatin1(className));
  }
  clsScoreCardWrapper Wrap(const SICardOutline& outline, const clsScoreClassData* rules) {
    clsPhysicalCardData card;
    card.SetSICardData(CourseCheckTest::SICard(outline));
    clsScoreCardWrapper wrapper;
    wrapper.DataSet(card, harness.score, rules);
    return wrapper;
  }
  clsScoreCardWrapper Wrap(const EmitCardOutline& outline, const clsScoreClassData* rules) {
    clsPhysicalCardData card;
    card.SetEmitCardData(CourseCheckTest::EmitCard(outline));
    clsScoreCardWrapper wrapper;
    wrapper.DataSet(card, harness.score, rules);
    return wrapper;
  }
  // "name@h:nn:ss" per item; a time below an hour is written in minutes and
  // seconds, and -1 stays -1.
  static QStringList Items(const ScoreCheckList& items) {
    QStringList texts;
    for (const clsScoreCheckData& item : items) {
      QString time = QStringLiteral("-1");
      if (item.CheckTime != -1.0) {
        // Rounding is needed because a time held as a fraction of a day can land just below its
        // second; cutting it off would turn 10:05:00 into 10:04:59.
        const int seconds = static_cast<int>(std::lround(item.CheckTime * 86400.0));
        time = QStringLiteral("%1:%2:%3")
                   .arg(seconds / 3600)
                   .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                   .arg(seconds % 60, 2, 10, QLatin1Char('0'));
      }
      texts << item.ControlName + u'@' + time;
    }
    return texts;
  }
  // Builds an Emit card from (code, minute) pairs in punch order. The minutes need not rise, which
  // lets a test imitate a restarted clock.
  static EmitCardOutline EmitMinutes(const std::vector<std::pair<int, int>>& punches,
                                     int raceEndMinute) {
    EmitCardOutline card;
    for (const auto& [code, minute] : punches) card.punches.push_back(Punch{code, Hms(0, minute, 0)});
    card.raceEnd = Hms(0, raceEndMinute, 0);
    return card;
  }

  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

TEST_F(ScoreCardWrapperTest, ASportidentCardEndsAtItsLastFinishCodePunch) {
  SICardOutline outline;
  outline.punches = {{31, Hms(10, 5, 0)}, {40, Hms(10, 20, 0)}, {32, Hms(10, 25, 0)}};
  // Unit 40 is a finish code of S60, so the card ends there: the finish is 10:20:00 and the punch
  // at 32 five minutes later is dropped.
  const clsScoreCardWrapper atUnit40 = Wrap(outline, Rules("S60"));
  EXPECT_EQ(Items(atUnit40.ValidCheckList()), (QStringList{"31@10:05:00", "F@10:20:00"}));
  EXPECT_EQ(atUnit40.FinishTime(), Hms(10, 20, 0));
  EXPECT_EQ(atUnit40.StartTime(), kNoTime);

  // Removes the punch at 32. With a finish at 11:00:00 the last finish code is now the finish
  // unit, and the earlier punch at 40 stays in the list as another F.
  outline.punches.pop_back();
  outline.finish = Hms(11, 0, 0);
  outline.finishMilliSec = 250;
  const clsScoreCardWrapper atFinish = Wrap(outline, Rules("S60"));
  EXPECT_EQ(Items(atFinish.ValidCheckList()),
            (QStringList{"31@10:05:00", "F@10:20:00", "F@11:00:00"}));
  EXPECT_EQ(atFinish.FinishTime(), Hms(11, 0, 0));
  EXPECT_EQ(atFinish.FinishMilliSec(), 250) << "only the finish unit gives milliseconds";
}

TEST_F(ScoreCardWrapperTest, WithoutRulesEveryValidCodeCountsAndTheCardGivesNoTimes) {
  SICardOutline outline;
  outline.start = Hms(10, 0, 0);
  // Code 512 is dropped while 511 is kept, which fixes the upper limit of valid codes. The punch
  // at 32 has no time but still counts as a visit.
  outline.punches = {{31, Hms(10, 5, 0)}, {512, Hms(10, 6, 0)}, {32, CourseCheckTest::kNone},
                     {511, Hms(10, 8, 0)}, {40, Hms(10, 9, 0)}};
  outline.finish = Hms(11, 0, 0);
  const clsScoreCardWrapper wrapper = Wrap(outline, nullptr);
  EXPECT_EQ(Items(wrapper.ValidCheckList()),
            (QStringList{"31@10:05:00", "32@-1", "@10:08:00", "@10:09:00", "@11:00:00"}));
  EXPECT_EQ(Items(wrapper.InvalidHourCheckList()), QStringList{"32@-1"});
  // The five valid checks split into one without a time and four with one.
  EXPECT_EQ(wrapper.ValidHourCheckList().size(), 4);
  // The card does hold a finish at 11:00:00, but without rules no code is known as a finish.
  EXPECT_EQ(wrapper.FinishTime(), -1.0);
  EXPECT_EQ(wrapper.StartTime(), kNoTime);

  // A lift-up class takes the card's start.
  outline.startMilliSec = 300;
  // The S in the Lift column is what makes the card's own start count; S60 has none, and its start
  // stayed kNoTime in the test above.
  const clsScoreCardWrapper lifted = Wrap(outline, Rules("Lift"));
  EXPECT_EQ(lifted.StartTime(), Hms(10, 0, 0));
  EXPECT_EQ(lifted.StartMilliSec(), 300);
}

TEST_F(ScoreCardWrapperTest, AnEmitCardTrustsOnlyTheRisingRunAfterItsLastInvalidCode) {
  // An earlier use ended with a race end; this run's clock restarted.
  const clsScoreCardWrapper clean =
      Wrap(EmitMinutes({{33, 20}, {250, 21}, {31, 5}, {32, 8}, {40, 12}}, 17), Rules("S60"));
  // Code 250 is the invalid one, so it and the punch at 33 before it fall away. The remaining
  // minutes 5, 8 and 12 rise and the race end at 17 lies behind them, so all three times hold.
  EXPECT_EQ(clean.ValidCheckList().size(), 3);
  EXPECT_TRUE(clean.InvalidHourCheckList().isEmpty());
  EXPECT_EQ(clean.ValidHourCheckList().at(2).ControlName, QStringLiteral("F"));
  EXPECT_EQ(clean.FinishTime(), clean.ValidHourCheckList().at(2).CheckTime);

  // 31 lies before the rising run: its time is kept relative to itself.
  const clsScoreCardWrapper broken =
      Wrap(EmitMinutes({{33, 20}, {250, 21}, {31, 9}, {32, 3}, {34, 6}}, 10), Rules("S60"));
  // After code 250 the minutes are 9, 3 and 6. Only 3 and 6 rise up to the race end at 10, which
  // leaves 31 without a usable time of day.
  EXPECT_EQ(Items(broken.InvalidHourCheckList()), QStringList{"31@0:00:00"});
  EXPECT_EQ(broken.ValidHourCheckList().size(), 2);
  // No punch here is at a finish code of S60, so there is no finish even though two times are
  // valid.
  EXPECT_EQ(broken.FinishTime(), -1.0);
}

TEST_F(ScoreCardWrapperTest, AnEmitReadingUnitBehindTheLastPunchTrustsNoTime) {
  const clsScoreCardWrapper wrapper =
      Wrap(EmitMinutes({{31, 5}, {32, 10}, {34, 7}}, 6), Rules("S60"));
  EXPECT_TRUE(wrapper.ValidHourCheckList().isEmpty());
  EXPECT_EQ(Items(wrapper.InvalidHourCheckList()),
            (QStringList{"31@0:00:00", "32@0:05:00", "34@0:02:00"}));
}

}  // namespace
}  // namespace OrvikClient2::Testing
