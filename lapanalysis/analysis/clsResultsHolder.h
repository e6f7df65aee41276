#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "common/CclsSort.h"
#include "lapanalysis/analysis/clsDataSetBase.h"

namespace Telvane2 {

class clsLapData;

// The runner records of one data set in result order, with their ranks:
// ranked runners first, fastest first, then the others by the code of their
// status (clsDataSetBase::StandingKey). The records are shared with their
// class, so they stay readable after the root was cleared.
class clsResultsHolder : public clsDataSetBase {
 public:
  clsResultsHolder() = default;
  clsResultsHolder(const clsResultsHolder&) = delete;
  clsResultsHolder& operator=(const clsResultsHolder&) = delete;

  // "4.5km ↑120m"; empty without a length.
  QString ClassInfo() const;

  // A record without a result text is not added.
  void AddLap(const std::shared_ptr<clsLapData>& lapObject) override;
  void Clear();

  int Count() const { return selection_.Count(); }
  // 1-based; null when out of range.
  std::shared_ptr<clsLapData> Item(int index) const { return At(selection_, index); }
  // The rank of a ranked runner, empty for any other; outside the selection
  // raises Platform::RuntimeError(InvalidArgument).
  QString RankInDataSet(int index) const;
  // The rank a result list shows: none for a runner who is not ranked; the
  // lap file's place where the file gives places and the set is one class;
  // otherwise the rank in the data set.
  QString RankShown(int index) const;
  virtual void CalcRank();
  // True when the last CalcRank found two or more file places (IsPlace).
  bool RankIsAvalilable() const { return rankAvailable_; }
  int FullSetCount() const { return fullSet_.Count(); }
  std::shared_ptr<clsLapData> FullSetItem(int index) const { return At(fullSet_, index); }


  // Appends every record of that runner again, under its full-set key.
  void SelectItem(int serialNum);
  void SelectAll();
  void SelectNone() { selection_.Clear(); }

 private:
  std::shared_ptr<clsLapData> At(const Common::CclsSort& list, int index) const;

  Common::CclsSort fullSet_;
  Common::CclsSort selection_;
  // The sorted lists refer to the records; these keep them alive.
  QHash<const clsLapData*, std::shared_ptr<clsLapData>> owned_;
  bool rankAvailable_ = false;
};

}  // namespace Telvane2
