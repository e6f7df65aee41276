/*
 * Holds one entry of a multi-day series: its own data plus per-stage tables keyed by stage id, and
 * the name lists for group members and categories. Lookups by stage fall back to a neutral value
 * (empty text, null, -1 or the no-time constant) when the stage has nothing stored, and the
 * ToString methods turn such a value into empty text. The tables are held by shared pointers that
 * the constructor, the setters and the clearing method keep non-null, so the other methods
 * dereference them unchecked.
 */
#include "client/multiday/clsMultiDayEntryData.h"

#include "client/base/basObjectId.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "common/CbasGeneralTime.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

// A table handed over empty-handed is replaced by a new empty one, so that the
// getters always have a table to give.
template <class Table>
std::shared_ptr<Table> TableOrNew(std::shared_ptr<Table> table) {
  // The pointer is passed on, not the contents, so the entry shares a table it is given with the
  // caller, and later changes on either side show on both.
  return table ? std::move(table) : std::make_shared<Table>();
}

template <class Table, class Value>
Value ItemOr(const Table& table, const QString& key, Value defaultValue) {
  // A missing key and an empty key both give the default; a found item is returned by value.
  const auto* item = table.Find(key);
  return item && !key.isEmpty() ? *item : defaultValue;
}

}  // namespace

clsMultiDayEntryData::clsMultiDayEntryData()
    : eventEntries_(std::make_shared<EntryFlagTable>()),
      eventClassNames_(std::make_shared<TextTable>()),
      eventStartNumbers_(std::make_shared<NumberTable>()),
      eventStartTimes_(std::make_shared<NumberTable>()),
      eventCourseNames_(std::make_shared<TextTable>()),
      eventCategories_(std::make_shared<CategoryTable>()),
      eventResults_(std::make_shared<ResultTable>()) {}

// The copy constructor alone would leave both entries pointing at the same tables, so each one is
// then replaced with its own. A table added to the class needs a line here too, or an edit to the
// copy would change the original.
std::shared_ptr<clsMultiDayEntryData> clsMultiDayEntryData::Copy() const {
  auto copy = std::make_shared<clsMultiDayEntryData>(*this);
  copy->eventEntries_ = std::make_shared<EntryFlagTable>(*eventEntries_);
  copy->eventClassNames_ = std::make_shared<TextTable>(*eventClassNames_);
  copy->eventStartNumbers_ = std::make_shared<NumberTable>(*eventStartNumbers_);
  copy->eventStartTimes_ = std::make_shared<NumberTable>(*eventStartTimes_);
  copy->eventCourseNames_ = std::make_shared<TextTable>(*eventCourseNames_);
  // These two tables hold pointers to records; copying just the table would still share the
  // records, hence the separate helper.
  copy->eventCategories_ = CopyOfRecords(*eventCategories_);
  copy->eventResults_ = CopyOfRecords(*eventResults_);
  return copy;
}

void clsMultiDayEntryData::setEntryId(const QString& value) {
  entryId_ = basObjectId::NormalizeMultiDayEntryId(value);
  // Built from the normalized id, not the raw argument, so that both ids change together and
  // spellings that normalize alike give the same object id.
  objectId_ = basObjectId::MakeObjectId(basObjectId::kMultiEntryPrefix, entryId_);
}

// Zero stands for no card and gives empty text whatever the format.
QString clsMultiDayEntryData::CardNumberToString(const QString& FormatExpression) const {
  return cardNumber_ == 0 ? QString() : Platform::Format::Value(cardNumber_, FormatExpression);
}

QString clsMultiDayEntryData::AgeToString(const QString& FormatExpression) const {
  return age_ == 0 ? QString() : Platform::Format::Value(age_, FormatExpression);
}

QString clsMultiDayEntryData::SexToString(const QString& MaleString, const QString& FemaleString,
                                          const QString& NoneString) const {
  if (sex_ == OrvikRunnerSex::Male) return MaleString;
  if (sex_ == OrvikRunnerSex::Female) return FemaleString;
  // Every value other than the two above ends here.
  return NoneString;
}

void clsMultiDayEntryData::setEventEntryTable(std::shared_ptr<EntryFlagTable> value) {
  eventEntries_ = TableOrNew(std::move(value));
}

bool clsMultiDayEntryData::EventEntry(const QString& aEventId) const {
  // Only the presence of the key counts; the value stored under it is not looked at.
  return eventEntries_->HasKey(aEventId);
}

void clsMultiDayEntryData::setEventClassNameTable(std::shared_ptr<TextTable> value) {
  eventClassNames_ = TableOrNew(std::move(value));
}

