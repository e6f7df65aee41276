/*
 * Turns a parsed multi-day series into the text rows of an entry grid. SortList builds the ordered
 * list, Shown narrows it by class and TextFilter without disturbing that order, and Row with
 * EventCell writes one entry as its texts. Sorting and filtering are separate steps, so a caller
 * can keep a sorted list and call Shown again when the class or the filter changes. The lists hold
 * shared pointers to the parsed entries, not copies of them.
 */
#include "controls/multiscore/MultiDayEntryRows.h"

#include <algorithm>

#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

constexpr int kPadLength = 10;

// Both the typed filter and the entry fields go through this one folding; with different flags on
// either side, equal texts would stop matching.
QString Folded(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true, false);
}

}  // namespace

// "7" becomes nine blanks and "7", "12" eight blanks and "12", so 7 sorts before 12, where the
// bare texts would sort the other way.
QString MultiDayEntryRows::PadKey(const QString& text) {
  return text.size() >= kPadLength ? text : text.rightJustified(kPadLength, QLatin1Char(' '));
}

MultiDayEntryRows::EntryList MultiDayEntryRows::SortList(
    const OrvikClient2::clsMultiDayParsed& parsed, int order) {
  struct Line {
    QString key;
    std::shared_ptr<OrvikClient2::clsMultiDayEntryData> entry;
  };
  std::vector<Line> lines;
  lines.reserve(static_cast<size_t>(parsed.EntryDataTable().Count()));
  if (order == kClassOrder) {
    int position = 0;
    for (const auto& multiDayClass : parsed.MultiDayClassTable()) {
      // The class sorts by its place in the table, not by its name; the padding keeps the tenth
      // class behind the second.
      const QString classKey = PadKey(QString::number(++position));
      for (const auto& entry : multiDayClass->EntryTable())
        lines.push_back({classKey + PadKey(entry->EntryId()), entry});
    }
  } else {
    for (const auto& entry : parsed.EntryDataTable()) {
      const QString idKey = PadKey(entry->EntryId());
      switch (order) {
        case kClubOrder:
          // The name is not padded. Entries of one club fall back to the order of their ids
          // through the padded tail.
          lines.push_back({entry->ClubName1() + idKey, entry});
          break;
        case kRunnerNameOrder:
          lines.push_back({entry->RunnerName1() + idKey, entry});
          break;
        default:
          lines.push_back({idKey, entry});
      }
    }
  }
  // Characters compare by code; of equal keys the later line comes first.
  std::reverse(lines.begin(), lines.end());
  // The sort has to be stable: std::sort could shuffle lines with equal keys and lose the reversed
  // order set up just before.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return QString::compare(a.key, b.key, Qt::CaseSensitive) < 0;
  });
  EntryList sorted;
  sorted.reserve(lines.size());
  for (Line& line : lines) sorted.push_back(std::move(line.entry));
  return sorted;
}

// The initializers depend on the order in which the class declares its fields: text_ must be ready
// before wildcard_ and pattern_ read it.
MultiDayEntryRows::TextFilter::TextFilter(bool active, const QString& typedText)
    : active_(active),
      text_(Folded(Common::basCommonFunction::FromControlText(typedText))),
      wildcard_(text_.contains(QLatin1Char('?')) || text_.contains(QLatin1Char('*'))),
      pattern_(wildcard_ ? text_ : QString()) {}

// One matching field is enough. An active filter whose folded text is empty passes every entry,
// since any field contains the empty text.
bool MultiDayEntryRows::TextFilter::Passes(const OrvikClient2::clsMultiDayEntryData& entry) const {
  if (!active_) return true;
  for (const QString& field : {entry.RunnerName1(), entry.RunnerName2(), entry.ClubName1(),
                               entry.ClubName2(), entry.CountryName1(), entry.CountryName2(),
                               entry.EntryId()}) {
    const QString folded = Folded(field);
    if (wildcard_ ? pattern_.Matches(folded) : folded.contains(text_, Qt::CaseSensitive))
      return true;
  }
  return false;
}

MultiDayEntryRows::EntryList MultiDayEntryRows::Shown(const EntryList& sorted,
                                                      const QString& className,
                                                      const TextFilter& filter) {
  EntryList shown;
  for (const auto& entry : sorted)
    if ((className.isEmpty() || entry->ClassName() == className) && filter.Passes(*entry))
      shown.push_back(entry);
  return shown;
}

// Five fixed texts come first, then the cells in the order of the event table, so three events
// give eight texts.
QStringList MultiDayEntryRows::Row(const OrvikClient2::clsMultiDayEntryData& entry,
                                   const OrvikClient2::MultiDayEventTable& events) {
  QStringList row{entry.EntryId(), entry.ClassName(), entry.RunnerName1(), entry.ClubName1(),
                  entry.CardNumberToString()};
  for (const auto& event : events) row << EventCell(entry, event->MultiDayEventId());
  return row;
}

QString MultiDayEntryRows::EventCell(const OrvikClient2::clsMultiDayEntryData& entry,
                                     const QString& eventId) {
  const bool* entered = entry.EventEntryTable().Find(eventId);
  // An event absent from the table and one stored as false look the same: an empty cell.
  if (entered == nullptr || !*entered) return QString();
  const QString eventClass = entry.EventClassName(eventId);
  // An entry of class "A" that runs this event in class "B" at half past ten reads "B 10:30"; in
  // its own class it reads "10:30".
  const QString classPart = !eventClass.isEmpty() && eventClass != entry.ClassName()
                                ? eventClass + QLatin1Char(' ')
                                : QString();
  const double startTime = entry.EventStartTime(eventId);
  return classPart + (startTime == Common::CbasGeneral::kNoTime
                          ? QStringLiteral("**:**")
                          : Platform::Format::Value(startTime, QStringLiteral("hh\\:nn")));
}

}  // namespace OrvikClientCtrl2
