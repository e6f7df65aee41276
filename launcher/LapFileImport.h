#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Telvane2 {
class clsTelvane2;
}

namespace OrvikClient2 {
class clsChangesData;
class clsMainData;
class clsOperationData;
}  // namespace OrvikClient2

namespace OrvikMenu2 {

// What one import of a lap file sends for one competitor.
struct LapFileUpdate {
  QString objectId;
  // Set when the laps differ: the lap edit's values, leg 1 first (empty for
  // a record without legs, which clears the manual laps).
  std::optional<QList<double>> laps;
  // Set when the secondary result differs.
  std::optional<QString> secondaryResult;
  double secondaryRecordTime = -1.0;
};

// Every update of one import, and the records refused as unsafe.
struct LapFileComparison {
  QList<LapFileUpdate> updates;
  // "RUNNER_<ID>" of each refused record.
  QStringList refusedIds;
};

// Keeps an event in step with a lap file that another program writes: loads
// a private copy of the file through the lap-analysis library, compares each
// runner record with the competitor "RUNNER_<ID>" and sends a lap edit and a
// secondary result where they differ. The file is outside input whose values
// reach every node, so a record is checked whole before it counts; and every
// record is built before the first is stocked, so a failure sends nothing.
namespace LapFileImport {

// The library loaded with a copy of `path` made in a private temporary
// folder (named after `now` and the file's extension, removed afterwards);
// nullptr when the copy or the load fails, with `error` saying why.
std::shared_ptr<Telvane2::clsTelvane2> LoadCopy(const QString& path, const QDateTime& now,
                                                QString* error = nullptr);

// The updates that bring `main` in step with the loaded file.
LapFileComparison Compare(Telvane2::clsTelvane2& library, const OrvikClient2::clsMainData& main);

// Stocks the updates and one operation-log line naming them; nothing when
// there are none. A record the journal refuses leaves both stocks empty and
// raises to the caller.
void Stock(const LapFileComparison& comparison, OrvikClient2::clsChangesData& changes,
           OrvikClient2::clsOperationData& operationLog);
// Stocks as Stock does, then flushes both as one batch.
void Send(const LapFileComparison& comparison, OrvikClient2::clsChangesData& changes,
          OrvikClient2::clsOperationData& operationLog);

}  // namespace LapFileImport

}  // namespace OrvikMenu2
