#pragma once

#include "controls/relayviews/RelayPaneView.h"

namespace OrvikClientCtrl2 {

// The teams of one relay class in team number order, one row a team with
// its number, name and memo and the runner of every leg. A double-click on
// a team's row opens the team's window.
class ctlRelayOrderView : public RelayPaneView {
  Q_OBJECT

 public:
  explicit ctlRelayOrderView(QWidget* parent = nullptr);

 private:
  void WriteGrid(OrvikClient2::clsRelayClassData* relayClass) override;
  QString TeamOfRow(int row) const;
};

}  // namespace OrvikClientCtrl2
