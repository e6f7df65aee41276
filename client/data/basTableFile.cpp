/*
 * Turns table text into lines and cells and back, keeping no state between calls. A reader cuts
 * the text with TableLines, finds the header and splits the lines from there on; a writer hands
 * rows to JoinTable, which settles the separator before JoinLine quotes the cells. Decoding, cell
 * splitting and number parsing are delegated, so the rules kept here concern headers, blanks and
 * quoting.
 */
#include "client/data/basTableFile.h"

#include "client/base/basDetectCharset.h"
#include "client/network/SyncChannels.h"
#include "common/TableCells.h"
#include "common/basCommonFunctionResources.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::basTableFile {

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kComma = QLatin1Char(',');

}  // namespace

QString TableLoadError::Text() const {
  QString text = Common::basCommonFunction::GetResourceText(Key);
  if (Value) text += QLatin1Char(' ') + *Value;
  text += QStringLiteral(" ( ") + FileName;
  if (LineNumber >= 0) text += QStringLiteral(": ") + QString::number(LineNumber);
  return text + QStringLiteral(" )");
}

std::optional<QStringList> ReadTableFile(const QString& path) {
  return basDetectCharset::ReadTextFileLines(path, false);
}

QStringList TableLines(const QStringList& lines) {
  return SyncChannels::CutAtLineEnds(lines);
}

int HeaderLineIndex(const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    // A header in last place counts as no table: "", "No,Name" gives -1, while "", "No,Name",
    // "1,A" gives 1. A line of spaces is not empty and would be taken as the header.
    return i == lines.size() - 1 ? -1 : i;
  }
  return -1;
}

QStringList SplitLine(const QString& line) {
  return Common::TableCells::Split(line);
}

QStringList SplitLineAt(const QString& line, QChar separator) {
  return Common::TableCells::SplitAt(line, separator);
}

bool IsBlank(const QStringList& cells) {
  for (const QString& cell : cells)
    if (!cell.trimmed().isEmpty()) return false;
  return true;
}

QString Cell(const QStringList& cells, int column) {
  // Only the upper end is checked, so the column must not be negative.
  return column < cells.size() ? cells[column] : QString();
}

QString JoinLine(const QStringList& cells, QChar separator) {
  QStringList written;
  written.reserve(cells.size());
  for (const QString& cell : cells) {
    // A tab is quoted even in a comma-separated line, because the reader would otherwise split
    // that line at the tab.
    const bool quote = cell.contains(separator) || cell.contains(kTab) || cell.contains(kQuote) ||
                       cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
    if (!quote) {
      written << cell;
      continue;
    }
    QString quoted = cell;
    quoted.replace(kQuote, QStringLiteral("\"\""));
    written << kQuote + quoted + kQuote;
  }
  return written.join(separator);
}

bool NeedsTabSeparation(const QString& cell) {
  return cell.contains(kComma) || cell.contains(kTab) || cell.contains(kQuote);
}

QString JoinTable(const QList<QStringList>& rows, const QString& lineSeparator) {
  // One cell decides for the whole table: a name "B,C" in any row joins every row with tabs, and
  // the name then stays unquoted.
  bool tabSeparated = false;
  for (const QStringList& row : rows)
    for (const QString& cell : row) tabSeparated = tabSeparated || NeedsTabSeparation(cell);
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& row : rows) lines << JoinLine(row, tabSeparated ? kTab : kComma);
  return lines.join(lineSeparator);
}

double NumberValue(const QString& text) {
  return Platform::NumberText::LeadingNumber(text);
}

std::optional<int32_t> WholeNumber(const QString& text) {
  // 2.5 gives 2 and 3.5 gives 4. Text without a leading number gives 0, not nullopt; IsNumber
  // tells the two apart.
  return Platform::Rounding::ToLongHalfEven(NumberValue(text));
}

bool IsNumber(const QString& text) {
  return Platform::NumberText::IsNumeric(text.trimmed());
}

}  // namespace OrvikClient2::basTableFile
