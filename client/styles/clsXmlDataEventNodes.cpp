// The event document's opening elements (system, application, event) and
// the name lists of option fields, relay-team attributes and clubs.
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/clsXmlData.h"
#include "common/CbasWinAPI.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;

// The doubled backslash is one backslash in the pattern itself, standing before each separator.
// AddEventNode gives the same pattern to the event data, so the dates in the document share one
// form.
const QString kDatePattern = QStringLiteral("yyyy\\/mm\\/dd");
// Minutes are "nn" because "mm" already stands for the month in the date pattern.
const QString kClockPattern = QStringLiteral("hh\\:nn\\:ss");

// The version of the event document, also the root's "version".
constexpr double kEventXmlVersion = 2.29;

// "+09:00": the local offset from UTC.
QString TimeZoneText(float offsetHours) {
  // The sign is taken off first so that hours and minutes are both worked out from a positive
  // number. For -3.5 the sign is "-", 3.5 * 60 is 210, 210 % 60 leaves 30 and the whole hours are
  // 3, which gives "-03:30".
  double hours = offsetHours;
  const QChar sign = hours >= 0 ? QLatin1Char('+') : QLatin1Char('-');
  if (hours < 0) hours = -hours;
  // Rounded to whole minutes before the remainder is taken, because an offset such as 5.75 arrives
  // as a float: 345 minutes leave 45. When the rounding yields no value, the minutes are 0.
  const int minutes = Platform::Rounding::ToLongHalfEven(hours * 60.0).value_or(0) % 60;
  const int wholeHours = static_cast<int>(Platform::Rounding::Truncate(hours));
  return sign + QStringLiteral("%1:%2")
                    .arg(wholeHours, 2, 10, QLatin1Char('0'))
                    .arg(minutes, 2, 10, QLatin1Char('0'));
}

// "first-start" or "last-start": the day of the start counted from the
// event date, and the start's time of day.
void AddStartNode(const XmlElement& event, const QString& name, double eventDate,
                  double startTime) {
  // Start times are in days, with the time of day in the fraction. A start of 1.4375 has the floor
  // 1, so the date is the day after the event date, and the fraction 0.4375 is 10:30.
  const XmlElement start = event.AppendElement(name);
  start.AppendElement(
      QStringLiteral("date"),
      Platform::Format::Value(eventDate + Platform::Rounding::Floor(startTime), kDatePattern));
  start.AppendElement(QStringLiteral("time"), Platform::Format::Value(startTime, kClockPattern));
}

// One list element with a child per name, each naming it in `attribute`.
void AddNameList(const XmlElement& parent, const QString& listName, const QString& childName,
                 const Platform::KeyedCollection<QString>& names) {
  // Appended before the names are counted, so an empty collection still leaves an empty list
  // element in the document.
  const XmlElement list = parent.AppendElement(listName);
  const int count = names.Count();
  // Positions in the collection run from 1 to Count(), not from 0.
  for (int position = 1; position <= count; ++position)
    list.AppendElement(childName).SetAttribute(QStringLiteral("name"), names.Item(position));
}

}  // namespace

// The root's "version" and the "application" element both take their text from here, so the two
// cannot differ. The pattern keeps two decimals, so a version of 2.3 would read "2.30".
QString clsXmlData::EventXmlVersionText() {
  return Platform::Format::Value(kEventXmlVersion, QStringLiteral("0.00"));
}

void clsXmlData::AddApplicationNode(const XmlElement& ParentNodeObject) {
  const XmlElement application = ParentNodeObject.AppendElement(QStringLiteral("application"));
  application.AppendElement(QStringLiteral("name"), QStringLiteral("Orvik 2"));
  application.AppendElement(QStringLiteral("version"), EventXmlVersionText());
}

void clsXmlData::AddSystemNode(const XmlElement& ParentNodeObject) {
  const Platform::Clock& clock = Platform::Clock::Current();
  const XmlElement system = ParentNodeObject.AppendElement(QStringLiteral("system"));
  system.AppendElement(QStringLiteral("date"), Platform::Format::Value(clock.Now(), kDatePattern));
  system.AppendElement(QStringLiteral("time"), Platform::Format::Value(clock.Now(), kClockPattern));
  system.AppendElement(QStringLiteral("time-zone"),
                       TimeZoneText(Common::CbasWinAPI::GetTimeZoneHours()));
}

