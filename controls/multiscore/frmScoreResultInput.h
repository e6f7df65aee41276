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

 protected:
  // Close is the window's default and cancel button: Esc, and Enter on
  // Close or on the log, close it while no competitor is edited.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace OrvikClientCtrl2
