/*
 * Runs one command-and-reply exchange at a time over the serial port. The poll timer or a greeting
 * starts an exchange, the reply timer feeds incoming bytes to the scanner until it has a result or
 * time runs out, and EndExchange passes the result to the greeting or poll handler. The poll
 * handler checks a package's number and session, stocks and flushes its records, and acknowledges
 * it after that. A failed write, wherever it happens, ends the link through Disconnect. Signal
 * handlers may call back into the service, so the status is read again after signals that further
 * steps depend on.
 */
#include "client/readers/clsEmitRtrService.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/EmitRtrPackageRules.h"
#include "client/readers/clsEmitRtrData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QByteArray kAcknowledge = QByteArrayLiteral("+\r");
const QByteArray kGreeting = QByteArrayLiteral("!-9999\r");
const QByteArray kPoll = QByteArrayLiteral("?\r");
// Packages are compared on the characters before the package number.
constexpr int kComparedLength = 19;
// Counted from 0: the twentieth character, right behind the 19 compared ones.
constexpr int kPackageNumberPosition = 19;

}  // namespace

clsEmitRtrService::clsEmitRtrService(QObject* parent) : QObject(parent) {
  // A starting value only; the interval in intervalMilliSec_ replaces it before polling starts.
  pollTimer_.setInterval(500);
  replyTimer_.setInterval(kReplyPollInterval);
  // What fails in a tick is logged, never passed on to the event loop.
  connect(&pollTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("clsEmitRtrService.Poll"), [this] { OnPollTimer(); });
  });
  connect(&replyTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("clsEmitRtrService.Reply"), [this] { OnReplyTimer(); });
  });
}

// Closes the port without reporting: the service is going.
clsEmitRtrService::~clsEmitRtrService() {
  pollTimer_.stop();
  replyTimer_.stop();
  if (port_ && port_->IsOpen()) port_->Close();
}

void clsEmitRtrService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // Drops the ties to an earlier host, whose Disconnected signal would otherwise still close this
  // link.
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = clientSystem;
  if (!clientSystem) return;
  connections_ << connect(clientSystem, &ClientSystemHost::Disconnected, this, [this] {
    if (status_ != oersDisconnect) Disconnect();
  });
}

// Null without a host, a data system or a store in that role; the poll handler treats this like a
// missing session.
clsEmitRtrData* clsEmitRtrService::RtrData() const {
  clsDataSystem* data = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  return data ? dynamic_cast<clsEmitRtrData*>(data->DataObject(DataObjectRole::EmitRtr)) : nullptr;
}

void clsEmitRtrService::setIntervalMilliSec(int value) {
  intervalMilliSec_ = value;
  pollTimer_.setInterval(value);
  // An interval set before the link is up is only held; HandleGreetingReply starts the polling
  // with it.
  if (value <= 0)
    pollTimer_.stop();
  else if (status_ == oersConnect && !pollTimer_.isActive())
    pollTimer_.start();
  emit IntervalChanged(value);
}

void clsEmitRtrService::Connect() {
  if (status_ != oersDisconnect) return;
  status_ = oersConnecting;
  emit Connecting();
  // A handler of Connecting may have called Disconnect; going on would open a port for a link
  // already given up.
  if (status_ != oersConnecting) return;
  if (sessionObjectId_.isEmpty()) {
    Disconnect();
    return;
  }
  port_ = Platform::SerialPort::Create();
  if (!port_->Open(comPortNumber_, kSerialSettings)) {
    Disconnect();
    return;
  }
  greetingAttempt_ = 1;
  SendGreeting();
}

// The status changes before the signal goes out, so a handler can call Connect at once and a
// nested Disconnect does nothing. The old status picks the signal: a link that never got past
// connecting reports ConnectFailed.
void clsEmitRtrService::Disconnect() {
  if (status_ == oersDisconnect) return;
  replyTimer_.stop();
  awaiting_ = Awaiting::Nothing;
  pollTimer_.stop();
  if (port_ && port_->IsOpen()) port_->Close();
  const OrvikEmitRtrStatus old = status_;
  status_ = oersDisconnect;
  if (old == oersConnect)
    emit Disconnected();
  else
    emit ConnectFailed();
}

void clsEmitRtrService::SendGreeting() {
  // When the first write fails, Write has already disconnected, so no greeting may follow.
  if (Write(kAcknowledge)) Begin(Awaiting::Greeting, kGreeting);
}

