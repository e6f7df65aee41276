/*
 * Holds a competitor's multi-day entry while it is edited and turns it into tagged fields joined
 * by the item delimiter. Personal values come from an entry or from a runner, and the per-event
 * values live in six tables keyed by event id. Loading from an entry also notes in held_ which
 * fields had a value; the personal payload needs that to tell a field cleared since then from one
 * that was empty all along. The event payload walks singleEvents_ and looks each event up in the
 * tables. UnsafeValue searches the texts for one that could split a record.
 */
#include "controls/shell/clsRunnerMultiDayEdit.h"

#include <QStringList>

#include "client/base/basObjectId.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::clsMultiDayEntryEvCtegry;

namespace {

const QString& FieldToken() {
  return Common::DelimiterTokens::kItemDelimiter;
}

template <class Table, class Value>
void Replace(Table& table, const QString& key, Value value) {
  // An empty key is ignored, so an event without an id leaves the tables unchanged. An existing
  // key is removed first, which makes a repeated call a replacement.
  if (key.isEmpty()) return;
  if (table.HasKey(key)) table.Remove(key);
  table.Add(std::move(value), key);
}

template <class Table>
void RemoveKey(Table& table, const QString& key) {
  // Removing a key that the table lacks does nothing.
  if (table.HasKey(key)) table.Remove(key);
}

// Shares one table of the entry, keeping the entry alive while it is shared.
template <class Table>
std::shared_ptr<Table> Shared(const std::shared_ptr<clsMultiDayEntryData>& entry, Table& table) {
  // The aliasing constructor points at the table but counts references on the entry, so the table
  // is never deleted by itself.
  return std::shared_ptr<Table>(entry, &table);
}

// The fields of a payload: a text field with a value is written; one that
// the entry held and that is empty now is written as its tag alone.
class PayloadFields {
 public:
  explicit PayloadFields(const QString& objectId) : fields_{objectId} {}
  void Text(const char* tag, const QString& value, bool held) {
    // A memo "x" gives "MEM:x"; cleared after loading it gives "MEM:", and one that was empty from
    // the start gives no field.
    if (!value.isEmpty() || held) fields_.append(QLatin1String(tag) + value);
  }
  void Always(const QString& field) { fields_.append(field); }
  QString Joined() const { return fields_.join(FieldToken()); }

 private:
  // Starts with the untagged object id; the other fields follow in the order they were added.
  QStringList fields_;
};

// A value is kept from the record once the journal has joined it into a
// line: a line break is taken out there, a comma escaped.
bool CouldSplitRecord(const QString& value) {
  QString joined = value;
  // Only the pair is taken out; a lone carriage return or line feed stays in the text that is
  // tested.
  joined.remove(QStringLiteral("\r\n"));
  return Common::DelimiterTokens::CouldSplitCommaEscapedField(joined);
}

}  // namespace

// The table holder exists from the start, because InitEventEntry dereferences it without a check.
clsRunnerMultiDayEdit::clsRunnerMultiDayEdit()
    : eventTables_(std::make_shared<clsMultiDayEntryData>()) {}

QString clsRunnerMultiDayEdit::AgeToString(const QString& FormatExpression) const {
  // 0 stands for no age and gives an empty text rather than "0".
  return age_ == 0 ? QString() : Platform::Format::Value(age_, FormatExpression);
}

QString clsRunnerMultiDayEdit::CardNumberToString(const QString& FormatExpression) const {
  return cardNumber_ == 0 ? QString() : Platform::Format::Value(cardNumber_, FormatExpression);
}

// Copies the values but does not set multiDayEntryId_, which PersonalDataForChanges writes into
// its payload.
void clsRunnerMultiDayEdit::InitPersonalData(const clsMultiDayEntryData& aEntryData) {
  className_ = aEntryData.ClassName();
  notCompeteFlag_ = aEntryData.NotCompeteFlag();
  runnerName1_ = aEntryData.RunnerName1();
  runnerName2_ = aEntryData.RunnerName2();
  clubName1_ = aEntryData.ClubName1();
  clubName2_ = aEntryData.ClubName2();
  countryName1_ = aEntryData.CountryName1();
  countryName2_ = aEntryData.CountryName2();
  cardNumber_ = aEntryData.CardNumber();
  cardMemo_ = aEntryData.CardMemo();
  age_ = aEntryData.Age();
  sex_ = static_cast<int32_t>(aEntryData.Sex());
  memo_ = aEntryData.Memo();
  phoneNumber_ = aEntryData.PhoneNumber();
  competitorId_ = aEntryData.CompetitorId();
  // Must follow the assignments above, since it records which of the loaded values were present.
  // Later edits leave it alone, so it keeps describing the entry as loaded.
  held_ = {.className = !className_.isEmpty(),
           .notCompete = notCompeteFlag_,
           .runnerName1 = !runnerName1_.isEmpty(),
           .runnerName2 = !runnerName2_.isEmpty(),
           .clubName1 = !clubName1_.isEmpty(),
           .clubName2 = !clubName2_.isEmpty(),
           .countryName1 = !countryName1_.isEmpty(),
           .countryName2 = !countryName2_.isEmpty(),
           .cardNumber = cardNumber_ != 0,
           .cardMemo = !cardMemo_.isEmpty(),
           .age = age_ > 0,
           .sex = sex_ != 0,
           .memo = !memo_.isEmpty(),
           .phoneNumber = !phoneNumber_.isEmpty(),
           .competitorId = !competitorId_.isEmpty()};
}

