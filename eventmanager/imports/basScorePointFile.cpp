/*
 * Exchanges the score points of controls between an event and a text table with one row per
 * control and one column per class. On import, ParseScorePointFile reads the file,
 * ReadScorePointLines turns the lines into separate tables, and these go into the event only when
 * the whole text was accepted. Problems come back in the ScorePointReading: a stop discards the
 * tables, while a report is shown and the import goes on. On export, ScorePointFileLines builds
 * the same table from the event and WriteScorePointFile stores it.
 */
#include "eventmanager/imports/basScorePointFile.h"

#include <QSet>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "client/data/clsManagerClass.h"
#include "client/score/clsScoreFieldParser.h"
#include "common/CbasGeneralFiles.h"
#include "common/DamagedLinesNotice.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionResources.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2::basScorePointFile {

namespace {

using Common::basCommonFunction::GetResourceText;

// The fields a header may hold: 100, or more in an event with more classes,
// so that the file this program writes for such an event reads back.
constexpr int kMaxScorePointFields = 100;
// The columns for control code and unit codes, which come on top of the classes in the field
// limit: 120 classes allow 122 fields.
constexpr int kScorePointCodeFields = 2;

QStringList ScorePointFields(const QString& line) {
  // The separator is chosen for each line: one tab makes the whole line tab-separated, and its
  // commas then stay inside the cells, as in a unit cell "31,32".
  QStringList fields =
      line.split(line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(','));
  for (QString& field : fields) field = field.trimmed();
  return fields;
}

QString FieldAt(const QStringList& fields, int position) {
  // A row may be shorter than the header; its missing cells read as empty.
  return position < fields.size() ? fields[position] : QString();
}

// Finds rows such as ",,," that hold no value, so that they are skipped like blank lines.
bool OnlySeparators(const QStringList& fields) {
  for (const QString& field : fields)
    if (!field.isEmpty()) return false;
  return true;
}

QString LineText(const char* key, const QString& value, int line) {
  return GetResourceText(key) + QLatin1Char(' ') + value + QStringLiteral(" ( Line: ") +
         QString::number(line) + QStringLiteral(" )");
}

// Points of a class cell: a number, or a number and "+" for the multiple
// flag; nothing for any other cell or a value a single-precision number cannot hold.
bool ReadPoints(const QString& cell, float& points, bool& multiple) {
  double value = 0;
  // "10+" gives 10 with the flag set, "10" gives 10 without it. On failure `multiple` may already
  // be changed, so the caller uses the results only after true.
  if (cell.endsWith(QLatin1Char('+'))) {
    value = Platform::NumberText::LeadingNumber(cell.left(cell.size() - 1));
    multiple = true;
  } else if (const std::optional<double> number = Platform::NumberText::ToNumber(cell)) {
    value = *number;
    multiple = false;
  } else {
    return false;
  }
  // Checked while the value is still a double, because converting one beyond the float range is
  // undefined in C++.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  points = static_cast<float>(value);
  return true;
}

void ShowScorePointMessage(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = GetResourceText("RES_BUTTON_IMPORT_SETTING_FILE");
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

ScorePointReading ReadScorePointLines(const QStringList& lines, const ClassTableType& classes) {
  ScorePointReading reading;
  int headerIndex = 0;
  while (headerIndex < lines.size() && lines[headerIndex].trimmed().isEmpty()) ++headerIndex;
  // Without a line after the header there is nothing to import: the result has neither tables nor
  // a stop, and the caller ends without a message. The size is signed, so an empty list also ends
  // here (0 >= -1).
  if (headerIndex >= lines.size() - 1) return reading;

  const QStringList header = ScorePointFields(lines[headerIndex]);
  if (header.size() > std::max<qsizetype>(kMaxScorePointFields, classes.Count() + kScorePointCodeFields)) {
    reading.stopped = true;
    reading.stop = GetResourceText("RES_CLIENT_TOO_MANY_FIELDS");
    return reading;
  }
  const OrvikClient2::clsScoreFieldParser parser;
  int controlField = -1;
  int unitField = -1;
  // The class columns: position and the index of their points in `tables.classes`.
  QList<QPair<int, int>> classFields;
  ScorePointTables tables;
  for (int position = 0; position < header.size(); ++position) {
    const QString text = header[position];
    if (text.isEmpty()) continue;
    // The parser gets a copy; the class lookup below uses the header text as it was read.
    QString expression = text;
    const OrvikClient2::OrvikScorePointDataFieldType type =
        parser.ScorePointDataFieldType(expression);
    switch (type) {
      case OrvikClient2::ftspControlCode:
      case OrvikClient2::ftspUnitCode: {
        // Both code columns follow the same rule: -1 means not seen yet, and a second column of
        // the same kind stops the import.
        int& field = type == OrvikClient2::ftspControlCode ? controlField : unitField;
        if (field >= 0) {
          reading.stopped = true;
          reading.stop = GetResourceText("RES_MESSAGE_DUPLICATE_FIELD");
          return reading;
        }
        field = position;
        break;
      }
      case OrvikClient2::ftspNone:
        break;
      // A header that is no known field must name a class of the event, otherwise the import
      // stops. A misspelt class is thus reported and not skipped.
      default: {
        const auto* classRecord = classes.Find(text);
        if (classRecord == nullptr) {
          reading.stopped = true;
          reading.stop = GetResourceText("RES_MESSAGE_WRONG_CLASS") + QLatin1Char(' ') + text;
          return reading;
        }
        // Taken before the append, so the size is the index that the new entry is about to get.
        classFields.append({position, static_cast<int>(tables.classes.size())});
        tables.classes.append({(*classRecord)->ClassName(),
                               std::make_shared<clsManagerScClass::PointTable>(),
                               std::make_shared<clsManagerScClass::MultipleTable>()});
        break;
      }
    }
  }
  if (controlField < 0) {
    reading.stopped = true;
    reading.stop = GetResourceText("RES_MESSAGE_NO_CONTROL_FIELD_IMPORT");
    return reading;
  }
  // Without a unit column the control code doubles as the unit code: control "31" gets unit 31.
  if (unitField < 0) unitField = controlField;

  // Kept across all rows, because a unit may belong to one control only.
  QSet<int32_t> usedUnits;
  for (int lineIndex = headerIndex + 1; lineIndex < lines.size(); ++lineIndex) {
    const QStringList fields = ScorePointFields(lines[lineIndex]);
    if (OnlySeparators(fields)) continue;
    const QString code = FieldAt(fields, controlField);
    // A repeated control stops the import, unlike a repeated unit, which is just reported. Rows
    // without a code and "F" rows are never entered in this table, so they may repeat.
    if (!code.isEmpty() && tables.controlNames.HasKey(code)) {
      reading.stopped = true;
      reading.stop = LineText("RES_MESSAGE_DUPLICATE_CONTROL_CODE", code, lineIndex);
      return reading;
    }
    // Rows with an empty code or "F" get no points and no table entry, but their units are still
    // marked as used below.
    const bool control = !code.isEmpty() && code != u"F";
    QString units = FieldAt(fields, unitField);
    // The three characters are plain separators, so "31-33" means the units 31 and 33, not a
    // range.
    units.replace(QLatin1Char('/'), QLatin1Char(','))
        .replace(QLatin1Char(' '), QLatin1Char(','))
        .replace(QLatin1Char('-'), QLatin1Char(','));
    QStringList unitList;
    for (const QString& part : units.split(QLatin1Char(','))) {
      if (part.isEmpty()) continue;
      // Text that is no number or lies outside 32 bits stops the import; a fraction is rounded, so
      // 31.5 gives 32.
      const std::optional<double> number = Platform::NumberText::ToNumber(part);
      const std::optional<int32_t> unit =
          number ? Platform::Rounding::ToLongHalfEven(*number) : std::nullopt;
      if (!unit) {
        reading.stopped = true;
        reading.stop = LineText("RES_CLIENT_WRONG_CONTROL_CODE", part, lineIndex);
        return reading;
      }
      // Zero and negative numbers are passed over without a report.
      if (*unit <= 0) continue;
      // The first use of a unit wins, also within one row; the later one is reported and left out,
      // and the rest of the row still counts.
      if (usedUnits.contains(*unit)) {
        reading.reports << LineText("RES_MESSAGE_DUPLICATE_UNIT_CODE", QString::number(*unit),
                                    lineIndex);
        continue;
      }
      usedUnits.insert(*unit);
      if (control) unitList << QString::number(*unit);
    }
    if (!control) continue;
    for (const auto& [position, index] : classFields) {
      float points = 0;
      bool multiple = false;
      // A cell that holds no points leaves this control without an entry for this class; the other
      // classes are still read.
      if (!ReadPoints(FieldAt(fields, position), points, multiple)) continue;
      ScorePointTables::ClassPoints& classPoints = tables.classes[index];
      if (classPoints.points->HasKey(code)) classPoints.points->Remove(code);
      if (classPoints.multiples->HasKey(code)) classPoints.multiples->Remove(code);
      classPoints.points->Add(points, code);
      classPoints.multiples->Add(multiple, code);
    }
    // Entered once the row is complete, with the code as both value and key. The units are stored
    // joined, such as "31/33".
    tables.controlNames.Add(code, code);
    tables.unitNumberLists.Add(unitList.join(QLatin1Char('/')), code);
  }
  // The one place where the tables are handed over. A stop returns earlier and leaves them unset,
  // which tells ParseScorePointFile to keep the event as it is.
  reading.tables = std::move(tables);
  return reading;
}

QString PointText(float point) {
  char digits[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 0.1
  // appears as "0.1" and not as "0.100000001". It adds no terminating zero, so the length is taken
  // from the returned pointer.
  const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), point);
  return QString::fromLatin1(digits, written.ptr - digits);
}

QString PointCellText(const clsManagerScClass* record, const QString& controlName) {
  // A class without a score record and a control worth 0 points both give an empty cell. Otherwise
  // "+" marks the multiple flag, the form ReadPoints understands.
  if (record == nullptr) return QString();
  const float point = record->ControlPoint(controlName);
  if (point == 0) return QString();
  return record->ControlPointMultiple(controlName) ? PointText(point) + QLatin1Char('+') : PointText(point);
}

QStringList ScorePointFileLines(clsSingleEventManager& document) {
  const OrvikClient2::clsScoreFieldParser parser;
  QStringList header{parser.ScorePointDataStandardFieldName(OrvikClient2::ftspControlCode),
                     parser.ScorePointDataStandardFieldName(OrvikClient2::ftspUnitCode)};
  // Filled in the same pass as the header, so the columns below match the class names. An entry
  // may be null, which PointCellText allows for.
  QList<const clsManagerScClass*> records;
  for (const auto& classRecord : document.ClassTable()) {
    header << classRecord->ClassName();
    records << document.ScoreClassData(classRecord->ClassName(), false);
  }
  QStringList lines{header.join(QLatin1Char(','))};
  const NameTableType& units = document.ScoreUnitNumberListTable();
  for (const QString& code : document.ScoreControlNameTable()) {
    // A control without a unit list gets an empty cell, so the class columns do not shift.
    QStringList cells{code, units.HasKey(code) ? units.Item(code) : QString()};
    for (const clsManagerScClass* record : records) cells << PointCellText(record, code);
    lines << cells.join(QLatin1Char(','));
  }
  return lines;
}

void WriteScorePointFile(clsSingleEventManager& document, const QString& fileName) {
  // The lines are complete before the writer is created; Commit then ends the write once all of
  // them are in.
  const QStringList lines = ScorePointFileLines(document);
  Common::TextFileWriter writer(fileName, Common::TextFileWriter::Start::Nothing);
  const int systemCodePage = 0;
  for (const QString& line : lines) writer.WriteAnsiLine(line, systemCodePage);
  writer.Commit();
}

void ParseScorePointFile(clsSingleEventManager& document, const QString& fileName) {
  std::optional<QStringList> lines;
  // A file that cannot be read is told to the user in a message and not thrown, whether the reader
  // throws or returns nothing.
  try {
    lines = Common::CbasGeneral::ReadTextLinesTellingDamage(fileName);
  } catch (const Platform::RuntimeError&) {
    lines.reset();
  }
  if (!lines) {
    ShowScorePointMessage(GetResourceText("RES_CLIENT_START_LIST_NOT_READ") +
                          QStringLiteral(" ( ") + Common::CbasGeneral::GetFileName(fileName) +
                          QStringLiteral(" )"));
    return;
  }
  const ScorePointReading reading = ReadScorePointLines(*lines, document.ClassTable());
  // Reports come first and are shown even if the import stopped later, each in its own message.
  for (const QString& report : reading.reports) ShowScorePointMessage(report);
  if (reading.stopped) ShowScorePointMessage(reading.stop);
  if (!reading.tables) return;

  // From here the event changes. Control names and unit lists are replaced as a whole, while point
  // tables are replaced just for the classes named in the header; other classes keep theirs.
  document.setScoreControlNameTable(reading.tables->controlNames);
  document.setScoreUnitNumberListTable(reading.tables->unitNumberLists);
  for (const ScorePointTables::ClassPoints& classPoints : reading.tables->classes) {
    // With true the result is used without a null check, in contrast to the export, which passes
    // false and handles null.
    clsManagerScClass* record = document.ScoreClassData(classPoints.className, true);
    record->setControlPointTable(classPoints.points);
    record->setControlPointMultipleTable(classPoints.multiples);
  }
  // Comes last, so that whoever is notified finds the controls, units and points of the same
  // import.
  document.NoticeScoreDataChanged();
}

}  // namespace OrvikEventManager2::basScorePointFile
