/*
 * Takes the style table from the local system in Init and ties it to the data system, so that each
 * FinishInitData applies the selection defaults. If either is absent, no connection is made.
 */
#include "client/system/StyleDataComponent.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

void StyleDataComponent::Init(clsClientSystem& clientSystem) {
  const clsLocalSystem* localSystem = clientSystem.LocalSystemObject();
  styleData_ = localSystem ? localSystem->StyleDataObject() : nullptr;
  clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  if (!styleData_ || !dataSystem) return;
  clsStyleData* styleData = styleData_;
  // The style table is the context object, so the connection ends when either it or the data
  // system is destroyed, and the captured pointers are not used after that.
  QObject::connect(dataSystem, &clsDataSystem::FinishInitData, styleData,
                   [styleData, dataSystem] { ApplySelectionDefaults(*styleData, *dataSystem); });
}

}  // namespace OrvikClient2
