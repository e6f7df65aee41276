#pragma once

#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

// The team number box: the operator types the number of a team of
// individuals, sees the team's name beside it and confirms it with Select or
// Enter, which hands out the team's identity.
class ctlTeamTextBox : public ctlRunnerTextBox {
  Q_OBJECT

 public:
  explicit ctlTeamTextBox(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
