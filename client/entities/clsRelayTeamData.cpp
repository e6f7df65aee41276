// The relay team record: names, members, attributes, elapsed values and texts.

#include "client/entities/clsRelayTeamData.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/base/basObjectId.h"
#include "client/entities/RelayDataLink.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {
namespace {

// Shared by the index checks; the vectors below are read with an unchecked operator[].
[[noreturn]] void OutOfRange() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

// Rank 0 means no rank has been set and shows as empty text.
QString RankOrEmpty(int rank) {
  return rank == 0 ? QString() : QString::number(rank);
}

using Common::CbasGeneral::FormatTimeOverDay;

using Common::basCommonFunction::GetResourceText;

}  // namespace

// The member slots start out empty and hold weak references, so a team does not keep its runners
// alive.
clsRelayTeamData::clsRelayTeamData() : members_(kMemberCapacityStep) {}

clsRelayTeamData::~clsRelayTeamData() = default;

// The caller passes the getter of the setting that governs its name, so one test serves team, club
// and country names. Without a data link the first form is used.
bool clsRelayTeamData::SecondFormSelected(int (RelayDataLink::*setting)() const) const {
  return relayData_ && (relayData_->*setting)() == kSecondNameForm;
}

QString clsRelayTeamData::TeamName() const {
  return SecondFormSelected(&RelayDataLink::TeamNameDefault) ? teamName2_ : teamName1_;
}

QString clsRelayTeamData::ClubName() const {
  return SecondFormSelected(&RelayDataLink::ClubNameDefault) ? clubName2_ : clubName1_;
}

QString clsRelayTeamData::CountryName() const {
  return SecondFormSelected(&RelayDataLink::CountryNameDefault) ? countryName2_ : countryName1_;
}

// The entry and result lists find a team by ObjectId. A listed team has to be removed before its
// number changes, or the removal would look for the new id.
void clsRelayTeamData::setTeamNumber(int teamNumber) {
  teamNumber_ = teamNumber;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kRelayTeamPrefix, teamNumber);
}

QString clsRelayTeamData::TeamNumberToString(const QString& formatExpression) const {
  return Platform::Format::Value(teamNumber_, formatExpression);
}

QString clsRelayTeamData::RelayClassName() const {
  const clsRelayClassData* relayClass = RelayClassData();
  return relayClass ? relayClass->RelayClassName() : QString();
}

// Copies the leg count, point count and start time as they are now; legs or points the class gains
// later count only after another call. All elapsed times and ranks go back to 0. With no class
// both counts become 0, so any leg access raises, while the start time stays as it was.
void clsRelayTeamData::setRelayClassData(const std::shared_ptr<clsRelayClassData>& relayClass) {
  relayClass_ = relayClass;
  memberCount_ = relayClass ? relayClass->MemberCount() : 0;
  pointCount_ = relayClass ? relayClass->IntermediatePointTable().Count() : 0;
  if (relayClass) startTime_ = relayClass->StartTime();
  // The slots only grow. Runners beyond a smaller leg count stay stored, but Member does not
  // return them.
  if (members_.size() < static_cast<size_t>(memberCount_)) members_.resize(memberCount_);
  // One extra slot lets legs and points index directly from 1, with slot 0 unused. For 3 legs and
  // 2 points there are 4 finish times and 4 rows of 3 point times.
  const size_t legSlots = static_cast<size_t>(memberCount_) + 1;
  const size_t pointSlots = static_cast<size_t>(pointCount_) + 1;
  values_.ElapseFinishTimes.assign(legSlots, 0.0);
  values_.ElapseInterTimes.assign(legSlots, std::vector<double>(pointSlots, 0.0));
  elapseFinishRanks_.assign(legSlots, 0);
  elapseInterRanks_.assign(legSlots, std::vector<int>(pointSlots, 0));
}

clsRunnerData* clsRelayTeamData::Member(int orderIndex) const {
  if (orderIndex < 1 || orderIndex > memberCount_) return nullptr;
  // Gives nullptr for an empty slot and for a runner that no longer exists. The raw pointer holds
  // no share, so it lasts only as long as another owner keeps the runner.
  return members_[orderIndex - 1].lock().get();
}

