#pragma once

#include <QWidget>

#include "controls/edit/frmRunnerDeskWindow.h"

namespace OrvikClientCtrl2 {

class ctlScoreResultEdit;

// The desk window for score-orienteering results entered one competitor
// after another; the start-number search is at hand.
class frmScoreResultInput : public frmRunnerDeskWindow {
  Q_OBJECT

 public:
  explicit frmScoreResultInput(QWidget* parent = nullptr);

  ctlScoreResultEdit* EditPanel() const;
};

}  // namespace OrvikClientCtrl2
