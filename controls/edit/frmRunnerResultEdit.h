#pragma once

#include "controls/edit/frmLockedEditHost.h"

namespace OrvikClientCtrl2 {

class ctlRunnerResultEdit;

// The window that carries the result edit panel for one competitor.
class frmRunnerResultEdit : public frmLockedEditHost {
  Q_OBJECT

 public:
  explicit frmRunnerResultEdit(QWidget* parent = nullptr);

  ctlRunnerResultEdit* ResultEdit() const { return resultEdit_; }

 private:
  ctlRunnerResultEdit* resultEdit_;
};

}  // namespace OrvikClientCtrl2
