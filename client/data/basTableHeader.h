#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "client/data/MainTables.h"

// The header line of a table file: the field type of each column, decided
// once, and the registration of the columns that name no field of the table
// (option fields).
namespace OrvikClient2::basTableHeader {

struct Column {
  int FieldType = 0;
  // The header as written, trimmed: an option field's name.
  QString Name;
  // What the vocabulary left of the header: for numbered columns the number.
  QString FieldText;
  // The number value of FieldText for numbered columns.
  int Index = 0;
};

enum class Repeat { Refuse, Keep };

// Reads the header cells through `fieldType` (the vocabulary getter of the
// table). Option columns (type 1) are registered in `optionFields`. Nullopt,
// with the message added to `tables`, when the header has more columns than
// `columnLimit` ("RES_CLIENT_TOO_MANY_FIELDS") or, with Repeat::Refuse, when
// an option name is already registered ("RES_CLIENT_DUPLICATE_FIELD").
// Empty cells after the last named column do not count.
std::optional<QList<Column>> Read(const QStringList& cells, int columnLimit,
                                  const std::function<int(QString&)>& fieldType,
                                  Platform::KeyedCollection<QString>& optionFields, Repeat repeat,
                                  MainTables& tables, const QString& fileName);

// A table as read: its header, its columns and its data lines split into
// cells, each with its line number; blank lines are left out.
struct Table {
  QStringList HeaderCells;
  QList<Column> Columns;
  QList<std::pair<int, QStringList>> Records;
};

// The table in the lines of a file: nullopt when it has no data line after
// its header, or when Read refuses the header.
std::optional<Table> ReadTable(const QStringList& fileLines, int columnLimit,
                               const std::function<int(QString&)>& fieldType,
                               Platform::KeyedCollection<QString>& optionFields, Repeat repeat,
                               MainTables& tables, const QString& fileName);

}  // namespace OrvikClient2::basTableHeader
