/*
 * Builds one class per record in two steps. ApplyClassField takes the cells in column order and
 * stores what stands on its own, while points wait in ClassLine; FinishClass then settles what
 * depends on the whole line, such as the default course, the default limits and the point list.
 * Courses and points are looked up in MainTables, so those tables must be filled first. Bad
 * references are recorded as errors and loading goes on, but a line without a class name, or whose
 * id is already taken, adds no class.
 */
#include "client/data/basClassTable.h"

#include <cmath>
#include <limits>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basTableHeader.h"
#include "common/CbasGeneralTime.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::basClassTable {

namespace {

using basTableFile::Cell;
using basTableFile::WholeNumber;
using Common::CbasGeneral::TextToDate;
using Common::CbasGeneral::TextToTime;

// Marks text that TextToDate could not read. NaN is unequal even to itself, so it has to be tested
// with std::isnan.
constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The order matters: a plain number is caught first as minutes, and only text that TextToDate
// rejects is reshaped by FormatTimeText and read by TextToTime.
double MinutesOrTime(const QString& value) {
  if (basTableFile::IsNumber(value)) return WholeNumber(value).value_or(0) * kOneMinute;
  const double time = TextToDate(value, kNotRead);
  if (!std::isnan(time)) return time;
  return TextToTime(Common::CbasGeneral::FormatTimeText(value, false), false, false, 0.0);
}

namespace {

struct ClassLine {
  std::shared_ptr<clsClassData> classData = std::make_shared<clsClassData>();
  // Entry n holds the class's point number n; entry 0 is never used.
  QList<std::shared_ptr<clsInterPointData>> points{nullptr};
};

void ApplyClassPoint(ClassLine& line, int number, const QString& value, MainTables& tables,
                     int lineNumber) {
  // A point number beyond any header width cannot be a point of the class.
  const bool numberFits = number >= 1 && number <= basTableFile::kColumnLimit;
  const auto* point = tables.IntermediatePointTable.Find(
      basObjectId::MakeObjectId(basObjectId::kPointPrefix, value));
  // An unknown name under a number that fits goes on, so the list still grows and FinishClass
  // reports the gap as well. A number that does not fit returns before it can size the list.
  if (!point || !numberFits) {
    tables.AddError(QStringLiteral("RES_CLIENT_WRONG_POINT"), value, kClassFileName, lineNumber);
    if (!numberFits) return;
  }
  while (line.points.size() <= number) line.points << nullptr;
  // Columns may come in any order: when point 3 is read first, entries 1 and 2 stay null until
  // their own cells fill them.
  if (point) line.points[number] = *point;
}

void ApplyCourse(ClassLine& line, const QString& value, MainTables& tables, int lineNumber) {
  const auto* course =
      tables.CourseDataTable.Find(basObjectId::MakeObjectId(basObjectId::kCoursePrefix, value));
  if (course) {
    line.classData->setCourseData(*course);
  } else if (tables.IgnoreErrors) {
    line.classData->setCourseData(CreateCourse(value, tables));
    tables.TemporaryDataCreated = true;
  } else {
    // The class has no course from this cell, so FinishClass still tries the course of the class's
    // own name.
    tables.AddError(QStringLiteral("RES_CLIENT_WRONG_COURSE"), value, kClassFileName, lineNumber);
  }
}

void ApplyClassField(ClassLine& line, const basTableHeader::Column& column, const QString& value,
                     MainTables& tables, int lineNumber) {
  clsClassData& classData = *line.classData;
  // Option values and the class name are stored even when empty; for the other fields an empty
  // cell changes nothing.
  if (column.FieldType == ftclOther) {
    classData.OptionValueTable().Add(value, column.Name);
    return;
  }
  if (column.FieldType == ftclClassName) {
    classData.setClassName(value);
    return;
  }
  if (value.isEmpty()) return;
  switch (column.FieldType) {
    case ftclFileName:
      classData.setGivenFileName(value);
      break;
    case ftclCourseName:
      ApplyCourse(line, value, tables, lineNumber);
      break;
    case ftclPointName:
      ApplyClassPoint(line, column.Index, value, tables, lineNumber);
      break;
    case ftclQualifiedCount:
      classData.setQualifyCount(WholeNumber(value).value_or(0));
      break;
    case ftclPrizeCount:
      classData.setPrizeCount(WholeNumber(value).value_or(0));
      break;
    case ftclLimitTime: {
      const double limit = MinutesOrTime(value);
      classData.setLimitTime(limit == 0.0 ? kNoTime : limit);
      break;
    }
    case ftclLimitPercent: {
      // Below 100 the value is a ratio (1.5 is 150 %).
      float percent = static_cast<float>(basTableFile::NumberValue(value));
      if (percent < 100.0f) percent *= 100.0f;
      classData.setLimitPercent(
          Platform::Rounding::ToLongHalfEven(static_cast<double>(percent)).value_or(0));
      break;
    }
    case ftclLimitRoundType:
      classData.setLimitRoundType(clsFieldParser().RoundType(value));
      break;
    case ftclLimitRoundUnit: {
      // A plain number counts seconds here, not minutes as in MinutesOrTime. Text that is no time
      // leaves the unit unchanged, and FinishClass turns a unit of 0 into one minute.
      if (basTableFile::IsNumber(value)) {
        classData.setLimitRoundUnit(basTableFile::NumberValue(value) * kOneSecond);
      } else if (const double unit = TextToDate(value, kNotRead); !std::isnan(unit)) {
        classData.setLimitRoundUnit(unit);
      }
      break;
    }
    case ftclFinishLimitTime: {
      const double close = TextToTime(value, false, true, kNoTime);
      classData.setFinishTimeLimit(close == 0.0 ? kNoTime : close);
      break;
    }
    case ftclWinningTime:
      classData.setWinningTime(MinutesOrTime(value));
      break;
    default:
      break;
  }
}

// Course of its own name, index, ranking, limits and point lists.
void FinishClass(ClassLine& line, MainTables& tables, int lineNumber) {
  clsClassData& classData = *line.classData;
  // This waits for the whole line because the name column may follow the course column. A course
  // already found takes precedence.
  if (!classData.CourseData()) {
    if (const auto* course = tables.CourseDataTable.Find(
            basObjectId::MakeObjectId(basObjectId::kCoursePrefix, classData.ClassName())))
      classData.setCourseData(*course);
  }
  classData.setClassIndex(tables.ClassDataTable.Count() + 1);
  tables.ApplyRanking(classData.ResultList());
  // The negated comparison also catches NaN, along with zero and negative limits.
  if (!(classData.LimitTime() > 0.0)) classData.setLimitTime(kNoTime);
  if (classData.LimitRoundUnit() == 0.0) classData.setLimitRoundUnit(kOneMinute);
  // Starts at 1 to pass over the unused entry 0. A gap does not stop later points: with 1 and 3
  // given, 2 is reported and 3 is still added under number 3.
  for (int m = 1; m < line.points.size(); ++m) {
    const auto& point = line.points[m];
    if (!point) {
      tables.AddError(QStringLiteral("RES_CLIENT_NONE_POINT"), QString::number(m), kClassFileName,
                      lineNumber);
      continue;
    }
    try {
      classData.AddInterPoint(m, point);
    } catch (const Platform::RuntimeError&) {
      // The same point named in two columns of the class.
      tables.AddError(QStringLiteral("RES_CLIENT_WRONG_POINT"), point->PointName(), kClassFileName,
                      lineNumber);
    }
  }
}

}  // namespace

std::shared_ptr<clsCourseData> CreateCourse(const QString& name, MainTables& tables) {
  auto course = std::make_shared<clsCourseData>();
  course->setCourseName(name);
  // Taken before the course is added, so the first course in an empty table gets index 1.
  course->setCourseIndex(tables.CourseDataTable.Count() + 1);
  tables.ApplyRanking(course->ResultList());
  tables.CourseDataTable.Add(course, course->ObjectId());
  return course;
}

void LoadClassTable(const QStringList& fileLines, MainTables& tables) {
  const clsFieldParser parser;
  const auto table = basTableHeader::ReadTable(
      fileLines, basTableFile::kColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.ClassDataFieldType(text)); },
      tables.ClassDataOptionFieldTable, basTableHeader::Repeat::Refuse, tables, kClassFileName);
  if (!table) return;
  for (const auto& [lineNumber, cells] : table->Records) {
    ClassLine line;
    for (int k = 0; k < table->Columns.size(); ++k)
      ApplyClassField(line, table->Columns[k], Cell(cells, k), tables, lineNumber);
    if (line.classData->ClassName().isEmpty()) continue;
    FinishClass(line, tables, lineNumber);
    // Checked after FinishClass, so a duplicate line still reports its point errors. The class
    // loaded first stays.
    if (tables.ClassDataTable.HasKey(line.classData->ObjectId())) {
      tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_CLASS"), line.classData->ClassName(),
                      kClassFileName, lineNumber);
      continue;
    }
    tables.ClassDataTable.Add(line.classData, line.classData->ObjectId());
  }
}

}  // namespace OrvikClient2::basClassTable
