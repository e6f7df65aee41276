#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "eventmanager/document/ManagerTables.h"

// What the entry list page shows and finds, read from the document's tables
// without any widget: the rows of a class's start list or of a club, the
// vacant start slots of a drawn class, the club names to choose from, and the
// search over the entries.
namespace OrvikEventManager2::EntryListRows {

using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;

// The name a vacant start slot is listed under.
inline const QString kVacantName = QStringLiteral("-- VACANT --");
inline constexpr int kColumnCount = 8;

// Which entries are listed: one class by its position in the class table (0
// for none), or every class, taking only the entries of `club` when a club
// is chosen (the empty text for the entries without a club).
struct Choice {
  bool classView = true;
  int classPosition = 0;
  std::optional<QString> club;
};

// The rows in their listed order. A vacant slot is a blank entry made for the
// listing only, named kVacantName, with the slot's time and start number 0.
QList<RunnerPointer> ListRows(const ClassTableType& classes, const Choice& choice);
// The eight cells of a row: start number, class, start time ("---" for none),
// name, club, course, card numbers, card memo.
QStringList RowTexts(const OrvikClient2::clsManagerRunner& runner);
// The rows the late-entry form lists for one class: its entries without a
// start time in their list order, then its timed entries and vacant slots by
// start time (of equal times the later added first, entries before slots).
QList<RunnerPointer> ClassStartRows(const ClassTableType& classes, OrvikClient2::clsManagerClass& listed);
// The five cells of such a row: start number, start time, name, club, course.
QStringList ClassStartRowTexts(const OrvikClient2::clsManagerRunner& runner);

// The first club names of the entries, each once without regard to case (the
// first spelling met counts), in ascending order.
QStringList ClubNames(const RunnerTableType& runners);

// The search text of a typed one: trimmed, taken from the control's code
// page, half-width and upper case.
QString SearchText(const QString& typed);
// The entries the search text finds, in runner-table order: a number finds
// the start and first card numbers equal to it; a text without "*" or "?"
// finds the names, clubs and countries holding it; a pattern must match one
// of those fields as a whole. The empty text, "*" alone and a number beyond
// the 32-bit range find nothing; a malformed pattern matches nothing.
QList<RunnerPointer> Search(const RunnerTableType& runners, const QString& searchText);

// The start number a row's first cell shows: "(007)" gives 7; 0 for none.
int StartNumberOfCell(const QString& cell);

}  // namespace OrvikEventManager2::EntryListRows
