#pragma once

#include <QString>
#include <QStringList>

namespace Telvane2 {

class clsFileControl;
class clsTelvane2;

// Comma-separated tables of runners: the column titles they are written
// with (English, Japanese in Latin letters, Japanese) turned into the
// library's own titles, the test of a cell for a title, the turning round of
// a table whose titles stand down its first column, and the import-only
// file that completes the club and sex of the runners held.
class CsvLapTable {
 public:
  // A header line (one naming the runner's name) rewritten in place: every
  // known title becomes the library's title, leg titles ("1-2", "S-1", "5",
  // "3-F") the library's leg labels, and a class column is appended when the
  // line has none. Any other line stays as it is.
  static void NormalizeCsvHeader(QString& line);
  // The same for every line of a table.
  static void NormalizeCsvHeaders(QStringList& lines);
  // 10 for a cell that looks like a title, 1 for a number up to 20, 0 for a
  // larger number, -1 for any other text.
  static int GetHeaderScore(const QString& cell);
  // The sum of the scores of the cells.
  static qint64 HeaderScoreSum(const QStringList& cells);
  // Rows become columns. A table whose turned form would have more than
  // kMaxTurnedLines lines (a runner each) or kMaxTableCells cells raises
  // Platform::RuntimeError(Overflow).
  static void TransposeCsvLines(QStringList& lines);
  static constexpr qsizetype kMaxTurnedLines = 100'000;
  static constexpr qint64 kMaxTableCells = 20'000'000;

  // Completes the club and sex of the held runners whose names (spaces not
  // counted) are listed; adds nobody. False without a text when there is no
  // file or no line; false with the open-error text when reading fails.
  static bool LoadImportOnly(clsTelvane2& root, clsFileControl& control, const QString& path,
                             int loadMode, const QString& fileText);

 private:
  struct Titles;
};

}  // namespace Telvane2
