/*
 * Turns a course-setting export into the event's course table file and gives classes their courses
 * on the way. ReadOcadCourseFile builds course objects from the ";" lines, CourseTableFileLines
 * sorts them and lays them out as a table, and WriteCourseTableFile puts those lines on disk.
 * ImportOcadCourseFile runs these steps in that order, so a line that cannot be read stops the
 * import before the table file is touched. The class table passed in is changed during reading,
 * not at the end.
 */
#include "eventmanager/imports/basEventManagerCourseFile.h"

#include <QList>
#include <algorithm>
#include <numeric>
#include <optional>

#include "client/base/clsFieldParser.h"
#include "client/data/basTableFile.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/CbasGeneralFiles.h"
#include "common/DamagedLinesNotice.h"
#include "common/DelimiterTokens.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2::basEventManager {

namespace {

using OrvikClient2::clsManagerCourse;
using Platform::ErrorCode;
using Platform::RuntimeError;

// Ten fields guarantee index 9, so even the layout whose codes start at field 7 has two code
// fields, 7 and 9.
constexpr int kMinimumCourseFields = 10;
// Indexes from 0 of the first code in a line, one for each layout; from there a code stands in
// every second field and the fields between are skipped.
constexpr int kStartCodeFirstField = 7;
constexpr int kLegLengthFirstField = 6;
constexpr int kControlCodeFirstField = 5;
// A number in field 5 counts as a control code from 30 up; a smaller one selects the layout whose
// codes start one field later.
constexpr double kLowestControlCode = 30;
constexpr double kKilometreLimit = 100;

// "Text value ( file: line )", or "Text ( file )" without a line.
RuntimeError CourseFileError(ErrorCode code, const QString& key,
                             const std::optional<QString>& value, const QString& path, int line) {
  OrvikClient2::basTableFile::TableLoadError error{key, value,
                                                   Common::CbasGeneral::GetFileName(path), line};
  return RuntimeError(code, error.Text());
}

QStringList ReadCourseFileLines(const QString& path) {
  // A thrown read error and an empty result end in the same message, which names the file but no
  // line.
  std::optional<QStringList> lines;
  try {
    lines = Common::CbasGeneral::ReadTextLinesTellingDamage(path);
  } catch (const RuntimeError&) {
    lines.reset();
  }
  if (!lines)
    throw CourseFileError(ErrorCode::FileError, QStringLiteral("RES_CLIENT_START_LIST_NOT_READ"),
                          std::nullopt, path, -1);
  return *lines;
}

// The code conversion: code of the export to the station codes to use, the
// first line of a code winning.
Platform::KeyedCollection<QString> ReadConversion(const QString& path) {
  Platform::KeyedCollection<QString> conversion;
  // Without a conversion file the table stays empty and the codes of the export are used as they
  // stand.
  if (path.isEmpty()) return conversion;
  for (const QString& line : ReadCourseFileLines(path)) {
    const QStringList fields = line.trimmed().split(QLatin1Char(','));
    // A line without exactly one comma is passed over without a message.
    if (fields.size() != 2) continue;
    const QString code = fields[0].trimmed();
    if (code.isEmpty() || conversion.HasKey(code)) continue;
    conversion.Add(fields[1].trimmed(), code);
  }
  return conversion;
}

int32_t WholeMetres(double value, const QString& field, const QString& path, int line) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A result outside 32 bits
  // throws; `field` is there just to be quoted in that error.
  const std::optional<int32_t> rounded = Platform::Rounding::ToLongHalfEven(value);
  if (!rounded)
    throw CourseFileError(ErrorCode::Overflow, QStringLiteral("RES_CLIENT_WRONG_NUMBER"), field,
                          path, line);
  return *rounded;
}

bool IsFinishText(const QString& code) {
  return code.startsWith(QLatin1Char('F'));
}
bool IsStartText(const QString& code) {
  return code.startsWith(QLatin1Char('S'));
}

// The sort key of a course: its name, or a number of one digit written with two.
QString SortKey(const QString& name) {
  // Keys are compared as text, where "12" would come before "5"; written as "05" the 5 goes first.
  // Digits are counted before the point and without the sign, so "-5" becomes "-05". Longer
  // numbers get no padding: "100" still sorts before "20".
  const std::optional<double> number = Platform::NumberText::ToNumber(name);
  if (!number) return name;
  QString text = Platform::NumberText::ToText(*number);
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if ((point < 0 ? text.size() : point) < 2) text.prepend(QLatin1Char('0'));
  return negative ? QLatin1Char('-') + text : text;
}

