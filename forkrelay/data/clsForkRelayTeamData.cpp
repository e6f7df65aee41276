/*
 * Holds a team's own data and turns its computed results into text. CheckStatus hands the team to
 * clsForkRelayTeamResult, a friend that fills the result fields directly; ResultToString,
 * RecordTimeToString and the status texts show those fields as the last computation left them.
 * Times are fractions of a day, with 10.0 for no time and -1.0 for no record time. Stage and
 * member indexes count from 1. Assigning the class sizes the stages, so it has to come before
 * members are set.
 */
#include "forkrelay/data/clsForkRelayTeamData.h"

#include <cmath>
#include <functional>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamResult.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace OrvikForkRelay2 {

namespace {

const QString kResultPattern = QStringLiteral("h\\:nn\\:ss");

QString FormatTime(double value, const QString& pattern) {
  return Common::CbasGeneral::FormatTimeOverDay(value, pattern);
}

// Rank 0, a place not given yet, yields empty text; -1 and -2 are the codes set for teams and
// members without a place.
QString RankText(int rank, const QString& notCompete, const QString& disqualify) {
  if (rank > 0) return QString::number(rank);
  if (rank == -2) return disqualify;
  if (rank == -1) return notCompete;
  return QString();
}

int HalfEven(double value) { return Platform::Rounding::ToLongHalfEven(value).value_or(0); }

}  // namespace

// Only setting 2 picks the second form; other values, and a team without event data, give the
// first.
QString clsForkRelayTeamData::TeamName() const {
  return dataSet_ != nullptr && dataSet_->TeamNameDefault() == 2 ? teamName2_ : teamName1_;
}

QString clsForkRelayTeamData::ClubName() const {
  return dataSet_ != nullptr && dataSet_->ClubNameDefault() == 2 ? clubName2_ : clubName1_;
}

QString clsForkRelayTeamData::CountryName() const {
  return dataSet_ != nullptr && dataSet_->CountryNameDefault() == 2 ? countryName2_
                                                                      : countryName1_;
}

// The object id follows the number: 12 gives FORK_RELAY_TEAM_12, so renumbering a team changes its
// identity as well.
void clsForkRelayTeamData::setTeamNumber(int number) {
  teamNumber_ = number;
  objectId_ = QStringLiteral("FORK_RELAY_TEAM_") + QString::number(number);
}

QString clsForkRelayTeamData::TeamNumberToString(const QString& formatExpression) const {
  return Platform::Format::Value(teamNumber_, formatExpression);
}

QString clsForkRelayTeamData::ForkRelayClassName() const {
  return class_ != nullptr ? class_->ForkRelayClassName() : QString();
}

// Rebuilds the stages, so member ids, stage times and ranks held before are lost. Start time and
// counts are copies: a later change in the class reaches the team only through another call.
// Without a class the team has no stages and keeps its old start time.
void clsForkRelayTeamData::setForkRelayClassData(clsForkRelayClassData* classData) {
  class_ = classData;
  stages_.clear();
  if (classData == nullptr) return;
  startTime_ = classData->StartTime();
  for (int stage = 1; stage <= classData->StageCount(); ++stage) {
    StageData data;
    // A negative count becomes 0 here, because the cast to size_t would turn it into a huge size.
    const auto count = static_cast<size_t>(std::max(0, classData->StageMemberCount(stage)));
    data.members.resize(count);
    data.finishRanks.assign(count, 0);
    stages_.push_back(std::move(data));
  }
}

// Answers null for a stage out of range, which the getters turn into 0, empty text or kNoTime;
// StageRef, used for writing, throws instead.
const clsForkRelayTeamData::StageData* clsForkRelayTeamData::StageAt(int stageIndex) const {
  if (stageIndex < 1 || stageIndex > StageCount()) return nullptr;
  return &stages_[static_cast<size_t>(stageIndex - 1)];
}

clsForkRelayTeamData::StageData& clsForkRelayTeamData::StageRef(int stageIndex) {
  if (stageIndex < 1 || stageIndex > StageCount())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("stage %1").arg(stageIndex));
  return stages_[static_cast<size_t>(stageIndex - 1)];
}

int clsForkRelayTeamData::StageMemberCount(int stageIndex) const {
  const StageData* stage = StageAt(stageIndex);
  return stage != nullptr ? static_cast<int>(stage->members.size()) : 0;
}

QString clsForkRelayTeamData::MemberId(int stageIndex, int memberIndex) const {
  const StageData* stage = StageAt(stageIndex);
  if (stage == nullptr || memberIndex < 1 || memberIndex > static_cast<int>(stage->members.size()))
    return QString();
  return stage->members[static_cast<size_t>(memberIndex - 1)];
}