QString clsMultiDayEntryData::EventClassName(const QString& aEventId) const {
  return ItemOr(*eventClassNames_, aEventId, QString());
}

void clsMultiDayEntryData::setEventStartNumberTable(std::shared_ptr<NumberTable> value) {
  eventStartNumbers_ = TableOrNew(std::move(value));
}

int32_t clsMultiDayEntryData::EventStartNumber(const QString& aEventId) const {
  const double* number = aEventId.isEmpty() ? nullptr : eventStartNumbers_->Find(aEventId);
  if (!number) return -1;
  // Numbers are stored as doubles and rounded half to even, so 12.5 gives 12 and 13.5 gives 14.
  // One that yields no long reads as -1, the same as a missing one.
  return Platform::Rounding::ToLongHalfEven(*number).value_or(-1);
}

QString clsMultiDayEntryData::EventStartNumberToString(const QString& aEventId,
                                                       const QString& FormatExpression) const {
  const int32_t number = EventStartNumber(aEventId);
  // Unlike a card number, a start number of 0 is formatted; only -1 gives empty text.
  return number == -1 ? QString() : Platform::Format::Value(number, FormatExpression);
}

void clsMultiDayEntryData::setEventStartTimeTable(std::shared_ptr<NumberTable> value) {
  eventStartTimes_ = TableOrNew(std::move(value));
}

double clsMultiDayEntryData::EventStartTime(const QString& aEventId) const {
  return ItemOr(*eventStartTimes_, aEventId, Common::CbasGeneral::kNoTime);
}

QString clsMultiDayEntryData::EventStartTimeToString(const QString& aEventId,
                                                     const QString& FormatExpression) const {
  const double startTime = EventStartTime(aEventId);
  // The exact comparison works because a missing stage returns this very constant, not a computed
  // time.
  if (startTime == Common::CbasGeneral::kNoTime) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(startTime, FormatExpression);
}

void clsMultiDayEntryData::setEventCourseNameTable(std::shared_ptr<TextTable> value) {
  eventCourseNames_ = TableOrNew(std::move(value));
}

QString clsMultiDayEntryData::EventCourseName(const QString& aEventId) const {
  return ItemOr(*eventCourseNames_, aEventId, QString());
}

void clsMultiDayEntryData::setEventCategoryTable(std::shared_ptr<CategoryTable> value) {
  eventCategories_ = TableOrNew(std::move(value));
}

std::shared_ptr<clsMultiDayEntryEvCtegry> clsMultiDayEntryData::EventCategory(
    const QString& aEventId) const {
  return ItemOr(*eventCategories_, aEventId, std::shared_ptr<clsMultiDayEntryEvCtegry>());
}

void clsMultiDayEntryData::ClearEventResultTable() {
  // A new table is put in place instead of emptying the old one, so whoever still holds the old
  // table keeps its results.
  eventResults_ = std::make_shared<ResultTable>();
}

std::shared_ptr<clsMultiDayEventResult> clsMultiDayEntryData::EventResult(
    const QString& aEventId) const {
  return ItemOr(*eventResults_, aEventId, std::shared_ptr<clsMultiDayEventResult>());
}

void clsMultiDayEntryData::setEventResult(const QString& aEventId,
                                          std::shared_ptr<clsMultiDayEventResult> value) {
  // An empty stage id cannot be a key; the table stays as it was, as a failed
  // store of the collection would leave it.
  if (aEventId.isEmpty()) return;
  // The earlier result is removed first to free the key, so a second call for the same stage
  // replaces the result.
  if (eventResults_->HasKey(aEventId)) eventResults_->Remove(aEventId);
  eventResults_->Add(std::move(value), aEventId);
}

void clsMultiDayEntryData::setGroupMemberCount(int32_t value) {
  // The smallest size is 1; a value such as 0 is refused before the list is touched.
  if (value < 1) MultiDayNameList::ThrowOutOfRange();
  groupMembers_.Resize(value);
}

QString clsMultiDayEntryData::CategoryName(int32_t Index) const {
  // The getter and the setter convert the index through the same function, so an index always
  // reaches the same slot in both.
  return categories_.Name(MultiDayNameList::CategoryPosition(Index));
}

void clsMultiDayEntryData::setCategoryName(int32_t Index, const QString& value) {
  categories_.SetName(MultiDayNameList::CategoryPosition(Index), value);
}

void clsMultiDayEntryData::setCategoryNameCount(int32_t value) {
  if (value < 1) MultiDayNameList::ThrowOutOfRange();
  categories_.Resize(value);
}

}  // namespace OrvikClient2