bool clsEmitRtrService::Write(const QByteArray& command) {
  if (port_ && port_->IsOpen() && port_->Write(command)) return true;
  Disconnect();
  return false;
}

// Bytes still waiting from before count as bytes of the reply.
void clsEmitRtrService::Begin(Awaiting awaiting, const QByteArray& command) {
  if (!Write(command)) return;
  scanner_.Reset();
  awaiting_ = awaiting;
  // The reply timeout runs from here, after the command was written.
  exchangeStart_ = Platform::Clock::Current().TickCount();
  replyTimer_.start();
}

void clsEmitRtrService::OnReplyTimer() {
  if (awaiting_ == Awaiting::Nothing || !port_) {
    replyTimer_.stop();
    return;
  }
  try {
    if (port_->BytesWaiting() > 0) scanner_.Feed(port_->ReadAll());
  } catch (const Platform::RuntimeError&) {
    // The port went away (unplugged): the link is lost.
    Disconnect();
    return;
  }
  const EmitRtrReplyScanner::Kind kind = scanner_.Result();
  // CommFailure drops an established link but leaves a connecting one alone, so ending the
  // exchange with None leads to the next greeting. With two attempts, the first timeout raises
  // greetingAttempt_ to 2 and greets again; the second raises it to 3, and Disconnect reports
  // ConnectFailed.
  if (kind == EmitRtrReplyScanner::Kind::ChecksumError) {
    CommFailure(QStringLiteral("RES_RTR2_CHECKSUM_ERROR"));
    if (status_ != oersDisconnect) EndExchange(EmitRtrReplyScanner::Kind::None);
  } else if (kind != EmitRtrReplyScanner::Kind::None) {
    EndExchange(kind);
  } else if (Platform::Clock::Current().TickCount() - exchangeStart_ >= kReplyTimeout) {
    CommFailure(QStringLiteral("RES_RTR2_TIMEOUT"));
    if (status_ != oersDisconnect) EndExchange(EmitRtrReplyScanner::Kind::None);
  }
}

void clsEmitRtrService::CommFailure(const QString& resourceKey) {
  // A host may show the error in a message box, whose event loop must not
  // read the same reply again.
  replyTimer_.stop();
  emit CommError(Common::basCommonFunction::GetResourceText(resourceKey));
  if (status_ == oersConnect) Disconnect();
}

void clsEmitRtrService::EndExchange(EmitRtrReplyScanner::Kind kind) {
  replyTimer_.stop();
  // Cleared before the handlers run, because a failed greeting starts a new exchange in there and
  // clearing afterwards would wipe it out.
  const Awaiting awaited = std::exchange(awaiting_, Awaiting::Nothing);
  if (awaited == Awaiting::Greeting) HandleGreetingReply(kind);
  if (awaited == Awaiting::Poll) HandlePollReply(kind, scanner_.Record());
}

void clsEmitRtrService::HandleGreetingReply(EmitRtrReplyScanner::Kind kind) {
  if (status_ != oersConnecting) return;
  if (kind == EmitRtrReplyScanner::Kind::Plus) {
    // With -1 the first package may carry any digit. The counter restarts too, so packages are
    // numbered from 1 again and matched against those the session holds.
    lastPackageNumber_ = -1;
    packageCounter_ = 0;
    status_ = oersConnect;
    if (intervalMilliSec_ > 0) {
      pollTimer_.setInterval(intervalMilliSec_);
      pollTimer_.start();
    }
    emit Connected();
    return;
  }
  if (++greetingAttempt_ > kGreetingAttempts) {
    Disconnect();
    return;
  }
  SendGreeting();
}

void clsEmitRtrService::OnPollTimer() {
  // A tick during a running exchange is dropped, so a short interval cannot mix two replies.
  if (status_ != oersConnect || awaiting_ != Awaiting::Nothing) return;
  Begin(Awaiting::Poll, kPoll);
}

