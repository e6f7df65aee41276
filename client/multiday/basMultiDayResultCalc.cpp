/*
 * Turns the stage results of a series into totals and ranked class lists. CalcMultiDayResult sums
 * up the entries, fills one list per class from those totals and ranks it; RefreshEntryResult
 * repeats these steps for one entry in a finished result. Both work with the largest number of
 * counted stages, which decides the lines that keep a rank, so the totals have to be complete
 * before a list is ranked.
 */
#include "client/multiday/basMultiDayResultCalc.h"

#include <QHash>
#include <QList>
#include <algorithm>

#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::basMultiDayResultCalc {

namespace {

using EntryGroups = QHash<QString, QList<std::shared_ptr<clsMultiDayEntryData>>>;

QString GroupKey(const QString& className) {
  return className.toCaseFolded();
}

// Adds the entry when it has a finished stage; an entry listed already stays as it was.
void ListEntry(clsMultiDayRsltLst& list, const std::shared_ptr<clsMultiDayEntryData>& entry,
               const MultiDaySummaryTable& summaries) {
  // An entry without an identity or without a total is passed over, as happens when summing it
  // failed.
  if (!entry) return;
  const QString id = entry->ObjectId();
  const auto* summary = id.isEmpty() ? nullptr : summaries.Find(id);
  if (!summary || !*summary || (*summary)->FinishedEventCount() <= 0) return;
  try {
    list.Add(entry, *summary);
  } catch (const Platform::RuntimeError&) {
  }
}

void RankList(clsMultiDayRsltLst& list, const clsMultiDayRsltClcMethd& method,
              int32_t maxResultEventCount) {
  // Ranks are set first and then taken back from lines with too few counted stages: with a largest
  // count of 3, a line totalled from 2 ends at rank 0. The other lines are not renumbered here.
  list.RefreshRank();
  if (method.IsRacePoint()) return;
  for (int position = 1; position <= list.Count(); ++position) {
    const auto line = list.Item(position);
    if (line->ResultSummary()->ResultEventCount() < maxResultEventCount) line->setRank(0);
  }
}

int32_t LargestResultEventCount(const MultiDaySummaryTable& summaries) {
  int32_t largest = 0;
  for (const auto& summary : summaries)
    if (summary) largest = std::max(largest, summary->ResultEventCount());
  return largest;
}

bool IsInClass(const clsMultiDayClassData& multiDayClass, const clsMultiDayEntryData& entry,
               bool temporary) {
  // A temporary entry is matched by class name, as in CalcMultiDayResult, and one without a class
  // name belongs to none; other entries are looked up in the class's entry table.
  if (temporary)
    return !entry.ClassName().isEmpty() &&
           GroupKey(entry.ClassName()) == GroupKey(multiDayClass.ClassName());
  return multiDayClass.EntryTable().HasKey(entry.ObjectId());
}

}  // namespace