void clsRelayTeamData::setMember(int orderIndex, const std::shared_ptr<clsRunnerData>& runner) {
  if (orderIndex < 1) OutOfRange();
  // Members may be set before the class is known, so the limit here is not memberCount_; Member
  // shows such a runner once the leg count covers its position.
  while (members_.size() < static_cast<size_t>(orderIndex))
    members_.resize(members_.size() + kMemberCapacityStep);
  members_[orderIndex - 1] = runner;
}

// Fills the cached memo text and the not-compete flag in one pass, since both depend on the same
// elements. The text holds the not-compete names, then the memo names, then the simple memo: A and
// B set as not-compete, C as memo and a simple memo x give "A B C x".
void clsRelayTeamData::BuildMemo() const {
  // The simple flag is the starting value, and a set element can only turn the result on.
  notCompete_ = simpleNotCompete_;
  QString memo;
  if (relayData_) {
    // The field table decides which elements count and in what order they appear; an element whose
    // name is not in it has no effect on text or flag. Without a data link only the simple values
    // remain.
    for (const QString& name : relayData_->RelayTeamDataNotCompeteFieldTable()) {
      if (!NotCompeteElement(name)) continue;
      notCompete_ = true;
      memo += name + QLatin1Char(' ');
    }
    if (!memo.isEmpty()) memo = Platform::TrimSpaces(memo) + QLatin1Char(' ');
    for (const QString& name : relayData_->RelayTeamDataMemoFieldTable())
      if (MemoElement(name)) memo += name + QLatin1Char(' ');
  }
  memo_ = Platform::TrimSpaces(Platform::TrimSpaces(memo) + QLatin1Char(' ') + simpleMemo_);
  memoBuilt_ = true;
}

QString clsRelayTeamData::Memo() const {
  if (!memoBuilt_) BuildMemo();
  return memo_;
}

bool clsRelayTeamData::NotCompeteFlag() const {
  // The flag comes out of the same build as the memo, so reading it first may build the text too.
  if (!memoBuilt_) BuildMemo();
  return notCompete_;
}

void clsRelayTeamData::setSimpleMemo(const QString& memo) {
  simpleMemo_ = memo;
  MarkMemoStale();
}

void clsRelayTeamData::setSimpleNotCompeteFlag(bool flag) {
  simpleNotCompete_ = flag;
  MarkMemoStale();
}

bool clsRelayTeamData::Element(const Platform::KeyedCollection<bool>& elements,
                               const QString& key) {
  // An element that was never set reads as false.
  const bool* value = elements.Find(key);
  return value && *value;
}

bool clsRelayTeamData::MemoElement(const QString& key) const {
  return Element(memoElements_, key);
}

void clsRelayTeamData::SetElement(Platform::KeyedCollection<bool>& elements, const QString& key,
                                  bool value) {
  if (key.isEmpty()) return;
  // The collection refuses a key it already holds, so the old value has to go before the new one
  // is added.
  if (elements.HasKey(key)) elements.Remove(key);
  elements.Add(value, key);
  // Needed after each change, since Memo and NotCompeteFlag otherwise keep answering from the
  // cached build.
  MarkMemoStale();
}

void clsRelayTeamData::setMemoElement(const QString& key, bool value) {
  SetElement(memoElements_, key, value);
}

bool clsRelayTeamData::NotCompeteElement(const QString& key) const {
  return Element(notCompeteElements_, key);
}

void clsRelayTeamData::setNotCompeteElement(const QString& key, bool value) {
  SetElement(notCompeteElements_, key, value);
}

void clsRelayTeamData::ClearElement() {
  memoElements_.Clear();
  notCompeteElements_.Clear();
  MarkMemoStale();
}

bool clsRelayTeamData::TimeOverFlag() const {
  const clsRelayClassData* relayClass = RelayClassData();
  // Without a class, a record time or a limit there is nothing to compare, and the team does not
  // count as over time.
  if (!relayClass || values_.RecordTime == kNoRecordTime || relayClass->LimitTime() == kNoTime)
    return false;
  const double limit = relayClass->LimitTime();
  return Common::TimeLimit::IsPast(limit, values_.RecordTime, values_.RecordMilliSec);
}

