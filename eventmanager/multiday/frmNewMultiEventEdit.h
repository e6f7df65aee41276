#pragma once

#include <QDialog>

#include "platform/KeyedCollection.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikEventManager2 {

// Asks for the name of a new multi-day series, or a new name for an open
// one. OK appends the trimmed name to the caller's list and closes; a blank
// name keeps the dialog open. Cancel leaves the list empty.
class frmNewMultiEventEdit : public QDialog {
  Q_OBJECT

 public:
  explicit frmNewMultiEventEdit(QWidget* parent = nullptr);

  // The caller's list, set before the dialog shows.
  void setRetValue(Platform::KeyedCollection<QString>* list) { retValue_ = list; }
  // The name to change; the title then names a rename.
  void setCurrentName(const QString& name);

  QLineEdit* NameBox() const { return txtEventName_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  void Confirm();

 private:
  Platform::KeyedCollection<QString>* retValue_ = nullptr;
  QLabel* lblEventNameCaption_;
  QLineEdit* txtEventName_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
