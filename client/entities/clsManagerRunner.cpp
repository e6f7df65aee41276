/*
 * Holds an editable set of one runner's entry data, filled field by field through setters or in
 * one go from a clsRunnerData. The text methods turn unset values, such as a card number or age of
 * 0, into empty text. Group members and categories are lists with positions from 1 that grow when
 * written beyond their end and read as empty there. Option values sit in a shared table looked up
 * by field name.
 */
#include "client/entities/clsManagerRunner.h"

#include <algorithm>

#include "client/base/basObjectId.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

void RaiseOutOfRange() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

// Writes at a 1-based position, growing the list to it first.
void StoreAt(QStringList& list, int32_t index, const QString& name) {
  // Growing fills the gap with empty names: writing position 5 of a list of 2 leaves 3 and 4
  // empty. A position below 1 raises, because it would index before the list.
  if (index < 1) RaiseOutOfRange();
  if (index > list.size()) list.resize(index);
  list[index - 1] = name;
}

// Unlike StoreAt, reading does not raise: a position outside the list gives empty text and leaves
// the list as it is.
QString ReadAt(const QStringList& list, int32_t index) {
  return index < 1 || index > list.size() ? QString() : list[index - 1];
}

}  // namespace

// Starts with an empty table instead of none, because OptionValue uses the pointer without testing
// it.
clsManagerRunner::clsManagerRunner() : optionValues_(std::make_shared<OptionTable>()) {}

// The object id is derived from the start number, so a new number has to renew it in the same
// step.
void clsManagerRunner::setStartNumber(int32_t startNumber) {
  startNumber_ = startNumber;
  objectId_ = basObjectId::RunnerObjectId(startNumber);
}

QString clsManagerRunner::StartNumberToString(const QString& formatExpression) const {
  return Platform::Format::Value(startNumber_, formatExpression);
}

// Slots count from 0 while the public names count from 1, so CardNumber5 is slot 4. A number of 0
// means the slot has no card.
QString clsManagerRunner::CardNumberText(int slot, const QString& formatExpression) const {
  const int32_t cardNumber = cardNumbers_[slot];
  return cardNumber == 0 ? QString() : Platform::Format::Value(cardNumber, formatExpression);
}

QString clsManagerRunner::CardNumberToString(const QString& formatExpression) const {
  return CardNumberText(0, formatExpression);
}

QString clsManagerRunner::CardNumber2ToString(const QString& formatExpression) const {
  return CardNumberText(1, formatExpression);
}

QString clsManagerRunner::CardNumber3ToString(const QString& formatExpression) const {
  return CardNumberText(2, formatExpression);
}

QString clsManagerRunner::CardNumber4ToString(const QString& formatExpression) const {
  return CardNumberText(3, formatExpression);
}

QString clsManagerRunner::CardNumber5ToString(const QString& formatExpression) const {
  return CardNumberText(4, formatExpression);
}

QString clsManagerRunner::AllCardNumberToString(const QString& formatExpression) const {
  QString text;
  // Empty slots are passed over so they leave no double spaces: 501, 0, 777 becomes "501 777" once
  // the trailing space is trimmed.
  for (int slot = 0; slot < kCardNumberCount; ++slot)
    if (cardNumbers_[slot] != 0) text += CardNumberText(slot, formatExpression) + QLatin1Char(' ');
  return Platform::TrimSpaces(text);
}

QString clsManagerRunner::AgeToString(const QString& formatExpression) const {
  return age_ == 0 ? QString() : Platform::Format::Value(age_, formatExpression);
}

QString clsManagerRunner::StartListStartTimeToString(const QString& formatExpression) const {
  if (startListStartTime_ == kNoTime) return QString();
  return Platform::Format::Value(startListStartTime_, formatExpression);
}

QString clsManagerRunner::GroupMemberName(int32_t index) const {
  return ReadAt(groupMembers_, index);
}

void clsManagerRunner::setGroupMemberName(int32_t index, const QString& name) {
  StoreAt(groupMembers_, index, name);
}

