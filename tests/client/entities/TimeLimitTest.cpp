#include <gtest/gtest.h>

#include <QStringList>

#include "FakeMainData.h"
#include "RelayTestSupport.h"
#include "platform/DateSerial.h"

namespace OrvikClient2::Testing {
namespace {

using Platform::DateSerial::FromTime;

// A time of day of seconds since midnight, as a card's punch is read.
double TimeOfDay(int seconds) { return FromTime(seconds / 3600, seconds / 60 % 60, seconds % 60); }

QString Clock(int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

struct LimitCase {
  const char* name;
  int limitSeconds;
  int overSeconds;  // finish after start plus limit
  int finishMilliSec;
  bool past;
};

// Runners of a class with a time limit, each started from the start list and
// finished at its start plus the limit (plus the case's excess), their times
// taken as finish minus start the way a card read gives them. Starts spread
// over the morning at odd seconds, so that the day fractions fall every way.
TEST(TimeLimitTest, ARunnerFinishingAtItsStartPlusTheLimitIsWithinItAndRanked) {
  const std::vector<LimitCase> cases = {
      {"exactly one hour", 3600, 0, 0, false},
      {"exactly ninety minutes", 5400, 0, 0, false},
      {"exactly two hours", 7200, 0, 0, false},
      {"one millisecond over", 3600, 0, 1, true},
      {"one second over", 5400, 1, 0, true},
      {"one second under", 7200, -1, 0, false},
  };
  for (const LimitCase& limitCase : cases) {
    SCOPED_TRACE(limitCase.name);
    FakeMainData event;
    const auto classData =
        event.AddClass(QStringLiteral("W16"), event.AddCourse(QStringLiteral("E")));
    classData->setLimitTime(TimeOfDay(limitCase.limitSeconds));
    QStringList wrong;
    for (int runner = 0; runner < 200; ++runner) {
      const int start = 9 * 3600 + runner * 67;
      const int finish = start + limitCase.limitSeconds + limitCase.overSeconds;
      const auto competitor = event.NewRunner(100 + runner, classData);
      competitor->SetStartListStartTime(TimeOfDay(start), 0);
      competitor->SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, TimeOfDay(finish),
                                 limitCase.finishMilliSec);
      competitor->CheckStatus(false);
      const bool ranked = competitor->RankingPlaceFlag() && !competitor->TimeOverFlag();
      if (ranked == limitCase.past || competitor->ResultToString() != Clock(finish - start))
        wrong << Clock(start);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of 200 wrong, started at "
                                 << wrong.join(QLatin1Char(' ')).toStdString();
  }
}

// The same for a relay team: each leg starts at the finish of the one before,
// and the team's total is its last finish minus the class's start.
TEST(TimeLimitTest, ATeamFinishingAtTheStartPlusTheLimitIsWithinIt) {
  RelayEvent event(2);
  event.relayClass->setStartTime(TimeOfDay(10 * 3600 + 15 * 60));
  event.relayClass->setLimitTime(TimeOfDay(3600));
  const int start = 10 * 3600 + 15 * 60;
  for (int team = 1; team <= 59; ++team) {
    event.AddTeam(team, {2 * team, 2 * team + 1});
    event.Runner(2 * team).SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0,
                                          TimeOfDay(start + team * 61), 0);
    event.Runner(2 * team + 1)
        .SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, TimeOfDay(start + 3600), 0);
    event.Runner(2 * team).CheckStatus(false);
    event.Runner(2 * team + 1).CheckStatus(false);
  }
  event.CheckAndRank();
  for (const auto& team : event.teams) {
    SCOPED_TRACE(team->TeamNumber());
    EXPECT_EQ(team->ResultToString(), QStringLiteral("1:00:00"));
    EXPECT_FALSE(team->TimeOverFlag());
    EXPECT_TRUE(team->RankingPlaceFlag());
    EXPECT_EQ(team->Rank(), 1);
  }
}

}  // namespace
}  // namespace OrvikClient2::Testing
