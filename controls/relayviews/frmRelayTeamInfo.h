#pragma once

#include <QPointer>

#include "controls/relayviews/TeamInfoWindow.h"

namespace OrvikClient2 {
class clsRelayData;
class clsRelayTeamData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One relay team with its members leg by leg. From here the whole team is
// marked as not started under the team's lock, or its leg order is opened
// for correction. Several may be open, also for one team; while any node
// holds the team's lock the change buttons of all of them are disabled.
class frmRelayTeamInfo : public TeamInfoWindow {
  Q_OBJECT

 public:
  explicit frmRelayTeamInfo(QWidget* parent = nullptr);

 private:
  std::optional<ShownTeam> FindTeam() const override;
  QString FirstColumnText(int slot, const OrvikClient2::clsRunnerData* member) const override;
  void OpenSecondChange() override;
  OrvikClient2::clsRelayTeamData* Team() const;
};

}  // namespace OrvikClientCtrl2
