#pragma once

#include "controls/relayviews/TeamPaneView.h"

namespace OrvikClientCtrl2 {

// The teams entered in one team class in team number order, one row a team
// with its number, name and memo and the runner of every member slot.
class ctlTeamEntryView : public TeamPaneView {
  Q_OBJECT

 public:
  explicit ctlTeamEntryView(QWidget* parent = nullptr);

 private:
  void WriteGrid(const OrvikClient2::clsTeamClassData* teamClass) override;
};

}  // namespace OrvikClientCtrl2
