#pragma once

#include <QString>

#include "client/entities/clsResultList.h"
#include "client/entities/clsStartList.h"

namespace OrvikClient2 {

// A group of runners across classes with a ranking of its own. A runner's
// categories are numbered 1, 2, ... in the runner; that number is the category
// index the result list keeps with each of its entries.
class clsCategoryData {
 public:
  clsCategoryData() = default;
  clsCategoryData(const clsCategoryData&) = delete;
  clsCategoryData& operator=(const clsCategoryData&) = delete;

  QString CategoryName() const { return categoryName_; }
  // Also sets ObjectId to "CATEGORY_" and the name.
  void setCategoryName(const QString& name);
  QString ObjectId() const { return objectId_; }

  clsResultList& ResultList() { return resultList_; }
  const clsResultList& ResultList() const { return resultList_; }
  bool ResultListRefreshedFlag() const { return resultListRefreshed_; }
  void setResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  clsStartList& NotFinishList() { return notFinishList_; }
  const clsStartList& NotFinishList() const { return notFinishList_; }
  bool NotFinishListRefreshedFlag() const { return notFinishListRefreshed_; }
  void setNotFinishListRefreshedFlag(bool flag) { notFinishListRefreshed_ = flag; }

  // 10.0 when nobody is still out ("all"), -1.0 when no rank can be fixed
  // ("none"); 0 until the first refresh.
  double RankFixRecordTime() const { return rankFixRecordTime_; }
  QString RankFixRecordTimeTypeToString() const;

  // The category name as a single file-name component for exports.
  QString FileName() const;

  int EntryCount() const { return entryCount_; }
  void IncreaseEntryCount() { ++entryCount_; }
  void DecreaseEntryCount() { --entryCount_; }

  // Refresh steps, run by the main data for every category after each batch of changes.
  void RefreshResultList();
  void CalculateRankFixRecordTime(double baseTime);

 private:
  QString categoryName_;
  QString objectId_;
  int entryCount_ = 0;
  clsResultList resultList_;
  bool resultListRefreshed_ = false;
  bool notFinishListRefreshed_ = false;
  clsStartList notFinishList_;
  double rankFixRecordTime_ = 0.0;
};

}  // namespace OrvikClient2
