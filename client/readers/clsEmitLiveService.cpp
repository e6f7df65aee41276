/*
 * Runs five client links to punch servers, each driven by its own socket and three timers.
 * ConnectSlot opens the socket, its connected signal sends the Connect command, and the InitData
 * reply is what makes the slot count as connected. Received bytes pass through the wire buffer to
 * HandleMessage; punch records go on to ProcessRecords, which lets EmitLiveTiming apply them and
 * emits a signal by outcome. A link ends in DisconnectSlot or OnSocketError, and both finish in
 * RetryStep. The slots share the client system, the applied times and the flag that marks a close
 * made by the service itself.
 */
#include "client/readers/clsEmitLiveService.h"

#include <QTcpSocket>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/EmitLiveTiming.h"
#include "client/readers/frmEmitLivePswd.h"
#include "client/readers/frmEmitLiveSelect.h"
#include "common/DelimiterTokens.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionWindows.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

// Everything one link owns. Host, point text and retry count survive a disconnect, so that a retry
// can repeat the last connect. The item list is null until InitData arrives, and again once the
// client system begins to connect.
struct clsEmitLiveService::Slot {
  OrvikEmitLiveStatus status = oelsDisconnect;
  EmitLiveWireBuffer buffer;
  std::unique_ptr<EmitLiveItemList> items;
  // One entry per pass from the start, so that an index CheckPassIndex lets through is also valid
  // in the list.
  QStringList points = QStringList(EmitLiveTiming::kPassCount, QString());
  bool useMsec = false;
  // As the caller gave it, and lower-cased for show.
  QString hostAsGiven;
  QString hostName;
  // Sent with "Connect:"; may carry the password.
  QString pointText;
  QString serverName;
  QString battery;
  int retries = 0;
  QTcpSocket socket;
  Platform::Timer retryTimer;
  Platform::Timer linkTimer;
  Platform::Timer handshakeTimer;
};

namespace {

// The longest server name or battery report taken.
constexpr qsizetype kMaxServerText = 255;

// A server's name and battery report go into every node's log of the network
// tree: nothing in them may cut or forge a line there.
bool IsPlainServerText(const QString& text) {
  return text.size() <= kMaxServerText && !Common::DelimiterTokens::ContainsDelimiterToken(text) &&
         !Common::DelimiterTokens::CouldSplitCommaEscapedField(text);
}

// Runs a socket's or timer's handler; what fails in it is logged, never
// passed on to the event loop.
void Guarded(const char* routine, const std::function<void()>& handler) {
  Common::RunEventHandler(QStringLiteral("clsEmitLiveService.") + QLatin1String(routine), handler);
}

// Changes only A to Z, by the fixed distance of 32 (A is 65, a is 97); other letters stay as
// given.
QString LowerAToZ(const QString& text) {
  QString result = text;
  for (QChar& c : result)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return result;
}

}  // namespace

// Sockets and timers live as long as the service, so their signals are wired once here and each
// reconnect uses them again. A handler knows its slot by the captured index.
clsEmitLiveService::clsEmitLiveService(QObject* parent) : QObject(parent) {
  for (int index = 0; index < kSlotCount; ++index) {
    slots_[index] = std::make_unique<Slot>();
    Slot& slot = *slots_[index];
    slot.retryTimer.setSingleShot(true);
    slot.retryTimer.setInterval(kRetryInterval);
    slot.linkTimer.setInterval(kLinkInterval);
    slot.handshakeTimer.setSingleShot(true);
    slot.handshakeTimer.setInterval(kHandshakeTimeout);
    connect(&slot.retryTimer, &Platform::Timer::timeout, this, [this, index] {
      Guarded("Retry", [&] {
        At(index).retryTimer.stop();
        ConnectSlot(index);
      });
    });
    connect(&slot.linkTimer, &Platform::Timer::timeout, this,
            [this, index] { Guarded("Link", [&] { OnLinkTimer(index); }); });
    connect(&slot.handshakeTimer, &Platform::Timer::timeout, this, [this, index] {
      Guarded("Handshake", [&] {
        At(index).handshakeTimer.stop();
        // A slot that has its InitData or has already failed is left alone; only one still waiting
        // is given up.
        if (At(index).status == oelsConnecting) DisconnectSlot(index);
      });
    });
    connect(&slot.socket, &QTcpSocket::connected, this,
            [this, index] { Guarded("Connected", [&] { OnSocketConnected(index); }); });
    connect(&slot.socket, &QTcpSocket::disconnected, this,
            [this, index] { Guarded("Closed", [&] { OnSocketClosed(index); }); });
    connect(&slot.socket, &QTcpSocket::errorOccurred, this,
            [this, index] { Guarded("Error", [&] { OnSocketError(index); }); });
    connect(&slot.socket, &QTcpSocket::readyRead, this,
            [this, index] { Guarded("DataArrival", [&] { OnReadyRead(index); }); });
  }
}

