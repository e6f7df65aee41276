#pragma once

#include "controls/edit/frmLockedEditHost.h"

namespace OrvikClientCtrl2 {

class ctlRunnerStartEdit;

// The window that carries the start time edit panel for one competitor.
class frmRunnerStartEdit : public frmLockedEditHost {
  Q_OBJECT

 public:
  explicit frmRunnerStartEdit(QWidget* parent = nullptr);

  ctlRunnerStartEdit* StartEdit() const { return startEdit_; }

 private:
  ctlRunnerStartEdit* startEdit_;
};

}  // namespace OrvikClientCtrl2
