#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "eventmanager/document/ManagerTables.h"
#include "eventmanager/document/clsManagerScClass.h"

namespace OrvikEventManager2 {
class clsSingleEventManager;
}

// The score point file: a header naming the control code column, an optional
// unit code column and a column of points for each class, then one control a
// line. Cells are separated by tabs in a line that holds one, else by commas.
namespace OrvikEventManager2::basScorePointFile {

// What a whole file gives: the controls with their unit codes in file
// order, and for each class column the class and its points.
struct ScorePointTables {
  NameTableType controlNames;
  NameTableType unitNumberLists;
  struct ClassPoints {
    QString className;
    std::shared_ptr<clsManagerScClass::PointTable> points;
    std::shared_ptr<clsManagerScClass::MultipleTable> multiples;
  };
  QList<ClassPoints> classes;
};

// The outcome of reading a file's lines: the tables of a whole file; no
// tables for a file that changes nothing (no data line), or, `stopped` with
// the text of `stop`, for a file refused. `reports` gets the unit codes
// dropped as used before, one text per occurrence, in either case.
struct ScorePointReading {
  std::optional<ScorePointTables> tables;
  bool stopped = false;
  QString stop;
  QStringList reports;
};
ScorePointReading ReadScorePointLines(const QStringList& lines, const ClassTableType& classes);

// A point as the grid and the file show it: the shortest decimal text of the
// single-precision value ("10", "2.5").
QString PointText(float point);
// A class's cell for a control: empty without a record or for a point of 0,
// else the point, followed by "+" when the control counts at every visit.
QString PointCellText(const clsManagerScClass* record, const QString& controlName);
// The file as written: the header with the standard names of the code and
// station columns and every class, then one line a control of the
// document's score controls, in their order.
QStringList ScorePointFileLines(clsSingleEventManager& document);
// Writes those lines in the system code page, each ending in CR LF, through
// a temporary file. A failure throws Platform::RuntimeError and leaves any
// file of that name as it was.
void WriteScorePointFile(clsSingleEventManager& document, const QString& fileName);

// Reads the file into the document's score control tables and the point
// tables of the classes it names, then sends the document's score notice.
// Every report and stop is shown in a critical box; a stop, or a file that
// cannot be read, leaves the document as it was.
void ParseScorePointFile(clsSingleEventManager& document, const QString& fileName);

}  // namespace OrvikEventManager2::basScorePointFile
