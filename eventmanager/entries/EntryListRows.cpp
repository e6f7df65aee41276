/*
 * Builds the rows and cell texts of entry lists from the class and runner tables, and searches the
 * runners. Listing gathers untimed entries, timed entries and free start slots, sorts keys that
 * carry row indexes, and then fetches the rows in that order. Free slots come as temporary runner
 * objects, so one set of cell functions serves both kinds of row. For the search, the typed text
 * and the compared fields go through the same width conversion. No state is kept between calls.
 */
#include "eventmanager/entries/EntryListRows.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <vector>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2::EntryListRows {

namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerRunner;
using Common::CbasGeneral::kNoTime;

// Seconds of the time of day to the nearest second, the date left out: the
// key under which a slot and a start time meet.
int SlotKey(double time) {
  const double timeOfDay = time - std::floor(time);
  return static_cast<int>(std::llround(timeOfDay * 86400.0)) % 86400;
}

// The vacant slotTimes of a drawn class: each slot time once, less the slotTimes a
// timed entry of a class on the same course holds.
QList<double> VacantSlots(const ClassTableType& classes, clsManagerClass& listed) {
  QList<double> slotTimes;
  // A begin of zero or less means the class has no slots to offer.
  if (listed.StartDrawSlotBegin() <= 0) return slotTimes;
  QSet<int> keys;
  double minutes = (listed.StartDrawSlotBegin() - std::floor(listed.StartDrawSlotBegin())) * 1440.0;
  for (int k = 1; k <= listed.StartDrawSlotSize(); ++k) {
    // The added 0.0001 minute is 0.006 seconds. It lifts a time that arithmetic left a hair under
    // the full minute, yet does not change the key: 600.0001 minutes still gives 36000.
    const double slot = (minutes + 0.0001) / 1440.0;
    const int key = SlotKey(slot);
    // An interval of 0 would repeat one slot for the whole size; the key test lets it in once.
    if (!keys.contains(key)) {
      keys.insert(key);
      slotTimes.append(slot);
    }
    minutes += listed.StartDrawSlotInterval();
  }
  // Taking keys away leaves in the set just the slots that are free, while the list beside it
  // preserves their order.
  const auto takeSettled = [&keys](clsManagerClass& group) {
    for (const RunnerPointer& runner : group.StartTimeSettledRunnerList())
      keys.remove(SlotKey(runner->StartListStartTime()));
  };
  // Classes on one course share its start times, so a runner of another class at 10:00 also fills
  // the 10:00 slot here. An empty course name must not count as shared, or all classes without a
  // course would block each other.
  if (listed.CourseName().isEmpty()) {
    takeSettled(listed);
  } else {
    for (const auto& group : classes)
      if (group->CourseName() == listed.CourseName()) takeSettled(*group);
  }
  QList<double> vacant;
  for (double slot : slotTimes)
    if (keys.contains(SlotKey(slot))) vacant.append(slot);
  return vacant;
}

RunnerPointer VacantRow(double slot) {
  auto row = std::make_shared<clsManagerRunner>();
  row->setRunnerName1(kVacantName);
  row->setStartListStartTime(slot);
  return row;
}

// The six texts a name search looks at, in search form.
std::array<QString, 6> SearchFields(const clsManagerRunner& runner) {
  // The conversion flags must stay the same as in SearchText, otherwise equal names could differ
  // in form and be missed.
  const auto form = [](const QString& text) {
    return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true, false);
  };
  return {form(runner.RunnerName1()),  form(runner.RunnerName2()),  form(runner.ClubName1()),
          form(runner.ClubName2()),    form(runner.CountryName1()), form(runner.CountryName2())};
}

}  // namespace

QList<RunnerPointer> ListRows(const ClassTableType& classes, const Choice& choice) {
  std::vector<clsManagerClass*> listed;
  // A position outside the table lists no class and so gives no rows.
  if (choice.classView) {
    if (choice.classPosition >= 1 && choice.classPosition <= classes.Count())
      listed.push_back(classes.Item(choice.classPosition).get());
  } else {
    for (const auto& record : classes) listed.push_back(record.get());
  }
  const int classCount = static_cast<int>(listed.size());
  // The club choice has no effect in the class view.
  const bool clubFilter = !choice.classView && choice.club.has_value();
  const auto taken = [&](const clsManagerRunner& runner) {
    return !clubFilter || runner.ClubName1() == *choice.club;
  };

  QList<RunnerPointer> rows;
  Common::CclsSort order;
  for (int c = 1; c <= classCount; ++c) {
    clsManagerClass& record = *listed[c - 1];
    int position = 0;
    for (const RunnerPointer& runner : record.StartTimeNoneRunnerList()) {
      // Counted before the club filter, so the key is the place in the full list. Across classes,
      // the first untimed entries come together, then the second ones.
      ++position;
      if (!taken(*runner)) continue;
      order.AddLong(position, static_cast<int>(rows.size()));
      rows.append(runner);
    }
    const auto addTimed = [&](const RunnerPointer& row) {
      const int seconds = Common::CbasGeneral::TimeToSeconds(row->StartListStartTime());
      // Sorts by second, then by class. With three classes, 10:00:00 in class 2 gives 3 * 36000 +
      // 2 = 108002, and class 1 one second later gives 108004. As c is at most classCount, the
      // class cannot outweigh a second.
      order.AddLong(classCount * seconds + c, static_cast<int>(rows.size()));
      rows.append(row);
    };
    for (const RunnerPointer& runner : record.StartTimeSettledRunnerList())
      if (taken(*runner)) addTimed(runner);
    if (choice.classView)
      for (double slot : VacantSlots(classes, record)) addTimed(VacantRow(slot));
  }
  QList<RunnerPointer> ordered;
  ordered.reserve(rows.size());
  for (int line = 1; line <= order.Count(); ++line) ordered.append(rows[order.LongItem(line)]);
  return ordered;
}

