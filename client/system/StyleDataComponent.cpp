#include "client/system/StyleDataComponent.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

StyleDataComponent::StyleDataComponent() : styleData_(std::make_unique<clsStyleData>()) {}

StyleDataComponent::~StyleDataComponent() {
  if (printManager_) printManager_->SetStyleDataObject(nullptr);
  if (localSystem_) localSystem_->SetStyleDataObject(nullptr);
}

void StyleDataComponent::Init(clsClientSystem& clientSystem) {
  localSettings_.setKeyName(QStringLiteral("Orvik\\2.0\\Local"));
  styleData_->SetLocalSettings(&localSettings_);
  styleData_->SearchStyles();
  if (clsLocalSystem* localSystem = clientSystem.LocalSystemObject()) {
    localSystem_ = localSystem;
    localSystem->SetStyleDataObject(styleData_.get());
    printManager_ = localSystem->PrintManagerObject();
    printManager_->SetStyleDataObject(styleData_.get());
  }
  clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  if (!dataSystem) return;
  QObject::connect(
      dataSystem, &clsDataSystem::FinishInitData, styleData_.get(),
      [this, dataSystem] { ApplySelectionDefaults(*styleData_, *dataSystem->MainDataObject()); });
}

}  // namespace OrvikClient2
