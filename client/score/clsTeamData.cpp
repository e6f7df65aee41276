/*
 * Works out one team's result from its members and keeps the team in the right lists as that
 * result changes. CheckStatus drives this: it remembers the old result, has CalcResult derive a
 * new one through the class's calculator, then adds, moves or removes the team in the class and
 * category result lists. Those lists are only flagged here; RefreshResultList of the class or
 * category ranks them later. The text methods format the stored times, ranks and flags without
 * changing the team. Times are fractions of a day with milliseconds kept apart, and member and
 * category indexes start at 1.
 */
#include "client/score/clsTeamData.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/basObjectId.h"
#include "client/entities/RelayTimes.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamCategoryData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamResultCalc.h"
#include "client/score/clsTeamSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

// Ten days in seconds: the key of a member without the time asked for.

using Common::basCommonFunction::GetResourceText;

// Tenths (order 1) or hundredths (order 2) after the time. `rounded` rounds
// the digits halves to even, a full second moving into the time; otherwise
// they are cut. Any other order gives an empty text.
QString TimeWithDigits(double time, int32_t milliSec, int order, bool rounded,
                       const std::function<QString(double)>& format) {
  if (order == 0) return format(time);
  if (order != 1 && order != 2) return QString();
  // The unit is the number of milliseconds in one shown digit step: 100 for tenths, 10 for
  // hundredths.
  const int unit = order == 1 ? 100 : 10;
  // With tenths, 250 ms is 2.5 steps and rounds to the even 2, while 350 ms is 3.5 steps and
  // rounds to 4. Cutting gives 2 and 3.
  int digits = rounded ? Platform::Rounding::ToLongHalfEven(milliSec / double(unit)).value_or(0)
                       : milliSec / unit;
  // Rounding 960 ms to tenths gives 10, which does not fit one digit, so the digit becomes 0 and
  // the time moves on by one second.
  if (digits >= 1000 / unit) {
    digits = 0;
    time += Common::CbasGeneral::kOneSecond;
  }
  // Padding keeps leading zeros: 50 ms in hundredths is 5 and must show as ".05", not ".5".
  return format(time) + QLatin1Char('.') + QString::number(digits).rightJustified(order, u'0');
}

}  // namespace

// Without a team system the first name form is used; the club and country names follow the same
// rule with their own settings.
QString clsTeamData::TeamName() const {
  return teamSystem_ && teamSystem_->TeamNameDefault() == kSecondNameForm ? teamName2_
                                                                          : teamName1_;
}

QString clsTeamData::ClubName() const {
  return teamSystem_ && teamSystem_->ClubNameDefault() == kSecondNameForm ? clubName2_
                                                                          : clubName1_;
}

QString clsTeamData::CountryName() const {
  return teamSystem_ && teamSystem_->CountryNameDefault() == kSecondNameForm ? countryName2_
                                                                             : countryName1_;
}

QString clsTeamData::TeamNumberToString(const QString& formatExpression) const {
  return Platform::Format::Value(teamNumber_, formatExpression);
}

// The object id is derived from the number, so both have to change together.
void clsTeamData::setTeamNumber(int32_t number) {
  teamNumber_ = number;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kTeamTeamPrefix, QString::number(number));
}

QString clsTeamData::TeamClassName() const {
  return class_ ? class_->TeamClassName() : QString();
}

clsRunnerData* clsTeamData::Member(int aMemberIndex) const {
  if (aMemberIndex < 1 || aMemberIndex > MemberCount()) return nullptr;
  return members_[aMemberIndex - 1].get();
}

// A member set past the end grows the list and leaves null slots in between: setting index 4 on a
// team of two leaves slot 3 null, which is why loops over the members test for null. A null runner
// clears an existing slot but never grows the list.
void clsTeamData::setMember(int index, std::shared_ptr<clsRunnerData> runner) {
  if (index < 1) return;
  if (index > MemberCount()) {
    if (!runner) return;
    members_.resize(index);
  }
  members_[index - 1] = std::move(runner);
}

