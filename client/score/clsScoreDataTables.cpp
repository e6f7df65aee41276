// The score data's readers of the score tables: the control point table
// "Score.dat" and the score rule columns of the class table "Class.dat".

#include <QSet>
#include <QVector>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basClassTable.h"
#include "client/data/basTableFile.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreFieldParser.h"
#include "common/CbasGeneralFiles.h"

namespace OrvikClient2 {

namespace {

using basTableFile::Cell;

// The same mark is looked for in the control column, the unit column and the class-point cells;
// what it does depends on which of them holds it.
const QString kFinishMark = QStringLiteral("F");
const QString kLiftUpStartMark = QStringLiteral("S");

// The columns a header holds, not counting empty cells after the last named one.
int UsedColumns(const QStringList& cells) {
  // A nameless column between named ones still counts, so positions stay those of the file:
  // "Code", "", "A", "" gives 3.
  qsizetype used = cells.size();
  while (used > 0 && cells[used - 1].isEmpty()) --used;
  return static_cast<int>(used);
}

// One piece of a unit-code cell: a code, no code, or a wrong piece.
struct UnitPiece {
  // NoCode is the default, so an empty initialiser stands for an empty piece.
  enum Kind { Code, NoCode, Wrong } kind = NoCode;
  int32_t code = 0;
};

UnitPiece ReadUnitPiece(const QString& piece) {
  if (piece.isEmpty()) return {};
  if (piece == kFinishMark) return {UnitPiece::Code, clsScoreClassData::kFinishUnitCode};
  if (piece == QLatin1String("*")) return {UnitPiece::Code, clsScoreClassData::kAnyUnitCode};
  // A number for which WholeNumber gives no value falls through to Wrong and is reported by the
  // caller.
  if (basTableFile::IsNumber(piece)) {
    // A code beyond 32 bits cannot be a unit.
    if (const auto code = basTableFile::WholeNumber(piece)) return {UnitPiece::Code, *code};
  }
  return {UnitPiece::Wrong};
}

// "/", blanks and "-" all separate codes; "-" gives no range.
QStringList UnitPieces(QString cell) {
  // "31/32-34" gives 31, 32 and 34, without 33. Neighbouring separators leave empty pieces, which
  // ReadUnitPiece takes as no code: "31 - 32" splits into 31, two empty pieces and 32. A minus
  // sign is a separator too, so no negative number comes out of here.
  for (const QChar separator : {u'/', u' ', u'-'}) cell.replace(separator, QLatin1Char(','));
  return cell.split(QLatin1Char(','));
}

// A control code the table cannot hold: a negative number is no control's
// code, and the code names the files of its legs, so it must be one file
// name part.
bool IsWrongControlCode(const QString& code) {
  // The code is compared with its cleaned form and refused when they differ, rather than stored
  // altered: two different codes could otherwise end up under one name.
  if (basTableFile::IsNumber(code) && basTableFile::NumberValue(code) < 0.0) return true;
  return Common::CbasGeneral::ToSinglePathComponent(code) != code;
}

// The points of a class-point cell: a number, or a number followed by "+"
// for a control that scores at every visit; none for any other text, and
// wrong for a number beyond the single-precision range.
struct ClassPoint {
  enum Kind { Points, NoPoints, Wrong } kind = NoPoints;
  float points = 0.0f;
  bool multiple = false;
};

ClassPoint ReadClassPoint(const QString& cell) {
  // "30" gives 30 points, "30+" gives 30 points with multiple set, and "F" gives no points. A cell
  // that is a number as it stands is not searched for the sign.
  const bool multiple = !basTableFile::IsNumber(cell) && cell.endsWith(QLatin1Char('+'));
  if (!multiple && !basTableFile::IsNumber(cell)) return {};
  const auto points =
      basScorePoint::ToSingle(basTableFile::NumberValue(multiple ? cell.chopped(1) : cell));
  if (!points) return {ClassPoint::Wrong};
  return {ClassPoint::Points, *points, multiple};
}

// A time cell of the class table: minutes or a time; 10.0 (no time) for a
// result that is no positive duration.
double RuleTime(const QString& cell) {
  // A result of 0 therefore means that the rule has no time, not that the time is up at once.
  const double time = basClassTable::MinutesOrTime(cell);
  return time > 0.0 ? time : kNoTime;
}

bool IsScoreRule(int scoreType) {
  // Relies on the rule values standing together in the enum between these two ends; a new rule
  // placed outside them would be ignored by LoadClassScoreSettings.
  return scoreType >= ftsrStandardTime && scoreType <= ftsrMemberVisitTimeLimit;
}

void ApplyRule(clsScoreClassData& scoreClass, int scoreType, const QString& cell) {
  // The caller passes filled cells only, so an empty cell keeps the class's present setting. A
  // time cell always overwrites: without a positive duration it sets no time. The rate and point
  // cases instead fall back to the present value when the cell yields none.
  switch (scoreType) {
    case ftsrStandardTime:
      scoreClass.setStandardTime(RuleTime(cell));
      break;
    case ftsrExtendedTime:
      scoreClass.setExtendedTime(RuleTime(cell));
      break;
    case ftsrMaximumTime:
      scoreClass.setMaximumTime(RuleTime(cell));
      break;
    case ftsrStandardDeductionRate:
      scoreClass.SetStandardDeductionRate(
          basTableFile::WholeNumber(cell).value_or(scoreClass.StandardDeductionRate()));
      break;
    case ftsrStandardDeductionPoint:
      scoreClass.SetStandardDeductionPoint(
          basScorePoint::ToSingle(basTableFile::NumberValue(cell))
              .value_or(scoreClass.StandardDeductionPoint()));
      break;
    case ftsrExtendedDeductionRate:
      scoreClass.SetExtendedDeductionRate(
          basTableFile::WholeNumber(cell).value_or(scoreClass.ExtendedDeductionRate()));
      break;
    case ftsrExtendedDeductionPoint:
      scoreClass.SetExtendedDeductionPoint(
          basScorePoint::ToSingle(basTableFile::NumberValue(cell))
              .value_or(scoreClass.ExtendedDeductionPoint()));
      break;
    case ftsrMemberVisitTimeLimit:
      if (basTableFile::IsNumber(cell))
        if (const auto seconds = basTableFile::WholeNumber(cell))
          scoreClass.SetMemberVisitTimeLimit(*seconds);
      break;
    default:
      break;
  }
}

}  // namespace

std::shared_ptr<clsScoreClassData> clsScoreData::CreateScoreClass(
    const std::shared_ptr<clsClassData>& classData) {
  // Links the new score class both ways, to its class and to this score data, before it is filed,
  // so every caller gets a connected object.
  auto scoreClass = std::make_shared<clsScoreClassData>();
  scoreClass->SetClassDataObject(classData);
  scoreClass->SetScoreDataObject(this);
  classData->setScoreClassData(scoreClass);
  // Set while the result list is still empty, so the change of flag has nothing to re-sort.
  scoreClass->ResultList().SetRankTimeOverLower(rankTimeOverLower_);
  // The table keeps the first score class under the id. A repeated one is reported and held in a
  // list of its own, which keeps it alive after the loading function has let go of its column
  // pointers.
  if (scoreClasses_.HasKey(classData->ObjectId())) {
    AddError(QStringLiteral("RES_MESSAGE_DUPLICATE_CLASS"));
    repeatedScoreClasses_ << scoreClass;
  } else {
    scoreClasses_.Add(scoreClass, classData->ObjectId());
  }
  return scoreClass;
}

void clsScoreData::LoadScorePointTable() {
  const QStringList lines = basTableFile::TableLines(ChannelLines(scoreSync_));
  const int headerLine = basTableFile::HeaderLineIndex(lines);
  // The early returns stand before the name tables are emptied, so a table without a header, or
  // with too many columns, leaves their present content alone.
  if (headerLine < 0) return;
  const QStringList header = basTableFile::SplitLine(lines[headerLine]);
  const int columnCount = UsedColumns(header);
  // The columns of the table's design number 100 at most.
  if (columnCount > basTableFile::kColumnLimit) {
    AddError(QStringLiteral("RES_CLIENT_TOO_MANY_FIELDS"));
    return;
  }

  const clsScoreFieldParser parser;
  const auto classTable = mainData_ ? mainData_->ClassDataTable() : nullptr;
  int controlColumn = -1;
  int unitColumn = -1;
  // The score class of each class-point column, by position.
  QVector<std::shared_ptr<clsScoreClassData>> columnClasses(columnCount);
  for (int position = 0; position < columnCount; ++position) {
    // A copy, because the parser overwrites its argument with the normalised form, while the class
    // look-up below needs the header as written.
    QString text = header[position];
    switch (parser.ScorePointDataFieldType(text)) {
      case ftspControlCode:
        // A repeated column is reported, and the last one is then used; the same holds for the
        // unit column.
        if (controlColumn >= 0) AddError(QStringLiteral("RES_MESSAGE_DUPLICATE_FIELD"));
        controlColumn = position;
        break;
      case ftspUnitCode:
        if (unitColumn >= 0) AddError(QStringLiteral("RES_MESSAGE_DUPLICATE_FIELD"));
        unitColumn = position;
        break;
      case ftspClassPoint: {
        // A header that names no class of the class table leaves its column without a score class;
        // the column is then passed over without an error.
        const auto* classData =
            classTable ? classTable->Find(basObjectId::MakeObjectId(basObjectId::kClassPrefix,
                                                                    header[position]))
                       : nullptr;
        // The vector shares ownership for the whole load, so the plain pointers taken from it
        // below stay valid.
        if (classData && *classData) columnClasses[position] = CreateScoreClass(*classData);
        break;
      }
      case ftspNone:
        break;
    }
  }
  // The table is still read, with its first column taken as the control codes.
  if (controlColumn < 0) {
    AddError(QStringLiteral("RES_MESSAGE_NO_CONTROL_FIELD"));
    controlColumn = 0;
  }
  // Must be settled before the fallback on the next line, after which both columns look set.
  // Without a unit column the control code is also the unit code: a row "31" is control 31 with
  // unit 31.
  const bool separateUnitColumn = unitColumn >= 0;
  if (!separateUnitColumn) unitColumn = controlColumn;

  // Class-point columns count from position 1.
  QList<std::pair<int, clsScoreClassData*>> classColumns;
  // Each score class once, for rows that concern all classes alike; classColumns keeps the
  // positions for reading single cells.
  QList<clsScoreClassData*> columnScoreClasses;
  for (int position = 1; position < columnCount; ++position) {
    clsScoreClassData* scoreClass = columnClasses[position].get();
    if (!scoreClass) continue;
    classColumns.append({position, scoreClass});
    if (!columnScoreClasses.contains(scoreClass)) columnScoreClasses << scoreClass;
  }

  // Both sets span the whole table. Control codes go in case-folded, so "a1" after "A1" is a
  // duplicate.
  QSet<QString> controlCodesSeen;
  QSet<int32_t> unitCodesSeen;
  controlNames_ = std::make_unique<NameTable>();
  unitNumberLists_.Clear();
  for (int lineNumber = headerLine + 1; lineNumber < lines.size(); ++lineNumber) {
    const QStringList cells = basTableFile::SplitLine(lines[lineNumber]);
    if (basTableFile::IsBlank(cells)) continue;
    QString controlCode = Cell(cells, controlColumn);
    // The row is not dropped: with its code emptied it counts as a marker row below, so its finish
    // and start marks still work but it sets no points.
    if (IsWrongControlCode(controlCode)) {
      AddError(QStringLiteral("RES_CLIENT_WRONG_CONTROL_CODE"), controlCode, lineNumber);
      controlCode.clear();
    }
    if (!controlCode.isEmpty()) {
      const QString folded = controlCode.toCaseFolded();
      if (controlCodesSeen.contains(folded)) {
        AddError(QStringLiteral("RES_MESSAGE_DUPLICATE_CONTROL_CODE"), controlCode, lineNumber);
        controlCode.clear();
      } else {
        controlCodesSeen.insert(folded);
      }
    }

    auto classCell = [&](int position) { return Cell(cells, position); };
    // A row "F", "200" whose class cells are blank or "F" makes unit 200 a finish for every class
    // column. One cell with other content, say "30", ends this, and the row becomes a control row
    // with the code F.
    bool finishForAll = controlCode == kFinishMark && separateUnitColumn;
    bool anyFinishMark = false;
    for (const auto& [position, scoreClass] : classColumns) {
      const QString cell = classCell(position);
      if (cell == kFinishMark) anyFinishMark = true;
      if (!cell.isEmpty() && cell != kFinishMark) finishForAll = false;
    }
    // A marker row assigns units to single classes instead of describing a control. It has no
    // control code or, in a table without a unit column, a class cell with the finish mark: in the
    // row "200", "F", "" unit 200 is a finish of the first class and no control.
    const bool marker = !finishForAll && (controlCode.isEmpty() ||
                                          (!separateUnitColumn && controlCode != kFinishMark &&
                                           anyFinishMark));
    const bool controlRow = !finishForAll && !marker;

    QStringList unitList;
    // Reads the cell afresh rather than controlCode, which may have been emptied above although
    // both come from the same column.
    for (const QString& piece : UnitPieces(Cell(cells, unitColumn))) {
      const UnitPiece unit = ReadUnitPiece(piece);
      // Just this piece is lost; the other codes of the cell still count.
      if (unit.kind == UnitPiece::Wrong) {
        AddError(QStringLiteral("RES_CLIENT_WRONG_CONTROL_CODE"), piece, lineNumber);
        continue;
      }
      if (unit.kind == UnitPiece::NoCode) continue;
      // Codes above 0 may occur once in the table, and later ones are reported and skipped. A code
      // of 0 is exempt, since several rows may need it to mark a lift-up start.
      if (unit.code > 0) {
        if (unitCodesSeen.contains(unit.code)) {
          AddError(QStringLiteral("RES_MESSAGE_DUPLICATE_UNIT_CODE"), QString::number(unit.code),
                   lineNumber);
          continue;
        }
        unitCodesSeen.insert(unit.code);
      }
      if (finishForAll) {
        if (unit.code > 0)
          for (clsScoreClassData* scoreClass : columnScoreClasses)
            scoreClass->AddPunchingFinishCode(unit.code);
      } else if (controlRow) {
        if (unit.code > 0) {
          // The unit code is the key and the control code the value. Repeated units were dropped
          // above and the table began empty, so each key is new.
          controlNames_->Add(controlCode, QString::number(unit.code));
          unitList << QString::number(unit.code);
        }
      } else {
        for (const auto& [position, scoreClass] : classColumns) {
          const QString cell = classCell(position);
          // The finish mark needs a real unit code, the start mark a code of 0; other pairs of
          // cell and code do nothing here.
          if (cell == kFinishMark && unit.code > 0) scoreClass->AddPunchingFinishCode(unit.code);
          if (cell == kLiftUpStartMark && unit.code == 0) scoreClass->setIsLiftUpStart(true);
        }
      }
    }
    if (!controlRow) continue;
    // Units 31 and 32 are stored as "31/32"; a control without any unit gets an empty text.
    unitNumberLists_.Add(unitList.join(QLatin1Char('/')), controlCode);
    for (const auto& [position, scoreClass] : classColumns) {
      const QString cell = classCell(position);
      // A cell that yields no points sets nothing and is not reported, so the control stays
      // without points for that class.
      const ClassPoint point = ReadClassPoint(cell);
      if (point.kind == ClassPoint::Wrong)
        AddError(QStringLiteral("RES_MESSAGE_WRONG_CONTROL_POINT"), cell, lineNumber);
      else if (point.kind == ClassPoint::Points)
        scoreClass->SetControlPoint(controlCode, point.points, point.multiple);
    }
  }
}

// Belongs after LoadScorePointTable: score classes made there are found and completed here,
// whereas one made here first would be reported as a duplicate when the point table reached its
// column.
void clsScoreData::LoadClassScoreSettings() {
  const QStringList lines = basTableFile::TableLines(ChannelLines(classSync_));
  const int headerLine = basTableFile::HeaderLineIndex(lines);
  if (headerLine < 0 || !mainData_) return;
  const QStringList header = basTableFile::SplitLine(lines[headerLine]);
  const int columnCount = UsedColumns(header);
  // The main data refuses and reports a header wider than its columns.
  if (columnCount > basTableFile::kColumnLimit) return;

  const clsFieldParser fieldParser;
  const clsScoreFieldParser scoreParser;
  int classNameColumn = -1;
  QVector<int> scoreTypes(columnCount, ftsrNone);
  for (int position = 0; position < columnCount; ++position) {
    QString text = header[position];
    if (fieldParser.ClassDataFieldType(text) == ftclClassName) classNameColumn = position;
    scoreTypes[position] = scoreParser.ClassDataScoreFieldType(text);
    NameTable& otherValidFields = mainData_->ClassDataOtherValidFields();
    // The text is normalised by now, so "Standard Time:" is registered as "STANDARDTIME". The key
    // test keeps a header that occurs twice from being added twice.
    if (IsScoreRule(scoreTypes[position]) && !otherValidFields.HasKey(text))
      otherValidFields.Add(text, text);
  }

  const auto classTable = mainData_->ClassDataTable();
  for (int lineNumber = headerLine + 1; lineNumber < lines.size(); ++lineNumber) {
    const QStringList cells = basTableFile::SplitLine(lines[lineNumber]);
    // Without a class name column no row can be assigned, though the rule headers above have been
    // registered all the same.
    if (basTableFile::IsBlank(cells) || classNameColumn < 0) continue;
    const QString classId =
        basObjectId::MakeObjectId(basObjectId::kClassPrefix, Cell(cells, classNameColumn));
    const auto* classEntry = classTable->Find(classId);
    if (!classEntry || !*classEntry) continue;
    const std::shared_ptr<clsClassData>& classData = *classEntry;
    clsScoreClassData* scoreClass = ScoreClassData(classId);
    // The class has no column in the point table. It becomes a score class only if its row fills
    // at least one rule column; otherwise it stays an ordinary class.
    if (!scoreClass) {
      bool hasRule = false;
      for (int position = 0; position < columnCount && !hasRule; ++position)
        hasRule = IsScoreRule(scoreTypes[position]) && !Cell(cells, position).isEmpty();
      if (!hasRule) continue;
      // The plain pointer outlives the returned shared one because the score class table holds the
      // object.
      scoreClass = CreateScoreClass(classData).get();
    }
    for (int position = 0; position < columnCount; ++position) {
      const QString cell = Cell(cells, position);
      if (!cell.isEmpty()) ApplyRule(*scoreClass, scoreTypes[position], cell);
    }
    // A score class has no class limit time: it moves into the standard time.
    if (classData->LimitTime() != kNoTime) {
      // Comes after the rule cells, so that a standard time given there wins. With a limit of 60
      // minutes and no standard time the standard becomes 60; with a standard of 45 it stays 45.
      // The limit is cleared in both cases.
      if (scoreClass->StandardTime() == kNoTime) scoreClass->setStandardTime(classData->LimitTime());
      classData->setLimitTime(kNoTime);
    }
    QStringList runnerIds;
    // The ids are collected first, so the runner table is not being walked while ScoreRunnerData
    // works on the runners.
    for (const clsRunnerData* runner : classData->RunnerTable()) runnerIds << runner->ObjectId();
    for (const QString& runnerId : runnerIds) ScoreRunnerData(runnerId, true);
  }
}

}  // namespace OrvikClient2