std::shared_ptr<clsMultiDayResultData> CalcMultiDayResult(
    const MultiDayEntryTable& aEntryDataTable, const MultiDayClassTable& aMultiDayClassTable,
    const clsMultiDayRsltClcMethd& aResultCalcMethod, const MultiDayEntryTable* aTempEntryDataTable,
    const MultiDayEventTable& aEventDataTable) {
  auto summaries = std::make_shared<MultiDaySummaryTable>();
  int32_t maxResultEventCount = 0;
  const QString pointCaption = clsMultiDayEntryData::PointCaption();
  auto sumUp = [&](const MultiDayEntryTable& entries) {
    for (const auto& entry : entries) {
      if (!entry) continue;
      try {
        auto summary = entry->SumUpResults(aResultCalcMethod, aEventDataTable, pointCaption);
        const int32_t count = summary->ResultEventCount();
        summaries->Add(std::move(summary), entry->ObjectId());
        // Reached only when the total went into the table, so an entry left out cannot raise the
        // limit for the others.
        maxResultEventCount = std::max(maxResultEventCount, count);
      } catch (const Platform::RuntimeError&) {
      }
    }
  };
  sumUp(aEntryDataTable);
  EntryGroups temporaryByClass;
  if (aTempEntryDataTable) {
    // Temporary entries are summed before any list is ranked, because their counted stages can
    // raise the limit for every class.
    sumUp(*aTempEntryDataTable);
    for (const auto& entry : *aTempEntryDataTable)
      if (entry && !entry->ClassName().isEmpty())
        temporaryByClass[GroupKey(entry->ClassName())].append(entry);
  }

  auto classLists = std::make_shared<MultiDayResultListTable>();
  for (const auto& multiDayClass : aMultiDayClassTable) {
    if (!multiDayClass) continue;
    auto list = std::make_shared<clsMultiDayRsltLst>();
    for (const auto& entry : multiDayClass->EntryTable()) ListEntry(*list, entry, *summaries);
    for (const auto& entry : temporaryByClass.value(GroupKey(multiDayClass->ClassName())))
      ListEntry(*list, entry, *summaries);
    RankList(*list, aResultCalcMethod, maxResultEventCount);
    try {
      classLists->Add(std::move(list), multiDayClass->ObjectId());
    } catch (const Platform::RuntimeError&) {
      // A second class of one name: the first one's list stands.
    }
  }

  auto resultData = std::make_shared<clsMultiDayResultData>();
  resultData->DataSet(summaries, classLists, maxResultEventCount);
  return resultData;
}

void RefreshEntryResult(clsMultiDayResultData& aResultData,
                        const std::shared_ptr<clsMultiDayEntryData>& aEntryData, bool aTemporary,
                        const MultiDayClassTable& aMultiDayClassTable,
                        const clsMultiDayRsltClcMethd& aResultCalcMethod,
                        const MultiDayEventTable& aEventDataTable) {
  if (!aEntryData || aEntryData->ObjectId().isEmpty()) return;
  const clsMultiDayEntryData& entry = *aEntryData;
  MultiDaySummaryTable& summaries = aResultData.SummaryTable();
  auto summary = entry.SumUpResults(aResultCalcMethod, aEventDataTable);

  int32_t previousCount = 0;
  // Find gives the place in the table, so the old count is read before the new total overwrites
  // it.
  if (auto* stored = summaries.Find(entry.ObjectId())) {
    previousCount = *stored ? (*stored)->ResultEventCount() : 0;
    *stored = summary;
  } else {
    summaries.Add(summary, entry.ObjectId());
  }
  const int32_t previousMax = aResultData.MaxResultEventCount();
  int32_t max = std::max(previousMax, summary->ResultEventCount());
  // If this entry held the maximum and fell below it, somebody else may or may not still hold it:
  // after a drop from 3 to 2, the table has to be searched for another 3. The search relies on the
  // new total being stored already.
  if (previousCount == previousMax && summary->ResultEventCount() < previousMax)
    max = LargestResultEventCount(summaries);
  aResultData.setMaxResultEventCount(max);

  QList<clsMultiDayRsltLst*> changedLists;
  for (const auto& multiDayClass : aMultiDayClassTable) {
    if (!multiDayClass || !IsInClass(*multiDayClass, entry, aTemporary)) continue;
    const auto list = aResultData.ClassResultList(multiDayClass->ObjectId());
    // Classes that share an identity share a list, which is changed only once.
    if (!list || changedLists.contains(list.get())) continue;
    // The old line still carries the old total, so it is removed and added again with the new one;
    // without a finished stage the entry stays out.
    if (list->Contains(entry)) list->Remove(entry);
    if (summary->FinishedEventCount() > 0) list->Add(aEntryData, summary);
    changedLists.append(list.get());
  }

  // A new maximum can give or take ranks in classes the entry is not in, so all lists are ranked
  // again.
  if (max != previousMax) {
    for (const auto& list : aResultData.ClassListTable())
      if (list) RankList(*list, aResultCalcMethod, max);
  } else {
    for (clsMultiDayRsltLst* list : changedLists) RankList(*list, aResultCalcMethod, max);
  }
}

}  // namespace OrvikClient2::basMultiDayResultCalc
