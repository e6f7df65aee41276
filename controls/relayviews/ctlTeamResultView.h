#pragma once

#include "controls/relayviews/TeamPaneView.h"

namespace OrvikClientCtrl2 {

// The team results of one team class in result order: rank, result, ranked
// member count, team number, name and memo. A team's status shows only in
// its rank and result texts.
class ctlTeamResultView : public TeamPaneView {
  Q_OBJECT

 public:
  explicit ctlTeamResultView(QWidget* parent = nullptr);

 private:
  void WriteGrid(const OrvikClient2::clsTeamClassData* teamClass) override;
};

}  // namespace OrvikClientCtrl2
