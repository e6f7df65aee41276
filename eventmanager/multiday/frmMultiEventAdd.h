#pragma once

#include <QDialog>

#include "platform/KeyedCollection.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikEventManager2 {

class clsManagerConfig;
class ctlSingleEventSelect;

// Adds a stage to a series: the stage id, its display name and its event
// folder. Choosing (or creating) the folder confirms; the dialog then
// appends "id", "folder" and "display-name" to the caller's list and closes.
// The stage id names files of the series folder, so only letters, digits
// and "_" are taken; another id, an empty box or no folder keep it open.
class frmMultiEventAdd : public QDialog {
  Q_OBJECT

 public:
  explicit frmMultiEventAdd(QWidget* parent = nullptr);

  void DataSet(clsManagerConfig* aManagerConfig, const QString& aDefaultEventId,
               Platform::KeyedCollection<QString>* aResult);

  ctlSingleEventSelect* FolderChooser() const { return pnlSelect_; }
  QLineEdit* EventIdBox() const { return txtEventId_; }
  QLineEdit* DisplayNameBox() const { return txtDisplayName_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  void FolderSelected(const QString& folder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Platform::KeyedCollection<QString>* result_ = nullptr;
  ctlSingleEventSelect* pnlSelect_;
  QLabel* lblEventId_;
  QLineEdit* txtEventId_;
  QLabel* lblDisplay_;
  QLineEdit* txtDisplayName_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
