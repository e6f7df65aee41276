/*
 * Turns the selected team class into a filled grid and a grid row back into a team. A selector
 * click goes through Fill and the refresh cycle through its own callback, but both end in
 * WriteGrid, which derived views supply. The row lookup needs the team system that
 * setClientSystemObject stores, so before binding it finds no team.
 */
#include "controls/relayviews/TeamPaneView.h"

#include "client/data/clsDataSystem.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlTeamClassCombo.h"

namespace OrvikClientCtrl2 {

TeamPaneView::TeamPaneView(const QString& captionKey, int teamNumberColumn, QWidget* parent)
    : SelectorPaneView(captionKey, new ctlTeamClassCombo, parent),
      cboClass_(static_cast<ctlTeamClassCombo*>(Selector())),
      teamNumberColumn_(teamNumberColumn) {
  const QString routine = QString::fromLatin1(metaObject()->className());
  connect(cboClass_, &ctlTeamClassCombo::Click, this,
          [this, routine](OrvikClient2::clsTeamClassData* teamClass) {
            Common::RunEventHandler(routine + QStringLiteral(".cboClass_Click"), [this, teamClass] {
              Fill([this, teamClass] { WriteGrid(teamClass); });
            });
          });
  SetRowObjects({}, [this](int row) { return TeamOfRow(row); });
}

TeamPaneView::~TeamPaneView() = default;

void TeamPaneView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  teamSystem_ = dataSystem != nullptr
                    ? dynamic_cast<OrvikClient2::clsTeamSystem*>(
                          dataSystem->DataObject(OrvikClient2::DataObjectRole::Team))
                    : nullptr;
  if (dataSystem != nullptr)
    FollowRefreshCycle(dataSystem, [this] { WriteGrid(cboClass_->TeamClassData()); });
  // Bound last because the selector's first click fills the grid, by which time the team system
  // and the refresh callback must be in place.
  cboClass_->setClientSystemObject(clientSystem);
  LayoutToolStrip();
}

QString TeamPaneView::TeamOfRow(int row) const {
  // Zero stands for a cell without a team number and yields an empty id. A cell read as 12 looks
  // up "TEAM_TEAM_12", and an unknown team also yields an empty id.
  const int number = TeamNumberOfCell(Table().Text(row, teamNumberColumn_));
  if (!teamSystem_ || number == 0) return QString();
  const OrvikClient2::clsTeamData* team =
      teamSystem_->TeamData(QStringLiteral("TEAM_TEAM_%1").arg(number));
  return team != nullptr ? team->ObjectId() : QString();
}

}  // namespace OrvikClientCtrl2
