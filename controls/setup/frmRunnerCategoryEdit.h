#pragma once

#include <QList>
#include <QStringList>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QComboBox;
class QLabel;

namespace OrvikClientCtrl2 {

// The categories of one competitor edited under its lock: a box for each
// category it holds, at least six, and one more empty box for a new name,
// so that OK, which replaces the whole list, drops nothing it did not show.
// The window stays after OK until the root has freed the competitor.
class frmRunnerCategoryEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmRunnerCategoryEdit(QWidget* parent = nullptr);

  int BoxCount() const { return static_cast<int>(cboCategory_.size()); }
  QComboBox* Box(int index) const { return cboCategory_.value(index); }
  // The names OK sends: each box's trimmed text, empty boxes left out.
  QStringList NewCategoryList() const;

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // Makes the boxes anew, `count` of them, and fits the window around them.
  void LayOut(int count);

  EditedRunner runner_;
  QLabel* lblMessage_;
  QList<QComboBox*> cboCategory_;
};

}  // namespace OrvikClientCtrl2
