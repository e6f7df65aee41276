#pragma once

#include "controls/edit/frmLockedEditHost.h"

namespace OrvikClientCtrl2 {

class ctlScoreResultEdit;

// The window that carries the score result editor for one competitor.
class frmScoreResultEdit : public frmLockedEditHost {
  Q_OBJECT

 public:
  explicit frmScoreResultEdit(QWidget* parent = nullptr);

  ctlScoreResultEdit* Editor() const { return pnlEdit_; }

 private:
  ctlScoreResultEdit* pnlEdit_;
};

}  // namespace OrvikClientCtrl2
