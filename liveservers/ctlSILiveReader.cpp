/*
 * Connects to an SI station on a serial port, checks its settings and passes its punches on as
 * events. An attempt is a chain of timed steps: open the port, let it settle, send 0xF0, then
 * 0x83, and judge the settings in the answer. Silence at 4800 baud leads to a second try at 38400.
 * state_ tells which events still count, and a single waiting step is held at a time, so Fail and
 * Disconnect can stop the chain wherever it is.
 */
#include "liveservers/ctlSILiveReader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/readers/basSIFunction.h"
#include "client/readers/clsSIReadingBinary.h"
#include "common/EventHandlerGuard.h"
#include "liveservers/ServerWindowParts.h"

namespace SILive {

namespace {

const char* const kGrey = "#808080";
const char* const kRed = "#ff0000";
const char* const kBlue = "#0000ff";

}  // namespace

ctlSILiveReader::ctlSILiveReader(QWidget* parent)
    : QWidget(parent),
      cboComPort_(new QComboBox(this)),
      cmdMode_(new QPushButton(this)),
      lblStatus_(new QLabel(this)),
      port_(Platform::SerialPort::Create()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->addWidget(cboComPort_);
  layout->addWidget(cmdMode_);
  layout->addWidget(lblStatus_, 1);
  cboComPort_->setMinimumWidth(80);
  lblStatus_->setMinimumWidth(160);
  portListGuard_ = true;
  LiveServers::FillComPortList(cboComPort_);
  cboComPort_->setCurrentIndex(0);
  portListGuard_ = false;
  cmdMode_->setText(connectString_);
  SetStatus(QStringLiteral("Disconnected"), kRed);
  ResetFrameReader();

  pollTimer_.setInterval(kPollMs);
  connect(&pollTimer_, &Platform::Timer::timeout, this, [this] { Poll(); });
  checkTimer_.setInterval(kCheckMs);
  checkTimer_.setSingleShot(true);
  connect(&checkTimer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("timTimeout_Timer"), [this] { OnCheckTimeout(); });
  });
  waitTimer_.setSingleShot(true);
  connect(&waitTimer_, &Platform::Timer::timeout, this, [this] {
    // The step is taken out before it runs, because it may call After itself; clearing the field
    // afterwards would wipe out the new step.
    auto step = std::move(waitStep_);
    waitStep_ = nullptr;
    if (step) Common::RunEventHandler(QStringLiteral("ctlSILiveReader_Wait"), step);
  });
  connect(cmdMode_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdMode_Click"), [this] {
      if (state_ != kDisconnected)
        Disconnect();
      else
        Connect();
    });
  });
  connect(cboComPort_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (portListGuard_ || index < 0) return;
    comPort_ = index + 1;
    emit ComPortChanged(comPort_);
  });
}

ctlSILiveReader::~ctlSILiveReader() {
  if (state_ != kDisconnected) Disconnect();
}

// A negative number becomes 0, which clears the selection and makes Connect do nothing. A number
// beyond the list is kept and used by Connect, while the list goes on showing its former entry.
void ctlSILiveReader::setComPort(int port) {
  comPort_ = std::max(port, 0);
  if (comPort_ <= cboComPort_->count()) {
    portListGuard_ = true;
    cboComPort_->setCurrentIndex(comPort_ - 1);
    portListGuard_ = false;
  }
}

void ctlSILiveReader::setConnectString(const QString& text) {
  connectString_ = text;
  cmdMode_->setText(state_ == kConnected ? disconnectString_ : connectString_);
}

void ctlSILiveReader::setDisconnectString(const QString& text) {
  disconnectString_ = text;
  cmdMode_->setText(state_ == kConnected ? disconnectString_ : connectString_);
}

QString ctlSILiveReader::StatusText() const { return lblStatus_->text(); }

void ctlSILiveReader::SetStatus(const QString& text, const char* color) {
  LiveServers::ShowStatus(lblStatus_, text, color);
  lblStatus_->setToolTip(text);
}

void ctlSILiveReader::SetIdleControls(bool idle) {
  cmdMode_->setEnabled(idle);
  cboComPort_->setEnabled(idle);
}

// Holds one step: a second call before the time is up replaces the first.
void ctlSILiveReader::After(int ms, std::function<void()> step) {
  waitStep_ = std::move(step);
  waitTimer_.start(ms);
}

