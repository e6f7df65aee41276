#pragma once

#include <QWidget>

#include "controls/edit/frmRunnerDeskWindow.h"

namespace OrvikClientCtrl2 {

class ctlRunnerResultEdit;

// The desk window for manual results typed one competitor after another.
class frmRunnerResultInput : public frmRunnerDeskWindow {
  Q_OBJECT

 public:
  explicit frmRunnerResultInput(QWidget* parent = nullptr);

  ctlRunnerResultEdit* EditPanel() const;
};

}  // namespace OrvikClientCtrl2
