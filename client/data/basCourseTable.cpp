/*
 * Loads two tables that share one pattern: read the records, fill an object from the cells, refuse
 * an empty name or a taken id, then add the object under its id. Points are simple enough to fill
 * directly. A course line first gathers its cells in CourseLine, through ApplyCourseField and
 * ParseCodeList, because the control count, the finish leg and the error flags can be settled only
 * when all columns are read. FinishCourse does that and decides whether the course is kept.
 */
#include "client/data/basCourseTable.h"

#include <array>

#include "client/base/clsFieldParser.h"
#include "client/data/basTableHeader.h"
#include "common/CbasGeneralText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::basCourseTable {

namespace {

using basTableFile::Cell;
using basTableFile::WholeNumber;

// One control or finish field: "*" marks the leg to it as not timed, "#"
// starts the leg's name, and "/", blanks, "-" and "," separate codes.
struct CodeList {
  QList<int> codes;
  bool noTiming = false;
  QString legName;
  bool wrongCode = false;
};

// Takes the marks off in a fixed order: the leading "*", then the name after "#", then the codes.
// For example "*31/32#Long leg" gives an untimed leg named "Long leg" with the codes 31 and 32.
CodeList ParseCodeList(const QString& value, bool finish) {
  CodeList list;
  if (value.isEmpty()) return list;
  QString codes = value;
  if (codes.startsWith(QLatin1Char('*'))) {
    list.noTiming = true;
    codes.remove(0, 1);
  }
  // The leg name is cut off first, so it keeps its blanks and dashes as the
  // writers wrote them.
  const qsizetype hash = codes.indexOf(QLatin1Char('#'));
  if (hash >= 0) {
    list.legName = codes.mid(hash + 1);
    codes.truncate(hash);
  }
  for (QChar separator : {QLatin1Char('/'), QLatin1Char(' '), QLatin1Char('-')})
    codes.replace(separator, QLatin1Char(','));
  // A cell with only a mark or a leg name yields no codes at all; splitting the empty text would
  // yield one code 0.
  if (codes.trimmed().isEmpty()) return list;
  for (const QString& raw : codes.split(QLatin1Char(','))) {
    const QString item = raw.trimmed();
    if (item.isEmpty()) {
      // An empty piece keeps its place as code 0, so "31//33" gives 31, 0, 33.
      list.codes << 0;
    } else if (finish && item == QLatin1String("F")) {
      // Accepted in the finish field only; an "F" in a control field falls through to the
      // wrong-code branch.
      list.codes << clsCourseData::kFinishUnit;
    } else if (const auto code = WholeNumber(item); basTableFile::IsNumber(item) && code) {
      list.codes << *code;
    } else {
      // The 0 keeps the later codes in their positions, and the flag leaves it to FinishCourse to
      // report the line.
      list.wrongCode = true;
      list.codes << 0;
    }
  }
  return list;
}

// The working state of one course line.
struct CourseLine {
  std::shared_ptr<clsCourseData> course = std::make_shared<clsCourseData>();
  int controlCount = 0;
  // Highest control number that has at least one code; FinishCourse compares it with the stated
  // control count.
  int highestControl = 0;
  std::array<bool, clsCourseData::kMaxLegs> noTiming{};
  std::array<QString, clsCourseData::kMaxLegs> legNames;
  bool finishNoTiming = false;
  QString finishLegName;
  bool anyNoTiming = false;
  bool anyLegName = false;
  bool wrongCode = false;
  // A control number, code count or control count beyond what a course can hold.
  bool beyondLimits = false;
};

void ApplyControl(CourseLine& line, int control, const QString& value) {
  if (value.isEmpty()) return;
  const CodeList list = ParseCodeList(value, false);
  // This check has to come before the writes below, since the control number indexes the
  // fixed-size leg arrays. A refused cell changes nothing but the flag.
  if (control < 1 || control > clsCourseData::kMaxControls ||
      list.codes.size() > clsCourseData::kMaxCodeKinds) {
    line.beyondLimits = true;
    return;
  }
  line.wrongCode |= list.wrongCode;
  if (!list.codes.isEmpty()) {
    line.course->setUnitCodeKind(control, static_cast<int>(list.codes.size()));
    for (int k = 0; k < list.codes.size(); ++k)
      line.course->setUnitCode(control, k + 1, list.codes[k]);
    // Controls may arrive out of order, hence the maximum. A cell holding only "*" or a leg name
    // does not raise it.
    line.highestControl = std::max(line.highestControl, control);
  }
  line.noTiming[control - 1] = list.noTiming;
  line.legNames[control - 1] = list.legName;
  line.anyNoTiming |= list.noTiming;
  line.anyLegName |= !list.legName.isEmpty();
}

void ApplyFinish(CourseLine& line, const QString& value) {
  const CodeList list = ParseCodeList(value, true);
  // Unlike a control cell, an empty finish cell is not skipped: it sets a code count of 0.
  if (list.codes.size() > clsCourseData::kMaxCodeKinds) {
    line.beyondLimits = true;
    return;
  }
  line.wrongCode |= list.wrongCode;
  line.course->setFinishUnitCodeKind(static_cast<int>(list.codes.size()));
  for (int k = 0; k < list.codes.size(); ++k) line.course->setFinishUnitCode(k + 1, list.codes[k]);
  // Kept apart from the control legs because the finish leg's number depends on the control count,
  // which may still change.
  line.finishNoTiming = list.noTiming;
  line.finishLegName = list.legName;
  line.anyNoTiming |= list.noTiming;
  line.anyLegName |= !list.legName.isEmpty();
}

void ApplyCourseField(CourseLine& line, const basTableHeader::Column& column,
                      const QString& value) {
  clsCourseData& course = *line.course;
  switch (column.FieldType) {
    case ftcsOther:
      course.OptionValueTable().Add(value, column.Name);
      break;
    case ftcsCourseName:
      course.setCourseName(value);
      break;
    case ftcsCourseShortName:
      course.setGivenShortName(value);
      break;
    case ftcsFileName:
      course.setGivenFileName(value);
      break;
    case ftcsCourseLength: {
      // Up to 200 the value is in kilometres.
      const int metres = WholeNumber(value).value_or(0);
      // A cell of 5.2 becomes 5200 metres, and 5200 stays as it is. The limit itself counts as
      // kilometres, so 200 gives 200000 while 201 gives 201 metres.
      course.setCourseLength(metres <= 200 ? Platform::Rounding::ToLongHalfEven(
                                                 basTableFile::NumberValue(value) * 1000)
                                                 .value_or(0)
                                           : metres);
      break;
    }
    case ftcsCourseClimb:
      course.setCourseClimb(WholeNumber(value).value_or(0));
      break;
    case ftcsControlCount:
      // Text that is no whole number becomes -1, which cannot equal highestControl, so
      // FinishCourse is sure to notice it.
      line.controlCount = WholeNumber(value).value_or(-1);
      break;
    case ftcsStartUnit:
      // An empty cell gives false; "S" or the number 0 gives true.
      course.setIsLiftUpStart(!value.isEmpty() && (value == QLatin1String("S") ||
                                                   basTableFile::NumberValue(value) == 0));
      break;
    case ftcsFinishUnit:
      ApplyFinish(line, value);
      break;
    case ftcsControlUnit:
      ApplyControl(line, column.Index, value);
      break;
    case ftcsType:
      // Only the beginning counts, in either letter case, so "Free order" also makes a free-point
      // course.
      course.setIsFreePoint(
          Common::CbasGeneral::UpperCaseAscii(value).startsWith(QLatin1String("FREE")));
      break;
    default:
      break;
  }
}

// Count, no-timing legs and leg names once the whole line is read; false when
// the course cannot be kept.
bool FinishCourse(CourseLine& line, MainTables& tables, int lineNumber) {
  clsCourseData& course = *line.course;
  const QString name = course.CourseName();
  auto report = [&](const char* key) {
    tables.AddError(QString::fromLatin1(key), name, kCourseFileName, lineNumber);
  };
  // The ignore-errors mode takes the highest control found. Otherwise a count of 0, which is also
  // what a missing column leaves, is filled in silently: 0 with controls up to 7 becomes 7. Any
  // other difference is reported, yet a count within range is kept as written, so 8 with controls
  // up to 7 stays 8.
  if (line.controlCount != line.highestControl) {
    if (tables.IgnoreErrors) {
      line.controlCount = line.highestControl;
      tables.TemporaryDataCreated = true;
    } else if (line.controlCount == 0 && line.highestControl >= 1) {
      line.controlCount = line.highestControl;
    } else {
      report("RES_CLIENT_WRONG_CONTROL_COUNT");
    }
  }
  // A count no course can hold was reported above; the line cannot be kept.
  if (line.controlCount < 0 || line.controlCount > clsCourseData::kMaxControls) return false;
  course.setControlCount(line.controlCount);
  // Refused even in the ignore-errors mode, because the cells beyond the limits were dropped while
  // reading.
  if (line.beyondLimits) {
    report("RES_CLIENT_WRONG_CONTROL_CODE");
    return false;
  }
  // Wrong codes do not cost the course: it is kept with 0 in their places, and either the error or
  // the temporary-data flag records it.
  if (line.wrongCode) {
    if (tables.IgnoreErrors)
      tables.TemporaryDataCreated = true;
    else
      report("RES_CLIENT_WRONG_CONTROL_CODE");
  }
  course.setCourseIndex(tables.CourseDataTable.Count() + 1);
  tables.ApplyRanking(course.ResultList());
  // The finish is the leg after the last control: with 5 controls it is leg 6, at array index 5.
  // The highest allowed count therefore needs kMaxLegs to be greater than kMaxControls.
  const int finishLeg = line.controlCount + 1;
  // The course is given a list only if some cell carried a mark. The list then covers all kMaxLegs
  // entries, not just the legs in use.
  if (line.anyNoTiming) {
    line.noTiming[finishLeg - 1] = line.finishNoTiming;
    course.SetNoTimingLeg(QList<bool>(line.noTiming.begin(), line.noTiming.end()));
  }
  if (line.anyLegName) {
    line.legNames[finishLeg - 1] = line.finishLegName;
    course.SetLegName(QStringList(line.legNames.begin(), line.legNames.end()));
  }
  return true;
}

}  // namespace

