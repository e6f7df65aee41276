/*
 * Fills the shared team window with one team of individual runners and adds two things of its own:
 * a line of check texts and a button for shared controls. The base class asks for the content
 * through FindTeam and FirstColumnText and for the additions through ShowMore. Each of these looks
 * the team up again by the window's id, so no team pointer is kept. The buttons open separate
 * modeless windows for the same team.
 */
#include "controls/relayviews/frmTeamInfo.h"

#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamResultCalc.h"
#include "client/score/clsTeamSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/frmTeamResultEdit.h"
#include "controls/relayviews/frmTeamShareCtrlInfo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

frmTeamInfo::frmTeamInfo(QWidget* parent)
    : TeamInfoWindow(QStringLiteral("frmTeamInfo"), "lblTeamName",
                     {{"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
                      {"RES_CLIENT_CONTROL_RUNNER_NAME", 1950, Qt::AlignLeft}},
                     "RES_BUTTON_TEAM_RESULT_EDIT", parent),
      lblCheckInfo_(NewLabel("lblCheckInfo")),
      cmdShareControl_(new QPushButton(MainPanel())) {
  cmdShareControl_->setObjectName(QStringLiteral("cmdShareControl"));
  Common::basCommonFunction::ApplyControlFont(cmdShareControl_, 1, false, false);
  cmdShareControl_->setText(Common::basCommonFunction::GetResourceText("RES_BUTTON_SHARE_CONTROL"));
  // Hidden until ShowMore finds a class that has shared controls.
  cmdShareControl_->hide();
  Placed(lblCheckInfo_, 120, ExtraRowTop(), ContentWidth(), 285);
  PlaceFitted(cmdShareControl_, 0, ButtonTop(), 1575, 375);
  // The left edge set by PlaceFitted is only provisional. RightOfChangeButtons is passed to move()
  // as it is, in pixels, while ButtonTop is in twips and has to be converted.
  cmdShareControl_->move(RightOfChangeButtons(), Common::frmTwips::ToPixels(ButtonTop()));
  connect(cmdShareControl_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmTeamInfo.cmdShareControl_Click"), [this] { OpenShareControl(); });
  });
}

// Null without a data system, or when the object in the team role is missing or is not a
// clsTeamSystem.
OrvikClient2::clsTeamData* frmTeamInfo::Team() const {
  const auto* teamSystem =
      DataSystem() ? dynamic_cast<const OrvikClient2::clsTeamSystem*>(
                         DataSystem()->DataObject(OrvikClient2::DataObjectRole::Team))
                   : nullptr;
  return teamSystem ? teamSystem->TeamData(ObjectId()) : nullptr;
}

std::optional<TeamInfoWindow::ShownTeam> frmTeamInfo::FindTeam() const {
  const OrvikClient2::clsTeamData* team = Team();
  if (!team) return std::nullopt;
  ShownTeam shown;
  shown.number = team->TeamNumberToString(QStringLiteral("00"));
  shown.name = team->TeamName();
  shown.country = team->CountryName();
  // A team may have no class data; its class name is then left empty.
  shown.className = team->TeamClassData() ? team->TeamClassData()->TeamClassName() : QString();
  const QString rank = team->RankToString();
  // A team without a rank keeps an empty text and does not go through the rank formatting.
  shown.rank = rank.isEmpty() ? QString() : Common::basCommonFunction::FormatRankText(rank);
  shown.memo = team->Memo();
  shown.status = team->StatusToString();
  shown.result = team->Result();
  // Slots count from 1, while the list starts at 0: slot 1 is members.at(0).
  for (int slot = 1; slot <= team->MemberCount(); ++slot) shown.members << team->Member(slot);
  shown.finishedMemberCount = team->FinishedMemberCount();
  return shown;
}

// An empty slot has no runner and so no start number; the slot number itself is not shown here,
// unlike in the relay window.
QString frmTeamInfo::FirstColumnText(int, const OrvikClient2::clsRunnerData* member) const {
  return member ? member->StartNumberToString(QStringLiteral("(000)")) : QString();
}

// Expects a team that FindTeam has just found.
void frmTeamInfo::ShowMore() {
  const OrvikClient2::clsTeamData* team = Team();
  lblCheckInfo_->setText(team->ResultInfo());
  const OrvikClient2::clsTeamClassData* teamClass = team->TeamClassData();
  // Set both ways on each call, so the button also disappears when the class no longer has the
  // restriction. A missing class or result calculation counts as having none.
  cmdShareControl_->setVisible(teamClass && teamClass->ResultCalcObject() &&
                               teamClass->ResultCalcObject()->ShareControlRestriction());
}

void frmTeamInfo::OpenSecondChange() {
  if (!ClientSystem()) return;
  // Made without a parent and given its team before it is shown.
  auto* window = new frmTeamResultEdit;
  window->DataSet(ClientSystem(), ObjectId());
  Common::basCommonFunction::ShowFormModeless(this, window);
}

void frmTeamInfo::OpenShareControl() {
  // Without a client system the click has no effect.
  if (!ClientSystem()) return;
  auto* window = new frmTeamShareCtrlInfo;
  window->DataSet(ClientSystem(), ObjectId());
  Common::basCommonFunction::ShowFormModeless(this, window);
}

ORVIK_REGISTER_CONTROL(frmTeamInfo)

}  // namespace OrvikClientCtrl2
