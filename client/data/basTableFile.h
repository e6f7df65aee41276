#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The text-table format shared by the event's table files and imported
// lists: a header line naming the columns, then one record a line, cells
// separated by tabs or, in a line without a tab outside quotes, by commas.
// A cell may be quoted as outside programs write it ("a, ""b"""), so names
// and memos holding commas, tabs or double quotes keep them.
namespace OrvikClient2::basTableFile {

// Columns read from a header: 300 in the course table, 100 in every other.
inline constexpr int kColumnLimit = 100;
inline constexpr int kCourseColumnLimit = 300;

// One problem met while loading a table, with its resource key, the value in
// question (if the message names one), the table's file name and the line
// (counted from 0 at the table's first line; -1 when it names the file only).
struct TableLoadError {
  QString Key;
  std::optional<QString> Value;
  QString FileName;
  int LineNumber = -1;

  // "T v ( F: L )", "T ( F: L )" or "T ( F )", T the key's resource text.
  QString Text() const;
};

// The lines of a table file, from outside or from the data folder: UTF-16
// with its mark, UTF-8 with or without a mark, or the system code page; any
// line end. Nullopt when the file does not exist; a read failure throws
// Platform::RuntimeError(FileError).
std::optional<QStringList> ReadTableFile(const QString& path);

// The lines with every element that still holds a line end (LF, CR or CR LF)
// split into lines of its own, so a table handed over unsplit is still read
// line by line.
QStringList TableLines(const QStringList& lines);

// The position of the header, the first line that is not exactly empty; -1
// when there is none or it is the last line (a table without data lines).
int HeaderLineIndex(const QStringList& lines);

// The cells of one line as Common::TableCells::Split reads them (the
// splitter the line rule of the synchronised tables judges with): trimmed,
// split at tabs when a tab stands outside a quoted cell, else at commas, a
// doubled quote inside a quoted cell standing for one.
QStringList SplitLine(const QString& line);
// The cells of one line at the given separator alone, quoted cells read as
// SplitLine reads them.
QStringList SplitLineAt(const QString& line, QChar separator);
// True when no cell holds anything but blanks.
bool IsBlank(const QStringList& cells);
// The cell at the column; empty beyond the last cell.
QString Cell(const QStringList& cells, int column);

// The cells joined by the separator. A cell holding the separator, a tab, a
// double quote or a line end is quoted with its quotes doubled.
QString JoinLine(const QStringList& cells, QChar separator);
// True when the cell cannot stand plainly in a comma-separated line.
bool NeedsTabSeparation(const QString& cell);
// The rows joined by `lineSeparator`, cells by commas, or by tabs when any
// cell cannot stand plainly in a comma-separated line.
QString JoinTable(const QList<QStringList>& rows, const QString& lineSeparator);

// The number at the start of the text (0 when none): "12abc" is 12.
double NumberValue(const QString& text);
// The number value rounded to the nearest integer, halves to even; nullopt
// outside the 32-bit range.
std::optional<int32_t> WholeNumber(const QString& text);
// True when the trimmed text as a whole reads as a number.
bool IsNumber(const QString& text);

}  // namespace OrvikClient2::basTableFile