void clsRelayTeamData::CheckLeg(int memberIndex) const {
  // Slot 0 exists in the vectors, so without this check leg 0 would quietly read the unused slot
  // instead of raising.
  if (memberIndex < 1 || memberIndex > memberCount_) OutOfRange();
}

void clsRelayTeamData::CheckPoint(int intermediateIndex) const {
  if (intermediateIndex < 1 || intermediateIndex > pointCount_) OutOfRange();
}

double clsRelayTeamData::ElapseFinishTime(int memberIndex) const {
  CheckLeg(memberIndex);
  return values_.ElapseFinishTimes[memberIndex];
}

QString clsRelayTeamData::ElapseFinishTimeToString(int memberIndex,
                                                   const QString& formatExpression) const {
  const double time = ElapseFinishTime(memberIndex);
  // 0.0 is the value setRelayClassData fills in, so it stands for a time not yet taken.
  return time == 0.0 ? QString() : FormatTimeOverDay(time, formatExpression);
}

int clsRelayTeamData::ElapseFinishRank(int memberIndex) const {
  CheckLeg(memberIndex);
  return elapseFinishRanks_[memberIndex];
}

QString clsRelayTeamData::ElapseFinishRankToString(int memberIndex) const {
  return RankOrEmpty(ElapseFinishRank(memberIndex));
}

void clsRelayTeamData::setElapseFinishRank(int memberIndex, int rank) {
  CheckLeg(memberIndex);
  elapseFinishRanks_[memberIndex] = rank;
}

double clsRelayTeamData::ElapseInterTime(int memberIndex, int intermediateIndex) const {
  // The leg is checked before the point, and both before either index is used.
  CheckLeg(memberIndex);
  CheckPoint(intermediateIndex);
  return values_.ElapseInterTimes[memberIndex][intermediateIndex];
}

QString clsRelayTeamData::ElapseInterTimeToString(int memberIndex, int intermediateIndex,
                                                  const QString& formatExpression) const {
  const double time = ElapseInterTime(memberIndex, intermediateIndex);
  return time == 0.0 ? QString() : FormatTimeOverDay(time, formatExpression);
}

int clsRelayTeamData::ElapseInterRank(int memberIndex, int intermediateIndex) const {
  CheckLeg(memberIndex);
  CheckPoint(intermediateIndex);
  return elapseInterRanks_[memberIndex][intermediateIndex];
}

QString clsRelayTeamData::ElapseInterRankToString(int memberIndex, int intermediateIndex) const {
  return RankOrEmpty(ElapseInterRank(memberIndex, intermediateIndex));
}

void clsRelayTeamData::setElapseInterRank(int memberIndex, int intermediateIndex, int rank) {
  CheckLeg(memberIndex);
  CheckPoint(intermediateIndex);
  elapseInterRanks_[memberIndex][intermediateIndex] = rank;
}

int clsRelayTeamData::EffectiveMilliSecOrder(int milliSecOrder) const {
  // -1 asks for the setting of the data link; without a link that becomes 0, whole seconds.
  if (milliSecOrder != -1) return milliSecOrder;
  return relayData_ ? relayData_->MilliSecOrder() : 0;
}

// The first matching case decides. Disqualification outranks the rest, and an indefinite or not
// started team shows its basic text before the limit is looked at.
QString clsRelayTeamData::ResultToString(int milliSecOrder, bool checkTimeAndPercentOver) const {
  if (values_.DisqualifyFlag)
    return relayData_ ? relayData_->DisqualifyExpression() : QStringLiteral("DISQ");
  if (values_.IndefiniteResultFlag || values_.Status == OrvikTeamStatus::otsNotStart)
    return values_.BasicResult;
  if (checkTimeAndPercentOver && TimeOverFlag()) return QStringLiteral("DISQ");
  if (values_.BasicResult.isEmpty()) return QString();
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  // Order 0 returns the stored text as it is; other orders format the record time anew.
  return order == 0 ? values_.BasicResult : RecordTimeToString(kTimePattern, order);
}

