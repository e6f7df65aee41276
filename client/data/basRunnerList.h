#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace OrvikClient2 {
class clsMainData;
class clsManagerRunner;
}

// Runner lists as text tables of editable runners: the start list and the
// open-entry list the event manager stores, the start-list exports and the
// start-list replacement. A header line of field names, then one line per
// runner; the reader is the table loader of the runner lists.
namespace OrvikClient2::basRunnerList {

using RunnerCollection = QList<std::shared_ptr<clsManagerRunner>>;

// The table of the runners whose entry kind is included (regular entries,
// open entries), in collection order. `headerText` names the columns joined
// by TAB; empty gives "Start Number", "Class", "Name", "Club", "Start Time",
// "Card Number". A column is added under its standard name for every field
// that any runner of the collection holds (also one left out), and for
// every option field name that has no column. Cells are joined by
// `fieldSeparator` (TAB or ","); a cell holding it, a tab, a double quote or
// a line end is quoted, its quotes doubled. More than 100 columns raise
// Platform::RuntimeError(SubscriptOutOfRange).
QString CreateRunnerListText(const RunnerCollection& runners, const QStringList& optionFieldNames,
                             bool includeRegular, bool includeOpen, const QString& headerText,
                             const QString& lineSeparator, QChar fieldSeparator);
// The start list of the event as exported: every competitor, regular and
// open entries, by start number, under the event's start-list header, lines
// joined by CR LF, cells by `fieldSeparator`.
QString StartListText(const clsMainData& main, QChar fieldSeparator);
// The table the event manager stores in the synchronised data "STARTLIST"
// or "OPENLIST": lines joined by the line token, under `headerText` or else
// the list's stored field string, cells separated by commas, or by tabs when
// any cell holds a comma, tab or double quote.
QString CreateRunnerListTable(const RunnerCollection& runners, const QStringList& optionFieldNames,
                              bool includeRegular, bool includeOpen, const QString& headerText,
                              const QString& storedFieldString);
// The runner's value of a column: its field type (OrvikRunnerListDataFieldType),
// the number of a numbered field (card, id, member, category; from 1) and
// an option field's name.
QString FieldValue(const clsManagerRunner& runner, int fieldType, int index,
                   const QString& optionFieldName);
// A comma-separated line as a TAB-separated one with the same cells: quoted
// cells lose their quotes unless they hold a tab or a double quote.
QString CsvLineToTabLine(const QString& line);
// The text as one cell of a comma-separated line.
QString QuoteCsvField(const QString& text);

}  // namespace OrvikClient2::basRunnerList
