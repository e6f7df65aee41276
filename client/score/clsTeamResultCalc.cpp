/*
 * Works out a team's time, flags, result text and sort keys from its members. Summary combines the
 * members' times by the ranking type; CalculateTeam then applies the time given by hand, the
 * offset, the restrictions and the result given by hand, in that order, and writes the outcome
 * into the team. Later steps override earlier ones, so their order decides the result. Members are
 * only read, and times are days with the milliseconds kept apart.
 */
#include "client/score/clsTeamResultCalc.h"

#include <cmath>

#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamRestriction.h"
#include "client/score/clsTeamSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"

namespace OrvikClient2 {

namespace {

constexpr double kNoTeamTime = clsTeamData::kNoTime;
constexpr double kOneSecond = Common::CbasGeneral::kOneSecond;
// Ten days in seconds: the key of a team without a time.
constexpr double kIndefiniteKey = 1000000.0;
// Added to the first sort key, which is otherwise at most 100, so the groups cannot overlap: 97
// for a normal team, 1000000 for an indefinite one, 2000097 and 3000097 for the lower groups.
constexpr double kLowerGroup = 2000000.0;
constexpr double kLowestGroup = 3000000.0;

bool IsFinished(const clsRunnerData& runner) {
  return runner.Status() == OrvikRunnerStatus::orsFinish;
}

// A member still running counts as started; a status other than these two does not.
bool IsStarted(const clsRunnerData& runner) {
  return runner.Status() == OrvikRunnerStatus::orsNotFinish || IsFinished(runner);
}

// Keeps the milliseconds within 0..999, carrying whole seconds into the time.
void Normalise(double& time, int32_t& milliSec) {
  // Carries one second at most, which is enough for the sum or difference of two values within
  // 0..999. A finish at 200 ms less a start at 700 ms gives -500, which becomes one second less
  // and 500 ms.
  if (milliSec >= 1000) {
    time += kOneSecond;
    milliSec -= 1000;
  } else if (milliSec < 0) {
    time -= kOneSecond;
    milliSec += 1000;
  }
}

double Seconds(double time, int32_t milliSec) {
  if (time == kNoTeamTime) return clsTeamData::kNoTimeSeconds;
  // The small addition keeps a whole second that floating point stored slightly too low from being
  // floored to the one before. A time of 0.0625 days with 250 ms gives 5400.25.
  return std::floor(time * 86400.0 + 0.001) + milliSec / 1000.0;
}

// Passes over empty slots, so visitors get a real member each time.
template <class Visit>
void ForEachMember(const clsTeamData& team, Visit visit) {
  for (int k = 1; k <= team.MemberCount(); ++k)
    if (const clsRunnerData* member = team.Member(k)) visit(*member);
}

}  // namespace

QString clsTeamResultCalc::RankingTypeToString() const {
  switch (rankingType_) {
    case otrntLastFinishTime:
      return QStringLiteral("Last Finish Time");
    case otrntTotalTime:
      return QStringLiteral("Total Time");
    case otrntFastestTime:
      return QStringLiteral("Fastest Time");
    case otrntSlowestTime:
      return QStringLiteral("Slowest Time");
  }
  return QString();
}

// If there are several, the first in list order is returned; the pointer stays owned by this
// object's list.
const clsTeamRestriction* clsTeamResultCalc::ShareControlRestriction() const {
  for (const auto& restriction : restrictions_)
    if (restriction->RestrictionType() == otrstShareControl) return restriction.get();
  return nullptr;
}

void clsTeamResultCalc::Init(const clsTeamSystem* teamSystem, const QString& rankingType,
                             const QString& /*rankingParam*/,
                             QList<std::shared_ptr<clsTeamRestriction>> restrictions) {
  teamSystem_ = teamSystem;
  restrictions_ = std::move(restrictions);
  QString name = Common::CbasGeneral::ToHalfWidth(rankingType, true, true, true, true, true, false);
  name.remove(QLatin1Char('-')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
  // Names not matched here, an empty one included, fall through to the total time.
  if (name == QLatin1String("LASTFINISH") || name == QLatin1String("LASTFINISHTIME"))
    rankingType_ = otrntLastFinishTime;
  else if (name == QLatin1String("FASTESTTIME"))
    rankingType_ = otrntFastestTime;
  else if (name == QLatin1String("SLOWESTTIME"))
    rankingType_ = otrntSlowestTime;
  else
    rankingType_ = otrntTotalTime;
}

// Looks at the members alone; values given by hand are left to CalculateTeam.
clsTeamResultCalc::TeamTimeSummary clsTeamResultCalc::Summary(const clsTeamData& team) const {
  TeamTimeSummary summary;
  auto faulty = [](const clsRunnerData& member) {
    return member.DisqualifyFlag() || member.TimeOverFlag() || member.IndefiniteResultFlag();
  };
  switch (rankingType_) {
    case otrntLastFinishTime: {
      const clsRunnerData* first = nullptr;
      const clsRunnerData* last = nullptr;
      ForEachMember(team, [&](const clsRunnerData& member) {
        // The earliest start may come from a member still running, while the latest finish needs a
        // finisher, and the two may be different members. Starts at 10:00 and 10:05 with finishes
        // at 10:50 and 10:40 give 50 minutes.
        if (IsStarted(member) && member.StartTime() != Common::CbasGeneral::kNoTime &&
            (!first || member.StartTime() < first->StartTime()))
          first = &member;
        if (!IsFinished(member)) return;
        if (member.FinishTime() != kNoTeamTime && (!last || member.FinishTime() > last->FinishTime()))
          last = &member;
        // A faulty member's times still count.
        if (faulty(member)) summary.MemberErrorFlag = true;
      });
      if (summary.MemberErrorFlag) summary.RankingPlaceFlag = false;
      // Without both ends there is no span to measure, so this returns before a time is
      // calculated.
      if (!first || !last) {
        summary.RankingPlaceFlag = false;
        return summary;
      }
      summary.RecordTime = last->FinishTime() - first->StartTime();
      summary.RecordMilliSec = last->FinishMilliSec() - first->StartMilliSec();
      Normalise(summary.RecordTime, summary.RecordMilliSec);
      return summary;
    }
    case otrntTotalTime: {
      double sum = 0.0;
      int32_t milliSec = 0;
      ForEachMember(team, [&](const clsRunnerData& member) {
        if (!IsFinished(member)) return;
        // A disqualified or indefinite finisher adds no time to the sum. One over the time limit
        // also costs the team its place, but its time is still added below.
        if (member.DisqualifyFlag() || member.IndefiniteResultFlag()) {
          summary.MemberErrorFlag = true;
          summary.RankingPlaceFlag = false;
          return;
        }
        if (member.TimeOverFlag()) {
          summary.MemberErrorFlag = true;
          summary.RankingPlaceFlag = false;
        }
        if (member.RecordTime() == kNoTeamTime) return;
        sum += member.RecordTime();
        milliSec += member.RecordMilliSec();
        // Done after each member so that one carry always suffices: 800 ms and 700 ms become one
        // second and 500 ms before the next is added.
        Normalise(sum, milliSec);
      });
      // The sum is still zero when no member contributed, and that must become the no-time value
      // or it would rank as the fastest time.
      summary.RecordTime = sum == 0.0 ? kNoTeamTime : sum;
      summary.RecordMilliSec = milliSec;
      // A team without a counted time has no result to be placed by: it
      // stands after the teams with one and takes no place, as under the
      // last finish time.
      if (summary.RecordTime == kNoTeamTime) summary.RankingPlaceFlag = false;
      return summary;
    }
    case otrntFastestTime:
    case otrntSlowestTime: {
      const bool fastest = rankingType_ == otrntFastestTime;
      const clsRunnerData* best = nullptr;
      ForEachMember(team, [&](const clsRunnerData& member) {
        // Faulty members are passed over here without setting the error flag, so another member's
        // valid time can still place the team.
        if (!IsFinished(member) || faulty(member) || member.RecordTime() == kNoTeamTime) return;
        if (!best) {
          best = &member;
          return;
        }
        const double time = member.RecordTime();
        const double bestTime = best->RecordTime();
        // Milliseconds decide only between equal times: under the fastest time, 250 ms beats 400
        // ms. On a complete tie the member in the lower slot stays.
        const bool sameTime = time == bestTime;
        const bool better =
            fastest ? (time < bestTime || (sameTime && member.RecordMilliSec() < best->RecordMilliSec()))
                    : (time > bestTime || (sameTime && member.RecordMilliSec() > best->RecordMilliSec()));
        if (better) best = &member;
      });
      summary.RankingPlaceFlag = best != nullptr;
      if (best) {
        summary.RecordTime = best->RecordTime();
        summary.RecordMilliSec = best->RecordMilliSec();
      }
      return summary;
    }
  }
  return summary;
}

TeamSortKeys clsTeamResultCalc::SortKeys(const clsTeamData& team, double time,
                                         int32_t milliSec) const {
  // Three finishers give 97 and two give 98, so the larger group leads even when slower. Under the
  // fastest and slowest time the key is the same for all teams and the time decides.
  const bool combining = rankingType_ == otrntLastFinishTime || rankingType_ == otrntTotalTime;
  // Teams with more finishers first, whatever their times.
  const double first = combining ? 100.0 - team.FinishedMemberCount() : 1.0;
  return {first, Seconds(time, milliSec), static_cast<double>(team.TeamNumber()), 0.0};
}

// The team's finished count must be up to date before the call, as both the restrictions and the
// sort keys read it.
void clsTeamResultCalc::CalculateTeam(clsTeamData& team) const {
  TeamTimeSummary summary = Summary(team);
  double time = summary.RecordTime;
  int32_t milliSec = summary.RecordMilliSec;
  bool place = summary.RankingPlaceFlag && !team.NotCompeteFlag();

  // Stays true for a team with no members, which therefore ends as "DNS" unless a result is given
  // by hand.
  bool notStarted = true;
  bool indefinite = false;
  ForEachMember(team, [&](const clsRunnerData& member) {
    if (IsStarted(member)) notStarted = false;
    if (IsFinished(member) && member.IndefiniteResultFlag()) indefinite = true;
  });

  // Replaces the calculated time before the offset and the restrictions, so both act on the time
  // given by hand.
  if (team.CompulsoryRecordTime() != kNoTeamTime) {
    time = team.CompulsoryRecordTime();
    milliSec = team.CompulsoryRecordMilliSec();
  }
  const bool offset = team.AdditionalRecordTime() != 0.0 || team.AdditionalRecordMilliSec() != 0;
  // An offset added to the no-time value would make it differ from -1, and the exact tests for it
  // would then take it for a real time.
  if (offset && time != kNoTeamTime) {
    time += team.AdditionalRecordTime();
    milliSec += team.AdditionalRecordMilliSec();
    Normalise(time, milliSec);
  }

  // An error among the members counts as a disqualification of the team, unless a result given by
  // hand replaces it below.
  bool disqualified = summary.MemberErrorFlag;
  bool timeOver = false;
  QString notes;
  const clsCardData* cards = teamSystem_ ? teamSystem_->CardDataObject() : nullptr;
  for (const auto& restriction : restrictions_) {
    // All restrictions are asked even after one has failed, so the notes are complete. They can
    // take the place away but not give it back.
    const TeamRestrictionCheckResult check = restriction->CheckTeam(cards, team, time, milliSec);
    if (check.SetDisqualifyFlag) disqualified = true;
    if (check.SetTimeOverFlag) timeOver = true;
    if (check.SetDisqualifyFlag || check.SetTimeOverFlag || check.UnsetRankingPlaceFlag)
      place = false;
    notes = JoinTeamCheckInfo(notes, check.CheckInfo);
  }

  const QString compulsory = team.CompulsoryResult();
  // Replaces the flags found so far but keeps the time and the notes. "OK" thus lifts a
  // disqualification, and the team is placed unless it is not competing; a text other than "OK",
  // "DNS" and "?" disqualifies.
  if (!compulsory.isEmpty()) {
    const bool ok = compulsory == QLatin1String("OK");
    notStarted = compulsory == QLatin1String("DNS");
    indefinite = compulsory == QLatin1String("?");
    disqualified = !ok && !notStarted && !indefinite;
    timeOver = false;
    place = ok && !team.NotCompeteFlag();
  }

  // Resets each value that the code below would set, so nothing of an earlier result remains when
  // a team goes back to not started.
  if (notStarted) {
    team.setStatus(OrvikTeamStatus::otsNotStart);
    team.setRecordTime(kNoTeamTime);
    team.setRecordMilliSec(0);
    team.setResult(QStringLiteral("DNS"));
    team.setDisqualifyFlag(false);
    team.setTimeOverFlag(false);
    team.setIndefiniteResultFlag(false);
    team.setRankingPlaceFlag(false);
    team.setSortKeys({});
    // No restriction acts on a result that is "DNS".
    team.setResultInfo(QString());
    return;
  }
  team.setStatus(OrvikTeamStatus::otsStart);
  team.setDisqualifyFlag(disqualified);
  team.setTimeOverFlag(timeOver);
  team.setIndefiniteResultFlag(indefinite);
  team.setRankingPlaceFlag(place);
  // Tested before the indefinite case, so a team that is both shows the disqualification text. A
  // text given by hand takes precedence over the event's expression.
  if (disqualified) {
    team.setRecordTime(kNoTeamTime);
    team.setRecordMilliSec(0);
    team.setResult(!compulsory.isEmpty()  ? compulsory
                   : teamSystem_          ? teamSystem_->DisqualifyExpression()
                                          : QStringLiteral("DISQ"));
  } else if (indefinite) {
    team.setRecordTime(kNoTeamTime);
    team.setRecordMilliSec(0);
    team.setResult(QStringLiteral("?"));
  } else {
    team.setRecordTime(time);
    team.setRecordMilliSec(milliSec);
    // The text is made from the team's own stored time, so both setters above must run first. A
    // team over the time limit comes through here too and keeps its time.
    team.setResult(team.RecordTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  }
  team.setResultInfo(notes);

  // Orders these teams by number alone, since their time is not settled.
  if (indefinite) {
    team.setSortKeys({kIndefiniteKey, static_cast<double>(team.TeamNumber()), 0.0, 0.0});
    return;
  }
  // Uses the local time, not the one cleared in the team above, so disqualified teams are still
  // ordered among themselves by finishers and time.
  TeamSortKeys keys = SortKeys(team, time, milliSec);
  const bool overLower = teamSystem_ && teamSystem_->RankTimeOverLower();
  // The setting decides which group stands last: time-over teams when it is on, disqualified teams
  // when it is off or there is no team system. A team that is both goes last either way.
  if (overLower ? timeOver : disqualified)
    keys.SortKey1 += kLowestGroup;
  else if (disqualified || timeOver)
    keys.SortKey1 += kLowerGroup;
  team.setSortKeys(keys);
}

}  // namespace OrvikClient2