// Index 0 is accepted as another way to ask for slot 1, here and in the other category methods
// that take an index.
clsTeamCategoryData* clsTeamData::TeamCategoryData(int index) const {
  const int slot = index == 0 ? 1 : index;
  if (slot < 1 || slot > TeamCategoryDataCount()) return nullptr;
  return categories_[slot - 1].category.get();
}

QString clsTeamData::TeamCategoryName(int index) const {
  const clsTeamCategoryData* category = TeamCategoryData(index);
  return category ? category->TeamCategoryName() : QString();
}

// Unlike setMember, this grows the slots even for a null category. Only the category is replaced;
// the slot's rank stays until SetRank or ResetRanks changes it.
void clsTeamData::setTeamCategoryData(int index, std::shared_ptr<clsTeamCategoryData> category) {
  const int slot = index == 0 ? 1 : index;
  if (slot < 1) return;
  if (slot > TeamCategoryDataCount()) setTeamCategoryDataCount(slot);
  categories_[slot - 1].category = std::move(category);
}

void clsTeamData::setTeamCategoryDataCount(int count) {
  // A negative count is treated as 0 and drops all slots with their ranks.
  categories_.resize(std::max(count, 0));
}

int clsTeamData::RankInCategory(int index) const {
  const int slot = index == 0 ? 1 : index;
  if (slot < 1 || slot > TeamCategoryDataCount()) return 0;
  return categories_[slot - 1].rank;
}

// Index -1 stands for the class rank, matching the -1 that EnterResultLists and MoveInResultLists
// pass for the class list. Index 0 is not mapped to slot 1 here; it is ignored like any other
// index out of range.
void clsTeamData::SetRank(int categoryIndex, int rank) {
  if (categoryIndex == -1) {
    rank_ = rank;
  } else if (categoryIndex >= 1 && categoryIndex <= TeamCategoryDataCount()) {
    categories_[categoryIndex - 1].rank = rank;
  }
}

void clsTeamData::SetCompulsoryResult(const QString& result, double compulsoryTime,
                                      int32_t compulsoryMilliSec, double additionalTime,
                                      int32_t additionalMilliSec) {
  compulsoryResult_ = result;
  compulsoryTime_ = compulsoryTime;
  compulsoryMilliSec_ = compulsoryMilliSec;
  additionalTime_ = additionalTime;
  additionalMilliSec_ = additionalMilliSec;
}

// An order of -1 means the team system's setting, or whole seconds when the team has no system.
int clsTeamData::EffectiveMilliSecOrder(int milliSecOrder) const {
  if (milliSecOrder != -1) return milliSecOrder;
  return teamSystem_ ? teamSystem_->MilliSecOrder() : 0;
}

// The record time is rounded to the shown digits, while the compulsory and additional times are
// cut. In tenths, 960 ms carries into the next second here but shows as ".9" there.
QString clsTeamData::RecordTimeToString(const QString& formatExpression,
                                        int milliSecOrder) const {
  if (recordTime_ == kNoTime) return QString();
  return TimeWithDigits(recordTime_, recordMilliSec_, EffectiveMilliSecOrder(milliSecOrder), true,
                        [&](double time) { return Platform::Format::Value(time, formatExpression); });
}

QString clsTeamData::CompulsoryRecordTimeToString(const QString& formatExpression,
                                                  int milliSecOrder) const {
  if (compulsoryTime_ == kNoTime) return QString();
  return TimeWithDigits(compulsoryTime_, compulsoryMilliSec_,
                        EffectiveMilliSecOrder(milliSecOrder), false, [&](double time) {
                          return Common::CbasGeneral::FormatTimeOverDay(time, formatExpression);
                        });
}

