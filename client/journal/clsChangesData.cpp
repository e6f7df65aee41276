#include "client/journal/clsChangesData.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "client/base/MainChangesReceiver.h"
#include "client/base/OldVersionChangesReceiver.h"
#include "client/journal/ChangesEventSource.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/network/ChangesRecordKey.h"
#include "client/network/LanClientChecks.h"
#include "client/network/SyncLineRules.h"
#include "client/network/clsSyncData.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/EventHandlerGuard.h"
#include "common/InputRefusal.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kFieldDelimiter = QStringLiteral(",");
const QString kCrLf = QStringLiteral("\r\n");
const QString kOldVersionClass = QStringLiteral("VER1");
const QString kScoreClass = QStringLiteral("SCORE");
const QString kAddSyncData = QStringLiteral("AddSyncData");
const QString kChangesData = QStringLiteral("CHANGES");
// Progress of the initial replay is reported at every this many lines.
constexpr int kLinesPerProgressReport = 50;

// The field with every Emit card delimiter written as "/-/". A card's text
// form holds that token and travels whole in card records; it splits nothing
// of a record or line. Both slashes stay, so a token that shared one with it
// is still found.
QString WithoutEmitCardDelimiters(QString field) {
  while (field.contains(Tokens::kEmitCardDelimiter))
    field.replace(Tokens::kEmitCardDelimiter, QStringLiteral("/-/"));
  return field;
}

QString FailureDescription(const std::exception& failure) {
  if (const auto* runtimeError = dynamic_cast<const Platform::RuntimeError*>(&failure))
    return runtimeError->description();
  return QString::fromLocal8Bit(failure.what());
}

}  // namespace

clsChangesData::clsChangesData(QObject* parent) : QObject(parent), resendTimer_(this) {
  resendTimer_.setSingleShot(true);
  connect(&resendTimer_, &Platform::Timer::timeout, this, &clsChangesData::ResendRefused);
}

clsChangesData::~clsChangesData() = default;

void clsChangesData::CheckField(const QString& field) {
  if (Tokens::CouldSplitCommaEscapedField(WithoutEmitCardDelimiters(field)))
    throw Common::InputRefusal(
        QStringLiteral("A change record field holds a delimiter or a line break: ") + field);
}

QString clsChangesData::MakeBody(const QString& dataClassName, const QString& commandKey,
                                 const QString& commandOption) {
  QString option = commandOption;
  option.remove(kCrLf);
  const QStringList fields = option.split(Tokens::kItemDelimiter);
  for (const QString& field : fields) CheckField(field);
  const SyncLineRules::LineFault fault =
      SyncLineRules::RecordFieldFault(dataClassName, commandKey, fields);
  if (fault.fault != SyncLineRules::Fault::kNone)
    throw Common::InputRefusal(SyncLineRules::FaultMessage(fault));
  option.replace(kFieldDelimiter, Tokens::kEscapedComma);
  option.replace(Tokens::kItemDelimiter, kFieldDelimiter);
  return dataClassName + kFieldDelimiter + commandKey + kFieldDelimiter + option;
}

void clsChangesData::AddStock(const QString& DataClassName, const QString& CommandKey,
                              const QString& CommandOption) {
  stock_.append({MakeBody(DataClassName, CommandKey, CommandOption), QString()});
}

void clsChangesData::KillStock() {
  stock_.clear();
}

void clsChangesData::KillStockFrom(qsizetype mark) {
  if (mark >= 0 && mark < stock_.size()) stock_.resize(mark);
}

bool clsChangesData::FlashStock() {
  if (stock_.isEmpty()) return false;
  // The stock is taken before anything is sent: on the root the batch comes
  // back at once, inside SendLines, and what the refresh handlers stock then
  // belongs to the next flush.
  const QList<StockedRecord> records = std::exchange(stock_, {});
  QStringList lines;
  QStringList givenUp;
  for (const StockedRecord& record : records)
    if (const std::optional<QString> line = PlaceOnWaitList(record, givenUp)) lines.append(*line);
  TellGivenUp(givenUp);
  emit RefreshNetworkWaitList();
  if (sendHold_ == SendHold::kNone && !lines.isEmpty())
    SendLines(lines.join(Tokens::kLineDelimiter));
  return true;
}

