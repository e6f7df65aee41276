#pragma once

#include <QWidget>

#include "controls/edit/frmRunnerDeskWindow.h"

namespace OrvikClientCtrl2 {

class ctlRunnerNumberEdit;

// The desk window that deletes or changes start numbers, one competitor
// after another.
class frmRunnerChangeNumber : public frmRunnerDeskWindow {
  Q_OBJECT

 public:
  explicit frmRunnerChangeNumber(QWidget* parent = nullptr);

  ctlRunnerNumberEdit* EditPanel() const;
};

}  // namespace OrvikClientCtrl2
