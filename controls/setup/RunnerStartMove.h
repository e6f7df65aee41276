#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikClient2 {
class clsChangesData;
class clsLockData;
class clsMainData;
class clsOperationData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What the start-time move does besides showing its boxes: reading the typed
// range and amount, choosing the competitors concerned, testing them before
// anything changes, and stocking the new start-list start times.
namespace RunnerStartMove {

// A range box's entry, a time of day read hours first ("930" is 9:30:00),
// written h:nn:ss; the empty text as it is; nullopt for a text that is no time.
std::optional<QString> RangeEntry(const QString& text);
// An amount box's entry, written h:nn:ss: a number up to 2 counts hours, up
// to 999 minutes, beyond that (or any other text) it is read as a range box
// reads it; nullopt for a negative number or a text that is no time.
std::optional<QString> AmountEntry(const QString& text);
// The form OK writes a non-empty box in before it reads it: hh:nn:ss.
QString FinalEntry(const QString& text);
// The time of a box OK has written; -1 when it reads as none.
double EntryTime(const QString& finalText);

// The competitors concerned, in the order they are moved: for each class
// given, its start list in order; with `withoutClass` then every competitor
// who has no class. Only a planned start within from..to (both included) counts.
QList<OrvikClient2::clsRunnerData*> Candidates(const OrvikClient2::clsMainData& mainData,
                                               const QStringList& classIds, bool withoutClass,
                                               double from, double to);
// The object id of every class in class-table order.
QStringList AllClassIds(const OrvikClient2::clsMainData& mainData);

// Why the move must not start, naming the first competitor that stops it:
// one locked by another edit, or one whose new start would fall outside the
// day range every node accepts. Empty when the move may go ahead.
std::optional<QString> Refusal(const QList<OrvikClient2::clsRunnerData*>& candidates,
                               const OrvikClient2::clsLockData& locks, double amount);
// Stocks one operation-log line and one change record per candidate; the
// caller flushes the journal, then the log.
void Stock(const QList<OrvikClient2::clsRunnerData*>& candidates, double amount,
           OrvikClient2::clsOperationData& log, OrvikClient2::clsChangesData& journal);

}  // namespace RunnerStartMove

}  // namespace OrvikClientCtrl2
