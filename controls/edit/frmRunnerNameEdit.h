#pragma once

#include "controls/edit/frmLockedEditHost.h"

namespace OrvikClientCtrl2 {

class ctlRunnerNameEdit;

// The window that carries the personal data edit panel for one competitor.
class frmRunnerNameEdit : public frmLockedEditHost {
  Q_OBJECT

 public:
  explicit frmRunnerNameEdit(QWidget* parent = nullptr);

  ctlRunnerNameEdit* NameEdit() const { return nameEdit_; }

 private:
  ctlRunnerNameEdit* nameEdit_;
};

}  // namespace OrvikClientCtrl2
