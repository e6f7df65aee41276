/*
 * Lets the user pick a single event's folder among the neighbours of the current one.
 * ShowOneFolder sets the current and the parent folder and shows one entry, while BuildFullList
 * lists the parent's subfolders with two special entries. OnEntryChosen recognises those two by
 * their text and either browses elsewhere or moves the parent. DataSet must run first, as these
 * steps read the configuration.
 */
#include "eventmanager/startup/ctlSingleEventSelect.h"

#include <QPushButton>

#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/CbasControl.h"
#include "eventmanager/startup/FolderComboBox.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;

}  // namespace

ctlSingleEventSelect::ctlSingleEventSelect(QWidget* parent) : EventFolderChooser(parent) {}

void ctlSingleEventSelect::DataSet(clsManagerConfig* aManagerConfig) {
  setConfig(aManagerConfig);
  ShowOneFolder(aManagerConfig->LastEventFolder());
}

void ctlSingleEventSelect::HideDirectButton() {
  DirectEditButton()->hide();
}

// The parent is derived from the folder itself, so a folder picked elsewhere also changes which
// neighbours are listed next.
void ctlSingleEventSelect::ShowOneFolder(const QString& folder) {
  currentFolder_ = folder;
  parentFolder_ = EventFolderList::ParentFolder(folder);
  ShowList(EventFolderList::OneFolder(folder));
}

EventFolderListContent ctlSingleEventSelect::BuildFullList() const {
  return EventFolderList::BuildList(
      parentFolder_, currentFolder_, Config()->RequiredDataFileName(), true,
      Config()->DefaultDataFolder(), GetResourceText("RES_DEFAULT_FOLDER"),
      GetResourceText("RES_ANOTHER_FOLDER"));
}

void ctlSingleEventSelect::RememberConfirmed(const QString& folder) {
  Config()->setLastEventFolder(folder);
}

void ctlSingleEventSelect::OnEntryChosen(int index) {
  // Ignores a choice made before DataSet and an index outside the list, such as the -1 that Qt
  // uses for no selection.
  if (Config() == nullptr || index < 0 || index >= FolderList()->count()) return;
  const QString text = FolderList()->itemText(index);
  if (text == GetResourceText("RES_ANOTHER_FOLDER")) {
    ChooseAnotherFolder();
  } else if (text == GetResourceText("RES_DEFAULT_FOLDER")) {
    // Only the parent moves. currentFolder_ stays, so listing the default folder is not yet a
    // choice of an event.
    parentFolder_ = EntryFolders().value(index);
    RebuildList();
  }
}

// Any existing folder may be chosen, with or without an event file: the
// dialog proposes the event file's name and asks nothing about it.
void ctlSingleEventSelect::ChooseAnotherFolder() {
  const QString required = Config()->RequiredDataFileName();
  OrvikClientCtrl2::CbasControl::FileDialogObject dialog;
  dialog.InitDir = parentFolder_;
  // Joined without a separator, so parentFolder_ has to end with one.
  dialog.FileName = parentFolder_ + required;
  const QString chosen = OrvikClientCtrl2::CbasControl::ShowFileDialog(
      dialog, OrvikClientCtrl2::CbasControl::kSaveFile, GetResourceText("RES_SELECT_DATA_FOLDER"),
      required + QLatin1Char('|') + required);
  if (chosen.isEmpty()) return;
  // Only the folder of the chosen file counts: D:\Events\Spring\Event.dat selects
  // D:\Events\Spring.
  ShowOneFolder(
      Common::CbasGeneral::RemovePathSeparator(Common::CbasGeneral::GetFolderPart(chosen)));
}

void ctlSingleEventSelect::CreateNew() {
  QStringList created;
  frmNewSingleEvent dialog(this);
  dialog.setRetValue(&created);
  // Null puts the dialog into its new-event mode.
  dialog.DataSet(nullptr);
  dialog.exec();
  // The dialog adds the folder only after the settings were written, so an empty list means there
  // is no new event to show.
  if (created.size() != 1) return;
  // The dialog's opening of the new folder has recorded it as the last one.
  ShowOneFolder(created.first());
  ReportSelected(created.first());
}

}  // namespace OrvikEventManager2
