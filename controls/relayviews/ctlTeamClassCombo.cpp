/*
 * Fills a class selector from the team system and keeps it current. Setting the client system
 * links two refresh signals, and a flag read when a signal arrives decides which of them rebuilds
 * the list. The names come from the team class table, and a choice is handed on as the class
 * object found at the selected position.
 */
#include "controls/relayviews/ctlTeamClassCombo.h"

#include "client/data/clsDataSystem.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlTeamClassCombo::ctlTeamClassCombo(QWidget* parent)
    : RebuiltListCombo(QStringLiteral("cboClass"), parent) {}

void ctlTeamClassCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Old links go first; a second call with the same systems would otherwise connect twice and
  // rebuild twice per refresh.
  if (dataSystem_) dataSystem_->disconnect(this);
  if (teamSystem_) teamSystem_->disconnect(this);
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  teamSystem_ = dataSystem_ ? dynamic_cast<OrvikClient2::clsTeamSystem*>(
                                  dataSystem_->DataObject(OrvikClient2::DataObjectRole::Team))
                            : nullptr;
  if (teamSystem_) {
    connect(teamSystem_, &OrvikClient2::clsTeamSystem::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlTeamClassCombo.mTeamSystem_Refreshed"), [this] {
        // Tested when the signal arrives, so the flag can change after the systems are linked.
        if (!eventByDataSystem_) Rebuild();
      });
    });
  }
  if (dataSystem_) {
    connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlTeamClassCombo.mDataSystem_FinishRefreshEvent"),
                              [this] {
                                if (eventByDataSystem_) Rebuild();
                              });
    });
  }
  Rebuild();
}

OrvikClient2::clsTeamClassData* ctlTeamClassCombo::TeamClassData() const {
  // Looked up afresh at each call; a position below 1 gives nullptr, as does a missing team
  // system.
  const int position = SelectedPosition();
  return teamSystem_ && position >= 1 ? teamSystem_->TeamClassData(position) : nullptr;
}

QStringList ctlTeamClassCombo::SourceNames() const {
  QStringList names;
  if (!teamSystem_) return names;
  for (const auto& teamClass : teamSystem_->TeamClassDataTable()) names << teamClass->TeamClassName();
  return names;
}

void ctlTeamClassCombo::RaiseClick() {
  emit Click(TeamClassData());
}

ORVIK_REGISTER_CONTROL(ctlTeamClassCombo)

}  // namespace OrvikClientCtrl2
