/*
 * Turns the classes' start plans and settled start times into counts per minute, grid texts and
 * one warning. BuildClassOrder fixes the rows and the course position of each; Refresh then
 * recounts on that order, so it needs a build first and another one when classes or courses
 * change. Rows and courses count from 1, which leaves element 0 of the count tables unused, and
 * course 0 means no course. Counting marks the courses with a shared minute, and the finer search
 * by second looks at those courses alone.
 */
#include "eventmanager/classes/StartPlanModel.h"

#include <cmath>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "eventmanager/classes/StartTimeDraw.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::clsManagerClass;

// In minutes. A time kept as a fraction of a day can come out a hair below its minute, such as
// 574.9999999 for 9:35, and floor alone would put it into 574.
constexpr double kMinuteNudge = 0.0001;
const QString kHourMinute = QStringLiteral("hh\\:nn");

int EntryCount(clsManagerClass& managerClass) {
  return managerClass.StartTimeSettledRunnerList().Count() + managerClass.StartTimeNoneRunnerList().Count();
}


// A slot position in minutes; past 24:00 it has no minute of the day's tables.
int SlotMinute(double minutes) { return static_cast<int>(std::floor(minutes + kMinuteNudge)); }
// Minute 1440 is let in because the tables have 1441 elements; the check keeps later slots from
// indexing past them.
bool InDay(int minute) { return minute >= 0 && minute <= StartPlanModel::kLastMinute; }

}  // namespace

bool StartPlanModel::PlanIsSet(const clsManagerClass& managerClass) {
  return managerClass.StartSlotBegin() > 0 && managerClass.StartSlotInterval() >= 0;
}

// CountRow uses the result as a table index without a further check, so it has to stay within 0 to
// 1440.
int StartPlanModel::MinuteOf(double time) {
  return static_cast<int>(std::floor(StartTimeDraw::TimeOfDay(time) * 1440.0 + kMinuteNudge));
}

// The shown range runs from the first slot to the last, vacant ones at both ends included. With 10
// entries, a vacant interval of 4, a begin of 10:00 and 2 minutes a slot, 9 / 3 = 3 vacant slots
// make 13 in all, and the last is 12 * 2 minutes later, at 10:24.
QString StartPlanModel::PlanText(const clsManagerClass& managerClass, int entryCount) {
  if (!PlanIsSet(managerClass) || entryCount < 1) return QString();
  const double begin = managerClass.StartSlotBegin();
  const double interval = managerClass.StartSlotInterval();
  const int vacantInterval = managerClass.StartSlotVacantInterval();
  if (interval == 0) return Platform::Format::Value(begin, kHourMinute) + QStringLiteral(" <MASS>");
  int slotCount = entryCount;
  // One vacant slot follows each group of vacantInterval - 1 entries. Taking 1 off the entries
  // keeps a vacant slot from being added after the last one; an interval of 1 would divide by 0
  // and is ruled out by the condition.
  if (vacantInterval > 1) slotCount += (entryCount - 1) / (vacantInterval - 1);
  slotCount += managerClass.StartSlotVacantBeginSize() + managerClass.StartSlotVacantEndSize();
  const bool whole = interval == std::floor(interval);
  const QString pattern = whole ? kHourMinute : Common::CbasGeneral::kTimePatternHH;
  // A fraction of a minute becomes whole seconds: 1.5 gives 1 minute and 30 seconds.
  const double slotLength =
      whole ? interval / 1440.0
            : std::floor(interval) / 1440.0 +
                  Platform::Rounding::ToLongHalfEven((interval - std::floor(interval)) * 60.0).value_or(0) /
                      86400.0;
  QString text = Platform::Format::Value(begin, pattern) + QStringLiteral(" <") +
                 Platform::NumberText::ToText(interval) + QStringLiteral("> ") +
                 Platform::Format::Value(begin + (slotCount - 1) * slotLength, pattern);
  if (vacantInterval > 1) text += QStringLiteral(" / V:") + QString::number(vacantInterval);
  return text;
}

// Without a draw begin above 0 all counts stay 0. An interval of 0 puts every slot on the same
// minute.
StartPlanModel::MinuteCounts StartPlanModel::DrawSlotCounts(const clsManagerClass& managerClass) {
  MinuteCounts counts{};
  if (!(managerClass.StartDrawSlotBegin() > 0)) return counts;
  double minutes = StartTimeDraw::TimeOfDay(managerClass.StartDrawSlotBegin()) * 1440.0;
  for (int slot = 0; slot < managerClass.StartDrawSlotSize(); ++slot) {
    const int minute = SlotMinute(minutes);
    if (InDay(minute)) ++counts[minute];
    minutes += managerClass.StartDrawSlotInterval();
  }
  return counts;
}

