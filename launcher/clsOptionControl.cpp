#include "launcher/clsOptionControl.h"

#include "client/network/clsConfigData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikMenu2 {

namespace {

constexpr const char* kLeftPanel = "LEFT_PANEL";
constexpr const char* kRightPanel = "RIGHT_PANEL";

// Only the exact text "1" shows a panel.
bool IsShown(const QString& text) {
  return text == QLatin1String("1");
}

}  // namespace

void clsOptionControl::SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  configData_ = clientSystem != nullptr ? clientSystem->ConfigDataObject() : nullptr;
  if (configData_ == nullptr) return;
  const QString category = QLatin1String(kCategory);
  leftPanelVisible_ =
      IsShown(configData_->Value(category, QLatin1String(kLeftPanel), QStringLiteral("0")));
  rightPanelVisible_ =
      IsShown(configData_->Value(category, QLatin1String(kRightPanel), QStringLiteral("1")));
}

void clsOptionControl::setLeftPanelVisible(bool visible) {
  leftPanelVisible_ = visible;
  Store(kLeftPanel, visible);
}

void clsOptionControl::setRightPanelVisible(bool visible) {
  rightPanelVisible_ = visible;
  Store(kRightPanel, visible);
}

void clsOptionControl::Store(const char* item, bool visible) {
  if (configData_ == nullptr) return;
  configData_->setValue(QLatin1String(kCategory), QLatin1String(item),
                        visible ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace OrvikMenu2
