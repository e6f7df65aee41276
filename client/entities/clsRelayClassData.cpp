/*
 * Keeps the per-leg and per-point tables of a relay class in step and gives access to them by
 * 1-based leg number. Whichever comes first, setMemberCount or AddInterPoint, a leg ends up with
 * one elapsed-time list per point, in the order of the points. Leg access takes two paths: LegAt
 * raises for a leg that does not exist, while RestartLeg answers nullptr, so restart values of
 * other legs read as empty and ignore writes. The refreshed flags steer the ranking steps, so
 * ClearRefreshedFlags has to come after them.
 */
#include "client/entities/clsRelayClassData.h"

#include "client/base/basObjectId.h"
#include "client/entities/clsInterPointData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

using Common::CbasGeneral::FormatTimeOverDay;

// Restart and change-over times: 0 stands for none.
QString LegTimeText(double time, const QString& formatExpression) {
  return time == 0.0 ? QString() : FormatTimeOverDay(time, formatExpression);
}

}  // namespace

void clsRelayClassData::setRelayClassName(const QString& name) {
  name_ = name;
  // The id is derived from the name here, so the two change together.
  objectId_ = basObjectId::MakeObjectId(basObjectId::kRelayClassPrefix, name);
}

// Without a given file name the result is made from name_ on each call, so it follows a later
// change of the class name.
QString clsRelayClassData::FileName() const {
  return givenFileName_.isEmpty() ? Common::basCommonFunction::NameToFileName(name_)
                                  : givenFileName_;
}

void clsRelayClassData::setFileName(const QString& fileName) {
  // Exports write this name into a folder: a folder part in it must not lead out.
  const QString cleaned = Common::CbasGeneral::RemoveInvalidFileNameChars(fileName);
  // A name with nothing left after cleaning is stored as empty, which makes FileName fall back to
  // the class name.
  givenFileName_ =
      cleaned.isEmpty() ? QString() : Common::CbasGeneral::ToSinglePathComponent(cleaned);
}

void clsRelayClassData::setMemberCount(int memberCount) {
  // Clearing before the check is what leaves no leg after a rejected count. It also makes resize
  // build new Leg values, so no restart time or flag survives from the earlier legs.
  legs_.clear();
  if (memberCount < 1 || memberCount > kMaxMemberCount)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("A relay class has 1 to %1 legs, not %2")
                                     .arg(kMaxMemberCount)
                                     .arg(memberCount));
  legs_.resize(static_cast<size_t>(memberCount));
  for (int leg = 1; leg <= memberCount; ++leg) {
    // Position 0 marks the list at the leg's finish; the points use positions from 1.
    legs_[leg - 1].resultList = std::make_unique<clsElapseTimeList>(leg, 0);
    // Points added before the legs exist get their lists here; AddInterPoint covers the legs that
    // exist when a point is added. With 3 legs and 2 points this makes 3 finish lists and 6 point
    // lists.
    for (int position = 1; position <= points_.Count(); ++position)
      legs_[leg - 1].interLists.Add(std::make_unique<clsElapseTimeList>(leg, position),
                                    points_.Item(position)->ObjectId());
  }
}

QString clsRelayClassData::StartTimeToString(const QString& formatExpression) const {
  // The class times use kNoTime as their mark for none, unlike the leg times, where 0.0 has that
  // meaning.
  return startTime_ == kNoTime ? QString() : FormatTimeOverDay(startTime_, formatExpression);
}

QString clsRelayClassData::LimitTimeToString(const QString& formatExpression,
                                             const QString& noLimitExpression) const {
  return limitTime_ == kNoTime ? noLimitExpression
                               : FormatTimeOverDay(limitTime_, formatExpression);
}

clsRelayClassData::Leg& clsRelayClassData::LegAt(int memberIndex) {
  // Reuses the range check of the const overload. Casting const away is valid because this
  // overload is called on a non-const object.
  return const_cast<Leg&>(static_cast<const clsRelayClassData*>(this)->LegAt(memberIndex));
}

const clsRelayClassData::Leg& clsRelayClassData::LegAt(int memberIndex) const {
  if (memberIndex < 1 || memberIndex > MemberCount())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return legs_[memberIndex - 1];
}

const clsRelayClassData::Leg* clsRelayClassData::RestartLeg(int memberIndex) const {
  // Leg 1 is left out because it has no leg before it to take over from.
  return memberIndex >= 2 && memberIndex <= MemberCount() ? &legs_[memberIndex - 1] : nullptr;
}

clsRelayClassData::Leg* clsRelayClassData::RestartLeg(int memberIndex) {
  return const_cast<Leg*>(static_cast<const clsRelayClassData*>(this)->RestartLeg(memberIndex));
}