void StartPlanModel::BuildClassOrder(ClassTableType& classes, CourseTableType& courses) {
  std::vector<ClassPointer> table;
  QHash<QString, int> courseOf;
  // Runs backwards because insert replaces an earlier value: of two courses with one name, the
  // lower position wins.
  for (int position = courses.Count(); position >= 1; --position)
    courseOf.insert(courses.Item(position)->CourseName(), position);
  Common::CclsSort order;
  std::vector<int> positions(classes.Count() + 1, 0);
  for (int index = 1; index <= classes.Count(); ++index) {
    const ClassPointer& record = classes.Item(index);
    table.push_back(record);
    const int course = courseOf.value(record->CourseName(), 0);
    positions[index] = course;
    // The begin is a fraction of a day and has to stay below 1 to keep a class within its course:
    // course 2 at 9:00 gives 2.375, ahead of all of course 3. With 3 courses, classes without a
    // course get keys from 4 up.
    const double key = course > 0 ? course + record->StartSlotBegin() : courses.Count() + index;
    order.AddLong(Common::SortKey(key), index);
  }
  classOrder_.clear();
  coursePositions_.clear();
  for (int line = 1; line <= order.Count(); ++line) {
    const int index = order.LongItem(line);
    // The table counts from 0, the positions from 1.
    classOrder_.push_back(table[index - 1]);
    coursePositions_.push_back(positions[index]);
  }
  courseCount_ = courses.Count();
}

void StartPlanModel::Widen(int minute) {
  firstMinute_ = std::min(firstMinute_, minute);
  lastMinute_ = std::max(lastMinute_, minute);
}

void StartPlanModel::Refresh() {
  warning_.clear();
  clash_.assign(courseCount_ + 1, false);
  rowTexts_.clear();
  if (classOrder_.empty()) return;
  const MinuteCounts empty{};
  planByClass_.assign(classOrder_.size() + 1, empty);
  currentByClass_.assign(classOrder_.size() + 1, empty);
  vacantByClass_.assign(classOrder_.size() + 1, empty);
  planByCourse_.assign(courseCount_ + 1, empty);
  currentByCourse_.assign(courseCount_ + 1, empty);
  planAll_ = empty;
  currentAll_ = empty;
  // The limits start crossed over, so the first counted minute sets both. With nothing counted
  // they stay at 1440 and 0.
  firstMinute_ = kLastMinute;
  lastMinute_ = 0;
  // A clash can come from two different rows, so all rows are counted before the check.
  for (int row = 1; row <= ClassCount(); ++row) CountRow(row);
  CheckEqualStartTimes();
}

// Has to be called once a row in rising order, since the row's texts are appended and later read
// by row number. Settled starts are counted first, then the plan is walked slot by slot; a plan
// without a text adds no planned or vacant counts.
void StartPlanModel::CountRow(int row) {
  clsManagerClass& record = *ClassAt(row);
  const int course = CoursePosition(row);
  double earliest = 0;
  double latest = 0;
  bool anySettled = false;
  for (const auto& runner : record.StartTimeSettledRunnerList()) {
    const double time = runner->StartListStartTime();
    if (!anySettled || time < earliest) earliest = time;
    if (!anySettled || time > latest) latest = time;
    anySettled = true;
    const int minute = MinuteOf(time);
    ++currentAll_[minute];
    ++currentByClass_[row][minute];
    // The second start on a minute marks the course, even when both belong to one class.
    if (course > 0 && ++currentByCourse_[course][minute] > 1) clash_[course] = true;
    Widen(minute);
  }

  const int entries = EntryCount(record);
  const QString planText = PlanText(record, entries);
  if (!planText.isEmpty()) {
    const double interval = record.StartSlotInterval();
    const int vacantInterval = record.StartSlotVacantInterval();
    double minutes = StartTimeDraw::TimeOfDay(record.StartSlotBegin()) * 1440.0;
    // Moves the time on even when the slot falls outside the day, so the entries after it keep
    // their places. The flags choose which limit of the shown minutes the slot may push out.
    const auto markVacant = [&](bool lowers, bool raises) {
      const int minute = SlotMinute(minutes);
      if (InDay(minute)) {
        ++vacantByClass_[row][minute];
        if (lowers) firstMinute_ = std::min(firstMinute_, minute);
        if (raises) lastMinute_ = std::max(lastMinute_, minute);
      }
      minutes += interval;
    };
    for (int vacant = 0; vacant < record.StartSlotVacantBeginSize(); ++vacant) markVacant(true, false);
    for (int entry = 1; entry <= entries; ++entry) {
      const int minute = SlotMinute(minutes);
      if (InDay(minute)) {
        ++planAll_[minute];
        ++planByClass_[row][minute];
        if (course > 0 && ++planByCourse_[course][minute] > 1) clash_[course] = true;
        Widen(minute);
      }
      minutes += interval;
      // With a vacant interval of 4, the slots after entries 3, 6 and 9 stay vacant.
      if (vacantInterval > 1 && entry % (vacantInterval - 1) == 0) markVacant(false, false);
    }
    for (int vacant = 0; vacant < record.StartSlotVacantEndSize(); ++vacant) markVacant(false, true);
  }

  // The order of the texts has to match the Column enum.
  rowTexts_.push_back({record.CourseName(), record.ClassName(), QString::number(entries),
                       QString::number(record.StartTimeSettledRunnerList().Count()),
                       QString::number(record.StartTimeNoneRunnerList().Count()), planText,
                       anySettled ? Platform::Format::Value(earliest, kHourMinute) + QStringLiteral(" - ") +
                                        Platform::Format::Value(latest, kHourMinute)
                                  : QString()});
}