// An offset of exactly zero gives no text at all, so "+0" never appears. Any other offset carries
// its sign explicitly.
QString clsTeamData::AdditionalRecordTimeToString(const QString& formatExpression,
                                                  int milliSecOrder) const {
  if (additionalTime_ == 0.0 && additionalMilliSec_ == 0) return QString();
  const QString sign = additionalTime_ < 0.0 ? QStringLiteral("-") : QStringLiteral("+");
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  // With whole seconds the milliseconds part plays no role in the text.
  if (order == 0) return sign + Platform::Format::Value(std::fabs(additionalTime_), formatExpression);
  if (order != 1 && order != 2) return QString();
  // The whole offset in milliseconds, shown by its size and cut to the digits.
  const long long total = std::llround(additionalTime_ * 86400.0 * 1000.0) + additionalMilliSec_;
  // Seconds and milliseconds are joined before the split so that a negative offset is cut by its
  // size: -1 second and -500 ms make -1500, shown as one second and ".5" after the minus sign.
  // Rounding the product first removes the small error of the day fraction.
  const long long size = std::llabs(total);
  const int digits = static_cast<int>(size % 1000) / (order == 1 ? 100 : 10);
  return sign + Platform::Format::Value(static_cast<double>(size / 1000) * Common::CbasGeneral::kOneSecond,
                                        formatExpression) +
         QLatin1Char('.') + QString::number(digits).rightJustified(order, u'0');
}

// A placed team that is over time shows timeOverRank instead of its number. Rank 0, the value
// ResetRanks sets, gives an empty text, as does any value below -2.
QString clsTeamData::RankText(int rank, const QString& notCompeteRank,
                              const QString& timeOverRank, const QString& disqualifyRank) const {
  if (rank >= 1) return timeOver_ ? timeOverRank : QString::number(rank);
  if (rank == -2) return disqualifyRank;
  if (rank == -1) return notCompeteRank;
  return QString();
}

QString clsTeamData::RankToString(const QString& notCompeteRank, const QString& timeOverRank,
                                  const QString& disqualifyRank) const {
  return RankText(rank_, notCompeteRank, timeOverRank, disqualifyRank);
}

QString clsTeamData::RankInCategoryToString(int index, const QString& notCompeteRank,
                                            const QString& timeOverRank,
                                            const QString& disqualifyRank) const {
  const int slot = index == 0 ? 1 : index;
  // Returns before RankInCategory, which answers 0 for a missing slot.
  if (slot < 1 || slot > TeamCategoryDataCount()) return QString();
  return RankText(RankInCategory(slot), notCompeteRank, timeOverRank, disqualifyRank);
}

// Order 0 sorts by start, 1 by finish and 2 by record time; any other value adds no member and
// gives an empty list. Keys are in seconds so the milliseconds can be added: half a day and 250 ms
// gives 43200.25. The returned pointers are not owned by the caller.
QList<clsRunnerData*> clsTeamData::MemberListWithSpecificOrder(int aOrderType) const {
  Common::CclsSort sorted;
  auto seconds = [](double time, int32_t milliSec) {
    // A member without a finish or record time gets a fixed key in place of a sum built on the
    // marker value.
    return time == kNoTime ? kNoTimeSeconds : time * 86400.0 + milliSec / 1000.0;
  };
  for (const auto& member : members_) {
    if (!member) continue;
    switch (aOrderType) {
      case 0:
        sorted.AddObject(member->StartTime() * 86400.0 + member->StartMilliSec() / 1000.0,
                         member.get());
        break;
      case 1:
        sorted.AddObject(seconds(member->FinishTime(), member->FinishMilliSec()), member.get());
        break;
      case 2:
        sorted.AddObject(seconds(member->RecordTime(), member->RecordMilliSec()), member.get());
        break;
      default:
        break;
    }
  }
  QList<clsRunnerData*> runners;
  for (int k = 1; k <= sorted.Count(); ++k) runners << sorted.ObjectItem<clsRunnerData>(k);
  return runners;
}