// The sockets close without telling anyone: the service is going.
clsEmitLiveService::~clsEmitLiveService() {
  for (auto& slot : slots_) {
    // The signals are cut first: abort would otherwise raise disconnected and run OnSocketClosed,
    // which emits and may start a retry during destruction.
    slot->socket.disconnect(this);
    slot->socket.abort();
  }
}

void clsEmitLiveService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = clientSystem;
  if (!clientSystem) return;
  connections_ << connect(clientSystem, &ClientSystemHost::Connecting, this, [this] {
    for (auto& slot : slots_) slot->items.reset();
    // The data is loaded afresh: the runners' own times hold again.
    appliedTimes_.clear();
  }) << connect(clientSystem, &ClientSystemHost::Disconnected, this, [this] {
    for (int index = 0; index < kSlotCount; ++index)
      if (At(index).status != oelsDisconnect) DisconnectSlot(index);
  });
}

clsEmitLiveService::Slot& clsEmitLiveService::At(int Index) {
  if (Index < 0 || Index >= kSlotCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return *slots_[Index];
}

const clsEmitLiveService::Slot& clsEmitLiveService::At(int Index) const {
  // Borrows the range check of the other overload; the reference goes back as const.
  return const_cast<clsEmitLiveService*>(this)->At(Index);
}

namespace {

void CheckPassIndex(int SeparateIndex) {
  if (SeparateIndex < 0 || SeparateIndex >= EmitLiveTiming::kPassCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

}  // namespace

QString clsEmitLiveService::PointObjectId(int Index, int SeparateIndex) const {
  const Slot& slot = At(Index);
  CheckPassIndex(SeparateIndex);
  return slot.points[SeparateIndex];
}

void clsEmitLiveService::setPointObjectId(int Index, int SeparateIndex, const QString& value) {
  Slot& slot = At(Index);
  CheckPassIndex(SeparateIndex);
  slot.points[SeparateIndex] = value;
}

QString clsEmitLiveService::UseMsec(int Index) const {
  return At(Index).useMsec ? QStringLiteral("True") : QStringLiteral("False");
}

void clsEmitLiveService::setUseMsec(int Index, const QString& value) {
  Slot& slot = At(Index);
  const QString text = value.trimmed();
  if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
    slot.useMsec = true;
  } else if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
    slot.useMsec = false;
  } else if (const std::optional<double> number = Platform::NumberText::ToNumber(text)) {
    slot.useMsec = *number != 0.0;
  } else {
    throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
  }
}

// The list belongs to the slot: the next InitData replaces it and a connecting client system
// deletes it, so a caller must not keep the pointer.
const EmitLiveItemList* clsEmitLiveService::ItemList(int Index) const {
  return At(Index).items.get();
}

void clsEmitLiveService::Connect(int Index, const QString& HostName, const QString& PointName) {
  Slot& slot = At(Index);
  slot.retryTimer.stop();
  slot.retries = 0;
  // A slot that is connecting or connected keeps its host and point; the call has then only
  // cancelled its retries.
  if (slot.status != oelsDisconnect) return;
  slot.hostAsGiven = HostName;
  slot.hostName = LowerAToZ(HostName);
  slot.pointText = PointName;
  ConnectSlot(Index);
}

void clsEmitLiveService::Disconnect(int Index) {
  Slot& slot = At(Index);
  slot.retryTimer.stop();
  // Zeroed before DisconnectSlot, whose RetryStep would otherwise start the timer for another
  // connect.
  slot.retries = 0;
  DisconnectSlot(Index);
}

OrvikEmitLiveStatus clsEmitLiveService::ConnectionStatus(int Index) const {
  return At(Index).status;
}

QString clsEmitLiveService::RemoteHostName(int Index) const { return At(Index).hostName; }

QString clsEmitLiveService::RemotePointName(int Index) const {
  const QString& text = At(Index).pointText;
  // "<Password>abc<Point>Finish" gives "Finish"; with the password tag but no point tag the result
  // is empty, not the raw text.
  if (!text.startsWith(kPasswordTag)) return text;
  const qsizetype point = text.indexOf(kPointTag);
  return point < 0 ? QString() : text.mid(point + kPointTag.size());
}

QString clsEmitLiveService::OnlineServerName(int Index) const { return At(Index).serverName; }

QString clsEmitLiveService::OnlineServerBattery(int Index) const { return At(Index).battery; }

void clsEmitLiveService::ClearServerData(int Index) {
  Slot& slot = At(Index);
  if (slot.socket.state() != QAbstractSocket::ConnectedState)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 slot.socket.errorString());
  // The link stays up until the server answers with Cleared, on which HandleMessage ends it.
  SendCommand(Index, QStringLiteral("Clear:"));
}