double clsRelayClassData::RestartTime(int memberIndex) const {
  const Leg* leg = RestartLeg(memberIndex);
  return leg ? leg->restartTime : 0.0;
}

void clsRelayClassData::setRestartTime(int memberIndex, double time) {
  if (Leg* leg = RestartLeg(memberIndex)) leg->restartTime = time;
}

QString clsRelayClassData::RestartTimeToString(int memberIndex,
                                               const QString& formatExpression) const {
  return LegTimeText(RestartTime(memberIndex), formatExpression);
}

double clsRelayClassData::ChangeOverLimitTime(int memberIndex) const {
  const Leg* leg = RestartLeg(memberIndex);
  return leg ? leg->changeOverLimitTime : 0.0;
}

void clsRelayClassData::setChangeOverLimitTime(int memberIndex, double time) {
  if (Leg* leg = RestartLeg(memberIndex)) leg->changeOverLimitTime = time;
}

QString clsRelayClassData::ChangeOverLimitTimeToString(int memberIndex,
                                                       const QString& formatExpression) const {
  return LegTimeText(ChangeOverLimitTime(memberIndex), formatExpression);
}

bool clsRelayClassData::RestartDoneFlag(int memberIndex) const {
  const Leg* leg = RestartLeg(memberIndex);
  return leg && leg->restartDone;
}

void clsRelayClassData::setRestartDoneFlag(int memberIndex, bool flag) {
  if (Leg* leg = RestartLeg(memberIndex)) leg->restartDone = flag;
}

clsInterPointData* clsRelayClassData::IntermediatePointData(const QString& pointObjectId) const {
  // Find gives a pointer to the stored shared_ptr, so a hit needs one more step to reach the point
  // itself. The class keeps its share in the point.
  const auto* point = points_.Find(pointObjectId);
  return point ? point->get() : nullptr;
}

clsInterPointData* clsRelayClassData::IntermediatePointData(int position) const {
  return position >= 1 && position <= points_.Count() ? points_.Item(position).get() : nullptr;
}

void clsRelayClassData::AddInterPoint(const std::shared_ptr<clsInterPointData>& point) {
  // This must come before the loop: a duplicate id raises here, before any leg has received a
  // list, so the point table and the leg tables keep the same length.
  points_.Add(point, point->ObjectId());
  const int position = points_.Count();
  for (int leg = 1; leg <= MemberCount(); ++leg)
    legs_[leg - 1].interLists.Add(std::make_unique<clsElapseTimeList>(leg, position),
                                  point->ObjectId());
}

// The list can be changed through this const method because constness does not pass through the
// unique_ptr. The leg owns it, so the reference ends with the next setMemberCount.
clsElapseTimeList& clsRelayClassData::ElapseResultList(int memberIndex) const {
  return *LegAt(memberIndex).resultList;
}

bool clsRelayClassData::ElapseResultListRefreshedFlag(int memberIndex) const {
  return LegAt(memberIndex).resultListRefreshed;
}

void clsRelayClassData::setElapseResultListRefreshedFlag(int memberIndex, bool flag) {
  LegAt(memberIndex).resultListRefreshed = flag;
}

const clsRelayClassData::ElapseListTable& clsRelayClassData::ElapseInterListTable(
    int memberIndex) const {
  return LegAt(memberIndex).interLists;
}

clsElapseTimeList* clsRelayClassData::ElapseInterList(int memberIndex, int position) const {
  // A wrong leg raises here, while a wrong position only gives nullptr below.
  const ElapseListTable& lists = LegAt(memberIndex).interLists;
  return position >= 1 && position <= lists.Count() ? lists.Item(position).get() : nullptr;
}

bool clsRelayClassData::ElapseInterListRefreshedFlag(int memberIndex) const {
  return LegAt(memberIndex).interListRefreshed;
}

void clsRelayClassData::setElapseInterListRefreshedFlag(int memberIndex, bool flag) {
  LegAt(memberIndex).interListRefreshed = flag;
}

void clsRelayClassData::RefreshResultRank() {
  if (resultListRefreshed_) resultList_.RefreshRank();
}

void clsRelayClassData::RefreshElapseRank() {
  for (Leg& leg : legs_) {
    if (leg.resultListRefreshed) leg.resultList->RefreshRank();
    if (!leg.interListRefreshed) continue;
    // One flag stands for all points of the leg, so each list is asked in turn whether its own
    // ranks are out of date.
    for (const auto& list : leg.interLists)
      if (list->NeedRefreshRankFlag()) list->RefreshRank();
  }
}

void clsRelayClassData::ClearRefreshedFlags() {
  // With the flags down, both ranking steps skip their lists until a flag is set again.
  entryListRefreshed_ = resultListRefreshed_ = false;
  for (Leg& leg : legs_) leg.interListRefreshed = leg.resultListRefreshed = false;
}

}  // namespace OrvikClient2
