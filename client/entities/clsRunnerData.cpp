/*
 * Stores one competitor's entry, card, category, timing and intermediate-point values and answers
 * questions derived from them. Lookups follow weak links to class, course and categories and fall
 * back to empty text or null when a link is gone. Timing sources are only stored here; CheckStatus
 * passes the record to the main data, and the limit and rank-fix flags read the computed values
 * kept from that work. Intermediate times are tied to the class's point lists, so the time, the
 * list entry, the rank and the check count change together. Setters of values the search compares
 * drop a cache that the next SearchTexts call rebuilds.
 */
#include "client/entities/clsRunnerData.h"

#include <algorithm>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/basObjectId.h"
#include "client/entities/MainDataLink.h"
#include "client/entities/RunnerSearchTexts.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "common/TimeLimit.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

const QString kClockPattern = QStringLiteral("h:nn:ss");

QString NumberToString(int number, const QString& formatExpression) {
  if (formatExpression.isEmpty()) return QString::number(number);
  return Platform::Format::Value(number, formatExpression);
}

// Zero stands for "no card", so it gives an empty text before any format is applied.
QString CardText(int32_t number, const QString& formatExpression) {
  return number == 0 ? QString() : NumberToString(number, formatExpression);
}

QString GroupMemberSeparator() {
  return Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_TOTEN"));
}

}  // namespace

