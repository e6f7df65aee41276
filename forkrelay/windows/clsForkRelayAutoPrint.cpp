/*
 * Turns stage completions reported by a data refresh into print jobs. Each refresh runs its events
 * through Check, which drops those that do not match the running state, style, classes and rank
 * limit, and queues the rest for the timer. The start flag is the one switch for the service; its
 * signals let a window follow changes made elsewhere.
 */
#include "forkrelay/windows/clsForkRelayAutoPrint.h"

#include "client/base/clsStyleItem.h"
#include "client/services/AutoPrintJobQueue.h"
#include "client/services/AutoPrintSettings.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayDataEvntItm.h"
#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

clsForkRelayAutoPrint::clsForkRelayAutoPrint(QObject* parent)
    : QObject(parent), queue_(std::make_unique<OrvikClient2::AutoPrintJobQueue>(false)) {
  // A change of event stops the service, so it has to be started again for the new one.
  connect(&eventWatch_, &OrvikClient2::AutoPrintEventWatch::EventChanged, this,
          [this] { setStageResultBoardStartFlag(false); });
}

clsForkRelayAutoPrint::~clsForkRelayAutoPrint() = default;

void clsForkRelayAutoPrint::SetForkRelayDataObject(clsForkRelayData* data) {
  // Drops the old connection, so that refreshes of a replaced data set queue nothing.
  if (data_) disconnect(data_, nullptr, this, nullptr);
  data_ = data;
  if (data_)
    connect(data_, &clsForkRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("clsForkRelayAutoPrint.mForkRelayData_Refreshed"),
                              [this] { OnRefreshed(); });
    });
}

void clsForkRelayAutoPrint::SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  queue_->SetClientSystemObject(clientSystem);
  eventWatch_.SetClientSystemObject(clientSystem);
}

void clsForkRelayAutoPrint::LoadSettings() {
  eventWatch_.Take();
  // The style is read through the client system, which has to be set before.
  style_ = OrvikClient2::AutoPrintSettings::ReadStyle(clientSystem_, kStyleItem);
  paperNumber_ = 1;
  classes_.reset();
  rankLimit_ = 0;
}

void clsForkRelayAutoPrint::PrepareTerminate() {
  queue_->PrepareTerminate();
}

qsizetype clsForkRelayAutoPrint::WaitingJobCount() const {
  return queue_->Count();
}

void clsForkRelayAutoPrint::setStageResultBoardStartFlag(bool value) {
  // Setting the same value again sends no signal; otherwise the flag changes first, so listeners
  // already read the new state.
  if (started_ == value) return;
  started_ = value;
  if (value)
    emit StageResultBoardServiceStart();
  else
    emit StageResultBoardServiceStop();
}

void clsForkRelayAutoPrint::setStageResultBoardStyleItem(const OrvikClient2::clsStyleItem* style) {
  // A null style leaves none, and Check then queues nothing.
  style_ = style ? style->Clone() : nullptr;
  OrvikClient2::AutoPrintSettings::WriteStyle(clientSystem_, kStyleItem, style);
}

void clsForkRelayAutoPrint::OnRefreshed() {
  if (!data_) return;
  // A copy: the list belongs to the refresh that raised the event.
  const QList<clsForkRelayDataEvntItm> items = data_->DataEventList();
  for (const clsForkRelayDataEvntItm& item : items) Check(item);
  queue_->PrintOnNextTick();
}

void clsForkRelayAutoPrint::Check(const clsForkRelayDataEvntItm& item) {
  if (!started_ || !style_ || item.EventType != clsForkRelayDataEvntItm::kStageCompleted) return;
  const clsForkRelayTeamData* team = data_->ForkRelayTeamData(item.ObjectID);
  if (!team) return;
  if (classes_) {
    const clsForkRelayClassData* classData = team->ForkRelayClassData();
    if (!classData || !classes_->contains(classData->ObjectID())) return;
  }
  // With a limit of 3, rank 3 prints while rank 4 and an unranked 0 do not; without a limit an
  // unranked team prints too.
  if (rankLimit_ != 0 && (team->Rank() <= 0 || team->Rank() > rankLimit_)) return;
  // Each job gets its own clone, so a later style change does not alter waiting jobs.
  queue_->Add(style_->Clone(), team->ObjectID(), paperNumber_);
}

}  // namespace OrvikForkRelay2
