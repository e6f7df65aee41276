/*
 * Fills the shared team window with one relay team and opens the leg order editor from it. The
 * constructor hands the base class the captions and columns; the base then asks for the content
 * through FindTeam and FirstColumnText. Both readers of team data go by the id of the window and
 * keep no team pointer between calls.
 */
#include "controls/relayviews/frmRelayTeamInfo.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/relayviews/frmRelayTeamOrderEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRelayTeamInfo::frmRelayTeamInfo(QWidget* parent)
    : TeamInfoWindow(QStringLiteral("frmRelayTeamInfo"), "lblRelayTeamName",
                     {{"RES_RELAY_ORDER_INDEX", 540, Qt::AlignRight},
                      {"RES_CLIENT_CONTROL_RUNNER_NAME", 1650, Qt::AlignLeft}},
                     "RES_RELAY_CHANGE_ORDER", parent) {}

// Null without a data system, or when the object in the relay role is missing or is not a
// clsRelayData; FindTeam turns that into nullopt.
OrvikClient2::clsRelayTeamData* frmRelayTeamInfo::Team() const {
  const auto* relayData =
      DataSystem() ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                         DataSystem()->DataObject(OrvikClient2::DataObjectRole::Relay))
                   : nullptr;
  return relayData ? relayData->RelayTeamData(ObjectId()) : nullptr;
}

std::optional<TeamInfoWindow::ShownTeam> frmRelayTeamInfo::FindTeam() const {
  const OrvikClient2::clsRelayTeamData* team = Team();
  if (!team) return std::nullopt;
  ShownTeam shown;
  shown.number = team->TeamNumberToString(QStringLiteral("00"));
  shown.name = team->TeamName();
  shown.country = team->CountryName();
  shown.className = team->RelayClassName();
  shown.rank = Common::basCommonFunction::FormatRankText(team->RankToString());
  shown.memo = team->Memo();
  shown.status = team->StatusToString();
  shown.result = team->ResultToString(-1, false);
  // Legs count from 1: with three members Member(1) to Member(3) land at list indexes 0 to 2.
  for (int leg = 1; leg <= team->MemberCount(); ++leg) shown.members << team->Member(leg);
  shown.finishedMemberCount = team->FinishedMemberCount();
  return shown;
}

// The member is not looked at, so the leg number does not depend on who runs it.
QString frmRelayTeamInfo::FirstColumnText(int slot, const OrvikClient2::clsRunnerData*) const {
  return QString::number(slot);
}

void frmRelayTeamInfo::OpenSecondChange() {
  if (!ClientSystem()) return;
  // Made without a parent; WA_DeleteOnClose, set in its constructor, frees it when it closes.
  auto* window = new frmRelayTeamOrderEdit;
  window->DataSet(ClientSystem(), ObjectId());
  Common::basCommonFunction::ShowFormModeless(this, window);
}

ORVIK_REGISTER_CONTROL(frmRelayTeamInfo)

}  // namespace OrvikClientCtrl2
