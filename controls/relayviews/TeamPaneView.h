#pragma once

#include <QPointer>

#include "controls/relayviews/SelectorPaneView.h"

namespace OrvikClient2 {
class clsTeamClassData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlTeamClassCombo;

// The team pane views: the team class selector over the grid of one team
// class, filled once a refresh cycle (by the selector's click when the team
// system refreshed, else at the cycle's end). A double-click on a team opens
// the team's window through the team number of its row.
class TeamPaneView : public SelectorPaneView {
  Q_OBJECT

 public:
  ~TeamPaneView() override;

  // Binds the view and its selector, whose first click fills the grid.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ctlTeamClassCombo* ClassCombo() const { return cboClass_; }

 protected:
  // `teamNumberColumn`: the column whose cell names a row's team.
  TeamPaneView(const QString& captionKey, int teamNumberColumn, QWidget* parent);

  // Writes the grid for `teamClass` (nullptr for none) into the table.
  virtual void WriteGrid(const OrvikClient2::clsTeamClassData* teamClass) = 0;

 private:
  QString TeamOfRow(int row) const;

  QPointer<OrvikClient2::clsTeamSystem> teamSystem_;
  ctlTeamClassCombo* cboClass_;
  const int teamNumberColumn_;
};

}  // namespace OrvikClientCtrl2
