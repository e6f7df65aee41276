/*
 * Shows one team's shared-control rules against its members in a grid. DataSet binds the window to
 * a client system and a team id and fills the grid at once. From then on two signals work
 * together: the team system's Refreshed only raises refreshPending_, and the data system's
 * FinishRefreshEvent rebuilds the grid if the flag is up. The grid stays hidden while the team,
 * its class or the class's shared-control restriction can't be found.
 */
#include "controls/relayviews/frmTeamShareCtrlInfo.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamRestriction.h"
#include "client/score/clsTeamResultCalc.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

const QString kShareControlRoutine = QStringLiteral("frmTeamShareCtrlInfo");

// Twips.
constexpr int kGridMargin = 60;
constexpr int kLeastInnerSize = 1500;
constexpr int kRuleWidth = 900;
constexpr int kShareMemberColumnWidth = 1200;

}  // namespace

frmTeamShareCtrlInfo::frmTeamShareCtrlInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The window deletes itself when closed, so a plain pointer kept to it dangles from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kShareControlRoutine);
  table_ = new MergeGridTable(this);
  grdMain_ = new MergeGrid(table_, this);
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  grdMain_->hide();
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_LABEL_TEAM_SHARE_CONTROL"));
  resize(ToPixels(6000), ToPixels(2400));
}

// May be called again for another team or system. A null system gives null data and team systems,
// which ends in a hidden grid.
void frmTeamShareCtrlInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  // Cuts the connections of the previous call, as they would otherwise add up and run the handlers
  // several times for one signal. A system destroyed in between reads as null through its
  // QPointer.
  for (QObject* source : std::initializer_list<QObject*>{dataSystem_, teamSystem_})
    if (source) source->disconnect(this);
  clientSystem_ = clientSystem;
  objectId_ = objectId;
  dataSystem_ = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  teamSystem_ = dataSystem_ ? dynamic_cast<OrvikClient2::clsTeamSystem*>(
                                  dataSystem_->DataObject(OrvikClient2::DataObjectRole::Team))
                            : nullptr;
  // Doesn't rebuild here; the flag waits for the end of the data system's refresh, so several team
  // refreshes before it cost one rebuild.
  if (teamSystem_)
    connect(teamSystem_, &OrvikClient2::clsTeamSystem::Refreshed, this, [this] { refreshPending_ = true; });
  if (dataSystem_) {
    connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
      Common::RunEventHandler(kShareControlRoutine + QStringLiteral(".mDataSystem_FinishRefreshEvent"), [this] {
        if (refreshPending_) RefreshShareControlGrid();
      });
    });
  }
  RefreshShareControlGrid();
}

// Hides the grid first, so that leaving early never shows the table of an earlier team.
void frmTeamShareCtrlInfo::RefreshShareControlGrid() {
  grdMain_->hide();
  const OrvikClient2::clsTeamData* team = teamSystem_ ? teamSystem_->TeamData(objectId_) : nullptr;
  const OrvikClient2::clsTeamClassData* teamClass = team ? team->TeamClassData() : nullptr;
  const OrvikClient2::clsTeamRestriction* restriction =
      teamClass && teamClass->ResultCalcObject() ? teamClass->ResultCalcObject()->ShareControlRestriction()
                                                 : nullptr;
  // Leaving here keeps a raised refreshPending_ raised, so the next finished refresh tries again.
  if (!restriction) return;
  const auto* cardData = dynamic_cast<const OrvikClient2::clsCardData*>(
      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Card));
  const int rules = restriction->ShareControlCount();
  const int memberSlots = team->MemberCount();
  // Row 0 holds the start numbers, row 1 the names, and the rules start at row 2; column 0 holds
  // the rule texts. With 3 rules and 4 member slots this makes 5 rows by 5 columns, and rule 2
  // stands in row 3.
  table_->BeginFill(rules + 2, memberSlots + 1);
  table_->SetColumnWidth(0, kRuleWidth);
  table_->SetColumnAlignment(0, Qt::AlignRight);
  for (int slot = 1; slot <= memberSlots; ++slot) {
    table_->SetColumnWidth(slot, kShareMemberColumnWidth);
    table_->SetColumnAlignment(slot, Qt::AlignHCenter);
    const OrvikClient2::clsRunnerData* member = team->Member(slot);
    // An empty slot shows as the team window shows it.
    if (!member) {
      table_->SetText(1, slot, QStringLiteral("---"));
      continue;
    }
    table_->SetText(0, slot, member->StartNumberToString(QStringLiteral("(000)")));
    table_->SetText(1, slot, member->RunnerName());
    const QList<bool> punched = restriction->ShareControlMemberPunchInfo(cardData, *member);
    // Rules count from 1 but the list from 0: rule 1 reads item 0 and writes to row 2. A list
    // shorter than the rules leaves the remaining cells blank.
    for (int rule = 1; rule <= rules && rule <= punched.size(); ++rule)
      if (punched.at(rule - 1)) table_->SetText(1 + rule, slot, QStringLiteral("O"));
  }
  for (int rule = 1; rule <= rules; ++rule) table_->SetText(1 + rule, 0, restriction->ShareControlToString(rule));
  table_->EndFill();
  grdMain_->show();
  refreshPending_ = false;
}

void frmTeamShareCtrlInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  // At or below 1500 twips either way the grid keeps its last geometry; above it, the two margins
  // of 60 leave more than 1380 twips.
  if (width() <= ToPixels(kLeastInnerSize) || height() <= ToPixels(kLeastInnerSize)) return;
  grdMain_->setGeometry(ToPixels(kGridMargin), ToPixels(kGridMargin), width() - ToPixels(2 * kGridMargin),
                        height() - ToPixels(2 * kGridMargin));
}

ORVIK_REGISTER_CONTROL(frmTeamShareCtrlInfo)

}  // namespace OrvikClientCtrl2