QString clsRunnerMultiDayEdit::PersonalDataForChanges() const {
  PayloadFields fields(OrvikClient2::basObjectId::kMultiEntryPrefix + multiDayEntryId_);
  fields.Always(QStringLiteral("EID:") + multiDayEntryId_);
  fields.Text("CLN:", className_, held_.className);
  // A set flag is written each time, a cleared one only if the entry had it set; a flag that was
  // never set gives no field.
  if (notCompeteFlag_) fields.Always(QStringLiteral("NCM:true"));
  else if (held_.notCompete) fields.Always(QStringLiteral("NCM:false"));
  fields.Text("RN1:", runnerName1_, held_.runnerName1);
  fields.Text("RN2:", runnerName2_, held_.runnerName2);
  fields.Text("CN1:", clubName1_, held_.clubName1);
  fields.Text("CN2:", clubName2_, held_.clubName2);
  fields.Text("NN1:", countryName1_, held_.countryName1);
  fields.Text("NN2:", countryName2_, held_.countryName2);
  // A number of 0 becomes an empty text, so a card taken away is sent as "CDN:" and not as
  // "CDN:0".
  fields.Text("CDN:", cardNumber_ != 0 ? QString::number(cardNumber_) : QString(),
              held_.cardNumber);
  fields.Text("CDM:", cardMemo_, held_.cardMemo);
  fields.Text("AGE:", age_ > 0 ? QString::number(age_) : QString(), held_.age);
  // 0 is no value, 2 is written as "f" and any other number as "m".
  fields.Text("SEX:", sex_ == 0 ? QString() : sex_ == 2 ? QStringLiteral("f") : QStringLiteral("m"),
              held_.sex);
  fields.Text("MEM:", memo_, held_.memo);
  fields.Text("PHN:", phoneNumber_, held_.phoneNumber);
  fields.Text("CID:", competitorId_, held_.competitorId);
  return fields.Joined();
}

void clsRunnerMultiDayEdit::InitEventEntry(
    const std::shared_ptr<clsMultiDayEntryData>& aEntryData) {
  // Without an entry the present tables stay in place.
  if (!aEntryData) return;
  clsMultiDayEntryData& tables = *eventTables_;
  // The setters get pointers to the entry's own tables, not copies of them.
  tables.setEventCategoryTable(Shared(aEntryData, aEntryData->EventCategoryTable()));
  tables.setEventClassNameTable(Shared(aEntryData, aEntryData->EventClassNameTable()));
  tables.setEventCourseNameTable(Shared(aEntryData, aEntryData->EventCourseNameTable()));
  tables.setEventEntryTable(Shared(aEntryData, aEntryData->EventEntryTable()));
  tables.setEventStartNumberTable(Shared(aEntryData, aEntryData->EventStartNumberTable()));
  tables.setEventStartTimeTable(Shared(aEntryData, aEntryData->EventStartTimeTable()));
}

void clsRunnerMultiDayEdit::SetEventEntered(
    const QString& aEventId, int32_t aStartNumber, double aStartTime, const QString& aClassName,
    const QString& aCourseName, const std::shared_ptr<clsMultiDayEntryEvCtegry>& aCategory) {
  // The six tables are written under the same id, and RemoveEvent clears the same six; a table
  // added here has to be added there too. A null category is stored as it is, so readers test for
  // it.
  Replace(EventEntryTable(), aEventId, true);
  Replace(EventStartNumberTable(), aEventId, static_cast<double>(aStartNumber));
  Replace(EventStartTimeTable(), aEventId, aStartTime);
  Replace(EventClassNameTable(), aEventId, aClassName);
  Replace(EventCourseNameTable(), aEventId, aCourseName);
  Replace(EventCategoryTable(), aEventId, aCategory);
}