// Builds the form RemotePointName takes apart: "abc" and "Finish" give
// "<Password>abc<Point>Finish", while an empty password gives the bare point.
QString clsEmitLiveService::ChoicePointText(const QString& EchoedPassword, const QString& Point) {
  if (EchoedPassword.isEmpty()) return Point;
  return kPasswordTag + EchoedPassword + kPointTag + Point;
}

void clsEmitLiveService::ConnectSlot(int index) {
  Slot& slot = At(index);
  slot.retryTimer.stop();
  if (slot.status != oelsDisconnect) return;
  slot.status = oelsConnecting;
  emit Connecting(index);
  // A Connecting handler may have disconnected the slot; opening the socket then would leave a
  // link on a slot that counts as disconnected.
  if (slot.status != oelsConnecting) return;
  // Half a message left from an earlier link must not be joined to the first bytes of the new one.
  slot.buffer.Clear();
  CloseSocket(slot);
  slot.handshakeTimer.start();
  slot.socket.connectToHost(slot.hostAsGiven, serverPort_);
}

// abort can raise disconnected before it returns. The flag makes OnSocketClosed and OnSocketError
// ignore signals raised meanwhile, so that one close is not handled twice.
void clsEmitLiveService::CloseSocket(Slot& slot) {
  closing_ = true;
  slot.socket.abort();
  closing_ = false;
}

// Ends the link at whatever stage it is: a connected slot reports Disconnected, one still
// connecting reports ConnectFailed with an empty text. On a disconnected slot it does nothing, not
// even a retry step.
void clsEmitLiveService::DisconnectSlot(int index) {
  Slot& slot = At(index);
  if (slot.status == oelsDisconnect) return;
  slot.linkTimer.stop();
  slot.handshakeTimer.stop();
  slot.buffer.Clear();
  CloseSocket(slot);
  const OrvikEmitLiveStatus old = slot.status;
  // Changed before the signals, so that their handlers see a disconnected slot and may call
  // Connect on it.
  slot.status = oelsDisconnect;
  if (old == oelsConnect) {
    if (clientSystem_) clientSystem_->AddFunctionStopLog(kFunctionName, index);
    emit Disconnected(index);
  } else {
    emit ConnectFailed(index, QString());
  }
  RetryStep(index);
}

// Uses up one retry for each end of the link. InitData sets the count to 3: losing the link leaves
// 2, two failed retries leave 1 and then 0, and a third failure finds 0 and starts no timer. A
// retry that reaches InitData restores all three.
void clsEmitLiveService::RetryStep(int index) {
  Slot& slot = At(index);
  if (slot.retries < 1) return;
  --slot.retries;
  slot.retryTimer.start();
  emit KeepRetryConnect(index);
}

// The TCP link alone leaves the status at oelsConnecting; the handshake timer keeps running until
// InitData arrives.
void clsEmitLiveService::OnSocketConnected(int index) {
  SendCommand(index, QStringLiteral("Connect:") + At(index).pointText);
}

void clsEmitLiveService::OnSocketClosed(int index) {
  if (!closing_) DisconnectSlot(index);
}