// Slots are counted from 1, so index 0 raises too, and with a slot count of 0 every index does.
void clsRunnerData::CheckSlot(int index, int slotCount) {
  if (index < 1 || index > slotCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

// A runner not yet attached to a main data is left as it is.
void clsRunnerData::CheckStatus(bool remove) {
  if (mainData_) mainData_->CheckRunnerStatus(*this, remove);
}

// Fills the mutable cache from a const method. The returned reference is tied to that cache, so do
// not keep it across a setter that calls ForgetSearchTexts.
const RunnerSearchTexts& clsRunnerData::SearchTexts() const {
  if (!searchTexts_) searchTexts_ = std::make_shared<const KeptRunnerSearchTexts>(*this);
  return *searchTexts_;
}

// The object id is derived from the number, so both are set here together and cannot drift apart.
void clsRunnerData::setStartNumber(int startNumber) {
  startNumber_ = startNumber;
  objectId_ = basObjectId::RunnerObjectId(startNumber);
  ForgetSearchTexts();
}

QString clsRunnerData::StartNumberToString(const QString& formatExpression) const {
  return NumberToString(startNumber_, formatExpression);
}

QString clsRunnerData::ClassName() const {
  const clsClassData* classData = ClassData();
  return classData ? classData->ClassName() : QString();
}

// The runner's own course wins over the class's. A specific course whose owner has dropped it
// reads as null and so falls through to the class.
clsCourseData* clsRunnerData::CourseData() const {
  if (clsCourseData* own = SpecificCourseData()) return own;
  const clsClassData* classData = ClassData();
  return classData ? classData->CourseData() : nullptr;
}

QString clsRunnerData::CourseName() const {
  const clsCourseData* course = CourseData();
  return course ? course->CourseName() : QString();
}

QString clsRunnerData::CourseShortName() const {
  const clsCourseData* course = CourseData();
  return course ? course->CourseShortName() : QString();
}

// Takes the getter of one event default, so the runner, club and country names share one rule
// while each follows its own setting. Without main data the first form is used.
bool clsRunnerData::SecondFormSelected(int (MainDataLink::*setting)() const) const {
  return mainData_ && (mainData_->*setting)() == kSecondNameForm;
}

QString clsRunnerData::RunnerName() const {
  return SecondFormSelected(&MainDataLink::RunnerNameDefault) ? runnerName2_ : runnerName1_;
}

QString clsRunnerData::ClubName() const {
  return SecondFormSelected(&MainDataLink::ClubNameDefault) ? clubName2_ : clubName1_;
}

QString clsRunnerData::CountryName() const {
  return SecondFormSelected(&MainDataLink::CountryNameDefault) ? countryName2_ : countryName1_;
}

QString clsRunnerData::AgeToString(const QString& formatExpression) const {
  return age_ == 0 ? QString() : NumberToString(age_, formatExpression);
}

// Text that does not parse as a number is kept unchanged.
void clsRunnerData::setMultiDayEntryId(const QString& id) {
  const auto number = Platform::NumberText::ToNumber(id);
  multiDayEntryId_ = number ? Platform::NumberText::ToText(*number) : id;
}

// An out-of-range slot reads as "no card" instead of raising, unlike the intermediate slots.
int32_t clsRunnerData::CardNumberAt(int slot) const {
  return slot >= 1 && slot <= kCardNumberCount ? cardNumbers_[slot - 1] : 0;
}

void clsRunnerData::setCardNumberAt(int slot, int32_t number) {
  if (slot < 1 || slot > kCardNumberCount) return;
  cardNumbers_[slot - 1] = number;
  // The first card number is one the search compares.
  if (slot == 1) ForgetSearchTexts();
}

QString clsRunnerData::CardNumberToString(const QString& formatExpression) const {
  return CardText(CardNumber(), formatExpression);
}

QString clsRunnerData::CardNumber2ToString(const QString& formatExpression) const {
  return CardText(CardNumber2(), formatExpression);
}

QString clsRunnerData::CardNumber3ToString(const QString& formatExpression) const {
  return CardText(CardNumber3(), formatExpression);
}

QString clsRunnerData::CardNumber4ToString(const QString& formatExpression) const {
  return CardText(CardNumber4(), formatExpression);
}

QString clsRunnerData::CardNumber5ToString(const QString& formatExpression) const {
  return CardText(CardNumber5(), formatExpression);
}

QString clsRunnerData::AllCardNumberToString(const QString& formatExpression) const {
  QStringList texts;
  for (int slot = 1; slot <= kCardNumberCount; ++slot)
    if (CardNumberAt(slot) != 0) texts << CardText(CardNumberAt(slot), formatExpression);
  return texts.join(QLatin1Char(' '));
}

int clsRunnerData::CardNumberCount() const {
  int count = 0;
  for (int slot = 1; slot <= kCardNumberCount; ++slot)
    if (CardNumberAt(slot) != 0) ++count;
  return count;
}

// An absent field and one stored with an empty text read the same here; use OptionValueTable to
// tell them apart.
QString clsRunnerData::OptionValue(const QString& fieldName) const {
  const QString* value = optionValues_.Find(fieldName);
  return value ? *value : QString();
}

// A negative count is taken as 0. Shrinking drops the names at the end for good.
void clsRunnerData::setGroupMemberCount(int count) {
  groupMembers_.resize(std::max(count, 0));
}

// With three members, index 3 gives the last name, 0 and 4 give an empty text, and -1 raises
// through CheckSlot.
QString clsRunnerData::GroupMemberName(int index) const {
  if (index < 0) CheckSlot(index, GroupMemberCount());
  if (index == 0 || index > GroupMemberCount()) return QString();
  return groupMembers_[index - 1];
}

void clsRunnerData::setGroupMemberName(int index, const QString& name) {
  if (index < 1) CheckSlot(index, GroupMemberCount());
  // Writing index 4 to a list of one name makes four slots, with 2 and 3 left empty.
  if (index > GroupMemberCount()) setGroupMemberCount(index);
  groupMembers_[index - 1] = name;
}

QString clsRunnerData::GroupMemberAllName() const {
  return groupMembers_.join(GroupMemberSeparator());
}

// Each member is preceded by the separator, so a runner without members gets the bare name, while
// an empty slot still adds its separator.
QString clsRunnerData::RunnerNameWithGroupMemberAllName() const {
  QString text = RunnerName();
  const QString separator = GroupMemberSeparator();
  for (const QString& member : groupMembers_) text += separator + member;
  return text;
}

// The three vectors must stay the same length: the rank accessors check their index against the
// category count alone and then read the rank vectors directly. New slots hold no category and
// rank 0.
void clsRunnerData::setCategoryDataCount(int count) {
  const size_t slotCount = static_cast<size_t>(std::max(count, 0));
  categories_.resize(slotCount);
  rankInCategory_.resize(slotCount, 0);
  rankInCategoryGross_.resize(slotCount, 0);
}

// Maps index 0 to slot 1 and raises for a negative one. The result may lie above the category
// count, even for index 0 when there are no categories, so callers compare it before indexing.
int clsRunnerData::CategorySlot(int index) const {
  if (index < 0) CheckSlot(index, CategoryDataCount());
  return index == 0 ? 1 : index;
}

QString clsRunnerData::CategoryName(int index) const {
  const clsCategoryData* category = CategoryData(index);
  return category ? category->CategoryName() : QString();
}

// Null can mean a slot above the count, a slot never filled, or a category its owner has dropped.
// The pointer carries no ownership, so it is good only while the owner keeps the category.
clsCategoryData* clsRunnerData::CategoryData(int index) const {
  const int slot = CategorySlot(index);
  return slot > CategoryDataCount() ? nullptr : categories_[slot - 1].lock().get();
}

void clsRunnerData::setCategoryData(int index, const std::shared_ptr<clsCategoryData>& category) {
  const int slot = CategorySlot(index);
  if (slot > CategoryDataCount()) setCategoryDataCount(slot);
  categories_[slot - 1] = category;
}

int clsRunnerData::RankInCategory(int index) const {
  const int slot = CategorySlot(index);
  return slot > CategoryDataCount() ? 0 : rankInCategory_[slot - 1];
}

int clsRunnerData::RankInCategoryGross(int index) const {
  const int slot = CategorySlot(index);
  return slot > CategoryDataCount() ? 0 : rankInCategoryGross_[slot - 1];
}

// Unlike the reading side, index 0 is not mapped to slot 1 and nothing grows, so the slot must
// already have been made by setCategoryData or setCategoryDataCount.
void clsRunnerData::setRankInCategory(int index, int rank) {
  CheckSlot(index, CategoryDataCount());
  rankInCategory_[index - 1] = rank;
}

void clsRunnerData::setRankInCategoryGross(int index, int rank) {
  CheckSlot(index, CategoryDataCount());
  rankInCategoryGross_[index - 1] = rank;
}

void clsRunnerData::SetStartListStartTime(double time, int milliSec) {
  startListStartTime_ = time;
  startListStartMilliSec_ = milliSec;
}

void clsRunnerData::SetStartGateStartTime(double time, int milliSec) {
  startGateStartTime_ = time;
  startGateStartMilliSec_ = milliSec;
}

void clsRunnerData::SetPrimaryTime(const QString& result, double recordTime, int recordMilliSec,
                                   double finishTime, int finishMilliSec) {
  // The values are matched to RunnerTimingSource by position. Reordering its fields would swap
  // record and finish times without a compile error, here and in the three setters below.
  primary_ = {result, recordTime, recordMilliSec, finishTime, finishMilliSec};
}

void clsRunnerData::SetSecondaryTime(const QString& result, double recordTime, int recordMilliSec,
                                     double finishTime, int finishMilliSec) {
  secondary_ = {result, recordTime, recordMilliSec, finishTime, finishMilliSec};
  ForgetSearchTexts();
}

void clsRunnerData::SetBackupTime(const QString& result, double recordTime, int recordMilliSec,
                                  double finishTime, int finishMilliSec) {
  backup_ = {result, recordTime, recordMilliSec, finishTime, finishMilliSec};
}

void clsRunnerData::SetCompulsoryTime(const QString& result, double recordTime, int recordMilliSec,
                                      double finishTime, int finishMilliSec) {
  compulsory_ = {result, recordTime, recordMilliSec, finishTime, finishMilliSec};
}

// Times are fractions of a day. With a start at 10:00 (0.41667), a penalty entered as 10:05
// (0.42014) is above 0.25 and differs from the start by 0.00347, so five minutes are stored. The
// conversion happens only here, so the start-list start has to be set first; a later change of
// start does not redo it. The milliseconds are stored as given.
void clsRunnerData::SetPenaltyTime(double penaltyTime, int penaltyMilliSec) {
  penaltyTime_ = penaltyTime;
  penaltyMilliSec_ = penaltyMilliSec;
  if (startListStartTime_ != kNoTime && penaltyTime_ > kPenaltyClockThreshold &&
      penaltyTime_ - startListStartTime_ < kPenaltyClockThreshold)
    penaltyTime_ -= startListStartTime_;
}

// Makes up to three independent tests and stops at the first that is exceeded. A limit or time
// that is unset skips its test rather than counting as exceeded.
bool clsRunnerData::TimeOverFlag() const {
  const clsClassData* classData = ClassData();
  if (classData == nullptr) return false;
  const double limit = classData->LimitTime();
  const double recordTime = RecordTime();
  if (limit != kNoTime && recordTime != kNoRecordTime &&
      Common::TimeLimit::IsPast(limit, recordTime, RecordMilliSec()))
    return true;
  const double grossTime = GrossRecordTime();
  // The gross time is held to the same limit as the record time, but only when the event setting
  // asks for it, and without milliseconds because none are kept for it.
  if (mainData_ && mainData_->CheckGrossTimeOverFlag() && grossTime != kNoRecordTime &&
      limit != kNoTime && Common::TimeLimit::IsPast(limit, grossTime))
    return true;
  // This limit is compared with the finish time rather than a running time, and it applies even
  // when the class has no running-time limit.
  const double finishLimit = classData->FinishTimeLimit();
  const double finishTime = FinishTime();
  return finishTime != kNoRecordTime && finishLimit != kNoTime &&
         Common::TimeLimit::IsPast(finishLimit, finishTime, FinishMilliSec());
}

bool clsRunnerData::RankFixFlag() const {
  const clsClassData* classData = ClassData();
  if (classData == nullptr || RecordTime() == kNoRecordTime) return false;
  // The comparison is strict: a record time equal to the rank-fix time is not yet fixed.
  return classData->RankFixRecordTime() > RecordTime();
}

// Wipes all times and ranks but leaves the class lists and the check count alone. A runner that
// has times must go through RemoveFromIntermediateTimeLists first, because that walk skips points
// whose time is already 0.0 and could no longer find its entries.
void clsRunnerData::InitIntermediateTimes(int pointCount) {
  const size_t slotCount = static_cast<size_t>(std::max(pointCount, 0));
  intermediateTimes_.assign(slotCount, 0.0);
  intermediateRanks_.assign(slotCount, 0);
}

double clsRunnerData::IntermediateTime(int pointIndex) const {
  if (pointIndex == 0) return 0.0;
  CheckSlot(pointIndex, static_cast<int>(intermediateTimes_.size()));
  return intermediateTimes_[pointIndex - 1];
}

// The new time is stored before the lists are touched, because the recount of the furthest point
// reads the stored times and must see the new value.
void clsRunnerData::setIntermediateTime(int pointIndex, double time) {
  CheckSlot(pointIndex, static_cast<int>(intermediateTimes_.size()));
  const double oldTime = intermediateTimes_[pointIndex - 1];
  intermediateTimes_[pointIndex - 1] = time;
  RelistIntermediateTime(pointIndex, oldTime, time);
  // A relay member's times feed its team's status.
  if (RelayTeamData()) CheckStatus(false);
}

QString clsRunnerData::IntermediateTimeToString(int pointIndex) const {
  const double time = IntermediateTime(pointIndex);
  return time == 0.0 ? QString() : Platform::Format::Value(time, kClockPattern);
}

int clsRunnerData::IntermediateRank(int pointIndex) const {
  if (pointIndex == 0) return 0;
  CheckSlot(pointIndex, static_cast<int>(intermediateRanks_.size()));
  return intermediateRanks_[pointIndex - 1];
}

void clsRunnerData::setIntermediateRank(int pointIndex, int rank) {
  CheckSlot(pointIndex, static_cast<int>(intermediateRanks_.size()));
  intermediateRanks_[pointIndex - 1] = rank;
}

QString clsRunnerData::IntermediateRankToString(int pointIndex) const {
  const int rank = IntermediateRank(pointIndex);
  return rank == 0 ? QString() : QString::number(rank);
}

// With a start at 10:00 (0.41667) and a point time of 10:30 (0.4375) the result is 0.02083, shown
// as 0:30:00. A point time equal to the start gives 0, which is a valid time and not "none".
double clsRunnerData::IntermediateRecordTime(int pointIndex) const {
  const double time = IntermediateTime(pointIndex);
  if (time == 0.0 || StartTime() == kNoTime) return kNoRecordTime;
  const double elapsed = time - StartTime();
  return elapsed < 0 ? kNoRecordTime : elapsed;
}

QString clsRunnerData::IntermediateRecordTimeToString(int pointIndex) const {
  const double elapsed = IntermediateRecordTime(pointIndex);
  return elapsed == kNoRecordTime ? QString() : Platform::Format::Value(elapsed, kClockPattern);
}

// The point index belongs to the event, while the class files its lists by the point's object id,
// so the index is translated through the main data.
clsInterTimeList* clsRunnerData::ClassListAtPoint(int pointIndex) const {
  const clsClassData* classData = ClassData();
  if (classData == nullptr || mainData_ == nullptr) return nullptr;
  const auto point = mainData_->IntermediatePointData(pointIndex);
  return point ? classData->IntermediateTimeList(point->ObjectId()) : nullptr;
}

// Compares the lists' order indexes, not the slot numbers, since the two need not agree. Points
// without a time or without a class list do not count; with none left the result is 0.
int clsRunnerData::FurthestIntermediateOrderIndex() const {
  int furthest = 0;
  for (int point = 1; point <= static_cast<int>(intermediateTimes_.size()); ++point) {
    if (intermediateTimes_[point - 1] == 0.0) continue;
    if (const clsInterTimeList* list = ClassListAtPoint(point))
      furthest = std::max(furthest, list->IntermediateOrderIndex());
  }
  return furthest;
}

// Changing one time for another removes and adds the runner again; a first time only adds, and a
// cleared time only removes. Without a list for the point nothing changes, not even the rank.
void clsRunnerData::RelistIntermediateTime(int pointIndex, double oldTime, double newTime) {
  clsInterTimeList* list = ClassListAtPoint(pointIndex);
  if (list == nullptr) return;
  intermediateRanks_[pointIndex - 1] = 0;
  if (oldTime != 0.0) {
    list->RemoveRunner(*this);
    // Only leaving the furthest list can lower the count. With times at orders 1, 2 and 3,
    // clearing the one at 3 recounts to 2, while clearing the one at 2 leaves the count at 3.
    if (list->IntermediateOrderIndex() == intermediateCheckCount_)
      intermediateCheckCount_ = FurthestIntermediateOrderIndex();
  }
  if (newTime != 0.0) {
    list->AddRunner(*this);
    // The maximum keeps the count when a time for an earlier point arrives late.
    intermediateCheckCount_ = std::max(intermediateCheckCount_, list->IntermediateOrderIndex());
  }
  list->setNeedRefreshRankFlag(true);
  // The class is known to exist here, since ClassListAtPoint returns no list without one.
  ClassData()->setIntermediateTimeListRefreshedFlag(true);
}

// Shared walk for removing, adding and updating. The list and class flags are set after each
// visit, so the visitors need not do it.
template <class Visit>
void clsRunnerData::ForEachTimedPointList(bool clearRanks, Visit visit) {
  clsClassData* classData = ClassData();
  if (classData == nullptr || mainData_ == nullptr) return;
  // The event's point count and the runner's slot count can differ; the smaller one keeps both
  // lookups in range.
  const int points =
      std::min(mainData_->IntermediatePointCount(), static_cast<int>(intermediateTimes_.size()));
  for (int point = 1; point <= points; ++point) {
    if (intermediateTimes_[point - 1] == 0.0) continue;
    if (clearRanks) intermediateRanks_[point - 1] = 0;
    clsInterTimeList* list = ClassListAtPoint(point);
    if (list == nullptr) continue;
    visit(*list);
    list->setNeedRefreshRankFlag(true);
    classData->setIntermediateTimeListRefreshedFlag(true);
  }
}

// The times themselves stay, so AddToIntermediateTimeLists can file the runner again from them.
// The lists are found through the current class, so call this before changing the class link, or
// the entries in the old class's lists stay behind.
void clsRunnerData::RemoveFromIntermediateTimeLists() {
  intermediateCheckCount_ = 0;
  ForEachTimedPointList(true, [this](clsInterTimeList& list) { list.RemoveRunner(*this); });
}

// Raises the check count from its present value and never lowers it, so it relies on the reset to
// 0 in RemoveFromIntermediateTimeLists.
void clsRunnerData::AddToIntermediateTimeLists() {
  ForEachTimedPointList(true, [this](clsInterTimeList& list) {
    list.AddRunner(*this);
    intermediateCheckCount_ = std::max(intermediateCheckCount_, list.IntermediateOrderIndex());
  });
}

// The old ranks stay readable until the refresh, and the check count is untouched because the set
// of points with a time is the same.
void clsRunnerData::UpdateInIntermediateTimeLists() {
  ForEachTimedPointList(false, [this](clsInterTimeList& list) { list.UpdateRunner(*this); });
}

}  // namespace OrvikClient2
