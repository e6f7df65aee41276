#pragma once

#include <QDialog>
#include <QPointer>

#include "client/multiday/MultiDayTables.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace OrvikEventManager2 {

class clsMultiDayManager;

// Takes an entry list read from a file: it replaces the series' list or is
// merged into it (an entry of the same id replaced whole), optionally into
// every stage's start list too. The entry file is backed up first; a
// backup or write that fails stops the import with a message and the
// series reads its unchanged file again.
class frmMultiEventImportEntry : public QDialog {
  Q_OBJECT

 public:
  explicit frmMultiEventImportEntry(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager, const OrvikClient2::MultiDayEntryTable& aEntryDataTable);

  QLabel* MessageLabel() const { return lblMessage_; }
  QRadioButton* ReplaceOption() const { return optReplace_; }
  QRadioButton* MergeOption() const { return optMerge_; }
  QCheckBox* ApplyBox() const { return chkApply_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  void Import();

 private:
  // Writes the entry file from the manager's list, has the manager read it
  // again and closes.
  void Finish();
  void Fail(const QString& detail);

  QPointer<clsMultiDayManager> mMultiDayManager_;
  OrvikClient2::MultiDayEntryTable imported_;
  bool applying_ = false;
  QLabel* lblMessage_;
  QRadioButton* optReplace_;
  QRadioButton* optMerge_;
  QCheckBox* chkApply_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
