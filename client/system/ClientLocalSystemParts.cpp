/*
 * Makes the style table and the print manager together with the local system, and sends requests
 * for the loading windows to the currently installed ClientSystemWindows.
 */
#include "client/system/ClientLocalSystemParts.h"

#include "client/journal/clsLocalSystem.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemWindows.h"

namespace OrvikClient2 {

ClientLocalSystemParts::ClientLocalSystemParts(clsLocalSystem& localSystem)
    : localSystem_(localSystem),
      styleData_(std::make_unique<clsStyleData>()),
      printManager_(std::make_unique<clsPrintManager>()) {
  // The table gets its settings before the print manager gets the table. The local system's
  // settings object therefore has to be available when this constructor runs.
  styleData_->SetLocalSettings(localSystem.ConfigDataObject());
  printManager_->SetStyleDataObject(styleData_.get());
}

ClientLocalSystemParts::~ClientLocalSystemParts() = default;

void ClientLocalSystemParts::setPrintManagerDebugMode(bool debugMode) {
  printManager_->setDebugMode(debugMode);
}

void ClientLocalSystemParts::SearchStyles() { styleData_->SearchStyles(); }

void ClientLocalSystemParts::ShowStartLogo(QWidget* owner) {
  // Uses the local system given at construction, whereas ShowLoadNameDataWindow uses the one
  // passed by its caller.
  ClientSystemWindows::Current().ShowLoadingWindow(owner, localSystem_);
}

void ClientLocalSystemParts::CloseStartLogo() {
  ClientSystemWindows::Current().CloseLoadingWindow();
}

void ClientLocalSystemParts::ShowLoadNameDataWindow(QWidget* owner, clsLocalSystem& localSystem) {
  ClientSystemWindows::Current().ShowLoadNameDataWindow(owner, localSystem);
}

}  // namespace OrvikClient2
