#pragma once

#include <QString>

#include "client/score/clsTeamResultList.h"

namespace OrvikClient2 {

// A grouping of teams across classes with its own ranked result list.
class clsTeamCategoryData {
 public:
  QString TeamCategoryName() const { return name_; }
  // "TEAM_CATEGORY_" and the name.
  QString ObjectId() const { return objectId_; }
  clsTeamResultList& TeamResultList() { return resultList_; }
  const clsTeamResultList& TeamResultList() const { return resultList_; }
  bool TeamResultListRefreshedFlag() const { return resultListRefreshed_; }
  // Entered teams holding the category, once per slot that holds it.
  int EntryCount() const { return entryCount_; }

  void setTeamCategoryName(const QString& name);
  void setTeamResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  void RefreshResultList();
  void IncreaseEntryCount() { ++entryCount_; }
  void DecreaseEntryCount() { --entryCount_; }

 private:
  QString name_;
  QString objectId_;
  clsTeamResultList resultList_;
  bool resultListRefreshed_ = false;
  int entryCount_ = 0;
};

}  // namespace OrvikClient2
