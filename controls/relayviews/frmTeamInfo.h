#pragma once

#include "controls/relayviews/TeamInfoWindow.h"

namespace OrvikClient2 {
class clsTeamData;
}

namespace OrvikClientCtrl2 {

// One team of individual runners: its fields, the check texts of its class's
// restrictions and its member slots. From here the whole team is marked as
// not started, its result is edited (both under the team's lock) and, for a
// class with shared controls, who punched which is shown.
class frmTeamInfo : public TeamInfoWindow {
  Q_OBJECT

 public:
  explicit frmTeamInfo(QWidget* parent = nullptr);

  QPushButton* ShareControlButton() const { return cmdShareControl_; }
  void OpenShareControl();

 private:
  std::optional<ShownTeam> FindTeam() const override;
  QString FirstColumnText(int slot, const OrvikClient2::clsRunnerData* member) const override;
  void OpenSecondChange() override;
  void ShowMore() override;
  OrvikClient2::clsTeamData* Team() const;

  QLabel* lblCheckInfo_;
  QPushButton* cmdShareControl_;
};

}  // namespace OrvikClientCtrl2