void clsChangesData::SendCommand(const QString& DataClassName, const QString& CommandKey,
                                 const QString& CommandOption) {
  SendBody(MakeBody(DataClassName, CommandKey, CommandOption));
}

void clsChangesData::SendBody(const QString& body) {
  QStringList givenUp;
  const std::optional<QString> line = PlaceOnWaitList({body, {}}, givenUp);
  TellGivenUp(givenUp);
  emit RefreshNetworkWaitList();
  if (sendHold_ == SendHold::kNone && line) SendLines(*line);
}

QString clsChangesData::StampText() {
  return Platform::Clock::Current().CurrentDateTime().toString(
      QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

std::optional<QString> clsChangesData::PlaceOnWaitList(const StockedRecord& record,
                                                       QStringList& givenUp) {
  QString key = record.Key;
  if (key.isEmpty()) {
    const QString nodeKey = networkData_ ? networkData_->ThisClientUniqueKey() : QString();
    do {
      key = keyMaker_.NewKey(nodeKey, replayedKeys_);
    } while (!waitList_.Add(key, record.Body));
  } else {
    waitList_.Add(key, record.Body);
  }
  const QString line = StampText() + kFieldDelimiter + key + kFieldDelimiter + record.Body;
  // The root's own rule: a line it refuses for what the line holds would be
  // refused however often it went, and every line sent with it.
  const LanClientChecks::Refusal refusal =
      LanClientChecks::CheckChange(kAddSyncData, kChangesData, line, {});
  if (refusal == LanClientChecks::Refusal::kNone) return line;
  waitList_.Remove(key);
  givenUp << Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_CHANGES_RECORD_GIVEN_UP"), Common::ShownText::Bounded(record.Body),
      LanClientChecks::RefusalText(refusal));
  return std::nullopt;
}

void clsChangesData::TellGivenUp(const QStringList& givenUp) {
  if (givenUp.isEmpty()) return;
  WriteDebug(QStringLiteral("clsChangesData.GivenUp ") + givenUp.join(u' '));
  messages_.Show(
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CHANGES_RECORDS_GIVEN_UP")) +
      u'\n' + givenUp.join(u'\n'));
}

void clsChangesData::SendLines(const QString& joinedLines) {
  if (!mChangesSyncData) return;
  // The records wait on the wait list whatever happens here; a failed
  // hand-over is offered again when the link comes back.
  try {
    mChangesSyncData->AddData(joinedLines);
  } catch (const std::exception& failure) {
    WriteDebug(QStringLiteral("clsChangesData.FlashStock ") + FailureDescription(failure));
  }
}

void clsChangesData::ClearNetworkWaitList() {
  const bool isAnswer = sendHold_ == SendHold::kAnswerDue;
  const QSet<QString> offeredKeys = std::exchange(offeredKeys_, {});
  EndSendHold();
  if (!waitList_.IsEmpty()) {
    if (isAnswer) {
      for (const QString& key : offeredKeys) waitList_.Remove(key);
    } else {
      waitList_.Clear();
    }
    emit RefreshNetworkWaitList();
  }
  emit WaitingRecordsDropped();
  // The records flushed while the operator was asked were held for the answer.
  if (isAnswer && !waitList_.IsEmpty()) RetryNetworkWaitList();
}

void clsChangesData::ForEachWaitingRecord(
    const std::function<void(const Common::CclsSplit&)>& visit) const {
  Common::CclsSplit lineData;
  for (const ChangesWaitList::Entry& entry : waitList_.Entries()) {
    lineData.setExpression(kFieldDelimiter, kFieldDelimiter + entry.Key + kFieldDelimiter + entry.Body);
    visit(lineData);
  }
}

QList<ChangesWaitList::Entry> clsChangesData::RecordsInQuestion() const {
  if (sendHold_ != SendHold::kAnswerDue) return waitList_.Entries();
  QList<ChangesWaitList::Entry> offered;
  for (const ChangesWaitList::Entry& entry : waitList_.Entries())
    if (offeredKeys_.contains(entry.Key)) offered.append(entry);
  return offered;
}

void clsChangesData::RetryNetworkWaitList() {
  EndSendHold();
  if (!waitList_.IsEmpty()) {
    QList<StockedRecord> waiting;
    for (const ChangesWaitList::Entry& entry : waitList_.Entries())
      waiting.append({entry.Body, entry.Key});
    stock_ = waiting + stock_;
    waitList_.Clear();
    FlashStock();
  }
  emit WaitingRecordsSent();
}

void clsChangesData::KeepNetworkWaitList() {
  if (sendHold_ != SendHold::kAnswerDue) return;
  if (waitList_.IsEmpty())
    EndSendHold();
  else
    emit OfflineRequested();
}

void clsChangesData::OnRefused(const QString& description, bool again) {
  WriteDebug(QStringLiteral("clsChangesData.SendRefused ") + description);
  emit SendRefused(description);
  // Refused for the root's state (its folder open read-only), they wait;
  // while the operator is asked about them, the answer sends them.
  if (!again || waitList_.IsEmpty() || sendHold_ == SendHold::kAnswerDue) return;
  sendHold_ = SendHold::kResendDue;
  if (resendTimer_.isActive()) return;
  resendTimer_.start(resendDelayMs_);
  resendDelayMs_ = std::min(2 * resendDelayMs_, kLongestResendMs);
}

void clsChangesData::ResendRefused() {
  if (mChangesSyncData && mChangesSyncData->IsOnline()) RetryNetworkWaitList();
}

void clsChangesData::EndSendHold() {
  sendHold_ = SendHold::kNone;
  offeredKeys_.clear();
  resendTimer_.stop();
}

bool clsChangesData::TakeAcknowledged(const QString& key) {
  const std::optional<QString> body = waitList_.Take(key);
  if (body) acknowledged_.Add(key, *body);
  return body.has_value();
}

QSet<QString> clsChangesData::SendAheadOfWaiting(const QList<ChangesWaitList::Entry>& records) {
  if (records.isEmpty()) return {};
  const QList<ChangesWaitList::Entry> waiting = waitList_.Entries();
  waitList_.Clear();
  QStringList lines;
  QStringList givenUp;
  QSet<QString> sent;
  for (const ChangesWaitList::Entry& record : records) {
    if (const std::optional<QString> line = PlaceOnWaitList({record.Body, record.Key}, givenUp)) {
      lines.append(*line);
      sent.insert(record.Key);
    }
  }
  for (const ChangesWaitList::Entry& entry : waiting) waitList_.Add(entry.Key, entry.Body);
  TellGivenUp(givenUp);
  emit RefreshNetworkWaitList();
  if (!lines.isEmpty()) SendLines(lines.join(Tokens::kLineDelimiter));
  return sent;
}

void clsChangesData::SetMainDataObject(MainChangesReceiver* receiver) {
  mainData_ = receiver;
  receivers_[kMain] = receiver;
}

void clsChangesData::SetRelayDataObject(ChangesReceiver* receiver) {
  receivers_[kRelay] = receiver;
}

void clsChangesData::SetScoreDataObject(ChangesReceiver* receiver) {
  receivers_[kScore] = receiver;
}

void clsChangesData::SetTeamSystemObject(ChangesReceiver* receiver) {
  receivers_[kTeam] = receiver;
}

void clsChangesData::SetCardDataObject(ChangesReceiver* receiver) {
  receivers_[kCard] = receiver;
}

void clsChangesData::SetEmitRtrDataObject(ChangesReceiver* receiver) {
  receivers_[kEmitRtr] = receiver;
}

void clsChangesData::SetWarningDataObject(ChangesReceiver* receiver) {
  receivers_[kWarning] = receiver;
}

void clsChangesData::SetManualFinishDataObject(ChangesReceiver* receiver) {
  receivers_[kManualFinish] = receiver;
}

void clsChangesData::SetConditionDataObject(ChangesReceiver* receiver) {
  receivers_[kCondition] = receiver;
}

void clsChangesData::SetMultiDayDataObject(ChangesReceiver* receiver) {
  receivers_[kMultiDay] = receiver;
}

void clsChangesData::SetEventDataObject(ChangesEventSource* eventData) {
  for (const QMetaObject::Connection& connection : eventConnections_) disconnect(connection);
  eventConnections_.clear();
  mEventData = eventData;
  if (eventData == nullptr) return;
  eventConnections_ = {
      connect(eventData, &ChangesEventSource::Refreshed, this, &clsChangesData::OnEventRefreshed),
      connect(eventData, &ChangesEventSource::RenewFinished, this, [this] { CheckRefreshEvent(false); })};
}

void clsChangesData::SetSyncDataObject(clsSyncData* syncData) {
  for (const QMetaObject::Connection& connection : syncConnections_) disconnect(connection);
  syncConnections_.clear();
  mChangesSyncData = syncData;
  if (syncData == nullptr) return;
  syncConnections_ = {connect(syncData, &clsSyncData::GotAdditionalData, this,
                              &clsChangesData::OnGotAdditionalData),
                      connect(syncData, &clsSyncData::Online, this, &clsChangesData::OnOnline),
                      connect(syncData, &clsSyncData::Refused, this, &clsChangesData::OnRefused)};
}

void clsChangesData::Init() {
  stock_.clear();
  waitList_.Clear();
  acknowledged_.Clear();
  EndSendHold();
  keyMaker_.Seed(static_cast<quint64>(Platform::Clock::Current().TickCount()));
}

void clsChangesData::OnEventRefreshed() {
  previousEventId_ = currentEventId_;
  currentEventId_ = mEventData->EventId();
  // Records of another event must never reach this one's journal.
  if (currentEventId_ != previousEventId_) acknowledged_.Clear();
}

void clsChangesData::OnOnline() {
  // A link that came back offers the waiting records to the operator instead.
  EndSendHold();
  // Records of another event must not reach this one's journal.
  if (currentEventId_ != previousEventId_) {
    ClearNetworkWaitList();
    return;
  }
  // Acknowledged records that the journal replayed lacks were lost from the
  // root's disk: they go again, under their keys, so that one the journal
  // holds after all is stored once.
  const QSet<QString> sentAgain = SendAheadOfWaiting(acknowledged_.NotIn(replayedKeys_));
  QSet<QString> offered;
  for (const ChangesWaitList::Entry& entry : waitList_.Entries())
    if (!sentAgain.contains(entry.Key)) offered.insert(entry.Key);
  if (offered.isEmpty()) {
    emit WaitingRecordsSent();
    return;
  }
  sendHold_ = SendHold::kAnswerDue;
  offeredKeys_ = offered;
  emit RetryRequested();
}

void clsChangesData::GotInitData() {
  WriteDebug(QStringLiteral("clsChangesData.GotInitData Started"));
  emit StartInitData();
  const QStringList lines = mChangesSyncData ? mChangesSyncData->InitData() : QStringList();
  // The tables were loaded afresh, so every line of the journal applies again.
  replayedKeys_.Clear(lines.size());
  const qsizetype errorsBefore = replayErrors_.size();
  const int lastIndex = static_cast<int>(lines.size()) - 1;
  // One splitter for every line: each line's fields are written over the
  // last one's.
  Common::CclsSplit lineData;
  for (int index = 0; index <= lastIndex; ++index) {
    const QString line = Platform::TrimSpaces(lines[index]);
    if (!line.isEmpty()) {
      lineData.setExpression(kFieldDelimiter, line);
      if (TakeAcknowledged(lineData.Value(1))) emit RefreshNetworkWaitList();
      ReplayLine(index, lineData, line, true);
    }
    if (index % kLinesPerProgressReport == 0 && lastIndex > 0)
      emit ProgressInitData(static_cast<int>(static_cast<double>(index) / lastIndex * 100.0));
  }
  if (replayErrors_.size() > errorsBefore) emit ReplayErrorsAdded();
  emit FinishInitData();
  WriteDebug(QStringLiteral("clsChangesData.GotInitData Finished"));
}

void clsChangesData::OnGotAdditionalData(const QStringList& additionalData) {
  WriteDebug(QStringLiteral("clsChangesData.mChangesSyncData_GotAdditionalData Started"));
  const qsizetype errorsBefore = replayErrors_.size();
  bool waitListChanged = false;
  for (int index = 0; index < additionalData.size(); ++index) {
    const QString line = Platform::TrimSpaces(additionalData[index]);
    if (line.isEmpty()) continue;
    Common::CclsSplit lineData;
    lineData.setExpression(kFieldDelimiter, line);
    WriteDebug(QStringLiteral("clsChangesData.mChangesSyncData_GotAdditionalData Command = ") +
               line);
    ReplayLine(index, lineData, line, false);
    if (TakeAcknowledged(lineData.Value(1))) waitListChanged = true;
  }
  // Records of this node are stored again: a later refusal starts afresh.
  if (waitListChanged) resendDelayMs_ = kFirstResendMs;
  CheckRefreshEvent(false);
  if (waitListChanged) emit RefreshNetworkWaitList();
  if (replayErrors_.size() > errorsBefore) emit ReplayErrorsAdded();
  WriteDebug(QStringLiteral("clsChangesData.mChangesSyncData_GotAdditionalData Finished"));
}

void clsChangesData::ReplayLine(int index, const Common::CclsSplit& lineData, const QString& line,
                                bool isInitData) {
  // A record sent again after its confirmation was lost keeps its key; the
  // copy that reaches the journal second is not applied again. Lines of the
  // previous version carry keys of their own kind and are all applied.
  const QString key = ChangesRecordKey(lineData);
  if (!key.isEmpty() && !replayedKeys_.Insert(key)) return;
  // Lines stamped in the same second read to the same date: the text is read
  // once (a text that is no date leaves the date as it was, again and again).
  const QString stamp = lineData.Value(0);
  if (stamp != lastStampText_) {
    lastSyncDataDate_ = Common::basCommonFunction::ParseDateTimeText(stamp, lastSyncDataDate_);
    lastStampText_ = stamp;
  }
  try {
    DeliverLine(lineData, line, isInitData);
  } catch (const std::exception& failure) {
    const ChangesReplayError error{FailureDescription(failure), index, line};
    replayErrors_.append(error);
    WriteDebug(error.MessageText());
  }
}

void clsChangesData::DeliverLine(const Common::CclsSplit& lineData, const QString& line,
                                 bool isInitData) {
  static const QHash<QString, ReceiverSlot> kReceiverOfClass{
      {QStringLiteral("CARD"), kCard},           {QStringLiteral("MAIN"), kMain},
      {QStringLiteral("RELAY"), kRelay},         {kScoreClass, kScore},
      {QStringLiteral("TEAM"), kTeam},           {QStringLiteral("EMIT_RTR"), kEmitRtr},
      {QStringLiteral("WARNING"), kWarning},     {QStringLiteral("MANUAL_FINISH"), kManualFinish},
      {QStringLiteral("CONDITION"), kCondition}, {QStringLiteral("MULTI_DAY"), kMultiDay}};
  const QString dataClassName = lineData.Value(2);
  if (dataClassName == kOldVersionClass) {
    if (oldVersionData_) oldVersionData_->GotChangesData(lineData, isInitData);
    return;
  }
  const auto found = kReceiverOfClass.constFind(dataClassName);
  if (found == kReceiverOfClass.cend()) {
    emit GotExtraChangesData(dataClassName, line, isInitData);
    return;
  }
  ReceiverSlot slot = found.value();
  // The score service's card records change the runner's card list.
  const QString commandKey = lineData.Value(3);
  if (slot == kScore && (commandKey == QLatin1String("RUNNER_CARD") ||
                         commandKey == QLatin1String("CHANGE_CARD_NUMBER")))
    slot = kMain;
  if (ChangesReceiver* receiver = receivers_[slot]) receiver->GotChangesData(lineData, isInitData);
}

double clsChangesData::PresentTimeOfDay() const {
  double present = Platform::Clock::Current().Now();
  if (present > lastSyncDataDate_ + 1.0) present = lastSyncDataDate_;
  return present - std::floor(present);
}

void clsChangesData::CheckRefreshEvent(bool isInitData) {
  // The batch is applied already: one failing handler must keep neither the
  // others nor, on the root, the relay of the stored batch from running.
  const QString routine = QStringLiteral("clsChangesData.CheckRefreshEvent");
  Common::RunEventHandler(routine, [this] { emit StartRefreshEvent(); });
  for (ChangesReceiver* receiver : receivers_)
    if (receiver)
      Common::RunEventHandler(routine, [&] { receiver->CheckRefreshEvent(isInitData); });
  Common::RunEventHandler(routine, [this] { emit FinishRefreshEvent(); });
}

void clsChangesData::ClearFlag() {
  for (ChangesReceiver* receiver : receivers_)
    if (receiver) receiver->ClearFlag();
}

void clsChangesData::WriteDebug(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

}  // namespace OrvikClient2
