#include "forkrelay/windows/clsForkRelayManager.h"

#include <algorithm>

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

bool IsLinkedTo(const clsRunnerData& member, const clsRunnerData& before) {
  const clsRunnerData* linked = member.BeforeRunnerData();
  return linked != nullptr && linked->ObjectId() == before.ObjectId();
}

// Every member of the last stage counts from the latest finisher of the stage
// before (the lower entry on a tie), unless his start list gives him a start
// of his own. A competitor hands over to one follower only, so one member
// takes the change-over (the one linked already, else the first whose start
// only repeats the team start or who has none, else the first), and every
// other member without a start of his own starts at that finish through the
// start list. A second run finds nothing to change.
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
  QList<const clsRunnerData*> members;
  for (int entry = 1; entry <= team.StageMemberCount(last); ++entry)
    if (const clsRunnerData* member = team.Member(last, entry)) members.append(member);
  if (members.isEmpty()) return;
  const auto withoutOwnStart = [&team](const clsRunnerData* member) {
    return member->StartTime() == team.StartTime() ||
           member->StartTime() == clsForkRelayTeamData::kNoTime;
  };
  const auto linked = std::find_if(members.cbegin(), members.cend(), [latest](auto* member) {
    return IsLinkedTo(*member, *latest);
  });
  const auto waiting = std::find_if(members.cbegin(), members.cend(), withoutOwnStart);
  const clsRunnerData* follower =
      linked != members.cend() ? *linked : waiting != members.cend() ? *waiting : members.first();
  for (const clsRunnerData* member : members) {
    if (member == follower) {
      ClearRepeatedStart(*member, team, edits);
      if (!IsLinkedTo(*member, *latest)) edits.append({latest->ObjectId(), member->ObjectId()});
    } else if (withoutOwnStart(member)) {
      edits.append({QString(), member->ObjectId(), latest->FinishTime(), latest->FinishMilliSec()});
    }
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
      journal.AddRunnerStartListStartTimeEdit(edit.after, edit.startListStart,
                                              edit.startListMilliSec);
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
