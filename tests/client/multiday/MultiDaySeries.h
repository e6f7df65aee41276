#pragma once

#include <QString>
#include <memory>

#include "client/multiday/MultiDayTables.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2::Testing {

// The three result calculation methods.
inline const QString kTime = clsMultiDayRsltClcMethd::kSimpleTime;
inline const QString kScore = clsMultiDayRsltClcMethd::kSimpleScore;
inline const QString kRace = clsMultiDayRsltClcMethd::kRacePoint;

// A series built by hand: stages, multi-day classes with their entries, the
// method, and stage results set the way the importer sets them.
class MultiDaySeries {
 public:
  std::shared_ptr<clsMultiDayEventData> AddStage(const QString& stageId, bool excluded = false) {
    auto stage = std::make_shared<clsMultiDayEventData>();
    stage->setMultiDayEventId(stageId);
    stage->setExcludeFromTotalResults(excluded);
    stages.Add(stage, stageId);
    return stage;
  }
  std::shared_ptr<clsMultiDayClassData> AddClass(const QString& className) {
    auto multiDayClass = std::make_shared<clsMultiDayClassData>();
    multiDayClass->setClassName(className);
    classes.Add(multiDayClass, multiDayClass->ObjectId());
    return multiDayClass;
  }
  // Also listed in its class's entries when that class exists.
  std::shared_ptr<clsMultiDayEntryData> AddEntry(const QString& entryId, const QString& className,
                                                 bool notCompete = false) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(entryId);
    entry->setClassName(className);
    entry->setNotCompeteFlag(notCompete);
    entries.Add(entry, entry->ObjectId());
    for (const auto& multiDayClass : classes)
      if (multiDayClass->ClassName() == className)
        multiDayClass->EntryTable().Add(entry, entry->ObjectId());
    return entry;
  }

  // A stage result: a running time or status text, rank, class on the stage
  // (the entry's own when empty) and race points.
  static std::shared_ptr<clsMultiDayEventResult> SetResult(clsMultiDayEntryData& entry,
                                                           const QString& stageId,
                                                           const QString& result, int rank,
                                                           const QString& className = QString(),
                                                           double racePoint = 0.0) {
    auto stageResult = std::make_shared<clsMultiDayEventResult>();
    stageResult->setMultiDayEventId(stageId);
    stageResult->setMultiDayEntryId(entry.EntryId());
    stageResult->setClassName(className.isEmpty() ? entry.ClassName() : className);
    stageResult->setResult(result);
    stageResult->setRank(rank);
    stageResult->setRacePoint(racePoint);
    entry.setEventResult(stageId, stageResult);
    return stageResult;
  }
  // A score result: points, running time and rank.
  static std::shared_ptr<clsMultiDayEventResult> SetScoreResult(
      clsMultiDayEntryData& entry, const QString& stageId, double points, const QString& recordTime,
      int rank, const QString& className = QString()) {
    auto stageResult = SetResult(entry, stageId, QString::number(points) + QStringLiteral("pt"),
                                 rank, className);
    stageResult->setIsScore(true);
    stageResult->setScorePoint(points);
    stageResult->setRecordTime(recordTime);
    return stageResult;
  }

  MultiDayEventTable stages;
  MultiDayClassTable classes;
  MultiDayEntryTable entries;
  clsMultiDayRsltClcMethd method;
};

}  // namespace OrvikClient2::Testing