void CheckStorable(const QStringList& cells) {
  for (const QString& cell : cells)
    if (Common::DelimiterTokens::ContainsDelimiterToken(cell))
      throw RuntimeError(ErrorCode::InvalidArgument,
                         Common::basCommonFunction::GetResourceText(
                             QStringLiteral("RES_MESSAGE_IMPORT_UNSTORABLE_NAME")) +
                             QLatin1Char(' ') + cell);
}

}  // namespace

OcadCourseFile ReadOcadCourseFile(const QString& courseFilePath, const QString& conversionFilePath,
                                  ClassTableType& classes) {
  // Both files are read in full before the first course line is handled, so an unreadable one
  // fails while the classes are still unchanged.
  const Platform::KeyedCollection<QString> conversion = ReadConversion(conversionFilePath);
  const QStringList lines = ReadCourseFileLines(courseFilePath);
  const bool japanese = Common::basCommonFunction::IsJapanese();
  OcadCourseFile result;
  for (int lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
    const QString line = lines[lineIndex].trimmed();
    if (line.isEmpty()) continue;
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() < kMinimumCourseFields) continue;
    // Classes are matched by the name after this replacement: "M21,A" in the export looks for the
    // class "M21/A".
    const QString courseName = QString(fields[1]).replace(QLatin1Char(','), QLatin1Char('/'));
    QString className = QString(fields[0]).replace(QLatin1Char(','), QLatin1Char('/'));
    if (className.isEmpty()) className = courseName;
    CheckStorable({courseName});
    // This comes before the duplicate check at the end of the loop, so a further line of a known
    // course can still give that course to another class.
    if (!className.isEmpty())
      for (const auto& classRecord : classes)
        if (classRecord->ClassName() == className) classRecord->setCourseName(courseName);

    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(courseName);
    const double length = Platform::NumberText::LeadingNumber(fields[3]);
    // Up to 100 the value is taken as kilometres, above that as metres: 4.5 gives 4500, and 5200
    // stays 5200.
    course->setCourseLength(WholeMetres(length > kKilometreLimit ? length : length * 1000,
                                        fields[3], courseFilePath, lineIndex));
    course->setCourseClimb(WholeMetres(Platform::NumberText::LeadingNumber(fields[4]), fields[4],
                                       courseFilePath, lineIndex));

    const QString layoutField = fields[5].trimmed();
    // Field 5 decides the layout: text such as "S1" puts the first code at field 7, a number below
    // 30 at field 6, and a number from 30 up is itself the first code.
    const std::optional<double> layoutNumber = Platform::NumberText::ToNumber(layoutField);
    const int firstCode = !layoutNumber                        ? kStartCodeFirstField
                          : *layoutNumber < kLowestControlCode ? kLegLengthFirstField
                                                               : kControlCodeFirstField;
    // The flag set for a start code in field 5 later becomes the "0" in the start column of the
    // table.
    course->setIsLiftUpStart(!layoutNumber);
    const int lastField = static_cast<int>(fields.size()) - 1;
    // With "S1;0.3;31;0.2;32;0.4;F1" in fields 5 to 11, the first code is at 7 and legs are (11 -
    // 7) / 2 = 2. The codes are then at 7, 9 and 11, and the last one is the finish, which leaves
    // 2 controls.
    const int legs = std::max(0, (lastField - firstCode) / 2);
    // The export's own code is tested here, before conversion, so a finish mapped to a station
    // code is still handled as the finish.
    const bool hasFinish = IsFinishText(fields[firstCode + 2 * legs].trimmed());
    int controlCount = hasFinish ? legs : legs + 1;
    int counter = 0;
    try {
      for (int position = 1; position <= legs + 1; ++position) {
        QString code = fields[firstCode + 2 * (position - 1)].trimmed();
        // An empty replacement is ignored and the export's code stays.
        if (const QString* replacement = conversion.Find(code);
            replacement && !replacement->isEmpty())
          code = *replacement;
        if (hasFinish && position == legs + 1) {
          // Still a finish text after conversion means no station code is known, so a fixed finish
          // text is stored and the reminder is requested.
          if (IsFinishText(code)) {
            course->setFinishUnitCodeToString(japanese ? QStringLiteral("999")
                                                       : QStringLiteral("F"));
            result.finishReminder = true;
          } else {
            course->setFinishUnitCodeToString(code);
          }
        } else if (IsStartText(code)) {
          // A start takes no position: the count drops while `counter` stays, so both agree after
          // the loop and the control positions have no gap.
          --controlCount;
        } else {
          ++counter;
          course->setUnitCodeToString(counter, code);
        }
      }
    } catch (const RuntimeError& error) {
      // Adds the file and the line and keeps the error code; a code other than Overflow is
      // reported as too many controls.
      throw CourseFileError(error.code(),
                            error.code() == ErrorCode::Overflow
                                ? QStringLiteral("RES_CLIENT_WRONG_NUMBER")
                                : QStringLiteral("RES_MESSAGE_IMPORT_TOO_MANY_CONTROLS"),
                            std::nullopt, courseFilePath, lineIndex);
    }
    course->setControlCount(controlCount);
    if (!courseName.isEmpty() && !result.courses.HasKey(courseName))
      result.courses.Add(course, courseName);
  }
  return result;
}

