/*
 * Supplies the shared team window with the texts of one forked-relay team. DataSet keeps the relay
 * data and hands the object id to the base class; from then on Team() looks the team up afresh on
 * each call, so no team pointer is stored. FindTeam and FirstColumnText both start from that
 * lookup and answer with nothing when the data or the team is gone.
 */
#include "forkrelay/windows/frmForkRelayTeamInfo.h"

#include <QPushButton>
#include <QKeyEvent>

#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

frmForkRelayTeamInfo::frmForkRelayTeamInfo(QWidget* parent)
    : TeamInfoWindow(QStringLiteral("frmForkRelayTeamInfo"), "lblRelayTeamName",
                     {{"RES_LABEL_STAGE", 750, Qt::AlignRight},
                      {"RES_LABEL_RUNNER_NAME", 1650, Qt::AlignLeft}},
                     nullptr, parent) {
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_CAPTION_FORK_RELAY_TEAM_INFO"));
  ChangeButton(0)->setText(Common::basCommonFunction::GetResourceText("RES_BUTTON_SET_ABSENT"));
  SetClosesAfterEveryMarking();
}

// Close is the default and the cancel button.
void frmForkRelayTeamInfo::keyPressEvent(QKeyEvent* event) {
  // Qt reports the main key as Key_Return and the keypad key as Key_Enter, so both are listed.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      CloseButton()->click();
      return;
    default:
      TeamInfoWindow::keyPressEvent(event);
  }
}

void frmForkRelayTeamInfo::DataSet(clsForkRelaySystem* system, const QString& objectId) {
  // Set before the base call, so that a lookup through Team() during that call already uses the
  // new system's data.
  data_ = system != nullptr ? system->ForkRelayDataObject() : nullptr;
  TeamInfoWindow::DataSet(system != nullptr ? system->ClientSystemObject() : nullptr, objectId);
}

clsForkRelayTeamData* frmForkRelayTeamInfo::Team() const {
  return data_ != nullptr ? data_->ForkRelayTeamData(ObjectId()) : nullptr;
}

std::optional<OrvikClientCtrl2::TeamInfoWindow::ShownTeam> frmForkRelayTeamInfo::FindTeam() const {
  const clsForkRelayTeamData* team = Team();
  if (team == nullptr) return std::nullopt;
  ShownTeam shown;
  shown.number = team->TeamNumberToString(QStringLiteral("00"));
  shown.name = team->TeamName();
  shown.country = team->CountryName();
  shown.className = team->ForkRelayClassName();
  const QString rank = team->RankToString();
  shown.rank = rank.isEmpty() ? QString() : Common::basCommonFunction::FormatRankText(rank);
  shown.memo = team->Memo();
  shown.status = team->StatusToString();
  shown.result = team->ResultToString();
  // Members are appended stage by stage, and FirstColumnText counts its slots in this same order;
  // change both together.
  for (int stage = 1; stage <= team->StageCount(); ++stage)
    for (int place = 1; place <= team->StageMemberCount(stage); ++place)
      shown.members << team->Member(stage, place);
  shown.finishedMemberCount = team->FinishedMemberCount();
  return shown;
}

// The stage number stands on the first place of each stage.
QString frmForkRelayTeamInfo::FirstColumnText(int slot, const OrvikClient2::clsRunnerData*) const {
  // Slots count from 1 across all stages. With stages of 1, 2 and 1 members, first takes the
  // values 1, 2 and 4: slot 2 shows "2", slot 3 is passed over and stays empty, slot 4 shows "3".
  const clsForkRelayTeamData* team = Team();
  if (team == nullptr) return QString();
  int first = 1;
  for (int stage = 1; stage <= team->StageCount(); ++stage) {
    if (slot == first) return QString::number(stage);
    first += team->StageMemberCount(stage);
    if (slot < first) break;
  }
  return QString();
}

ORVIK_REGISTER_CONTROL(frmForkRelayTeamInfo)

}  // namespace OrvikForkRelay2
