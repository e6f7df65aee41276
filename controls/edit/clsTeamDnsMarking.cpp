/*
 * Marks the members of a team as DNS once the team's lock is granted. Start asks for the lock and
 * waits; OnLockSucceeded then looks the team up, writes it, gives the lock back and emits
 * Finished. A refusal leaves the request in place until Cancel, another Start or the destructor
 * releases it. The state decides which answers still count.
 */
#include "controls/edit/clsTeamDnsMarking.h"

#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kDnsMarkingRoutine = QStringLiteral("clsTeamDnsMarking");
const QString kTeamDnsResult = QStringLiteral("DNS");
constexpr double kTeamDnsNoTime = -1;

}  // namespace

clsTeamDnsMarking::clsTeamDnsMarking(QObject* parent) : QObject(parent) {}

clsTeamDnsMarking::~clsTeamDnsMarking() {
  Common::RunEventHandler(kDnsMarkingRoutine, [this] { ReleaseRequest(); });
}

bool clsTeamDnsMarking::Confirm(bool anyFinished) {
  using Common::basCommonFunction::GetResourceText;
  Platform::Prompt::Message message;
  message.title = GetResourceText("RES_WINDOW_LET_RESULT_DNS");
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.text = GetResourceText(anyFinished ? "RES_WINDOW_RESULT_EXISTS" : "RES_WINDOW_DNS_CONFIRM");
  message.icon = anyFinished ? Platform::Prompt::Icon::Exclamation : Platform::Prompt::Icon::Question;
  message.defaultButton = anyFinished ? 2 : 1;
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Ok;
}

void clsTeamDnsMarking::Start(OrvikClient2::clsClientSystem* clientSystem,
                              const QString& teamObjectId, TeamLookup lookup) {
  // Must come before objectId_ changes, since the old lock is given back under the old identity.
  ReleaseRequest();
  clientSystem_ = clientSystem;
  objectId_ = teamObjectId;
  lookup_ = std::move(lookup);
  if (!clientSystem_) return;
  // The state and both connections are set before TryLock, so even an answer given during that
  // call is handled; outside Waiting it would be ignored.
  SetState(State::Waiting);
  lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
          [this](const QString& objectId) {
            Common::RunEventHandler(kDnsMarkingRoutine, [this, objectId] { OnLockSucceeded(objectId); });
          });
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this, [this] {
    if (state_ == State::Waiting) SetState(State::Refused);
  });
  lockRequest_->TryLock(objectId_);
}

void clsTeamDnsMarking::Cancel() {
  ReleaseRequest();
  SetState(State::Idle);
}

QString clsTeamDnsMarking::WaitKey() const {
  switch (state_) {
    case State::Waiting:
      return QStringLiteral("RES_WINDOW_LOCKING");
    case State::Refused:
      return QStringLiteral("RES_WINDOW_LOCK_FAILED");
    case State::Idle:
      break;
  }
  return QString();
}

void clsTeamDnsMarking::OnLockSucceeded(const QString& objectId) {
  // Answers for another identity, or after a refusal or Cancel, write nothing.
  if (state_ != State::Waiting || objectId != objectId_ || !clientSystem_) return;
  // Looked up now rather than in Start, because the team may have changed during the wait and the
  // member pointers have to be current.
  const Team team = lookup_ ? lookup_() : Team{};
  // Whatever happens while writing, the lock goes back.
  try {
    if (team.found) Write(team);
  } catch (...) {
    ReleaseRequest();
    SetState(State::Idle);
    throw;
  }
  ReleaseRequest();
  SetState(State::Idle);
  // Emitted last, so a receiver finds the lock given back and the state Idle. A team that is gone
  // gives true, one with a finished member gives false.
  emit Finished(!team.found || !team.anyFinished);
}

// Each member's log line goes before its record; the journal is flushed
// before the log, and both before the unlock.
void clsTeamDnsMarking::Write(const Team& team) {
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  try {
    for (const OrvikClient2::clsRunnerData* member : team.members) {
      log.AddChangeResultLog(*member, kTeamDnsResult);
      // The member's own penalty is passed back in, so the marking replaces the result and the
      // times but not the penalty.
      journal.AddCompulsoryResultEdit(member->ObjectId(), kTeamDnsResult, kTeamDnsNoTime, 0, kTeamDnsNoTime,
                                      0, member->PenaltyTime(), member->PenaltyMilliSec());
    }
  } catch (...) {
    // A failure midway drops what was stocked, so that a later flush does not send half a team.
    log.KillStock();
    journal.KillStock();
    throw;
  }
  journal.FlashStock();
  log.FlashStock();
}

void clsTeamDnsMarking::ReleaseRequest() {
  if (!lockRequest_) return;
  // Disconnecting first keeps late answers from reaching this object; the reset below makes a
  // second call do nothing.
  lockRequest_->disconnect(this);
  lockRequest_->TryUnlock(objectId_);
  lockRequest_.reset();
}

void clsTeamDnsMarking::SetState(State state) {
  state_ = state;
  emit StateChanged();
}

}  // namespace OrvikClientCtrl2
