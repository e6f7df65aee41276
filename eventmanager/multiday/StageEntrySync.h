#pragma once

#include <QString>

#include "eventmanager/document/ManagerTables.h"

namespace OrvikEventManager2 {

class clsMultiDayManager;

// Makes the series' entry list follow one stage's start list for that
// stage: which entries run it, and with which class, course, start number,
// start time and categories; a runner whose entry id the series lacks gets
// a new entry. Runners and entries meet only through the entry id.
class StageEntrySync {
 public:
  // With `aCheckOnly` nothing changes and the answer is whether anything
  // would; otherwise the entries change in memory and the answer is whether
  // any did (the manager then reports its entries refreshed).
  static bool SyncEntryData(const RunnerTableType& aRunnerTable, clsMultiDayManager& aManager,
                            const QString& aStageId, bool aCheckOnly);
};

}  // namespace OrvikEventManager2
