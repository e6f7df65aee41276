/*
 * Keeps the lines of one result list under their entries' identities and gives them ranks. Add and
 * Remove only change the lines; ranks and the first three places stay as they were until
 * RefreshRank runs. That walk follows table order and compares neighbours only, so lines with
 * equal keys must already stand together.
 */
#include "client/multiday/clsMultiDayRsltLst.h"

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayRsltSum.h"

namespace OrvikClient2 {

void clsMultiDayRsltLst::RefreshRank() {
  firstPlace_.reset();
  secondPlace_.reset();
  thirdPlace_.reset();
  double previousKey = 0.0;
  int32_t competingCount = 0;
  int32_t currentRank = 0;
  for (int position = 1; position <= lines_.Count(); ++position) {
    clsMultiDayRsltLne& line = *lines_.At(position);
    const std::shared_ptr<clsMultiDayEntryData> entry = line.EntryData();
    if (entry->NotCompeteFlag()) {
      // Skipping the rest keeps this line out of the count and the key comparison, so it neither
      // uses up a rank nor parts a tie.
      line.setRank(-1);
      continue;
    }
    ++competingCount;
    // Equal keys share a rank and the next key skips ahead: 100, 100, 120 give 1, 1, 3.
    if (line.RankKey() != previousKey) currentRank = competingCount;
    line.setRank(currentRank);
    previousKey = line.RankKey();
    // The second and third competing lines are the next places, whatever their ranks.
    if (!firstPlace_) {
      if (currentRank == 1) firstPlace_ = entry;
    } else if (!secondPlace_) {
      secondPlace_ = entry;
    } else if (!thirdPlace_) {
      thirdPlace_ = entry;
    }
  }
}

void clsMultiDayRsltLst::Add(std::shared_ptr<clsMultiDayEntryData> aEntryData,
                             std::shared_ptr<clsMultiDayRsltSum> aResultSummary) {
  auto line = std::make_shared<clsMultiDayRsltLne>();
  // The identity is read before the entry is moved into the line below.
  const QString key = aEntryData->ObjectId();
  line->setSortKey(aResultSummary->ResultListSortKey());
  line->setRankKey(aResultSummary->ResultListSortKey());
  line->setEntryData(std::move(aEntryData));
  line->setResultSummary(std::move(aResultSummary));
  lines_.Add(std::move(line), key);
}

void clsMultiDayRsltLst::Remove(const clsMultiDayEntryData& EntryData) {
  lines_.Remove(EntryData.ObjectId());
}

bool clsMultiDayRsltLst::Contains(const clsMultiDayEntryData& EntryData) const {
  return lines_.Contains(EntryData.ObjectId());
}

}  // namespace OrvikClient2
