#pragma once

#include "controls/edit/frmRunnerDeskWindow.h"

namespace OrvikClientCtrl2 {

class ctlRelayOrderEdit;

// The desk that takes the leg orders of one relay team after another: a
// team number and Select (or Enter) open the team in the order editor in
// front of this computer's operation log; OK leaves the window ready for
// the next number.
class frmRelayTeamOrderInput : public frmRunnerDeskWindow {
  Q_OBJECT

 public:
  explicit frmRelayTeamOrderInput(QWidget* parent = nullptr);

  ctlRelayOrderEdit* Editor() const;

 protected:
  void StartEdit(const QString& objectId) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace OrvikClientCtrl2