// Does the work of DisconnectSlot but passes on the socket's error text: through NetworkError
// ahead of Disconnected on a live link, through ConnectFailed on one still connecting.
void clsEmitLiveService::OnSocketError(int index) {
  Slot& slot = At(index);
  // A close by the server is no error: its own notice follows.
  if (closing_ || slot.status == oelsDisconnect ||
      slot.socket.error() == QAbstractSocket::RemoteHostClosedError)
    return;
  const QString description = slot.socket.errorString();
  slot.linkTimer.stop();
  slot.buffer.Clear();
  CloseSocket(slot);
  const OrvikEmitLiveStatus old = slot.status;
  slot.status = oelsDisconnect;
  if (old == oelsConnect) {
    emit NetworkError(index, description);
    if (clientSystem_) clientSystem_->AddFunctionStopLog(kFunctionName, index);
    emit Disconnected(index);
  } else {
    emit ConnectFailed(index, description);
  }
  RetryStep(index);
}

void clsEmitLiveService::OnReadyRead(int index) {
  Slot& slot = At(index);
  QList<EmitLiveWireBuffer::Message> messages;
  const bool withinBound = slot.buffer.Append(slot.socket.readAll(), messages);
  for (const auto& message : messages) {
    // A message may close the link; what follows it is then dropped.
    if (slot.socket.state() != QAbstractSocket::ConnectedState) return;
    HandleMessage(index, message);
  }
  // Messages that Append did deliver are handled even when it returns false; the link is ended
  // only after them.
  if (!withinBound && slot.status != oelsDisconnect) DisconnectSlot(index);
}

// Asks for the battery again at each tick; HandleMessage passes an answer on only when it differs
// from the last one.
void clsEmitLiveService::OnLinkTimer(int index) {
  if (At(index).status != oelsConnect) return;
  SendCommand(index, QStringLiteral("RequestBatteryInfo:"));
  SendCommand(index, QStringLiteral("Link:"));
}

// write returns before the bytes are sent: QTcpSocket queues them, and a broken link shows up
// later through the socket's signals.
void clsEmitLiveService::SendCommand(int index, const QString& message) {
  At(index).socket.write(EmitLiveWireBuffer::Encode(message));
}

// Server name "Hall" and battery "80" give "Hall/ov2emc/80".
QString clsEmitLiveService::ConditionText(const Slot& slot) const {
  return slot.serverName + QStringLiteral("/ov2emc/") + slot.battery;
}

void clsEmitLiveService::HandleMessage(int index, const EmitLiveWireBuffer::Message& message) {
  Slot& slot = At(index);
  const QString& command = message.Command;
  if (command == QLatin1String("InitData")) {
    // A new list replaces the old one, since InitData brings the punches again and they would
    // otherwise be listed twice.
    slot.items = std::make_unique<EmitLiveItemList>();
    QStringList records;
    // Empty parts are skipped: "a; ;b;" gives the two records "a" and "b".
    for (const QString& part : message.Argument.split(QLatin1Char(';'))) {
      const QString record = part.trimmed();
      if (!record.isEmpty()) records.append(record);
    }
    // Handled before the status changes, so that a Connected handler already finds the records in
    // the list.
    ProcessRecords(index, records, true);
    slot.handshakeTimer.stop();
    slot.status = oelsConnect;
    slot.linkTimer.start();
    if (clientSystem_) {
      clientSystem_->AddFunctionStartLog(kFunctionName, index);
      clientSystem_->AddFunctionConditionChangeLog(kFunctionName, ConditionText(slot), index);
    }
    emit Connected(index);
    SendCommand(index, QStringLiteral("RequestBatteryInfo:"));
    slot.retries = kRetryCount;
  } else if (command == QLatin1String("NewData")) {
    const QString record = message.Argument.trimmed();
    if (record.isEmpty()) return;
    // The argument is one record here and is not split at semicolons as in InitData.
    ProcessRecords(index, {record}, false);
  } else if (command == QLatin1String("PointList")) {
    HandlePointList(index, message.Argument);
  } else if (command == QLatin1String("ServerName") || command == QLatin1String("BatteryInfo")) {
    // A refused text leaves the old name or battery in place, and the debug log gets the command
    // but not the text.
    if (!IsPlainServerText(message.Argument)) {
      Common::basCommonFunction::WriteDebugLog(
          QStringLiteral("[Error] clsEmitLiveService ") + command +
          QStringLiteral(" refused: too long or holding a delimiter"));
      return;
    }
    if (command == QLatin1String("ServerName")) {
      // Not logged by itself: the name goes out with the next condition text, at InitData or on a
      // battery change.
      slot.serverName = message.Argument;
      return;
    }
    if (message.Argument == slot.battery) return;
    slot.battery = message.Argument;
    if (clientSystem_)
      clientSystem_->AddFunctionConditionChangeLog(kFunctionName, ConditionText(slot), index);
    emit GotBatteryStatus(index, slot.battery);
  } else if (command == QLatin1String("Feature")) {
    if (message.Argument.contains(QLatin1String("Clear")))
      emit FeatureSupported(index, QStringLiteral("Clear"));
  } else if (command == QLatin1String("Cleared")) {
    // The retry count is left alone, so the slot connects again while retries remain and the next
    // InitData rebuilds its list.
    DisconnectSlot(index);
  }
}