OrvikClient2::clsRunnerData* clsForkRelayTeamData::Member(int stageIndex, int memberIndex) const {
  const QString id = MemberId(stageIndex, memberIndex);
  return id.isEmpty() || dataSet_ == nullptr ? nullptr : dataSet_->Runner(id);
}

void clsForkRelayTeamData::setMemberId(int stageIndex, int memberIndex, const QString& runnerId) {
  StageData& stage = StageRef(stageIndex);
  if (memberIndex < 1 || memberIndex > static_cast<int>(stage.members.size()))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("member %1").arg(memberIndex));
  stage.members[static_cast<size_t>(memberIndex - 1)] = runnerId;
}

// CheckStatus only flags the member lists, so the class is asked to settle the stage's ranks
// before the stored one is read.
int clsForkRelayTeamData::MemberFinishRank(int stageIndex, int memberIndex) const {
  if (class_ != nullptr) class_->SettleMemberFinishRanks(stageIndex);
  const StageData* stage = StageAt(stageIndex);
  if (stage == nullptr || memberIndex < 1 ||
      memberIndex > static_cast<int>(stage->finishRanks.size()))
    return 0;
  return stage->finishRanks[static_cast<size_t>(memberIndex - 1)];
}

// An unknown stage throws, while an unknown member position is ignored.
void clsForkRelayTeamData::setMemberFinishRank(int stageIndex, int memberIndex, int rank) {
  StageData& stage = StageRef(stageIndex);
  if (memberIndex >= 1 && memberIndex <= static_cast<int>(stage.finishRanks.size()))
    stage.finishRanks[static_cast<size_t>(memberIndex - 1)] = rank;
}

QString clsForkRelayTeamData::MemberFinishRankToString(int stageIndex, int memberIndex,
                                                       const QString& notCompeteRank,
                                                       const QString&, const QString&,
                                                       const QString& disqualifyRank) const {
  return RankText(MemberFinishRank(stageIndex, memberIndex), notCompeteRank, disqualifyRank);
}

// Measures from the team's start, not the member's own: with a team start at 9:00, a second-stage
// member who finishes at 10:30 shows 1:30:00. A member not finished or disqualified gets the
// runner's own result text.
QString clsForkRelayTeamData::MemberFinishResultToString(int stageIndex, int memberIndex) const {
  const OrvikClient2::clsRunnerData* runner = Member(stageIndex, memberIndex);
  if (runner == nullptr) return QString();
  if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsFinish || runner->DisqualifyFlag())
    return runner->ResultToString(-1, false);
  return FormatTime(runner->FinishTime() - startTime_, kResultPattern);
}

int clsForkRelayTeamData::StageIndexFromRunner(const OrvikClient2::clsRunnerData* runner) const {
  if (runner == nullptr) return 0;
  for (int stage = 1; stage <= StageCount(); ++stage)
    for (const QString& id : stages_[static_cast<size_t>(stage - 1)].members)
      if (!id.isEmpty() && id == runner->ObjectId()) return stage;
  return 0;
}

double clsForkRelayTeamData::ElapseListSortKey(int stageIndex) const {
  const StageData* stage = StageAt(stageIndex);
  return stage != nullptr ? stage->elapseKey : kNoTime;
}

double clsForkRelayTeamData::ElapseTime(int stageIndex) const {
  const StageData* stage = StageAt(stageIndex);
  return stage != nullptr ? stage->elapseTime : 0.0;
}

int clsForkRelayTeamData::ElapseRank(int stageIndex) const {
  const StageData* stage = StageAt(stageIndex);
  return stage != nullptr ? stage->elapseRank : 0;
}

void clsForkRelayTeamData::setElapseRank(int stageIndex, int rank) {
  StageRef(stageIndex).elapseRank = rank;
}

QString clsForkRelayTeamData::ElapseRankToString(int stageIndex) const {
  const int rank = ElapseRank(stageIndex);
  return rank > 0 ? QString::number(rank) : QString();
}

// An elapsed time of 0.0 stands for a stage not completed.
QString clsForkRelayTeamData::ElapseTimeToString(int stageIndex,
                                                 const QString& formatExpression) const {
  const double time = ElapseTime(stageIndex);
  return time == 0.0 ? QString() : FormatTime(time, formatExpression);
}

// Gives the number of decimals to show: -1 takes the event's setting, or 0 when there is no event.
int clsForkRelayTeamData::EffectiveMilliSecOrder(int milliSecOrder) const {
  if (milliSecOrder == -1) return dataSet_ != nullptr ? dataSet_->MilliSecOrder() : 0;
  return milliSecOrder;
}