void clsManagerRunner::setGroupMemberCount(int32_t count) {
  // A negative count empties the list. A smaller count drops the names at the end, a larger one
  // adds empty names.
  groupMembers_.resize(std::max(count, 0));
}

// Position 0 stands for the first category, so 0 and 1 read the same entry; a negative position
// raises. Group member names have no such rule: their position 0 reads as empty and cannot be
// written.
QString clsManagerRunner::CategoryName(int32_t index) const {
  if (index < 0) RaiseOutOfRange();
  return ReadAt(categoryNames_, std::max(index, 1));
}

void clsManagerRunner::setCategoryName(int32_t index, const QString& name) {
  if (index < 0) RaiseOutOfRange();
  // The same mapping of 0 to 1 as in CategoryName, so a name written at 0 is found again at 0 and
  // at 1.
  StoreAt(categoryNames_, std::max(index, 1), name);
}

void clsManagerRunner::setCategoryDataCount(int32_t count) {
  categoryNames_.resize(std::max(count, 0));
}

QString clsManagerRunner::SexToString(const QString& maleString, const QString& femaleString,
                                      const QString& noneString) const {
  switch (sex_) {
    case OrvikRunnerSex::Male:
      return maleString;
    case OrvikRunnerSex::Female:
      return femaleString;
    default:
      return noneString;
  }
}

QString clsManagerRunner::OptionValue(const QString& fieldName) const {
  // Find gives a null pointer for an unknown field, which ends up as empty text; callers cannot
  // tell a missing field from an empty value.
  const QString* value = optionValues_->Find(fieldName);
  return value ? *value : QString();
}

void clsManagerRunner::setRunnerData(const clsRunnerData& runnerData) {
  startNumber_ = runnerData.StartNumber();
  className_ = runnerData.ClassName();
  courseName_ = runnerData.CourseName();
  if (const clsCourseData* specificCourse = runnerData.SpecificCourseData())
    specifiedCourseName_ = specificCourse->CourseName();
  startListStartTime_ = runnerData.StartListStartTime();
  phoneNumber_ = runnerData.PhoneNumber();
  competitorId_ = runnerData.CompetitorId();
  competitorId2_ = runnerData.CompetitorId2();
  competitorId3_ = runnerData.CompetitorId3();
  multiDayEntryId_ = runnerData.MultiDayEntryId();
  openEntry_ = runnerData.OpenEntryFlag();
  runnerName1_ = runnerData.RunnerName1();
  runnerName2_ = runnerData.RunnerName2();
  clubName1_ = runnerData.ClubName1();
  clubName2_ = runnerData.ClubName2();
  countryName1_ = runnerData.CountryName1();
  countryName2_ = runnerData.CountryName2();
  sex_ = runnerData.Sex();
  age_ = runnerData.Age();
  memo_ = runnerData.Memo();
  cardMemo_ = runnerData.CardMemo();
  notCompete_ = runnerData.NotCompeteFlag();
  massStart_ = runnerData.MassStartFlag();
  // The runner numbers its cards from 1, the array here from 0, hence the shift by one.
  for (int slot = 0; slot < kCardNumberCount; ++slot)
    cardNumbers_[slot] = runnerData.CardNumberAt(slot + 1);
  // Puts a new table in place rather than writing into the current one, so anyone still sharing
  // the earlier table keeps its contents.
  optionValues_ = std::make_shared<OptionTable>(runnerData.OptionValueTable());
  for (int32_t i = 1; i <= runnerData.GroupMemberCount(); ++i)
    setGroupMemberName(i, runnerData.GroupMemberName(i));
  // Sized before the loop, which runs to the list's own count; names left from earlier data beyond
  // that count are gone.
  setCategoryDataCount(runnerData.CategoryDataCount());
  // The runner data carries category names with their commas escaped; they are turned back here,
  // so this object holds the plain names.
  for (int32_t i = 1; i <= CategoryDataCount(); ++i)
    setCategoryName(i, Common::basCommonFunction::UnescapeComma(runnerData.CategoryName(i)));
}

}  // namespace OrvikClient2
