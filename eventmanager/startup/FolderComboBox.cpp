/*
 * Emits its signal before the base class opens the popup, so a directly connected slot can fill
 * the list first.
 */
#include "eventmanager/startup/FolderComboBox.h"

#include "common/EventHandlerGuard.h"

namespace OrvikEventManager2 {

FolderComboBox::FolderComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
}

void FolderComboBox::showPopup() {
  Common::RunEventHandler(QStringLiteral("FolderComboBox.DropDown"), [this] { emit DroppingDown(); });
  QComboBox::showPopup();
}

}  // namespace OrvikEventManager2