// Answers a server that wants something from the user before it sends punches: either the password
// request or a comma-separated list of points, each with its own window. The slot is disconnected
// in both cases.
void clsEmitLiveService::HandlePointList(int index, const QString& argument) {
  const QString host = At(index).hostName;
  QWidget* owner = clientSystem_ ? clientSystem_->MainFormObject() : nullptr;
  if (argument == kRequestPassword) {
    auto* window = new frmEmitLivePswd(owner);
    window->DataSet(clientSystem_, index, host);
    Common::basCommonFunction::ShowFormModeless(owner, window);
  } else {
    QStringList points;
    QString echoedPassword;
    for (const QString& raw : argument.split(QLatin1Char(','))) {
      const QString part = raw.trimmed();
      if (part.isEmpty()) continue;
      // The tag counts only ahead of the first point: "<Password>abc,Start,Finish" gives the
      // password "abc" and the points "Start" and "Finish".
      if (points.isEmpty() && echoedPassword.isEmpty() && part.startsWith(kPasswordTag))
        echoedPassword = part.mid(kPasswordTag.size());
      else
        points.append(part);
    }
    auto* window = new frmEmitLiveSelect(owner);
    window->DataSet(clientSystem_, index, host, points, echoedPassword);
    Common::basCommonFunction::ShowFormModeless(owner, window);
  }
  // The window connects again once the user has answered; trying again
  // meanwhile would only bring the same question in another window.
  At(index).retries = 0;
  DisconnectSlot(index);
}

// Applies a batch of records in the order given and reports each by its outcome. Without the main
// data, the changes or the operations there is nothing to time against, and the batch is passed
// over.
void clsEmitLiveService::ProcessRecords(int index, const QStringList& records, bool initial) {
  Slot& slot = At(index);
  clsDataSystem* data = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  clsOperationData* operations = clientSystem_ ? clientSystem_->OperationDataObject() : nullptr;
  if (!data || !data->MainDataObject() || !data->ChangesDataObject() || !operations) return;
  const bool overnight = data->EventDataObject() && data->EventDataObject()->OvernightFlag();
  // Made anew for each batch, so that changed points or a changed millisecond setting count from
  // the next batch on.
  EmitLiveTiming timing(*data->MainDataObject(), *data->ChangesDataObject(), *operations,
                        slot.points, overnight, slot.useMsec, appliedTimes_);
  for (const QString& record : records) {
    const EmitLiveTiming::Result result = timing.ApplyRecord(record.trimmed(), initial);
    // A record that yields no item is neither listed nor signalled.
    if (!result.Item) continue;
    // Records that arrive while the client system connects are timed but not listed.
    if (slot.items) slot.items->append(result.Item);
    const clsEmitLiveItem& item = *result.Item;
    switch (result.Kind) {
      case EmitLiveTiming::Outcome::UnknownCard:
        emit UnknownCardError(index, item.CardNumber, item.CheckTime);
        break;
      case EmitLiveTiming::Outcome::UndecidedCard:
        emit UndecidedCardError(index, item.CardNumber, item.CheckTime);
        break;
      case EmitLiveTiming::Outcome::Given:
        emit GotNewCard(index, item.CardNumber, result.Runner, item.PointObjectId, item.CheckTime);
        break;
      // Such a record is still in the list; it just raises no signal.
      case EmitLiveTiming::Outcome::Ignored:
        break;
    }
  }
  // Reached once per batch, after its last record, even when no record gave a time.
  data->ChangesDataObject()->FlashStock();
  operations->FlashStock();
}

}  // namespace OrvikClient2