void clsEmitRtrService::HandlePollReply(EmitRtrReplyScanner::Kind kind, const QString& record) {
  if (status_ != oersConnect || kind != EmitRtrReplyScanner::Kind::Record) return;
  // Must come before the number check, where a repeated record would fail: after package 7 only 8
  // is accepted.
  if (record == lastRtrString_) return;

  // Needs a record of at least 20 characters from the scanner.
  const QChar digit = record.at(kPackageNumberPosition);
  const int number = digit.isDigit() ? digit.digitValue() : -1;
  // The digit wraps around: 0 follows 9, while 6 after 4 means a lost package and ends the link.
  if (number < 0 || (lastPackageNumber_ != -1 && number != (lastPackageNumber_ + 1) % 10)) {
    CommFailure(QStringLiteral("RES_RTR2_PACKAGE_NUMBER_ERROR"));
    return;
  }
  clsEmitRtrData* store = RtrData();
  const auto session = store ? store->SessionData(sessionObjectId_) : nullptr;
  if (!session) {
    Disconnect();
    return;
  }

  // Serial numbers count within one session, so those stocked for another must not pass as kept
  // here.
  if (stockedSessionId_ != sessionObjectId_) {
    stockedSessionId_ = sessionObjectId_;
    stockedPackages_.clear();
  }
  // Takes the count as the highest stored serial number. With 5 stored and 5, 6 and 7 stocked, 5
  // is dropped from the map and keptCount becomes 7, so serial number 8 is the first to be
  // stocked.
  const int storedCount = session->PackageTable().Count();
  while (!stockedPackages_.isEmpty() && stockedPackages_.firstKey() <= storedCount)
    stockedPackages_.erase(stockedPackages_.begin());
  const int keptCount = stockedPackages_.isEmpty() ? storedCount : stockedPackages_.lastKey();

  const int serialNumber = packageCounter_ + 1;
  if (serialNumber <= keptCount) {
    // Read before, in the first reading after a Connect: kept already.
    const auto* stored = session->PackageTable().Find(QString::number(serialNumber));
    // The store is asked first; a package still on its way through the journal is found in the
    // map.
    const QString kept = stored ? (*stored)->RtrString() : stockedPackages_.value(serialNumber);
    if (kept.isEmpty() || kept.left(kComparedLength) != record.left(kComparedLength)) {
      Disconnect();
      emit CommError(
          Common::basCommonFunction::GetResourceText(QStringLiteral("RES_RTR2_WRONG_SESSION")));
      return;
    }
  }

  EmitRtrPackageRules::Outcome outcome;
  if (serialNumber > keptCount) {
    // Both pointers are set here, since the session was found through them.
    clsDataSystem* data = clientSystem_->DataSystemObject();
    clsOperationData* operations = clientSystem_->OperationDataObject();
    if (!data->MainDataObject() || !data->ChangesDataObject() || !operations) {
      Disconnect();
      return;
    }
    clsEmitRtrPackage package;
    package.setRtrString(record);
    package.setSerialNumber(serialNumber);
    clsChangesData& changes = *data->ChangesDataObject();
    try {
      outcome = EmitRtrPackageRules(*data->MainDataObject(), changes, *operations)
                    .Manage(*session, package);
      changes.FlashStock();
      operations->FlashStock();
      // Entered only after both flushes, so a package that failed does not count as kept.
      stockedPackages_.insert(serialNumber, record);
    } catch (const std::exception& error) {
      // Nothing of the package is sent and it is not acknowledged: it stays
      // with the recorder, read again after the next Connect.
      changes.KillStock();
      operations->KillStock();
      Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] clsEmitRtrService ") +
                                               QString::fromUtf8(error.what()) +
                                               QStringLiteral(" (") + record + QLatin1Char(')'));
      CommFailure(QStringLiteral("RES_RTR2_PACKAGE_NOT_STORED"));
      return;
    }
  }
  // Set before the acknowledgement is written: if that write fails, the package is stocked all the
  // same and a handler of Disconnected sees it counted.
  lastPackageNumber_ = number;
  lastRtrString_ = record;
  packageCounter_ = serialNumber;
  // Kept: the recorder may let it go.
  if (!Write(kAcknowledge)) return;

  // Signals come last, so a slow handler cannot hold up the acknowledgement, and no state is read
  // after it returns.
  switch (outcome.Kind) {
    case EmitRtrPackageRules::Event::Start:
      emit GotStartPackage(outcome.Message);
      break;
    case EmitRtrPackageRules::Event::Finish:
      emit GotFinishPackage(outcome.Message);
      break;
    case EmitRtrPackageRules::Event::Unattended:
      emit GotUnattendedPackage(outcome.Message);
      break;
    case EmitRtrPackageRules::Event::Sync:
      emit GotSyncPackage(outcome.Message);
      break;
    case EmitRtrPackageRules::Event::None:
      break;
  }
}

}  // namespace OrvikClient2
