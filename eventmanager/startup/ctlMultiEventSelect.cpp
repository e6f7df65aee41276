#include "eventmanager/startup/ctlMultiEventSelect.h"

#include <QDialog>
#include <memory>

#include "eventmanager/startup/WindowByName.h"
#include "eventmanager/startup/clsManagerConfig.h"

namespace OrvikEventManager2 {

ctlMultiEventSelect::ctlMultiEventSelect(QWidget* parent) : EventFolderChooser(parent) {}

void ctlMultiEventSelect::DataSet(clsManagerConfig* aManagerConfig) {
  setConfig(aManagerConfig);
  rootFolder_ = aManagerConfig->DefaultMultiDayDataFolder();
  currentFolder_ = aManagerConfig->LastMultiDayFolder();
  ShowList(currentFolder_.isEmpty() ? EventFolderListContent()
                                    : EventFolderList::OneFolder(currentFolder_));
}

EventFolderListContent ctlMultiEventSelect::BuildFullList() const {
  return EventFolderList::BuildList(rootFolder_, currentFolder_,
                                    Config()->RequiredMultiDayDataFileName(), false);
}

void ctlMultiEventSelect::RememberConfirmed(const QString& folder) {
  currentFolder_ = folder;
  Config()->setLastMultiDayFolder(folder);
}

// The new multi-day event is named in the multi-day work's own dialog, which
// the registry makes; without it the user is told that it is missing.
void ctlMultiEventSelect::CreateNew() {
  std::unique_ptr<QWidget> window(CreateWindowByName(this, QStringLiteral("frmNewMultiEventEdit")));
  if (auto* dialog = qobject_cast<QDialog*>(window.get())) dialog->exec();
}

}  // namespace OrvikEventManager2
