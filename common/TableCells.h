#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// How the lines of a text table are cut into cells: the one splitter of the
// readers of the event's tables and of the rule that judges a table's line
// before the line is stored, so that the rule judges the very cells a reader
// reads.
namespace Common::TableCells {

// The cells of one line, each trimmed of blanks: split at tabs when a tab
// stands outside a quoted cell, else at commas. A cell that begins with a
// double quote runs to the matching quote, a doubled quote inside standing
// for one; a quote inside an unquoted cell is kept as it stands.
QStringList Split(const QString& line);
// The cells of one line at the given separator alone, quoted cells read as
// Split reads them.
QStringList SplitAt(const QString& line, QChar separator);
// The cells of a table read without quoting (the forked-relay tables): split
// at tabs when the line holds one, else at commas; quotes stay in the cells,
// which are not trimmed.
QStringList SplitPlain(const QString& line);

}  // namespace Common::TableCells
