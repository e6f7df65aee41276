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

// Reads the file into the document's score control tables and the point
// tables of the classes it names, then sends the document's score notice.
// Every report and stop is shown in a critical box; a stop, or a file that
// cannot be read, leaves the document as it was.
void ParseScorePointFile(clsSingleEventManager& document, const QString& fileName);

}  // namespace OrvikEventManager2::basScorePointFile
