#include "common/TableCells.h"

namespace Common::TableCells {

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kComma = QLatin1Char(',');

// Reads the cells of a line at one separator. With `tabOutsideQuotes` it
// also reports whether a tab stands outside every quoted cell.
QStringList ParseCells(const QString& line, QChar separator, bool* tabOutsideQuotes = nullptr) {
  QStringList cells;
  QString cell;
  const qsizetype size = line.size();
  qsizetype i = 0;
  bool atCellStart = true;
  while (i <= size) {
    if (i == size || line[i] == separator) {
      cells << cell.trimmed();
      cell.clear();
      atCellStart = true;
      ++i;
      continue;
    }
    const QChar c = line[i];
    if (atCellStart && c.isSpace() && c != kTab) {
      ++i;
      continue;
    }
    if (atCellStart && c == kQuote) {
      // A quoted cell: up to the quote that is not doubled; what follows it
      // up to the separator is kept as it stands.
      ++i;
      while (i < size) {
        if (line[i] == kQuote) {
          if (i + 1 < size && line[i + 1] == kQuote) {
            cell += kQuote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += line[i++];
      }
      atCellStart = false;
      continue;
    }
    if (c == kTab && tabOutsideQuotes) *tabOutsideQuotes = true;
    atCellStart = false;
    cell += c;
    ++i;
  }
  return cells;
}

}  // namespace

QStringList Split(const QString& line) {
  if (!line.contains(kTab)) return ParseCells(line, kComma);
  bool tabOutsideQuotes = false;
  const QStringList commaCells = ParseCells(line, kComma, &tabOutsideQuotes);
  return tabOutsideQuotes ? ParseCells(line, kTab) : commaCells;
}

QStringList SplitAt(const QString& line, QChar separator) {
  return ParseCells(line, separator);
}

QStringList SplitPlain(const QString& line) {
  return line.split(line.contains(kTab) ? kTab : kComma);
}

}  // namespace Common::TableCells
