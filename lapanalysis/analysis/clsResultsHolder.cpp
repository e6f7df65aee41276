/*
 * Holds the records of a data set in two sorted lists, the full set and the selection, and numbers
 * them by standing. AddLap files records under provisional keys; CalcRank then rebuilds both lists
 * with final keys and sets the order numbers and the flag that RankInDataSet and RankShown read,
 * so it has to run before them. The lists work with raw pointers, while owned_ holds the shared
 * pointers behind them.
 */
#include "lapanalysis/analysis/clsResultsHolder.h"

#include <vector>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"

namespace Telvane2 {

namespace gen = Common::CbasGeneral;

QString clsResultsHolder::ClassInfo() const {
  return clsClassData::ClassInfoText(Length, Climb, QStringLiteral("\u2191"));
}

namespace {

// A record's place in the result order (clsDataSetBase::StandingKey).
double StandingOf(const clsLapData& record, bool placesGiven) {
  const QString result = record.Result();
  const double time = gen::TextToTimeWithFraction(result, -1.0);
  return clsDataSetBase::StandingKey(result, time, clsDataSetBase::IsRanked(time, record.Rank, placesGiven));
}

// The places of the list's records, class by class.
clsDataSetBase::PlacesByClass PlacesIn(const Common::CclsSort& list) {
  clsDataSetBase::PlacesByClass places;
  for (int i = 1; i <= list.Count(); ++i) {
    const clsLapData& record = *list.ObjectItem<clsLapData>(i);
    places.Add(record.ClassName(), record.Rank);
  }
  return places;
}

// The list ordered anew by the records' standing once the whole data set
// tells which classes the lap file gives places for. Added again from the
// last to the first, so that records of equal keys keep their order.
void Restand(Common::CclsSort& list, const clsDataSetBase::PlacesByClass& places) {
  std::vector<clsLapData*> records;
  records.reserve(static_cast<size_t>(list.Count()));
  // The pointers are copied out first because Clear empties the list they are read from.
  for (int i = 1; i <= list.Count(); ++i) records.push_back(list.ObjectItem<clsLapData>(i));
  list.Clear();
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    list.AddObject(Common::SortKey(StandingOf(**record, places.Given((*record)->ClassName()))), *record);
}

int PlaceCount(const Common::CclsSort& list) {
  int places = 0;
  for (int i = 1; i <= list.Count(); ++i)
    if (clsDataSetBase::IsPlace(list.ObjectItem<clsLapData>(i)->Rank)) ++places;
  return places;
}

}  // namespace

void clsResultsHolder::AddLap(const std::shared_ptr<clsLapData>& lapObject) {
  // A record without result text enters neither list, so it is not counted or ranked.
  if (!lapObject || lapObject->Result().isEmpty()) return;
  // Places are known once the whole data set is held (CalcRank).
  const double key = StandingOf(*lapObject, false);
  // Both lists receive the same raw pointer; owned_ keeps the record alive and lets At find the
  // shared pointer again.
  owned_.insert(lapObject.get(), lapObject);
  selection_.AddObject(Common::SortKey(key), lapObject.get());
  fullSet_.AddObject(Common::SortKey(key), lapObject.get());
}

// The lists are emptied before owned_ lets go of the records, so they never hold pointers to freed
// ones.
void clsResultsHolder::Clear() {
  fullSet_.Clear();
  selection_.Clear();
  owned_.clear();
  ClearFacts();
}

std::shared_ptr<clsLapData> clsResultsHolder::At(const Common::CclsSort& list, int index) const {
  if (index < 1 || index > list.Count()) return nullptr;
  return owned_.value(list.ObjectItem<clsLapData>(index));
}

QString clsResultsHolder::RankInDataSet(int index) const {
  const Common::CclsSortLine line = selection_.LineObject(index);
  // Unranked records also have a line in the list, but their keys start at 100: a key of 0.05
  // shows its order number, 103 shows nothing.
  if (!(selection_.SortKey(index).Number() < kUnrankedKey)) return QString();
  return QString::number(line.RankOrder);
}

QString clsResultsHolder::RankShown(int index) const {
  const QString rank = RankInDataSet(index);
  // A mixed set shows the computed rank, since places given class by class can repeat across it.
  if (rank.isEmpty() || DataSetIsMix || !rankAvailable_) return rank;
  return selection_.ObjectItem<clsLapData>(index)->Rank;
}

void clsResultsHolder::CalcRank() {
  if (selection_.Count() == 0) return;
  // Places are read from the full set for both lists, so narrowing the selection to one runner
  // does not change whether he counts as ranked.
  const PlacesByClass places = PlacesIn(fullSet_);
  Restand(fullSet_, places);
  Restand(selection_, places);
  selection_.CalcRankOrder();
  fullSet_.CalcRankOrder();
  // Counted over the selection alone and across its classes, after the ranking itself is done; it
  // only decides which rank RankShown returns.
  rankAvailable_ = PlaceCount(selection_) >= 2;
}

void clsResultsHolder::SelectItem(int serialNum) {
  for (int i = 1; i <= fullSet_.Count(); ++i) {
    clsLapData* record = fullSet_.ObjectItem<clsLapData>(i);
    // The key comes from the full set, so after CalcRank the added record carries its final
    // standing, not the provisional one. Records already selected stay.
    if (record->SerialNum() == serialNum) selection_.AddObject(fullSet_.SortKey(i), record);
  }
}

void clsResultsHolder::SelectAll() {
  selection_.Clear();
  for (int i = 1; i <= fullSet_.Count(); ++i)
    selection_.AddObject(fullSet_.SortKey(i), fullSet_.ObjectItem<clsLapData>(i));
}

}  // namespace Telvane2
