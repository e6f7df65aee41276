#pragma once

#include <QPointer>

#include "controls/relayviews/TeamInfoWindow.h"

namespace OrvikForkRelay2 {

class clsForkRelayData;
class clsForkRelaySystem;
class clsForkRelayTeamData;

// One forked-relay team: its fields and a grid row for every member place
// of every stage. From here a member's window opens, and the whole team is
// set to did-not-start under the team's lock, after which the window closes.
class frmForkRelayTeamInfo : public OrvikClientCtrl2::TeamInfoWindow {
  Q_OBJECT

 public:
  explicit frmForkRelayTeamInfo(QWidget* parent = nullptr);

  void DataSet(clsForkRelaySystem* system, const QString& objectId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::optional<ShownTeam> FindTeam() const override;
  QString FirstColumnText(int slot, const OrvikClient2::clsRunnerData* member) const override;
  void OpenSecondChange() override {}
  clsForkRelayTeamData* Team() const;

  QPointer<clsForkRelayData> data_;
};

}  // namespace OrvikForkRelay2
