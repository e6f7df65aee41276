/*
 * The network's clock signal drives the check: once the due time has passed while connected, the
 * samples are cleared and a first request goes out. Each answer that shows a large enough gap is
 * stored and triggers the next request, until the sample count is reached and the callback runs.
 * The due time, the current requester, its start tick and the samples are the state shared between
 * these steps.
 */
#include "client/services/NetTimeCheck.h"

#include "client/network/DayTimeDifference.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsRequest.h"
#include "common/CbasWinAPI.h"
#include "platform/Clock.h"

namespace OrvikClient2 {

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kDayMs = 24 * 60 * kMinuteMs;
// Twenty minutes less twenty seconds, so that the minute ticks do not let it slip to 21.
constexpr qint64 kCheckIntervalMs = 20 * kMinuteMs - 20 * 1000;

}  // namespace

NetTimeCheck::NetTimeCheck(std::function<void()> gapFound, QObject* parent)
    : QObject(parent), gapFound_(std::move(gapFound)) {}

NetTimeCheck::~NetTimeCheck() = default;

void NetTimeCheck::SetNetworkObjects(clsNetworkData* networkData,
                                     clsNetworkTreeData* networkTreeData) {
  // Without this, a network object set earlier would go on moving the due time.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  mNetworkData = networkData;
  mNetworkTreeData = networkTreeData;
  ScheduleFromNow(kDayMs);
  if (!networkData) return;
  connections_ = {connect(networkData, &clsNetworkData::Connected, this,
                          [this] { ScheduleFromNow(kMinuteMs); }),
                  connect(networkData, &clsNetworkData::Disconnected, this,
                          [this] { ScheduleFromNow(kDayMs); }),
                  connect(networkData, &clsNetworkData::Clock, this, &NetTimeCheck::OnClock)};
}

void NetTimeCheck::ScheduleFromNow(qint64 milliseconds) {
  nextCheck_ = Platform::Clock::Current().CurrentDateTime().addMSecs(milliseconds);
}

void NetTimeCheck::OnClock() {
  if (!mNetworkData || mNetworkData->NetworkStatus() != OrvikNetworkStatus::onsConnect) return;
  if (Platform::Clock::Current().CurrentDateTime() < nextCheck_) return;
  StartCheck();
}

void NetTimeCheck::StartCheck() {
  // The next due time is set before anything is sent, so a check that finds no partner or gets no
  // answer waits for the next interval instead of starting again at every clock signal.
  ScheduleFromNow(kCheckIntervalMs);
  samples_.clear();
  SendRequest();
}

void NetTimeCheck::SendRequest() {
  // A fresh requester per request: an answer to an earlier one is no longer
  // heard. The old one may be the one whose answer is being handled.
  if (mRequest) {
    mRequest->disconnect(this);
    mRequest.release()->deleteLater();
  }
  if (!mNetworkData || !mNetworkTreeData) return;
  const QString thisComputer = mNetworkData->ThisComputerName();
  QString targetAddress;
  for (const auto& item : mNetworkTreeData->RepliableTreeItemSet(clsNetworkTime::kReplyFunction)) {
    // Comparing this computer with itself would never show a gap.
    if (item->ComputerName == thisComputer) continue;
    targetAddress = item->NodeAddress;
    break;
  }
  // With no other computer to ask, the check ends here without a report.
  if (targetAddress.isEmpty()) return;
  mRequest = mNetworkData->RequestObject();
  connect(mRequest.get(), &clsRequest::Answered, this, &NetTimeCheck::OnAnswered);
  requestTick_ = Platform::Clock::Current().TickCount();
  mRequest->SendRequest(clsNetworkTime::kComputerTime, QString(), targetAddress);
}

void NetTimeCheck::OnAnswered(const QString& value) {
  bool isNumber = false;
  const qint64 answered = value.trimmed().toLongLong(&isNumber);
  // No answer, or no time of day: the check ends.
  if (!isNumber || answered < 0 || answered >= kDayMs) return;
  const qint64 elapsed = Platform::Clock::Current().TickCount() - requestTick_;
  const qint64 difference =
      FoldDayTimeDifference(elapsed / 2 + answered - Common::CbasWinAPI::GetMillisecondsOfDay());
  // Samples already taken stay readable until the next check clears them.
  if (qAbs(difference) < kGapMs) return;
  samples_.append(difference);
  if (samples_.size() < kSampleCount) {
    SendRequest();
    return;
  }
  if (gapFound_) gapFound_();
}

}  // namespace OrvikClient2