void ImportOcadCourseFile(const QString& courseFilePath, const QString& conversionFilePath,
                          const QString& courseTablePath, ClassTableType& classes) {
  const OcadCourseFile read = ReadOcadCourseFile(courseFilePath, conversionFilePath, classes);
  WriteCourseTableFile(read.courses, courseTablePath);
  // The reminder comes after the write, so a write that throws shows none.
  if (!read.finishReminder) return;
  Platform::Prompt::Message warning;
  warning.text =
      Common::basCommonFunction::GetResourceText("RES_MESSAGE_DONT_FORGET_FINISH_CONFIG");
  warning.title = Common::basCommonFunction::GetResourceText("RES_CAPTION_OCAD_IMPORT");
  warning.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(warning);
}

QStringList CourseTableFileLines(const CourseTableType& courses) {
  // Positions are sorted instead of the courses, so `courses` keeps its order; they count from 1
  // as Item expects, hence the "- 1" at `keys`.
  QList<int> order(courses.Count());
  std::iota(order.begin(), order.end(), 1);
  QStringList keys;
  for (const auto& course : courses) keys << SortKey(course->CourseName());
  // A course whose key equals an earlier one's goes before it.
  std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
    // "5" and "05" both have the key "05"; the higher position then goes first.
    const int compared = keys[left - 1].compare(keys[right - 1], Qt::CaseInsensitive);
    return compared != 0 ? compared < 0 : left > right;
  });
  CourseTableType sorted;
  int controls = 0;
  for (int position : order) {
    const auto& course = courses.Item(position);
    sorted.Add(course, course->CourseName());
    controls = std::max(controls, course->ControlCount());
  }

  const OrvikClient2::clsFieldParser fields;
  const auto name = [&](int type) { return fields.CourseDataStandardFieldName(type); };
  QStringList header{name(OrvikClient2::ftcsCourseName),   name(OrvikClient2::ftcsCourseShortName),
                     name(OrvikClient2::ftcsFileName),     name(OrvikClient2::ftcsCourseLength),
                     name(OrvikClient2::ftcsCourseClimb),  name(OrvikClient2::ftcsType),
                     name(OrvikClient2::ftcsControlCount), name(OrvikClient2::ftcsStartUnit)};
  // The number of control columns is fixed by the longest course. With a greatest count of 3 the
  // table has 8 + 3 + 1 = 12 columns.
  for (int position = 1; position <= controls; ++position)
    header << fields.CourseDataStandardFieldName(OrvikClient2::ftcsControlUnit, position);
  header << name(OrvikClient2::ftcsFinishUnit);
  QList<QStringList> rows{header};
  for (const auto& course : sorted) {
    QStringList row{course->CourseName(),
                    course->CourseShortName(),
                    course->FileName(),
                    QString::number(course->CourseLength()),
                    QString::number(course->CourseClimb()),
                    course->CourseTypeToAlphabetString(),
                    QString::number(course->ControlCount()),
                    course->IsLiftUpStart() ? QStringLiteral("0") : QString()};
    // Covers the eight cells filled so far, among them the names; the control and finish codes are
    // added afterwards.
    CheckStorable(row);
    // Shorter courses get empty cells up to the greatest count, which keeps the finish in the last
    // column of each row.
    for (int position = 1; position <= controls; ++position)
      row << (position <= course->ControlCount()
                  ? course->UnitCodeToString(position, QStringLiteral(" "))
                  : QString());
    row << course->FinishUnitCodeToString(QStringLiteral(" "));
    rows << row;
  }
  // Cells holding a comma are written tab-separated and quoted, so a name
  // from outside cannot shift the columns.
  const QString text = OrvikClient2::basTableFile::JoinTable(rows, QStringLiteral("\n"));
  // The table is joined as a whole and then cut up again, because the writer takes one line at a
  // time.
  return text.split(QLatin1Char('\n'));
}

void WriteCourseTableFile(const CourseTableType& courses, const QString& courseTablePath) {
  // Building the lines first lets a duplicate name or an unstorable cell throw before the writer
  // is created.
  const QStringList lines = CourseTableFileLines(courses);
  Common::TextFileWriter writer(courseTablePath);
  for (const QString& line : lines) writer.WriteUnicodeLine(line);
  // Needed for the new content to replace the old file; an exception while writing skips it.
  writer.Commit();
}

}  // namespace OrvikEventManager2::basEventManager
