#include "lapanalysis/analysis/clsResultsHolder.h"

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "platform/DateText.h"

namespace Telvane2 {

namespace gen = Common::CbasGeneral;

QString clsResultsHolder::ClassInfo() const {
  return clsClassData::ClassInfoText(Length, Climb, QStringLiteral("\u2191"));
}

void clsResultsHolder::AddLap(const std::shared_ptr<clsLapData>& lapObject) {
  if (!lapObject || lapObject->Result().isEmpty()) return;
  const double key = ResultKey(lapObject->Result());
  owned_.insert(lapObject.get(), lapObject);
  selection_.AddObject(Common::SortKey(key), lapObject.get());
  fullSet_.AddObject(Common::SortKey(key), lapObject.get());
}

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
  const clsLapData* record = selection_.ObjectItem<clsLapData>(index);
  if (!Platform::DateText::Parse(record->Result())) return QString();
  return QString::number(line.RankOrder);
}

void clsResultsHolder::CalcRank() {
  if (selection_.Count() == 0) return;
  selection_.CalcRankOrder();
  fullSet_.CalcRankOrder();
  int ranked = 0;
  for (int i = 1; i <= selection_.Count(); ++i)
    if (!selection_.ObjectItem<clsLapData>(i)->Rank.isEmpty()) ++ranked;
  rankAvailable_ = ranked >= 2;
}

void clsResultsHolder::SelectItem(int serialNum) {
  for (int i = 1; i <= fullSet_.Count(); ++i) {
    clsLapData* record = fullSet_.ObjectItem<clsLapData>(i);
    if (record->SerialNum() == serialNum) selection_.AddObject(fullSet_.SortKey(i), record);
  }
}

void clsResultsHolder::SelectAll() {
  selection_.Clear();
  for (int i = 1; i <= fullSet_.Count(); ++i)
    selection_.AddObject(fullSet_.SortKey(i), fullSet_.ObjectItem<clsLapData>(i));
}

}  // namespace Telvane2
