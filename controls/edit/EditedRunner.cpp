/*
 * Remembers the main data and the id of the competitor being edited, and asks for the record anew
 * at each call.
 */
#include "controls/edit/EditedRunner.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClientCtrl2 {

bool EditedRunner::Find(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) {
  mainData_ = clientSystem.DataSystemObject()->MainDataObject();
  runnerId_ = objectId;
  // The id is kept even when this lookup fails, so a later Runner() call asks for it again.
  return Runner() != nullptr;
}

void EditedRunner::Clear() {
  runnerId_.clear();
  mainData_ = nullptr;
}

OrvikClient2::clsMainData* EditedRunner::MainData() const {
  return mainData_;
}

const OrvikClient2::clsRunnerData* EditedRunner::Runner() const {
  return mainData_ && !runnerId_.isEmpty() ? mainData_->RunnerData(runnerId_) : nullptr;
}

}  // namespace OrvikClientCtrl2