// The first condition that holds wins, so a disqualified team that is also over time reports only
// the disqualification. StatusToAlphabetString tests in the same order, and the two have to stay
// in step.
QString clsTeamData::StatusToString() const {
  const char* key = status_ == OrvikTeamStatus::otsNotStart ? "RES_CLIENT_STATUS_NOT_START"
                    : disqualify_                           ? "RES_CLIENT_STATUS_DISQUALIFY"
                    : timeOver_                             ? "RES_CLIENT_STATUS_TIME_OVER"
                    : notCompete_                           ? "RES_CLIENT_STATUS_NOT_COMPETE"
                    : indefinite_                  ? "RES_CLIENT_STATUS_IRREGULAR_RESULT"
                    : finishedCount_ == MemberCount() ? "RES_CLIENT_STATUS_FINISHED"
                                                      : "RES_CLIENT_STATUS_NOT_FINISH";
  return GetResourceText(key);
}

QString clsTeamData::StatusToAlphabetString() const {
  if (status_ == OrvikTeamStatus::otsNotStart) return QStringLiteral("not start");
  if (disqualify_) return QStringLiteral("disqualify");
  if (timeOver_) return QStringLiteral("time over");
  if (notCompete_) return QStringLiteral("not compete");
  if (indefinite_) return QStringLiteral("indefinite");
  if (finishedCount_ == MemberCount()) return QStringLiteral("finished");
  return QStringLiteral("not finish");
}

// The copy shares the runner objects but has its own member list, so replacing a member in it
// leaves this team alone. Categories, number and ranks are not carried over. CheckStatus on the
// copy would act on the shared class's result lists, since class_ is the same object; CalcResult
// alone makes no list change in this class.
std::unique_ptr<clsTeamData> clsTeamData::DetachedCopy() const {
  auto copy = std::make_unique<clsTeamData>();
  copy->teamSystem_ = teamSystem_;
  copy->class_ = class_;
  copy->members_ = members_;
  return copy;
}

// No restriction acts on the result of a team that did not start: the notes
// of an earlier check go with it.
void clsTeamData::SetNotStarted() {
  status_ = OrvikTeamStatus::otsNotStart;
  resultInfo_.clear();
  recordTime_ = kNoTime;
  recordMilliSec_ = 0;
  result_ = QStringLiteral("DNS");
  sortKeys_ = {};
  disqualify_ = timeOver_ = indefinite_ = rankingPlace_ = false;
}

void clsTeamData::CalcResult() {
  finishedCount_ = 0;
  rankedCount_ = 0;
  bool started = false;
  for (const auto& member : members_) {
    if (!member) continue;
    const OrvikRunnerStatus status = member->Status();
    // A member still out is enough to make the team started, though it adds to neither count.
    if (status == OrvikRunnerStatus::orsNotFinish) started = true;
    if (status != OrvikRunnerStatus::orsFinish) continue;
    started = true;
    ++finishedCount_;
    // Ranked members are a subset of the finished ones, so this count never exceeds
    // finishedCount_.
    if (member->RankingPlaceFlag()) ++rankedCount_;
  }
  // A team with no member out or finished is reset here, and the calculator is not called for it.
  if (!started) {
    SetNotStarted();
    return;
  }
  status_ = OrvikTeamStatus::otsStart;
  // The counts and status above are set first, so the calculator receives a team whose member
  // totals are already current.
  if (class_) class_->CalculateTeam(*this);
  // Sums of day fractions drift off the second they stand for.
  if (recordTime_ > 0.0 && recordTime_ < 1.0) recordTime_ = RelayTimes::ToWholeSecond(recordTime_);
}

// Runs once, when the team leaves the otsNone status. Categories are counted per slot, so one held
// in two slots counts twice, unlike in the result lists.
void clsTeamData::EnterLists() {
  class_->TeamEntryList().Insert(*this);
  class_->setTeamEntryListRefreshedFlag(true);
  // The maximum only grows here; a smaller team leaves it unchanged.
  if (class_->MaxMemberCount() < MemberCount()) class_->setMaxMemberCount(MemberCount());
  for (const auto& slot : categories_)
    if (slot.category) slot.category->IncreaseEntryCount();
}

