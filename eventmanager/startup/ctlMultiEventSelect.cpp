/*
 * Offers the multi-day event folders below one root folder and creates new ones. DataSet has to
 * run first, since building the list and creating a folder use the root and configuration it
 * stores. A confirmed or newly created folder becomes the current one and is written to the
 * configuration; a new one is also reported as selected.
 */
#include "eventmanager/startup/ctlMultiEventSelect.h"

#include <QDialog>
#include <memory>

#include "common/CbasGeneralFiles.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmNewMultiEventEdit.h"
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

// The new series is named in the multi-day work's own dialog, which the
// registry makes; a short-lived manager writes its definition file, unless
// the folder holds one already.
void ctlMultiEventSelect::CreateNew() {
  Platform::KeyedCollection<QString> result;
  {
    // The unique_ptr frees the window even when the cast below fails, and the block ends the
    // dialog before the folder work starts.
    std::unique_ptr<QWidget> window(CreateWindowByName(this, QStringLiteral("frmNewMultiEventEdit")));
    auto* dialog = qobject_cast<frmNewMultiEventEdit*>(window.get());
    if (dialog == nullptr) return;
    dialog->setRetValue(&result);
    dialog->exec();
  }
  // Only a single name goes on; while the collection is still empty, nothing is created.
  if (result.Count() != 1) return;
  // The root ends with a separator, so the cleaned name is appended directly.
  const QString folder = Common::CbasGeneral::RemovePathSeparator(
      rootFolder_ + Common::CbasGeneral::RemoveInvalidNameChars(result.Item(1)));
  {
    clsMultiDayManager creator;
    creator.DataSet(folder, window(), Config(), nullptr);
    if (!creator.LoadDefinitionFile()) {
      // The event keeps the name as the dialog returned it; only the folder name loses invalid
      // characters.
      creator.setMultiDayEventName(result.Item(1));
      creator.SaveDefinitionFile();
    }
    creator.PrepareTerminate();
  }
  RememberConfirmed(folder);
  ReportSelected(folder);
}

}  // namespace OrvikEventManager2