bool ctlSILiveReader::OpenPort(const QString& baud) {
  // "38400" gives "38400,N,8,1". OnCheckTimeout tells the speed by how this text begins.
  return port_->Open(comPort_, baud + QStringLiteral(",N,8,1"));
}

void ctlSILiveReader::ClosePort() {
  if (port_->IsOpen()) port_->Close();
}

void ctlSILiveReader::Connect() {
  // A unit without a port stays as it is: it has nothing to fail at.
  if (state_ != kDisconnected || comPort_ == 0) return;
  // Set before the first event and before opening, so a second Connect during the attempt returns
  // at once.
  state_ = kConnecting;
  SetStatus(QStringLiteral("Connecting ..."), kGrey);
  SetIdleControls(false);
  emit Connecting();
  if (!OpenPort(use38400_ ? QStringLiteral("38400") : QStringLiteral("4800"))) {
    Fail(QStringLiteral("Failed"));
    emit ConnectFailed();
    return;
  }
  // Without the check, the station's settings are not asked for and the link counts as connected
  // once the settling time is over.
  if (skipCheck_) {
    ResetFrameReader();
    pollTimer_.start();
    After(kSettleMs, [this] { BecomeConnected(); });
  } else {
    After(kSettleMs, [this] { StartCheck(); });
  }
}

// The check timer covers both questions, 0xF0 and 0x83; it is not started again between them. The
// new frame reader drops any half frame left from an earlier speed.
void ctlSILiveReader::StartCheck() {
  checkTimer_.start();
  Send(0xF0, QByteArray(1, 0x4D), true);
  ResetFrameReader();
  pollTimer_.start();
}

void ctlSILiveReader::BecomeConnected() {
  checkTimer_.stop();
  cmdMode_->setText(disconnectString_);
  // Only the button comes back. The port list stays locked until the link ends, as the open port
  // must match the one shown.
  cmdMode_->setEnabled(true);
  state_ = kConnected;
  SetStatus(QStringLiteral("Connected"), kBlue);
  Send(0xF9, QByteArray(1, 0x01), true);
  emit Connected();
}

// The unit back at rest after a failed attempt; the caller raises the events.
void ctlSILiveReader::Fail(const QString& label) {
  checkTimer_.stop();
  pollTimer_.stop();
  // A step still waiting would otherwise go on with the attempt after the port was closed.
  waitTimer_.stop();
  waitStep_ = nullptr;
  ClosePort();
  SetIdleControls(true);
  state_ = kDisconnected;
  SetStatus(label, kRed);
}

void ctlSILiveReader::OnCheckTimeout() {
  if (state_ != kConnecting) return;
  // The second try opens at 38400, so its own timeout passes this test by and ends the attempt. An
  // attempt that began at 38400 has no second try.
  if (port_->Settings().startsWith(QStringLiteral("4800"))) {
    // Polling stops first, so that no poll meets the closed port during the wait. state_ stays at
    // connecting, which keeps the controls locked.
    pollTimer_.stop();
    ClosePort();
    After(kReopenWaitMs, [this] {
      if (!OpenPort(QStringLiteral("38400"))) {
        Fail(QStringLiteral("Failed"));
        emit ConnectFailed();
        return;
      }
      After(kSettleMs, [this] { StartCheck(); });
    });
    return;
  }
  // Comes before the events, so their slots find the unit at rest.
  Fail(QStringLiteral("Time out"));
  emit CommTimeOut();
  emit ConnectFailed();
}

// Also ends an attempt under way, and then raises Disconnected rather than ConnectFailed. At rest
// it just stops the timers.
void ctlSILiveReader::Disconnect() {
  pollTimer_.stop();
  checkTimer_.stop();
  waitTimer_.stop();
  waitStep_ = nullptr;
  if (state_ == kDisconnected) return;
  cmdMode_->setText(connectString_);
  SetIdleControls(true);
  state_ = kDisconnected;
  SetStatus(QStringLiteral("Disconnected"), kRed);
  ClosePort();
  emit Disconnected();
}

