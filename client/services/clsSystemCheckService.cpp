/*
 * Rates the condition of each checked function and combines the ratings into one level for the
 * whole system. Signals from the client system, the event, network, condition and warning data and
 * the card registry lead to CheckSystemCondition, which does nothing but reset the levels unless
 * work is started and the network is connected. A full check first refreshes which functions are
 * targets, then rates them one by one and emits Refreshed at the end. The getters return the
 * stored results of the last check and compute nothing themselves.
 */
#include "client/services/clsSystemCheckService.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/services/SystemCheckCardLink.h"
#include "client/services/SystemCheckRating.h"
#include "client/services/clsConditionData.h"
#include "client/services/clsWarningData.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

using Level = OrvikSystemConditionLevel;
using Function = OrvikCheckingFunction;

// An unattended card read longer ago than this needs an operator.
constexpr qint64 kUnattendedCardMs = 30 * 1000;

}  // namespace

clsSystemCheckService::clsSystemCheckService(QObject* parent) : QObject(parent) {
  functionConditions_.fill(Level::osclUnknown);
  // Until the first full check has asked the condition data, every function counts as a target.
  checkTargets_.fill(true);
}

clsSystemCheckService::~clsSystemCheckService() = default;

// Turns the enumerator into an array position for the getters. Valid values run from 0 to
// kCheckingFunctionCount - 1; a negative value or the count itself throws instead of reading past
// the arrays.
size_t clsSystemCheckService::Index(OrvikCheckingFunction FunctionIndex) {
  const auto index = static_cast<int32_t>(FunctionIndex);
  if (index < 0 || index >= kCheckingFunctionCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("No checked function %1").arg(index));
  return static_cast<size_t>(index);
}

OrvikSystemConditionLevel clsSystemCheckService::FunctionCodition(
    OrvikCheckingFunction FunctionIndex) const {
  return functionConditions_[Index(FunctionIndex)];
}

QString clsSystemCheckService::FunctionWorkingInfo(OrvikCheckingFunction FunctionIndex) const {
  return functionWorkingInfo_[Index(FunctionIndex)];
}

bool clsSystemCheckService::IsFunctionCheckTarget(OrvikCheckingFunction FunctionIndex) const {
  return checkTargets_[Index(FunctionIndex)];
}

// Checks at once rather than waiting for the next signal. When offline this still emits Refreshed,
// with all levels unknown.
void clsSystemCheckService::StartWork() {
  isWork_ = true;
  CheckSystemCondition();
}

// Clears the flag and notifies listeners without a new check, so the stored levels are not touched
// here.
void clsSystemCheckService::StopWork() {
  isWork_ = false;
  emit Refreshed();
}

void clsSystemCheckService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // The old connections go first; otherwise binding again would run a check several times for one
  // signal.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  mClientSystem = clientSystem;
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  clsNetworkSystem* networkSystem = clientSystem ? clientSystem->NetworkSystemObject() : nullptr;
  if (!dataSystem || !networkSystem) return;
  mMainData = dataSystem->MainDataObject();
  mEventData = dataSystem->EventDataObject();
  mConditionData =
      dynamic_cast<clsConditionData*>(dataSystem->DataObject(DataObjectRole::Condition));
  mNetworkData = networkSystem->NetworkDataObject();
  mNetworkTreeData = networkSystem->NetworkTreeDataObject();
  mWarningData = dynamic_cast<clsWarningData*>(dataSystem->DataObject(DataObjectRole::Warning));
  // One object is passed in two roles: as the link that answers questions about cards, and as the
  // QObject that signals and whose lifetime is watched. Either cast may give null.
  DataObjectLink* cards = dataSystem->DataObject(DataObjectRole::Card);
  SetCardDataObject(dynamic_cast<SystemCheckCardLink*>(cards), dynamic_cast<QObject*>(cards));

  // Uses CheckWhenWorking, not the variant that requires a connection: after a disconnect the
  // check has to run once more to set the levels back to unknown.
  const auto onConnection = [this] {
    RefreshNetTimeComputerList();
    CheckWhenWorking();
  };
  connections_ = {connect(clientSystem, &ClientSystemHost::Connected, this, onConnection),
                  connect(clientSystem, &ClientSystemHost::Disconnected, this, onConnection),
                  connect(mMainData, &clsMainData::Refreshed, this,
                          &clsSystemCheckService::CheckWhenConnectedAndWorking),
                  connect(mNetworkData, &clsNetworkData::Clock, this,
                          &clsSystemCheckService::CheckWhenConnectedAndWorking),
                  connect(mNetworkTreeData, &clsNetworkTreeData::Refresh, this, [this] {
                    // The list comes first, because the network time rating uses its count.
                    RefreshNetTimeComputerList();
                    CheckWhenConnectedAndWorking();
                  })};
  // Condition and warning data come from casts that may give null, so they are connected only when
  // present.
  if (mConditionData)
    connections_.append(connect(mConditionData, &clsConditionData::Refreshed, this,
                                &clsSystemCheckService::CheckWhenConnectedAndWorking));
  if (mWarningData)
    connections_.append(connect(mWarningData, &clsWarningData::Refreshed, this,
                                &clsSystemCheckService::CheckWhenConnectedAndWorking));
  RefreshNetTimeComputerList();
}

// Replaces the link and its notifier together, dropping the previous signal connection. The signal
// is looked up by name because the notifier is known only as a QObject; one without Refreshed() is
// still read during checks but does not start them.
void clsSystemCheckService::SetCardDataObject(SystemCheckCardLink* cardData, QObject* notifier) {
  disconnect(cardConnection_);
  mCardData = cardData;
  cardDataObject_ = notifier;
  // The registry raises Refreshed() like every data object.
  if (cardDataObject_ && cardDataObject_->metaObject()->indexOfSignal("Refreshed()") >= 0)
    cardConnection_ = connect(cardDataObject_, SIGNAL(Refreshed()), this, SLOT(CheckWhenWorking()));
}

