#pragma once

#include "eventmanager/startup/EventFolderChooser.h"

namespace OrvikEventManager2 {

// Chooses the folder of a single event (one holding "Event.dat"): the list
// starts on the last folder and shows its neighbours when it drops down,
// with an entry for the default data folder and one for browsing to any
// other folder. The new-event button creates an event and reports its folder.
class ctlSingleEventSelect : public EventFolderChooser {
  Q_OBJECT

 public:
  explicit ctlSingleEventSelect(QWidget* parent = nullptr);

  void DataSet(clsManagerConfig* aManagerConfig);
  void HideDirectButton();

  // The folder the list starts with and the folder whose subfolders it lists.
  QString CurrentFolder() const { return currentFolder_; }
  QString ParentFolder() const { return parentFolder_; }

 protected:
  EventFolderListContent BuildFullList() const override;
  void RememberConfirmed(const QString& folder) override;
  void CreateNew() override;
  void OnEntryChosen(int index) override;

 private:
  void ShowOneFolder(const QString& folder);
  void ChooseAnotherFolder();

  QString currentFolder_;
  QString parentFolder_;
};

}  // namespace OrvikEventManager2