void ctlSILiveReader::ResetFrameReader() {
  // Replacing the reader is what discards a partly received frame; the signal has to be connected
  // anew for each one.
  reader_ = std::make_unique<OrvikClient2::clsSIReadingBinary>();
  connect(reader_.get(), &OrvikClient2::clsSIReadingBinary::GotMessage, this,
          [this](const QByteArray& frame) {
            Common::RunEventHandler(QStringLiteral("mReadingBinary_GotMessage"), [&] { OnFrame(frame); });
          });
}

void ctlSILiveReader::Poll() {
  Common::RunEventHandler(QStringLiteral("timSI_Timer"), [this] {
    // A station unplugged ends the link.
    const QByteArray bytes = Platform::ReadWaitingBytes(*port_, [this] { Disconnect(); });
    // The reader may be replaced by a frame's handling: keep this one alive.
    OrvikClient2::clsSIReadingBinary* reader = reader_.get();
    for (const char byte : bytes) {
      reader->Read(static_cast<uint8_t>(byte));
      if (reader != reader_.get()) break;
    }
  });
}

void ctlSILiveReader::Send(uint8_t command, const QByteArray& data, bool wakeUp) {
  if (port_->IsOpen()) port_->Write(OrvikClient2::basSIFunction::CreateCommandFrame(command, data, wakeUp));
}

bool ctlSILiveReader::DecodePunch(const QByteArray& frame, Punch& punch) {
  // The size check covers the indexes used below, up to 13. On false, `punch` may be partly or
  // fully filled and must not be used.
  if (frame.size() < 16 || static_cast<uint8_t>(frame[2]) < 13) return false;
  auto b = [&](int i) { return static_cast<int>(static_cast<uint8_t>(frame[i])); };
  if (b(5) != 0 || b(6) > 5) {
    // Bytes 8, 48, 57 give 8 * 65536 + 12345 = 536633.
    punch.cardNumber = b(6) * 65536 + b(7) * 256 + b(8);
  } else {
    // Series 0 and 1 add nothing; 2 to 5 go in front of the five digits. Bytes 3, 48, 57 give
    // 300000 + 12345 = 312345.
    const int series = b(6) == 1 ? 0 : b(6);
    punch.cardNumber = series * 100000 + b(7) * 256 + b(8);
  }
  // The lowest bit of byte 3 is the ninth bit of the code: 1 and 44 give 300.
  punch.controlCode = (b(3) & 1) * 256 + b(4);
  // The bit adds half a day: set, with bytes 14 and 16, it gives 43200 + 3600 = 46800 seconds,
  // 13:00. punchDate holds this as a fraction of a day, here about 0.5417.
  const int seconds = (b(9) & 1) * 43200 + b(10) * 256 + b(11);
  punch.punchDate = seconds / 86400.0;
  // Byte 12 counts 1/256 seconds, cut to steps of 10 ms: 128 gives 500, 255 gives 990.
  punch.milliSec = (b(12) * 100 / 256) * 10;
  // When the top bit of byte 3 is set, the top two bits of byte 13 must be 01, so 0x40 passes and
  // 0x00 or 0x80 does not. With that bit clear, byte 13 does not matter.
  return !((b(3) & 0x80) != 0 && (b(13) & 0xC0) != 0x40);
}

void ctlSILiveReader::OnFrame(const QByteArray& frame) {
  if (frame.size() < 3) return;
  const auto command = static_cast<uint8_t>(frame[1]);
  // Punches are passed on in any state, also while the check is still running; the answers below
  // count only during an attempt.
  if (command == 0xD3) {
    Punch punch;
    if (DecodePunch(frame, punch))
      emit GettingCardData(punch.cardNumber, punch.punchDate, punch.milliSec, punch.controlCode);
    return;
  }
  if (state_ != kConnecting) return;
  if (command == 0xF0) {
    Send(0x83, QByteArray("\x74\x01", 2), false);
  } else if (command == 0x83 && frame.size() > 6) {
    const int config = static_cast<uint8_t>(frame[6]);
    // Both low bits are needed. 0x02 or 0x00 asks the operator for the extended protocol, 0x01 for
    // auto send, so with both missing the extended protocol is named first.
    if ((config & 0x03) == 0x03) {
      BecomeConnected();
      return;
    }
    Fail((config & 0x01) == 0 ? QStringLiteral("set extended protocol 'ON'")
                              : QStringLiteral("set auto send 'ON'"));
    emit WrongProtocol();
    emit ConnectFailed();
  }
}

}  // namespace SILive