// Disqualification comes first and shows the event's wording rather than the stored basicResult_.
// A team not started shows its stored text as it is. For the others basicResult_ already holds the
// time in whole seconds, so the time is formatted again only when decimals are wanted.
QString clsForkRelayTeamData::ResultToString(int milliSecOrder, bool) const {
  if (disqualify_)
    return dataSet_ != nullptr ? dataSet_->DisqualifyExpression() : QStringLiteral("DISQ");
  if (indefinite_ || status_ == 2) return basicResult_;
  if (basicResult_.isEmpty()) return QString();
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  return order != 0 ? RecordTimeToString(kResultPattern, order) : basicResult_;
}

QString clsForkRelayTeamData::RecordTimeToString(const QString& formatExpression,
                                                 int milliSecOrder) const {
  if (recordTime_ == kNoRecordTime) return QString();
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  if (order == 0) return FormatTime(recordTime_, formatExpression);
  if (order != 1 && order != 2) return QString();
  const int scale = order == 1 ? 10 : 100;
  // With one decimal the unit is 100 ms: 470 ms is 4.7 units and gives .5. With two it is 10 ms:
  // 47 ms gives .05, padded on the left.
  int fraction = HalfEven(recordMilliSec_ / (1000.0 / scale));
  double time = recordTime_;
  // Rounding can reach a full second: 960 ms with one decimal gives 10, so the fraction returns to
  // 0 and one second, 1/86400 of a day, is carried into the time.
  if (fraction == scale) {
    fraction = 0;
    time += 1.0 / 86400.0;
  }
  return FormatTime(time, formatExpression) + QLatin1Char('.') +
         QString::number(fraction).rightJustified(order, u'0');
}

// The start time is held without milliseconds, so its decimals are plain zeros; an order other
// than 0, 1 or 2 gives empty text.
QString clsForkRelayTeamData::StartTimeToString(const QString& formatExpression,
                                                int milliSecOrder) const {
  if (startTime_ == kNoTime) return QString();
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  const QString text = FormatTime(startTime_, formatExpression);
  if (order == 0) return text;
  if (order == 1) return text + QStringLiteral(".0");
  if (order == 2) return text + QStringLiteral(".00");
  return QString();
}

QString clsForkRelayTeamData::RankToString(const QString& notCompeteRank, const QString&,
                                           const QString&, const QString& disqualifyRank) const {
  return RankText(rank_, notCompeteRank, disqualifyRank);
}

// The first matching state wins: a team out of competition that completed all stages reads as not
// competing, not as finished. StatusToAlphabetString tests in the same order, so the two must
// change together.
QString clsForkRelayTeamData::StatusToString() const {
  const char* key = status_ == 2                              ? "RES_FORK_RELAY_STATUS_NOT_START"
                    : disqualify_                             ? "RES_FORK_RELAY_STATUS_DISQUALIFY"
                    : notCompete_                             ? "RES_FORK_RELAY_STATUS_NOT_COMPETE"
                    : indefinite_                             ? "RES_FORK_RELAY_STATUS_IRREGULAR_RESULT"
                    : completeStageCount_ == StageCount()     ? "RES_FORK_RELAY_STATUS_FINISHED"
                                                              : "RES_FORK_RELAY_STATUS_NOT_FINISH";
  return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key), false);
}

QString clsForkRelayTeamData::StatusToAlphabetString() const {
  if (status_ == 2) return QStringLiteral("not start");
  if (disqualify_) return QStringLiteral("disqualify");
  if (notCompete_) return QStringLiteral("not compete");
  if (indefinite_) return QStringLiteral("indefinite");
  if (completeStageCount_ == StageCount()) return QStringLiteral("finished");
  return QStringLiteral("not finish");
}

// Builds the patterns depth first in ascending digit order: 2 of 3 gives 12, 13, 21, 23, 31, 32.
// The list is empty for more elements than one digit can name, and for a selection below 1 or
// larger than the set.
QStringList clsForkRelayTeamData::SortPatternList(int elementCount, int selectCount) {
  QStringList patterns;
  if (elementCount > kMaxStageMembers || selectCount < 1 || selectCount > elementCount)
    return patterns;
  QString current;
  std::vector<bool> used(static_cast<size_t>(elementCount) + 1, false);
  std::function<void()> extend = [&] {
    if (current.size() == selectCount) {
      patterns.append(current);
      return;
    }
    for (int number = 1; number <= elementCount; ++number) {
      if (used[static_cast<size_t>(number)]) continue;
      used[static_cast<size_t>(number)] = true;
      current.append(QChar(u'0' + number));
      extend();
      // Undoing the digit and its mark lets the next number start from the same prefix.
      current.chop(1);
      used[static_cast<size_t>(number)] = false;
    }
  };
  extend();
  return patterns;
}

void clsForkRelayTeamData::CheckStatus() { clsForkRelayTeamResult::Compute(*this); }

}  // namespace OrvikForkRelay2
