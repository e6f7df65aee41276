/*
 * Answers other nodes' requests about this computer's clock and sets that clock when a request may
 * be obeyed. A SyncTime request is checked and folded in TakeSyncTime; a trusted one goes straight
 * to ScheduleSetting, another becomes a queued question in AskOperator or a refusal in the log.
 * Both accepted paths end in one timer and one pending setting, from which SetClock works. The
 * operator's answers are kept per node address and dropped when the network tree reports that the
 * node left, so the object needs both the link and the tree.
 */
#include "client/network/clsNetworkTime.h"

#include "client/network/DayTimeDifference.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/CbasWinAPI.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SystemClockSetter.h"

namespace OrvikClient2 {

namespace {

void Log(const QString& text) {
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsNetworkTime ") + text);
}

QString Stamp(const QDateTime& dateTime) {
  return dateTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

// A client's address is its parent's, the socket in parentheses and its
// computer name; the root's is its computer name alone.
QString ComputerNameOf(const QString& nodeAddress) {
  // Without a parenthesis lastIndexOf gives -1, so the whole address is kept; "ROOT(3)PC7" gives
  // "PC7".
  return nodeAddress.mid(nodeAddress.lastIndexOf(u')') + 1);
}

}  // namespace

clsNetworkTime::clsNetworkTime(QObject* parent) : QObject(parent), settingTimer_(this) {
  settingTimer_.setSingleShot(true);
  connect(&settingTimer_, &Platform::Timer::timeout, this, &clsNetworkTime::SetClock);
}

clsNetworkTime::~clsNetworkTime() = default;

void clsNetworkTime::SetNetworkDataObject(clsNetworkData* networkData) {
  // The old connections go first, so that setting the same link twice does not answer one request
  // twice. A null link leaves the object detached.
  for (const QMetaObject::Connection& connection : mConnections) disconnect(connection);
  mConnections.clear();
  mNetworkData = networkData;
  if (networkData == nullptr) return;
  mConnections = {
      connect(networkData, &clsNetworkData::DataRequested, this, &clsNetworkTime::OnDataRequested),
      connect(networkData, &clsNetworkData::ReplyFunctionInvestigated, this,
              [](QStringList& functionList) { functionList.append(kReplyFunction); })};
}

void clsNetworkTime::SetNetworkTreeDataObject(clsNetworkTreeData* networkTree) {
  disconnect(treeConnection_);
  if (networkTree != nullptr)
    treeConnection_ = connect(networkTree, &clsNetworkTreeData::ClientDisconnected, this,
                              &clsNetworkTime::ForgetConnection);
}

void clsNetworkTime::ForgetConnection(const QString& nodeAddress) {
  allowedOffsets_.remove(nodeAddress);
  refusedNodes_.remove(nodeAddress);
  // An open question cannot be taken back from here; the flag makes AskOperator drop the answer
  // when it arrives.
  if (asking_ && nodeAddress == askedNode_) askedNodeLeft_ = true;
}

// Only ComputerTime writes an answer. SyncTime and unknown targets leave answerValue as the caller
// passed it.
void clsNetworkTime::OnDataRequested(const QString& targetValue, const QString& optionValue,
                                     const QString& fromNodeAddress, QString& answerValue) {
  if (targetValue == kComputerTime)
    answerValue = QString::number(Common::CbasWinAPI::GetMillisecondsOfDay());
  else if (targetValue == kSyncTime)
    TakeSyncTime(optionValue, fromNodeAddress);
}

void clsNetworkTime::TakeSyncTime(const QString& optionValue, const QString& fromNodeAddress) {
  bool isNumber = false;
  const qint64 offsetMs = optionValue.trimmed().toLongLong(&isNumber);
  // Both bounds are exclusive: a difference of two times of day is less than a whole day.
  if (!isNumber || offsetMs <= -kMillisecondsPerDay || offsetMs >= kMillisecondsPerDay) {
    Log(QStringLiteral("SyncTime from ") + fromNodeAddress + QStringLiteral(" refused: offset \"") +
        optionValue.left(40) + QStringLiteral("\" is no time-of-day difference"));
    return;
  }
  // Example: this clock shows 00:00:01 and the asker's 23:59:59. The raw offset is -86398000 ms,
  // folded it is 2000 ms ahead. Trust is judged on the folded value, since that is the form
  // allowedOffsets_ holds.
  const qint64 folded = FoldDayTimeDifference(offsetMs);
  if (IsTrusted(fromNodeAddress, folded)) {
    ScheduleSetting(folded, fromNodeAddress);
  } else if (const QString reason = QuestionHeldBack(fromNodeAddress); !reason.isEmpty()) {
    Log(QStringLiteral("SyncTime from ") + fromNodeAddress + QStringLiteral(" refused: ") + reason);
  } else {
    // Asked from the event loop: the request handler returns at once.
    asking_ = true;
    // The state is set before the question is queued, so a second request that arrives before
    // AskOperator runs is already held back.
    askedNode_ = fromNodeAddress;
    askedNodeLeft_ = false;
    QMetaObject::invokeMethod(
        this, [this, folded, fromNodeAddress] { AskOperator(folded, fromNodeAddress); },
        Qt::QueuedConnection);
  }
}

bool clsNetworkTime::IsTrusted(const QString& fromNodeAddress, qint64 offsetMs) const {
  if (fromNodeAddress.isEmpty()) return false;
  // The root, or this node's own operator.
  if (!fromNodeAddress.contains(u'(')) return true;
  if (mNetworkData && fromNodeAddress == mNetworkData->ThisNodeAddress()) return true;
  // With 60000 ms allowed, a request for 64000 passes and one for 66000 is asked again. The stored
  // offset does not move with accepted requests, so small steps cannot add up to a large one.
  const auto allowed = allowedOffsets_.constFind(fromNodeAddress);
  return allowed != allowedOffsets_.constEnd() &&
         qAbs(offsetMs - *allowed) <= kAllowedOffsetToleranceMs;
}

QString clsNetworkTime::QuestionHeldBack(const QString& fromNodeAddress) const {
  if (refusedNodes_.contains(fromNodeAddress)) return QStringLiteral("the operator refused it");
  if (asking_) return QStringLiteral("the operator is answering another question");
  if (questionsPausedUntilTick_) {
    // Rounded up to whole seconds: 59001 ms left reads as 60 s, and 1 ms as 1 s, never as 0.
    const qint64 remainingMs = *questionsPausedUntilTick_ - Platform::Clock::Current().TickCount();
    if (remainingMs > 0)
      return QStringLiteral("no question is asked for another %1 s after a refusal")
          .arg((remainingMs + 999) / 1000);
  }
  return QString();
}

void clsNetworkTime::AskOperator(qint64 offsetMs, const QString& fromNodeAddress) {
  using Platform::Prompt;
  // The text shows the change the clock would get, hence the turned sign: an offset of 2500 ms
  // ahead is shown as -2.5 seconds.
  Prompt::Message question;
  question.text =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NETWORK_TIME_SYNC_CONFIRM"))
          .replace(QStringLiteral("$1"), ComputerNameOf(fromNodeAddress))
          .replace(QStringLiteral("$2"), fromNodeAddress)
          .replace(QStringLiteral("$3"),
                   QString::number(static_cast<double>(-offsetMs) / 1000.0, 'f', 1));
  question.title =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NETWORK_TIME_TITLE"));
  question.buttons = Prompt::Buttons::YesNo;
  question.icon = Prompt::Icon::Question;
  // The second button is No, so confirming without reading does not allow the change.
  question.defaultButton = 2;
  const Prompt::Answer answer = Prompt::Current().ShowMessage(question);
  asking_ = false;
  // Checked before the answer: a Yes would otherwise store a permission for an address whose
  // connection has ended. Nothing is recorded as refused and no pause starts.
  if (askedNodeLeft_) {
    Log(QStringLiteral("SyncTime from ") + fromNodeAddress +
        QStringLiteral(" dropped: the node left while the operator was asked"));
    return;
  }
  if (answer != Prompt::Answer::Yes) {
    // A node allowed earlier can be asked again for a farther offset. Its old permission must go
    // too, because IsTrusted is consulted before refusedNodes_.
    allowedOffsets_.remove(fromNodeAddress);
    refusedNodes_.insert(fromNodeAddress);
    questionsPausedUntilTick_ = Platform::Clock::Current().TickCount() + kPauseAfterRefusalMs;
    Log(QStringLiteral("SyncTime from ") + fromNodeAddress +
        QStringLiteral(" refused by the operator"));
    return;
  }
  allowedOffsets_.insert(fromNodeAddress, offsetMs);
  ScheduleSetting(offsetMs, fromNodeAddress);
}

void clsNetworkTime::ScheduleSetting(qint64 offsetMs, const QString& fromNodeAddress) {
  // The asker's present time, and its first whole second strictly after it.
  const QDateTime target = Platform::Clock::Current().CurrentDateTime().addMSecs(-offsetMs);
  // Example: at 10:00:05.300 with an offset of 2000 the target is 10:00:03.300, so the wait is 700
  // ms and the clock is set to 10:00:04.000. Exactly on a second the wait is 1000, never 0.
  const qint64 waitMs = 1000 - target.time().msec();
  pending_ = {target.addMSecs(waitMs), offsetMs, fromNodeAddress};
  settingTimer_.start(waitMs);
}

void clsNetworkTime::SetClock() {
  const PendingSetting setting = pending_;
  const QString what = QStringLiteral("clock set to ") + Stamp(setting.target) +
                       QStringLiteral(" for ") + setting.fromNodeAddress +
                       QStringLiteral(" (offset ") + QString::number(setting.offsetMs) +
                       QStringLiteral(" ms)");
  // The callback holds its own copy of the text and nothing of this object, so the log line names
  // this setting even if pending_ has been replaced by then.
  Platform::SystemClockSetter::Current().SetSystemDateTime(
      setting.target, [what](bool succeeded, const QString& error) {
        Log(succeeded ? what : what + QStringLiteral(" failed: ") + error);
      });
}

}  // namespace OrvikClient2
