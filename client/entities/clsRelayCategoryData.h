#pragma once

#include <QString>

#include "client/entities/clsResultList.h"

namespace OrvikClient2 {

// A category of relay teams with a result list of its own. Nothing creates or
// fills one yet; the record offers what a relay category holds.
class clsRelayCategoryData {
 public:
  clsRelayCategoryData() = default;
  clsRelayCategoryData(const clsRelayCategoryData&) = delete;
  clsRelayCategoryData& operator=(const clsRelayCategoryData&) = delete;

  QString RelayCategoryName() const { return name_; }
  // Also sets ObjectId to "RELAY_CATEGORY_" and the name.
  void setRelayCategoryName(const QString& name);
  QString ObjectId() const { return objectId_; }
  clsResultList& RelayResultList() { return resultList_; }
  const clsResultList& RelayResultList() const { return resultList_; }
  bool RelayResultListRefreshedFlag() const { return resultListRefreshed_; }
  void setRelayResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }

 private:
  QString name_;
  QString objectId_;
  clsResultList resultList_;
  bool resultListRefreshed_ = false;
};

}  // namespace OrvikClient2