// Stops at the first find, so the warning names one pair, from the lowest course position that has
// one. Settled times go first; the planned slots are searched just when some class of the course
// has no settled start.
void StartPlanModel::CheckEqualStartTimes() {
  for (int course = 1; course <= courseCount_; ++course) {
    if (!clash_[course]) continue;
    if (FindEqualStart(course, false)) return;
    bool someUnsettled = false;
    for (int row = 1; row <= ClassCount(); ++row)
      if (CoursePosition(row) == course && ClassAt(row)->StartTimeSettledRunnerList().Count() == 0)
        someUnsettled = true;
    if (someUnsettled && FindEqualStart(course, true)) return;
  }
}

// The first two entries of the course on one second, settled times or the
// planned slots; true, with the warning set, when found.
bool StartPlanModel::FindEqualStart(int course, bool planned) {
  QHash<QString, QString> classOfTime;
  // Remembers the first class on each time text; a second entry with that text sets the warning,
  // which names a class twice when both are its own.
  const auto seen = [&](const QString& key, const QString& className) {
    const auto found = classOfTime.constFind(key);
    if (found == classOfTime.constEnd()) {
      classOfTime.insert(key, className);
      return false;
    }
    warning_ = QStringLiteral("[") + key + QStringLiteral("] ") + *found + u' ' + className;
    return true;
  };
  for (int row = 1; row <= ClassCount(); ++row) {
    if (CoursePosition(row) != course) continue;
    clsManagerClass& record = *ClassAt(row);
    const double interval = record.StartSlotInterval();
    if (!planned) {
      // Classes with interval 0 start together by plan, so they are left out here, and below as
      // well.
      if (interval == 0) continue;
      for (const auto& runner : record.StartTimeSettledRunnerList())
        if (seen(StartTimeDraw::TimeText(runner->StartListStartTime()), record.ClassName())) return true;
      continue;
    }
    const int entries = EntryCount(record);
    if (!(record.StartSlotBegin() > 0) || !(interval > 0) || entries < 1) continue;
    const int vacantInterval = record.StartSlotVacantInterval();
    // The first entry stands after the vacant slots at the begin: 2 of them at 3 minutes move it
    // by 6.
    double time = StartTimeDraw::TimeOfDay(record.StartSlotBegin()) + record.StartSlotVacantBeginSize() * interval / 1440.0;
    int counted = 0;
    for (int entry = 0; entry < entries; ++entry) {
      // The nudge goes into the text alone, so it does not add up from slot to slot.
      if (seen(StartTimeDraw::TimeText(time + StartTimeDraw::kSlotNudge), record.ClassName())) return true;
      ++counted;
      time += interval / 1440.0;
      // Here counted includes the vacant slots: with 4, slots 4, 8 and 12 are passed over, the
      // same pattern as in CountRow.
      if (vacantInterval > 1 && (counted + 1) % vacantInterval == 0) {
        ++counted;
        time += interval / 1440.0;
      }
    }
  }
  return false;
}

}  // namespace OrvikEventManager2