void LoadIntermediatePointTable(const QStringList& fileLines, MainTables& tables) {
  const clsFieldParser parser;
  const auto table = basTableHeader::ReadTable(
      fileLines, basTableFile::kColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.IntermediateDataFieldType(text)); },
      tables.IntermediatePointOptionFieldTable, basTableHeader::Repeat::Refuse, tables,
      kIntermediateFileName);
  if (!table) return;
  for (const auto& [lineNumber, cells] : table->Records) {
    auto point = std::make_shared<clsInterPointData>();
    for (int k = 0; k < table->Columns.size(); ++k) {
      const QString value = Cell(cells, k);
      if (table->Columns[k].FieldType == ftimPointName) point->setPointName(value);
      // A code that is empty or no whole number is stored as 0 without an error.
      if (table->Columns[k].FieldType == ftimControlCode)
        point->setControlCode(WholeNumber(value).value_or(0));
    }
    if (point->PointName().isEmpty()) continue;
    // The first point with the id stays. The index is assigned after this check, so refused lines
    // leave no gap in the numbering.
    if (tables.IntermediatePointTable.HasKey(point->ObjectId())) {
      tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_POINT"), point->PointName(),
                      kIntermediateFileName, lineNumber);
      continue;
    }
    point->setPointIndex(tables.IntermediatePointTable.Count() + 1);
    tables.IntermediatePointTable.Add(point, point->ObjectId());
  }
}

void LoadCourseTable(const QStringList& fileLines, MainTables& tables) {
  const clsFieldParser parser;
  const auto table = basTableHeader::ReadTable(
      fileLines, basTableFile::kCourseColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.CourseDataFieldType(text)); },
      tables.CourseDataOptionFieldTable, basTableHeader::Repeat::Refuse, tables, kCourseFileName);
  if (!table) return;
  for (const auto& [lineNumber, cells] : table->Records) {
    CourseLine line;
    for (int k = 0; k < table->Columns.size(); ++k)
      ApplyCourseField(line, table->Columns[k], Cell(cells, k));
    if (line.course->CourseName().isEmpty()) continue;
    if (!FinishCourse(line, tables, lineNumber)) continue;
    // Checked last, so a duplicate line has already reported its count and code errors. The course
    // loaded first stays, and the next one accepted gets the index this one had.
    if (tables.CourseDataTable.HasKey(line.course->ObjectId())) {
      tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_COURSE"), line.course->CourseName(),
                      kCourseFileName, lineNumber);
      continue;
    }
    tables.CourseDataTable.Add(line.course, line.course->ObjectId());
  }
}

}  // namespace OrvikClient2::basCourseTable
