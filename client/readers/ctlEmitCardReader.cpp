/*
 * Opens, polls and closes the serial link to one Emit device and turns the received bytes into
 * card signals. After opening the port, Connect takes one of three routes: a reading unit counts
 * as connected at once, an MTR is first asked for its status, and an ECU is set up before the call
 * returns. While the link is up, the polling timer feeds bytes to the frame reader of the
 * hardware, whose signals come back to the handlers here. A failure during polling ends in
 * Disconnect.
 */
#include "client/readers/ctlEmitCardReader.h"

#include <QScopedValueRollback>

#include "client/base/clsPhysicalCardData.h"
#include "client/readers/clsEmitEcuBinary.h"
#include "client/readers/clsEmitMtrBinary.h"
#include "client/readers/clsEmitReadingBinary.h"
#include "common/EventHandlerGuard.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

// Baud rate, parity, data bits and stop bits. The reading unit differs from the MTR just in its
// second stop bit; the default serves the ECU.
QString SettingsOf(OrvikEmitHardwareType hardware) {
  switch (hardware) {
    case oehtReadingUnit:
      return QStringLiteral("9600,N,8,2");
    case oehtMtr:
      return QStringLiteral("9600,N,8,1");
    default:
      return QStringLiteral("115200,N,8,1");
  }
}

}  // namespace

ctlEmitCardReader::ctlEmitCardReader(QObject* parent)
    : CardReaderControl(parent),
      port_(Platform::SerialPort::Create()),
      readingBinary_(new clsEmitReadingBinary(this)),
      mtrBinary_(new clsEmitMtrBinary(this)),
      ecuBinary_(new clsEmitEcuBinary(this)) {
  polling_.setInterval(kPollingInterval);
  packageTimeout_.setInterval(kPackageTimeout);
  statusTimeout_.setInterval(kStatusTimeout);
  ecuSpacing_.setInterval(kEcuCardSpacing);
  connect(&polling_, &Platform::Timer::timeout, this, &ctlEmitCardReader::OnPoll);
  connect(&packageTimeout_, &Platform::Timer::timeout, this, &ctlEmitCardReader::OnPackageTimeout);
  connect(&statusTimeout_, &Platform::Timer::timeout, this, &ctlEmitCardReader::OnStatusTimeout);
  connect(&ecuSpacing_, &Platform::Timer::timeout, this, &ctlEmitCardReader::OnEcuSpacing);
  connect(readingBinary_, &clsEmitReadingBinary::ReadStart, this, &ctlEmitCardReader::OnReadStart);
  connect(readingBinary_, &clsEmitReadingBinary::ReadFinish, this, &ctlEmitCardReader::OnReadFinish);
  connect(mtrBinary_, &clsEmitMtrBinary::GotStatusMessage, this, &ctlEmitCardReader::OnStatusMessage);
  connect(mtrBinary_, &clsEmitMtrBinary::GotDataMessage, this, &ctlEmitCardReader::OnDataMessage);
  connect(ecuBinary_, &clsEmitEcuBinary::GotMessage, this, &ctlEmitCardReader::OnEcuMessage);
  ResetDeviceState();
}

ctlEmitCardReader::~ctlEmitCardReader() {
  // Also covers a link that is still connecting, whose port is already open.
  if (status_ != ocrsDisconnect) Disconnect();
}

void ctlEmitCardReader::Connect() {
  if (status_ != ocrsDisconnect) return;
  // Set before Connecting is raised, so that a handler calling Connect again returns at once.
  status_ = ocrsConnecting;
  buttonEnabled_ = false;
  controlsEnabled_ = false;
  emit Connecting();
  // ResetDeviceState leaves the anchors alone, so messages of an earlier link have to be dropped
  // here.
  anchors_.clear();
  if (!port_->Open(comPort_, SettingsOf(hardwareType_))) {
    if (port_->IsOpen()) port_->Close();
    buttonEnabled_ = true;
    controlsEnabled_ = true;
    // The state is back to disconnected before ConnectFailed goes out, so a handler may call
    // Connect again straight away.
    status_ = ocrsDisconnect;
    emit ConnectFailed();
    return;
  }
  polling_.start();
  ResetDeviceState();
  if (hardwareType_ == oehtReadingUnit) {
    // The unit is not queried: an open port is enough to count as connected.
    status_ = ocrsConnect;
    buttonEnabled_ = true;
    RefreshCaption();
    CancelSearch();
    emit Connected();
    return;
  }
  CancelSearch();
  if (hardwareType_ == oehtMtr) {
    // Connect returns on this route with status_ still ocrsConnecting and this timer running.
    statusTimeout_.start();
    RequestStatus();
    return;
  }
  if (ConnectEcu()) {
    status_ = ocrsConnect;
    buttonEnabled_ = true;
    RefreshCaption();
    emit Connected();
  } else {
    FailConnect();
  }
}