QStringList RowTexts(const clsManagerRunner& runner) {
  return {runner.StartNumber() < 1 ? QString() : runner.StartNumberToString(QStringLiteral("(000)")),
          runner.ClassName(),
          runner.StartListStartTime() == kNoTime
              ? QStringLiteral("---")
              : runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH),
          runner.RunnerName1(),
          runner.ClubName1(),
          runner.CourseName(),
          runner.AllCardNumberToString(),
          runner.CardMemo()};
}

QList<RunnerPointer> ClassStartRows(const ClassTableType& classes, clsManagerClass& listed) {
  QList<RunnerPointer> rows(listed.StartTimeNoneRunnerList().begin(), listed.StartTimeNoneRunnerList().end());
  QList<RunnerPointer> timed;
  Common::CclsSort order;
  const auto addTimed = [&](const RunnerPointer& row) {
    // The key is the time value itself, not whole seconds as in ListRows.
    order.AddLong(row->StartListStartTime(), static_cast<int>(timed.size()));
    timed.append(row);
  };
  for (const RunnerPointer& runner : listed.StartTimeSettledRunnerList()) addTimed(runner);
  for (double slot : VacantSlots(classes, listed)) addTimed(VacantRow(slot));
  for (int line = 1; line <= order.Count(); ++line) rows.append(timed[order.LongItem(line)]);
  return rows;
}

QStringList ClassStartRowTexts(const clsManagerRunner& runner) {
  const bool timed = runner.StartListStartTime() != kNoTime;
  // A number below 1 is left blank only on a timed row, as a vacant slot is; an untimed row shows
  // its number whatever it is.
  return {runner.StartNumber() < 1 && timed ? QString() : runner.StartNumberToString(QStringLiteral("(000)")),
          timed ? runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH) : QStringLiteral("---"),
          runner.RunnerName1(), runner.ClubName1(), runner.CourseName()};
}

QStringList ClubNames(const RunnerTableType& runners) {
  QSet<QString> seen;
  QStringList names;
  for (const RunnerPointer& runner : runners) {
    const QString name = runner->ClubName1();
    // The folded form serves only for comparing. An empty club name is not skipped: it becomes one
    // item, sorts first, and stands for the entries without a club.
    if (seen.contains(name.toCaseFolded())) continue;
    seen.insert(name.toCaseFolded());
    names.append(name);
  }
  // Texts compare by character codes, as the sorted list orders them.
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
  return names;
}

QString SearchText(const QString& typed) {
  return Common::CbasGeneral::ToHalfWidth(
      Common::basCommonFunction::FromControlText(typed.trimmed()), true, true, true, true, true, false);
}

QList<RunnerPointer> Search(const RunnerTableType& runners, const QString& searchText) {
  QList<RunnerPointer> hits;
  if (searchText.isEmpty()) return hits;
  // Numeric text is compared with numbers only, so 12 does not find a name containing 12. A
  // fraction is rounded half to even: 12.5 looks for 12 and 13.5 for 14.
  if (Platform::NumberText::IsNumeric(searchText)) {
    const std::optional<int32_t> number =
        Platform::Rounding::ToLongHalfEven(Platform::NumberText::ToNumber(searchText).value_or(0));
    if (!number) return hits;
    for (const RunnerPointer& runner : runners)
      if (runner->StartNumber() == *number || runner->CardNumber() == *number) hits.append(runner);
    return hits;
  }
  if (searchText == QStringLiteral("*")) return hits;
  const bool pattern = searchText.contains(u'*') || searchText.contains(u'?');
  const Platform::LikePattern like(searchText);
  for (const RunnerPointer& runner : runners) {
    for (const QString& field : SearchFields(*runner)) {
      // SMI finds a field holding it anywhere, while SMI* needs the field to begin with it.
      if (pattern ? like.Matches(field) : field.contains(searchText)) {
        hits.append(runner);
        // An entry that matches in several fields is listed once.
        break;
      }
    }
  }
  return hits;
}

int StartNumberOfCell(const QString& cell) {
  QString digits = cell;
  // The closing bracket can stay, since only the leading number is read.
  digits.remove(u'(');
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(digits)).value_or(0);
}

}  // namespace OrvikEventManager2::EntryListRows
