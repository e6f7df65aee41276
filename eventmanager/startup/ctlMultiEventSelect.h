#pragma once

#include "eventmanager/startup/EventFolderChooser.h"

namespace OrvikEventManager2 {

// Chooses the folder of a multi-day event (one holding "MultiDayEvent.dat")
// among the subfolders of the default multi-day data folder; the list starts
// on the last multi-day folder, or empty when there is none.
class ctlMultiEventSelect : public EventFolderChooser {
  Q_OBJECT

 public:
  explicit ctlMultiEventSelect(QWidget* parent = nullptr);

  void DataSet(clsManagerConfig* aManagerConfig);

  QString RootFolder() const { return rootFolder_; }
  QString CurrentFolder() const { return currentFolder_; }

 protected:
  EventFolderListContent BuildFullList() const override;
  void RememberConfirmed(const QString& folder) override;
  void CreateNew() override;

 private:
  QString rootFolder_;
  QString currentFolder_;
};

}  // namespace OrvikEventManager2
