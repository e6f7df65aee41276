/*
 * Keeps the outcome of a total ranking in two shared tables and answers lookups in them. DataSet
 * replaces both tables and the stage count together, after which ClassResultList and ResultSummary
 * hand out the records held there. RankTable instead builds a table of its own from the lists,
 * which Rank then searches by entry identity. An empty or absent identity gives null or 0, not an
 * error.
 */
#include "client/multiday/clsMultiDayResultData.h"

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "common/basCommonFunctionResources.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

clsMultiDayResultData::clsMultiDayResultData()
    : summaries_(std::make_shared<MultiDaySummaryTable>()),
      classLists_(std::make_shared<MultiDayResultListTable>()) {}

void clsMultiDayResultData::DataSet(std::shared_ptr<MultiDaySummaryTable> aResultSummaryTable,
                                    std::shared_ptr<MultiDayResultListTable> aClassSummaryTable,
                                    int32_t aMaxResultEventCount) {
  // A null table is replaced by an empty one, because the lookups and table accessors dereference
  // these pointers unchecked.
  summaries_ = aResultSummaryTable ? std::move(aResultSummaryTable)
                                   : std::make_shared<MultiDaySummaryTable>();
  classLists_ = aClassSummaryTable ? std::move(aClassSummaryTable)
                                   : std::make_shared<MultiDayResultListTable>();
  maxResultEventCount_ = aMaxResultEventCount;
}

std::shared_ptr<clsMultiDayRsltLst> clsMultiDayResultData::ClassResultList(
    const QString& aClassObjectId) const {
  const auto* list = aClassObjectId.isEmpty() ? nullptr : classLists_->Find(aClassObjectId);
  return list ? *list : nullptr;
}

clsMultiDayResultData::RankTableType clsMultiDayResultData::RankTable() const {
  RankTableType ranks;
  for (const auto& list : *classLists_) {
    // A class may be held without a list, but each line of a list must have an entry, whose
    // identity becomes the key.
    if (!list) continue;
    for (int position = 1; position <= list->Count(); ++position) {
      const auto line = list->Item(position);
      ranks.Add(line->Rank(), line->EntryData()->ObjectId());
    }
  }
  return ranks;
}

int32_t clsMultiDayResultData::Rank(const RankTableType& aRankTable,
                                    const QString& aEntryObjectId) {
  // A held entry without a rank gives 0 as well, so the result does not tell it from an absent
  // one.
  const int32_t* rank = aEntryObjectId.isEmpty() ? nullptr : aRankTable.Find(aEntryObjectId);
  return rank ? *rank : 0;
}

QString clsMultiDayResultData::RankToString(int32_t aRank) {
  if (aRank >= 1) return QString::number(aRank);
  if (aRank == -1)
    return Platform::TrimSpaces(
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_RANK_NOT_COMPETE")));
  return QString();
}

std::shared_ptr<clsMultiDayRsltSum> clsMultiDayResultData::ResultSummary(
    const QString& aEntryObjectId) const {
  const auto* summary = aEntryObjectId.isEmpty() ? nullptr : summaries_->Find(aEntryObjectId);
  return summary ? *summary : nullptr;
}

}  // namespace OrvikClient2
