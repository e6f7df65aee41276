// A stage result file of a multi-day series: every line is read as a stage
// result, written again, filed under its entry and stage, and the series is
// totalled and ranked by each method, with and without best stages.
#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "client/base/basObjectId.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltSum.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  try {
    MultiDayEventTable stages;
    MultiDayClassTable classes;
    MultiDayEntryTable entries;
    for (const QString& line : OrvikFuzz::Lines(data, size)) {
      if (line.isEmpty()) continue;
      auto result = std::make_shared<clsMultiDayEventResult>();
      result->setExpression(line);
      result->Expression();
      // An empty stage id creates no stage, yet the result is still filed under that empty id
      // below, so the calculation also meets results without a listed stage.
      const QString stageId = result->MultiDayEventId();
      if (!stageId.isEmpty() && !stages.HasKey(stageId)) {
        auto stage = std::make_shared<clsMultiDayEventData>();
        stage->setMultiDayEventId(stageId);
        // Count() is read before the stage is added: the third stage sees 2, and 2 % 3 == 2 leaves
        // it out of the totals; the sixth sees 5 and is left out too.
        stage->setExcludeFromTotalResults(stages.Count() % 3 == 2);
        stages.Add(stage, stageId);
      }
      const QString entryId = basObjectId::MultiDayEntryObjectId(result->MultiDayEntryId());
      // The first line with a given entry id decides the entry's class. A later line with the same
      // id and another class name adds its result to that entry and founds no class.
      if (!entries.HasKey(entryId)) {
        auto entry = std::make_shared<clsMultiDayEntryData>();
        entry->setEntryId(result->MultiDayEntryId());
        entry->setClassName(result->ClassName());
        entries.Add(entry, entryId);
        const QString classId = QStringLiteral("MULTI_CLASS_") + result->ClassName();
        if (!classes.HasKey(classId)) {
          auto multiDayClass = std::make_shared<clsMultiDayClassData>();
          multiDayClass->setClassName(result->ClassName());
          classes.Add(multiDayClass, classId);
        }
        classes.Item(classId)->EntryTable().Add(entry, entryId);
      }
      entries.Item(entryId)->setEventResult(stageId, result);
    }
    for (const QString& method :
         {clsMultiDayRsltClcMethd::kSimpleTime, clsMultiDayRsltClcMethd::kSimpleScore,
          clsMultiDayRsltClcMethd::kRacePoint}) {
      for (const int raceCount : {0, 1, -1}) {
        clsMultiDayRsltClcMethd calcMethod;
        calcMethod.setMethodName(method);
        calcMethod.setIncludeRaceCount(raceCount);
        // Other classes count for the race counts 1 and -1 but not for 0; three methods and three
        // counts make nine rankings.
        calcMethod.setIncludeOtherClass(raceCount != 0);
        const auto ranking =
            basMultiDayResultCalc::CalcMultiDayResult(entries, classes, calcMethod, nullptr, stages);
        // The same entries go through all nine rounds, so whatever RefreshEntryResult leaves in
        // them is there for the next round. An entry without a summary is skipped for the text but
        // still refreshed.
        for (const auto& entry : entries) {
          if (const auto summary = ranking->ResultSummary(entry->ObjectId())) summary->ResultToString();
          basMultiDayResultCalc::RefreshEntryResult(*ranking, entry, false, classes, calcMethod,
                                                    stages);
        }
        ranking->RankTable();
      }
    }
  } catch (const std::exception&) {
    // A refused line is an answer.
  }
  return 0;
}
