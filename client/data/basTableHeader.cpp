/*
 * Turns the lines of a table file into typed columns and numbered records. ReadTable finds the
 * header and passes its cells to Read, which asks the caller's fieldType about each column and
 * adds unknown names to the caller's optionFields. A refused header ends the load before any
 * record is split.
 */
#include "client/data/basTableHeader.h"

namespace OrvikClient2::basTableHeader {

std::optional<QList<Column>> Read(const QStringList& cells, int columnLimit,
                                  const std::function<int(QString&)>& fieldType,
                                  Platform::KeyedCollection<QString>& optionFields, Repeat repeat,
                                  MainTables& tables, const QString& fileName) {
  // Only trailing empty cells are dropped: "No", "", "Name", "" leaves three columns. The inner
  // empty one stays, so column positions still match the record cells.
  qsizetype used = cells.size();
  while (used > 0 && cells[used - 1].isEmpty()) --used;
  // Column types live in a fixed array of the limit's size in the file's
  // design; a wider header is refused rather than read past its end.
  if (used > columnLimit) {
    tables.AddError(QStringLiteral("RES_CLIENT_TOO_MANY_FIELDS"), std::nullopt, fileName, -1);
    return std::nullopt;
  }
  QList<Column> columns;
  for (qsizetype k = 0; k < used; ++k) {
    Column column;
    column.Name = cells[k];
    // fieldType may rewrite its argument, so it gets this copy while Name keeps the header as
    // written. Index must be read after that call.
    column.FieldText = cells[k];
    column.FieldType = fieldType(column.FieldText);
    column.Index = static_cast<int>(basTableFile::WholeNumber(column.FieldText).value_or(0));
    if (column.FieldType == 1) {
      // The collection is the caller's, so names registered before this header count as repeats
      // too. With Repeat::Keep the column is still listed, only not registered again.
      if (optionFields.HasKey(column.Name)) {
        if (repeat == Repeat::Refuse) {
          tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_FIELD"), std::nullopt, fileName, -1);
          return std::nullopt;
        }
      } else {
        optionFields.Add(column.Name, column.Name);
      }
    }
    columns << column;
  }
  return columns;
}

std::optional<Table> ReadTable(const QStringList& fileLines, int columnLimit,
                               const std::function<int(QString&)>& fieldType,
                               Platform::KeyedCollection<QString>& optionFields, Repeat repeat,
                               MainTables& tables, const QString& fileName) {
  const QStringList lines = basTableFile::TableLines(fileLines);
  const int headerLine = basTableFile::HeaderLineIndex(lines);
  if (headerLine < 0) return std::nullopt;
  Table table;
  table.HeaderCells = basTableFile::SplitLine(lines[headerLine]);
  auto columns =
      Read(table.HeaderCells, columnLimit, fieldType, optionFields, repeat, tables, fileName);
  if (!columns) return std::nullopt;
  table.Columns = std::move(*columns);
  // Blank lines still count: with the header at 0 and a blank line at 1, the next record carries
  // 2. If only blank lines follow the header, the result is a table with empty Records, not
  // nullopt.
  for (int lineNumber = headerLine + 1; lineNumber < lines.size(); ++lineNumber) {
    QStringList cells = basTableFile::SplitLine(lines[lineNumber]);
    if (!basTableFile::IsBlank(cells)) table.Records.append({lineNumber, std::move(cells)});
  }
  return table;
}

}  // namespace OrvikClient2::basTableHeader
