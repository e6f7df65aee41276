#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "eventmanager/document/ManagerTables.h"

// What the card assignment page lists, read from the document's runner table
// without any widget: the entries of one class or all, in a chosen order.
namespace OrvikEventManager2::CardAssignRows {

using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;

// The display orders, as the page's order box offers them.
enum Order { kByStartNumber = 0, kByStartTime = 1, kByClub = 2, kByClass = 3, kByName = 4 };
inline constexpr int kOrderCount = 5;
inline constexpr int kColumnCount = 7;
// The column whose empty cell marks an entry without a card.
inline constexpr int kCardColumn = 5;

// The entries whose class name is `className` exactly (every entry for the
// empty text), ascending by the order's key; equal keys stand in the reverse
// of their runner-table order. The class order sorts by the name and the
// start number as text (100 before 12 before 5).
QList<RunnerPointer> OrderedRows(const RunnerTableType& runners, const QString& className, int order);
// The seven cells: start number, class, start time (empty for none), name,
// club, card numbers, card memo.
QStringList RowTexts(const OrvikClient2::clsManagerRunner& runner);

}  // namespace OrvikEventManager2::CardAssignRows
