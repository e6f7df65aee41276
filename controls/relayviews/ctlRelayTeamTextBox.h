#pragma once

#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

// The number box of the relay desks: the operator types a relay team
// number, sees the team's name beside it and confirms it with Select or
// Enter, which hands out the team's identity.
class ctlRelayTeamTextBox : public ctlRunnerTextBox {
  Q_OBJECT

 public:
  explicit ctlRelayTeamTextBox(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