// The MTR or ECU did not answer as it should: the port closes and the
// control is free again.
void ctlEmitCardReader::FailConnect() {
  statusTimeout_.stop();
  polling_.stop();
  if (port_->IsOpen()) port_->Close();
  CancelSearch();
  buttonEnabled_ = true;
  controlsEnabled_ = true;
  status_ = ocrsDisconnect;
  RefreshCaption();
  emit ConnectFailed();
}

void ctlEmitCardReader::Disconnect() {
  polling_.stop();
  // A second call stops here, so Disconnected is raised once per link.
  if (status_ == ocrsDisconnect) return;
  statusTimeout_.stop();
  packageTimeout_.stop();
  ecuSpacing_.stop();
  buttonEnabled_ = true;
  controlsEnabled_ = true;
  // Changed before the port closes and the searches are cancelled, so code that reacts to either
  // finds the control disconnected.
  status_ = ocrsDisconnect;
  RefreshCaption();
  if (port_->IsOpen()) port_->Close();
  CancelSearch();
  emit Disconnected();
}

// Forgets what was learnt from the device but keeps the settings, such as the hardware type and
// the ECU control code. The package and spacing timers stop along with the queues they serve, so
// neither can fire for an earlier link.
void ctlEmitCardReader::ResetDeviceState() {
  latestStatus_.reset();
  latestStatusTime_ = 0;
  firstClockDifference_ = 0;
  latestClockDifference_ = 0;
  newest_.reset();
  recentPackageNumber_ = 0;
  lastRealTimePackage_ = 0;
  sessionStart_.fill(nullptr);
  initQueue_.clear();
  searchQueue_.clear();
  outstandingRequest_ = 0;
  mtrDataInitialized_ = false;
  packageTimeout_.stop();
  reportedProtocol_ = -1;
  ecuClockDifference_ = -1.0;
  rememberedMessageNumber_ = -1;
  rememberedCardNumber_ = 0;
  pendingEcuCards_.clear();
  ecuSpacing_.stop();
}

// A port that failed, or bytes that could not be handled, end the link.
void ctlEmitCardReader::OnPoll() {
  // Disconnect raises signals whose handlers may fail as well, so it runs under a guard of its
  // own.
  if (!Common::RunEventHandler(QStringLiteral("ctlEmitCardReader.timEmit"), [this] { PollPort(); }))
    Common::RunEventHandler(QStringLiteral("ctlEmitCardReader.Disconnect"), [this] { Disconnect(); });
}

void ctlEmitCardReader::PollPort() {
  // A card's handler may let the event loop run (printing does); the port is
  // read again only once the bytes taken before are all handled, in order.
  if (readingPort_) return;
  // Clears the flag on every way out, exceptions included; if it stayed set, no later poll would
  // read the port.
  const QScopedValueRollback<bool> guard(readingPort_, true);
  if (!port_->IsOpen() || port_->BytesWaiting() <= 0) return;
  const QByteArray bytes = port_->ReadAll();
  for (const char byte : bytes) {
    const auto value = static_cast<uint8_t>(byte);
    // Chosen anew for each byte, because a handler may change the hardware type between two of
    // them.
    switch (hardwareType_) {
      case oehtReadingUnit:
        readingBinary_->Read(value);
        break;
      case oehtMtr:
        mtrBinary_->Read(value);
        break;
      default:
        ecuBinary_->Read(value);
        break;
    }
    // A handler may have ended the link.
    if (!port_->IsOpen()) return;
  }
}

void ctlEmitCardReader::Send(const QByteArray& bytes) {
  // With the port closed the bytes are dropped and the caller is not told.
  if (port_->IsOpen()) port_->Write(bytes);
}

// Reading unit ---------------------------------------------------------------

void ctlEmitCardReader::OnReadStart(int32_t cardNumber) {
  // Card number 9999 is not announced, 10000 is. OnReadFinish has no such limit and can still
  // deliver the card.
  if (cardNumber > 9999) emit GettingCardData(cardNumber);
}

void ctlEmitCardReader::OnReadFinish(int32_t, const QByteArray& frame, double readDate) {
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetEmitBinaryData(frame, readDate);
  // With cardNumberOnly_ set, GettingCardData is the one signal a card causes.
  if (!cardNumberOnly_ && card->EmitCardData()) emit GotCardData(card->EmitCardData());
}

void ctlEmitCardReader::ReadAsReadCardData(const std::shared_ptr<clsEmitMtrData>& data,
                                           double readingTime) {
  // Neither the port nor status_ is consulted, so a stored message can be delivered while
  // disconnected.
  if (!data) return;
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetEmitMtrData(*data, readingTime);
  emit GettingCardData(card->CardNumber());
  if (!cardNumberOnly_ && card->EmitCardData()) emit GotCardData(card->EmitCardData());
}

}  // namespace OrvikClient2