bool clsSystemCheckService::IsConnected() const {
  return mClientSystem && mClientSystem->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

void clsSystemCheckService::CheckWhenWorking() {
  if (isWork_) CheckSystemCondition();
}

// Data signals arriving while offline are ignored, as there is nothing to rate then.
void clsSystemCheckService::CheckWhenConnectedAndWorking() {
  if (isWork_ && IsConnected()) CheckSystemCondition();
}

// Rebuilds the set of computers that can answer the network time request; offline it stays empty.
// A computer with two matching tree items is counted once, since the name is the key.
void clsSystemCheckService::RefreshNetTimeComputerList() {
  netTimeComputers_.Clear();
  if (!IsConnected() || !mNetworkTreeData) return;
  for (const auto& item : mNetworkTreeData->RepliableTreeItemSet(clsNetworkTime::kReplyFunction))
    if (!netTimeComputers_.HasKey(item->ComputerName))
      netTimeComputers_.Add(item->ComputerName, item->ComputerName);
}

// Returns true at the first reason found: an unconfirmed warning, a runner with an unconfirmed
// suspicious message, an unconfirmed battery short code, or an unattended card read that is too
// old. Missing data sources count as no reason.
bool clsSystemCheckService::IsSuspiciousDataAlert() const {
  if (mWarningData && mWarningData->NotConfirmedCount() > 0) return true;
  if (mMainData) {
    if (const auto suspicious = mMainData->SuspiciousRunnerTable())
      for (const clsRunnerData* runner : *suspicious)
        if (runner->SuspiciousMessageUnconfirmedCount() > 0) return true;
  }
  // The registry is read only while its object lives.
  if (!mCardData || !cardDataObject_) return false;
  if (!mCardData->BatteryShortCodeConfirmed()) return true;
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  // The limit is strict: a read exactly 30,000 ms ago raises no alert, one 30,001 ms ago does. A
  // read date later than now gives a negative span and no alert.
  for (double readDate : mCardData->UnattendedCardReadDates())
    if (Platform::DateSerial::ToQDateTime(readDate).msecsTo(now) > kUnattendedCardMs) return true;
  return false;
}

void clsSystemCheckService::CheckSystemCondition() {
  using namespace SystemCheckRating;
  systemCondition_ = Level::osclUnknown;
  // Without work, connection or tree there is nothing to judge, so no old rating may remain as a
  // level. Listeners are still told.
  if (!isWork_ || !IsConnected() || !mNetworkTreeData) {
    functionConditions_.fill(Level::osclUnknown);
    emit Refreshed();
    return;
  }
  // Has to precede the rating loop, which reads these flags. Without condition data every function
  // is checked.
  for (int index = 0; index < kCheckingFunctionCount; ++index)
    checkTargets_[static_cast<size_t>(index)] =
        !mConditionData || mConditionData->IsFunctionCheckTarget(index);

  // Taken once, so that all time-based ratings of this pass refer to the same moment.
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  const clsNetworkTreeData::TreeItemSet& nodes = mNetworkTreeData->NetworkTreeItemSet();
  const double eventDate = mEventData ? mEventData->EventDate() : 0.0;
  // Rates one function. A value without a case falls through to the default rating.
  const auto rate = [&](Function function) -> FunctionRating {
    switch (function) {
      case Function::occfCardReader:
        return RateRunningFunction(nodes, kCardReader);
      case Function::occfPenacheckReport:
        return RateRunningFunction(nodes, kPenacheckReport);
      case Function::occfPersonalReport:
        return RateRunningFunction(nodes, kPersonalReport);
      case Function::occfResultBoard:
        return RateRunningFunction(nodes, kResultBoard);
      case Function::occfIntermediate:
        return RateIntermediate(nodes, now);
      case Function::occfNetTime:
        return RateNetTime(
            netTimeComputers_.Count(), eventDate,
            mConditionData ? mConditionData->NetTimeSyncHistoryList() : QStringList(), now);
      case Function::occfPrintResultList:
        // The history and both limits come from the condition data, so without it there is no
        // basis for a rating. Network time above can still be rated, with an empty history.
        if (!mConditionData) return {};
        return RatePrintResultList(
            mMainData ? mMainData->FinishCount() : 0, eventDate,
            mConditionData->PrintResultHistoryList(),
            mConditionData->CheckSetting(QStringLiteral("RESULT_LIST_RED")),
            mConditionData->CheckSetting(QStringLiteral("RESULT_LIST_YELLOW")), now);
      case Function::occfSuspiciousData:
        // This function knows two levels: any alert gives yellow, none gives green, and there is
        // no text.
        return {IsSuspiciousDataAlert() ? Level::osclYellow : Level::osclGreen, QString()};
    }
    return {};
  };
  // The cast from index to Function relies on the enumerators being numbered from 0 without gaps.
  // A function that is not a target gets the default rating, which overwrites its level and text
  // from an earlier check.
  for (int index = 0; index < kCheckingFunctionCount; ++index) {
    const auto slot = static_cast<size_t>(index);
    const FunctionRating rating =
        checkTargets_[slot] ? rate(static_cast<Function>(index)) : FunctionRating{};
    functionConditions_[slot] = rating.level;
    functionWorkingInfo_[slot] = rating.text;
    // Starts from unknown and is carried through the loop, so the result reflects all functions,
    // not the last one.
    systemCondition_ = Worse(systemCondition_, rating.level);
  }
  // Emitted after the loop, so listeners read levels and texts that belong to the same pass.
  emit Refreshed();
}

}  // namespace OrvikClient2