void clsRunnerMultiDayEdit::RemoveEvent(const QString& aEventId) {
  RemoveKey(EventEntryTable(), aEventId);
  RemoveKey(EventStartNumberTable(), aEventId);
  RemoveKey(EventStartTimeTable(), aEventId);
  RemoveKey(EventClassNameTable(), aEventId);
  RemoveKey(EventCourseNameTable(), aEventId);
  RemoveKey(EventCategoryTable(), aEventId);
}

QString clsRunnerMultiDayEdit::EventEntryDataForChanges() const {
  // The multi-day entry id names the record when there is one; otherwise the runner's object id
  // does.
  PayloadFields fields(multiDayEntryId_.isEmpty()
                           ? runnerObjectId_
                           : OrvikClient2::basObjectId::kMultiEntryPrefix + multiDayEntryId_);
  for (const auto& event : singleEvents_) {
    const QString eventId = event->MultiDayEventId();
    // "VID:" opens the group of an event, and the fields after it belong to that event until the
    // next "VID:".
    fields.Always(QStringLiteral("VID:") + eventId);
    const bool entered = EventEntry(eventId);
    fields.Always(entered ? QStringLiteral("ENT:true") : QStringLiteral("ENT:false"));
    // An event that is not entered still sends "ENT:false", but none of the details below.
    if (!entered) continue;
    fields.Always(QStringLiteral("STN:") + QString::number(EventStartNumber(eventId)));
    fields.Always(QStringLiteral("STT:") +
                  Common::CbasGeneral::FormatTimeSpan(EventStartTime(eventId)));
    // With held passed as false, an empty class or course name leaves no tag behind.
    fields.Text("CLN:", EventClassName(eventId), false);
    fields.Text("CSN:", EventCourseName(eventId), false);
    // Categories count from 1: names A and B give "CTN:1=A" and "CTN:2=B". The name is appended
    // after arg has run, so a "%1" inside it stays as typed.
    if (const auto category = EventCategory(eventId))
      for (int32_t index = 1; index <= category->CategoryCount(); ++index)
        fields.Always(QStringLiteral("CTN:%1=").arg(index) + category->CategoryName(index));
  }
  return fields.Joined();
}

// className_, memo_, held_ and the event tables are not touched, so which cleared fields get sent
// still depends on the last InitPersonalData. A null runner changes nothing.
void clsRunnerMultiDayEdit::FillFromRunner(const OrvikClient2::clsRunnerData* aRunner) {
  if (aRunner == nullptr) return;
  age_ = aRunner->Age();
  cardNumber_ = aRunner->CardNumber();
  clubName1_ = aRunner->ClubName1();
  clubName2_ = aRunner->ClubName2();
  notCompeteFlag_ = aRunner->NotCompeteFlag();
  runnerName1_ = aRunner->RunnerName1();
  runnerName2_ = aRunner->RunnerName2();
  sex_ = static_cast<int32_t>(aRunner->Sex());
  cardMemo_ = aRunner->CardMemo();
  competitorId_ = aRunner->CompetitorId();
  countryName1_ = aRunner->CountryName1();
  countryName2_ = aRunner->CountryName2();
  multiDayEntryId_ = aRunner->MultiDayEntryId();
  phoneNumber_ = aRunner->PhoneNumber();
  runnerObjectId_ = aRunner->ObjectId();
}

// Returns the first text that could split a record, or an empty text when there is none. Numbers,
// flags and times are not looked at.
QString clsRunnerMultiDayEdit::UnsafeValue() const {
  QStringList values{runnerObjectId_, multiDayEntryId_, className_,    runnerName1_, runnerName2_,
                     clubName1_,      clubName2_,       countryName1_, countryName2_, cardMemo_,
                     memo_,           phoneNumber_,     competitorId_};
  // Goes through the whole tables, so names of events outside singleEvents_ are tested as well.
  // The list holds pointers to avoid copying the tables.
  for (const TextTable* table : {&EventClassNameTable(), &EventCourseNameTable()})
    for (const QString& text : *table) values.append(text);
  for (const auto& category : EventCategoryTable())
    if (category)
      for (int32_t index = 1; index <= category->CategoryCount(); ++index)
        values.append(category->CategoryName(index));
  for (const QString& value : values)
    if (CouldSplitRecord(value)) return value;
  return QString();
}

}  // namespace OrvikClientCtrl2