QString clsRelayTeamData::RecordTimeToString(const QString& formatExpression,
                                             int milliSecOrder) const {
  if (values_.RecordTime == kNoRecordTime) return QString();
  const int order = EffectiveMilliSecOrder(milliSecOrder);
  if (order == 0) return FormatTimeOverDay(values_.RecordTime, formatExpression);
  if (order != 1 && order != 2) return QString();
  // Tenths or hundredths rounded halves to even; a full second shows as the next one.
  const int unit = order == 1 ? 100 : 10;
  // For tenths, 850 ms gives 8.5 and rounds to 8, while 950 ms gives 9.5 and rounds to 10, which
  // the carry below has to handle.
  int digits =
      Platform::Rounding::ToLongHalfEven(values_.RecordMilliSec / double(unit)).value_or(0);
  double time = values_.RecordTime;
  // Ten tenths or a hundred hundredths do not fit the digits after the point. With order 1, a time
  // of 0:10:00 and 950 ms becomes 0:10:01.0.
  if (digits == 1000 / unit) {
    digits = 0;
    time += kOneSecond;
  }
  // Padding keeps the leading zero: with order 2, 45 ms rounds to 4 and shows as .04.
  return FormatTimeOverDay(time, formatExpression) + QLatin1Char('.') +
         QString::number(digits).rightJustified(order, QLatin1Char('0'));
}

QString clsRelayTeamData::StartTimeToString(const QString& formatExpression,
                                            int milliSecOrder) const {
  if (startTime_ == kNoTime) return QString();
  // The start time has no separate milliseconds, so the fraction is a fixed run of zeros, as wide
  // as that of a record time of the same order. An order other than 0, 1 or 2 gives an empty text,
  // as in RecordTimeToString.
  switch (EffectiveMilliSecOrder(milliSecOrder)) {
    case 0:
      return FormatTimeOverDay(startTime_, formatExpression);
    case 1:
      return FormatTimeOverDay(startTime_, formatExpression) + QStringLiteral(".0");
    case 2:
      return FormatTimeOverDay(startTime_, formatExpression) + QStringLiteral(".00");
    default:
      return QString();
  }
}

QString clsRelayTeamData::RankToString(const QString& notCompeteRank, const QString& timeOverRank,
                                       const QString& /*percentOverRank*/,
                                       const QString& disqualifyRank) const {
  // A team past the limit keeps its number in rank_; only the text shown is replaced. The values
  // -2 and -1 come from clsRelayResultList::RefreshRank, and 0 falls through to the empty text.
  if (rank_ >= 1) return TimeOverFlag() ? timeOverRank : QString::number(rank_);
  if (rank_ == -2) return disqualifyRank;
  if (rank_ == -1) return notCompeteRank;
  return QString();
}

// Gives the index into the tables of StatusToString and StatusToAlphabetString, so a new case
// needs an entry at the same place in both. The order of the tests is the precedence: a
// disqualified team past the limit gives 1, and a team that finished all legs but does not compete
// gives 3, not 5.
int clsRelayTeamData::StatusCase() const {
  if (values_.Status == OrvikTeamStatus::otsNotStart) return 0;
  if (values_.DisqualifyFlag) return 1;
  if (TimeOverFlag()) return 2;
  if (NotCompeteFlag()) return 3;
  if (values_.IndefiniteResultFlag) return 4;
  if (values_.FinishedMemberCount == memberCount_) return 5;
  return 6;
}

QString clsRelayTeamData::StatusToString() const {
  static const char* const kKeys[] = {
      "RES_CLIENT_STATUS_NOT_START",        "RES_CLIENT_STATUS_DISQUALIFY",
      "RES_CLIENT_STATUS_TIME_OVER",        "RES_CLIENT_STATUS_NOT_COMPETE",
      "RES_CLIENT_STATUS_IRREGULAR_RESULT", "RES_CLIENT_STATUS_FINISHED",
      "RES_CLIENT_STATUS_NOT_FINISH"};
  return GetResourceText(kKeys[StatusCase()]);
}

QString clsRelayTeamData::StatusToAlphabetString() const {
  // The entries follow the numbering of StatusCase, as kKeys does; these words are fixed, while
  // StatusToString looks its text up in the resources.
  static const char* const kWords[] = {"not start",  "disqualify", "time over", "not compete",
                                       "indefinite", "finished",   "not finish"};
  return QString::fromLatin1(kWords[StatusCase()]);
}

}  // namespace OrvikClient2