// Visits each distinct category with its lowest slot number. For slots A, B, A the visitor gets A
// with 1 and B with 2. Entering, moving and leaving all go through here, so they act on the same
// set of lists.
void clsTeamData::ForEachListedCategory(
    const std::function<void(clsTeamCategoryData&, int)>& visit) const {
  // A category named in two slots lists the team once, under its first slot.
  for (int k = 1; k <= TeamCategoryDataCount(); ++k) {
    clsTeamCategoryData* category = categories_[k - 1].category.get();
    bool repeated = false;
    for (int before = 1; before < k && !repeated; ++before)
      repeated = categories_[before - 1].category.get() == category;
    if (category && !repeated) visit(*category, k);
  }
}

void clsTeamData::LeaveResultLists() {
  class_->TeamResultList().Remove(*this);
  // Removing a team can change the ranks of those left, so the list is flagged even though this
  // team is gone from it.
  class_->setTeamResultListRefreshedFlag(true);
  ForEachListedCategory([this](clsTeamCategoryData& category, int) {
    category.TeamResultList().Remove(*this);
    category.setTeamResultListRefreshedFlag(true);
  });
}

void clsTeamData::EnterResultLists() {
  // The second argument tells the list which rank of the team it stands for: -1 for the class,
  // otherwise the category slot.
  class_->TeamResultList().Insert(*this, -1);
  class_->setTeamResultListRefreshedFlag(true);
  ForEachListedCategory([this](clsTeamCategoryData& category, int slot) {
    category.TeamResultList().Insert(*this, slot);
    category.setTeamResultListRefreshedFlag(true);
  });
}

// Clears the class rank and every category rank. The lists are flagged only on request, because on
// a status change the methods that enter or leave them do it themselves.
void clsTeamData::ResetRanks(bool markLists) {
  rank_ = 0;
  if (markLists) class_->setTeamResultListRefreshedFlag(true);
  for (auto& slot : categories_) {
    slot.rank = 0;
    if (markLists && slot.category) slot.category->setTeamResultListRefreshedFlag(true);
  }
}

// Sets no changed flags itself, so the caller has to run ResetRanks(true) as well or the lists
// would not be ranked again.
void clsTeamData::MoveInResultLists() {
  class_->TeamResultList().ReInsert(*this, -1);
  ForEachListedCategory([this](clsTeamCategoryData& category, int slot) {
    category.TeamResultList().ReInsert(*this, slot);
  });
}

void clsTeamData::CheckStatus() {
  // These copies must be taken before CalcResult, which overwrites the values they are compared
  // with.
  const OrvikTeamStatus oldStatus = status_;
  const QString oldResult = result_;
  const int oldFinished = finishedCount_;
  const int oldRanked = rankedCount_;
  const double oldTime = recordTime_;
  const int32_t oldMilliSec = recordMilliSec_;
  const TeamSortKeys oldKeys = sortKeys_;
  const bool oldPlace = rankingPlace_;
  CalcResult();
  // Guards every list method below, since they use class_ without testing it.
  if (class_) {
    if (status_ != oldStatus) {
      ResetRanks(false);
      // A first check that finds the team started enters it in both the entry list and the result
      // lists; one that finds it not started enters only the entry list.
      if (oldStatus == OrvikTeamStatus::otsNone) EnterLists();
      // Leaving comes before entering, so a status change never has the team inserted while its
      // old entry remains.
      if (oldStatus == OrvikTeamStatus::otsStart) LeaveResultLists();
      if (status_ == OrvikTeamStatus::otsStart) EnterResultLists();
    } else if (status_ == OrvikTeamStatus::otsStart) {
      // The old sort keys are part of the test because a new key can call for a new position even
      // when the shown time and result are the same.
      const bool unchanged = result_ == oldResult && finishedCount_ == oldFinished &&
                             rankedCount_ == oldRanked && recordTime_ == oldTime &&
                             recordMilliSec_ == oldMilliSec && sortKeys_.Compare(oldKeys) == 0;
      if (!unchanged) {
        ResetRanks(true);
        MoveInResultLists();
      } else if (rankingPlace_ != oldPlace) {
        ResetRanks(true);
      }
    }
  }
  // The team system is told on every check, even when nothing about the team changed.
  if (teamSystem_) teamSystem_->SetRefreshFlag(true);
}

}  // namespace OrvikClient2
