#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "client/base/OrvikFieldTypes.h"
#include "client/journal/LocalNameTables.h"

// One orienteer file of the name database: a header line that names the
// columns, then one person a line. A line holding a TAB is split at TABs,
// any other line at its commas; no quoting, each field trimmed. Columns are
// known by their header alone, through the runner-list vocabulary.
namespace OrvikClient2::OrienteerFile {

// Columns beyond this many are not read.
inline constexpr int kMaxColumns = 100;

QStringList SplitFields(const QString& line);
// The type of each header column, at most kMaxColumns.
QList<OrvikRunnerListDataFieldType> ColumnTypes(const QString& headerLine);
// The person of a line; nothing for a line that holds nothing but
// separators and spaces. Of several columns of one type the rightmost gives
// the value, also when its field is empty.
std::optional<OrienteerPerson> ReadPerson(const QString& line,
                                          const QList<OrvikRunnerListDataFieldType>& columns);

// "M", "H" and the ideograph for man give 1; "W", "F", "D" and the ideograph
// for woman 2; anything else 0.
int SexCode(const QString& text);
// The number at the start of the text, blanks inside it skipped ("&H" and
// "&O" read hexadecimal and octal), rounded halves to even; 0 for a text
// without one and for a number beyond 32 bits.
qint32 CardNumber(const QString& text);
// A club name with one final digit (half- or full-width) cut off, as
// numbered teams of one club are written.
QString ClubName1(const QString& text);

}  // namespace OrvikClient2::OrienteerFile