// Throws without event data before anything is appended. The basic elements are written in any
// case, and the two start elements only on request.
void clsXmlData::AddEventNode(const XmlElement& ParentNodeObject, bool aExportEventDetail) {
  const clsEventData* eventData = dataSystem_ ? dataSystem_->EventDataObject() : nullptr;
  if (!eventData)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The event data is not set"));
  const XmlElement event = ParentNodeObject.AppendElement(QStringLiteral("event"));
  event.AppendElement(QStringLiteral("name"), eventData->EventName());
  event.AppendElement(QStringLiteral("name-1"), eventData->EventName1());
  event.AppendElement(QStringLiteral("name-2"), eventData->EventName2(false));
  event.AppendElement(QStringLiteral("date"), eventData->EventDateToString(kDatePattern));
  event.AppendElement(QStringLiteral("terrain"), eventData->TerrainName());
  event.AppendElement(QStringLiteral("file-name"), eventData->FileName());
  event.AppendElement(QStringLiteral("homepage"), eventData->OfficialHomepage());
  // Without the detail the runners are not gone through and the main data is not needed.
  if (!aExportEventDetail) return;

  const double eventDate = eventData->EventDate();
  // The start days are counted from the event date, so without a positive date there is nothing to
  // count from. Written as a negation, the test also stops a NaN.
  if (!(eventDate > 0)) return;
  // kNoRecordTime means that no start has been found yet. The first runner with a start time sets
  // both values, and later ones only widen the range: starts of 0.5, 0.4375 and 0.625 end as
  // 0.4375 and 0.625.
  double first = kNoRecordTime;
  double last = kNoRecordTime;
  for (const auto& runner : *MainData().RunnerDataTable()) {
    const double start = runner->StartTime();
    // A runner without a start time must not reach the comparisons, where the marker value would
    // count as a time.
    if (start == kNoTime) continue;
    if (first == kNoRecordTime || start < first) first = start;
    if (last == kNoRecordTime || start > last) last = start;
  }
  // Both elements appear or neither does. With a single starter they hold the same date and time.
  if (first != kNoRecordTime) AddStartNode(event, QStringLiteral("first-start"), eventDate, first);
  if (last != kNoRecordTime) AddStartNode(event, QStringLiteral("last-start"), eventDate, last);
}

// The lists are written for classes, courses and competitors in this order, each with "field"
// children, so only the list's own name tells them apart.
void clsXmlData::AddOptionsFieldsNode(const XmlElement& ParentNodeObject) {
  const clsMainData& main = MainData();
  const QString field = QStringLiteral("field");
  AddNameList(ParentNodeObject, QStringLiteral("class-option-fields"), field,
              *main.ClassDataOptionFieldTable());
  AddNameList(ParentNodeObject, QStringLiteral("course-option-fields"), field,
              *main.CourseDataOptionFieldTable());
  AddNameList(ParentNodeObject, QStringLiteral("competitor-option-fields"), field,
              *main.RunnerDataOptionFieldTable());
}

void clsXmlData::AddRelayAttributesNode(const XmlElement& ParentNodeObject) {
  // Stands in for the tables when there is no relay data, so both lists are still written, just
  // without children.
  const Platform::KeyedCollection<QString> none;
  const clsRelayData* relay = RelayData();
  const QString attribute = QStringLiteral("attribute");
  AddNameList(ParentNodeObject, QStringLiteral("relay-team-memo-attributes"), attribute,
              relay ? relay->RelayTeamDataMemoFieldTable() : none);
  AddNameList(ParentNodeObject, QStringLiteral("relay-team-not-compete-attributes"), attribute,
              relay ? relay->RelayTeamDataNotCompeteFieldTable() : none);
}

void clsXmlData::AddClubsNode(const XmlElement& ParentNodeObject,
                              const StyleSelection& ClubSelectionList) {
  // No selection leaves out the "clubs" element, while an empty selection writes it with a count
  // of 0.
  if (!ClubSelectionList) return;
  const XmlElement clubs = ParentNodeObject.AppendElement(QStringLiteral("clubs"));
  clubs.SetAttribute(QStringLiteral("count"), QString::number(ClubSelectionList->size()));
  // The clubs are written straight from the selection, in its order and without a lookup, so the
  // count and the number of children agree.
  for (const QString& club : *ClubSelectionList)
    clubs.AppendElement(QStringLiteral("club")).SetAttribute(QStringLiteral("name-1"), club);
}

}  // namespace OrvikClient2
