#include "forkrelay/windows/clsForkRelayManager.h"

#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "platform/Prompt.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsRunnerData;
using Edits = QList<clsForkRelayManager::SplitEdit>;

bool Finished(const clsRunnerData* runner) {
  return runner->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish;
}

// A start-list start time that only repeats the team start is cleared.
void ClearRepeatedStart(const clsRunnerData& member, const clsForkRelayTeamData& team,
                        Edits& edits) {
  if (member.StartTime() == team.StartTime()) edits.append({QString(), member.ObjectId()});
}

// Every stage between the first and the last: entry i takes over from entry
// i of the stage before, when both finished and are not linked already.
void LinkMiddleStages(const clsForkRelayTeamData& team, Edits& edits) {
  for (int stage = 2; stage <= team.StageCount() - 1; ++stage)
    for (int entry = 1; entry <= team.StageMemberCount(stage); ++entry) {
      const clsRunnerData* member = team.Member(stage, entry);
      const clsRunnerData* partner = team.Member(stage - 1, entry);
      if (!member || !partner || !Finished(member) || !Finished(partner)) continue;
      ClearRepeatedStart(*member, team, edits);
      const clsRunnerData* linked = member->BeforeRunnerData();
      if (!linked || linked->ObjectId() != partner->ObjectId())
        edits.append({partner->ObjectId(), member->ObjectId()});
    }
}

// Every member of the last stage takes over from the latest finisher of the
// stage before (the lower entry on a tie).
void LinkLastStage(const clsForkRelayTeamData& team, Edits& edits) {
  const int last = team.StageCount();
  if (last < 2) return;
  const clsRunnerData* latest = nullptr;
  for (int entry = 1; entry <= team.StageMemberCount(last - 1); ++entry) {
    const clsRunnerData* runner = team.Member(last - 1, entry);
    if (!runner || runner->FinishTime() <= team.StartTime()) continue;
    if (!latest || runner->FinishTime() > latest->FinishTime()) latest = runner;
  }
  if (!latest) return;
  for (int entry = 1; entry <= team.StageMemberCount(last); ++entry) {
    const clsRunnerData* member = team.Member(last, entry);
    if (!member) continue;
    ClearRepeatedStart(*member, team, edits);
    edits.append({latest->ObjectId(), member->ObjectId()});
  }
}

Platform::Prompt::Answer Show(const char* textKey, Platform::Prompt::Buttons buttons) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(textKey);
  message.title = GetResourceText("RES_CAPTION_MODIFY_SPLITS");
  message.buttons = buttons;
  message.icon = Platform::Prompt::Icon::Information;
  return Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

clsForkRelayManager::clsForkRelayManager(QObject* parent) : QObject(parent) {}

void clsForkRelayManager::SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  dataSystem_ = clientSystem ? clientSystem->DataSystemObject() : nullptr;
}

Edits clsForkRelayManager::SplitEdits(const clsForkRelayData& data) {
  Edits edits;
  for (const auto& team : data.ForkRelayTeamTable()) {
    LinkMiddleStages(*team, edits);
    LinkLastStage(*team, edits);
  }
  return edits;
}

void clsForkRelayManager::ModifySplits() {
  if (!data_ || !dataSystem_ || !clientSystem_) return;
  if (Show("RES_MESSAGE_MODIFY_SPLITS_CONFIRM", Platform::Prompt::Buttons::OkCancel) !=
      Platform::Prompt::Answer::Ok)
    return;
  OrvikClient2::clsChangesData& journal = *dataSystem_->ChangesDataObject();
  for (const SplitEdit& edit : SplitEdits(*data_)) {
    if (edit.before.isEmpty())
      journal.AddRunnerStartListStartTimeEdit(edit.after, clsForkRelayTeamData::kNoTime, 0);
    else
      journal.AddRunnerChangeOverEdit(edit.before, edit.after);
  }
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  log.AddStock(OrvikClient2::ooltOther, QString(),
               GetResourceText("RES_OPERATION_LOG_MODIFY_SPLITS"));
  journal.FlashStock();
  log.FlashStock();
  Show("RES_MESSAGE_MODIFY_SPLITS_DONE", Platform::Prompt::Buttons::Ok);
}

}  // namespace OrvikForkRelay2
