/*
 * Reads card numbers from a serial reading unit and raises an event for each change of card. While
 * connected, a timer polls the port; the waiting bytes go through TakeBytes, which decodes them
 * one by one and hands them to a sliding ten-byte window that recognises a header. The window and
 * the last card number outlive a disconnect. Tracing runs beside this and does not alter what is
 * read.
 */
#include "liveservers/ctlEcardOnline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "common/EventHandlerGuard.h"
#include "liveservers/ServerWindowParts.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"

namespace EmitLive {

namespace {

const char* const kGrey = "#808080";
const char* const kRed = "#ff0000";
const char* const kBlue = "#0000ff";

QByteArray InCodePage(const QString& text) {
  return Platform::CodePage::Encode(text, Platform::CodePage::SystemCodePage());
}

// Bytes outside 32 to 126 show as a dot, so each byte takes one column in the trace.
QChar Printable(uint8_t value) { return value < 32 || value > 126 ? QLatin1Char('.') : QChar(value); }

// Two digits and a space: 10 becomes "0A ".
QString Hex(uint8_t value) {
  return QStringLiteral("%1 ").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

ctlEcardOnline::ctlEcardOnline(QWidget* parent)
    : QWidget(parent),
      cboComPort_(new QComboBox(this)),
      cmdMode_(new QPushButton(this)),
      lblInfo_(new QLabel(this)),
      chkDebug_(new QCheckBox(QStringLiteral("Debug"), this)),
      port_(Platform::SerialPort::Create()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->addWidget(cboComPort_);
  layout->addWidget(cmdMode_);
  layout->addWidget(lblInfo_, 1);
  layout->addWidget(chkDebug_);
  cboComPort_->setMinimumWidth(80);
  lblInfo_->setMinimumWidth(110);
  portListGuard_ = true;
  LiveServers::FillComPortList(cboComPort_);
  cboComPort_->setCurrentIndex(0);
  portListGuard_ = false;
  // Puts the controls at rest. connected_ is still false, so no port is closed and no signal
  // raised.
  DisConnect();

  pollTimer_.setInterval(kPollMs);
  connect(&pollTimer_, &Platform::Timer::timeout, this, [this] { Poll(); });
  connect(cmdMode_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("cmdMode_Click"), [this] {
      if (connected_)
        DisConnect();
      else
        Connect();
    });
  });
  connect(cboComPort_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!portListGuard_ && index >= 0) emit ComPortChanged(index + 1);
  });
  connect(chkDebug_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Common::RunEventHandler(QStringLiteral("chkDebug_Click"), [this] { StartTrace(); });
  });
}

int ctlEcardOnline::ComPort() const { return cboComPort_->currentIndex() + 1; }

void ctlEcardOnline::setComPort(int port) {
  if (port < 0) throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("ComPort"));
  if (port > cboComPort_->count()) return;
  // Qt reports an index set by code just like one picked by the operator. The guard keeps
  // ComPortChanged for the operator's choice.
  portListGuard_ = true;
  // Port 0 gives index -1, which clears the selection.
  cboComPort_->setCurrentIndex(port - 1);
  portListGuard_ = false;
}

QString ctlEcardOnline::StatusText() const { return lblInfo_->text(); }

void ctlEcardOnline::SetStatus(const QString& text, const char* color) {
  LiveServers::ShowStatus(lblInfo_, text, color);
}

void ctlEcardOnline::Connect() {
  if (connected_) return;
  SetStatus(QString(QChar(0x3000)) + QStringLiteral(" Connecting ..."), kGrey);
  // Painted now, because the event loop does not run again until Open has returned.
  lblInfo_->repaint();
  if (ComPort() < 1 || !port_->Open(ComPort(), QStringLiteral("9600,N,8,2"))) {
    // The controls go back to rest without a signal, since connected_ was not set yet.
    DisConnect();
    SetStatus(QStringLiteral("Disconnected"), kRed);
    return;
  }
  pollTimer_.start();
  cboComPort_->setEnabled(false);
  cmdMode_->setText(QStringLiteral("Disconnect"));
  SetStatus(QStringLiteral("Connected"), kBlue);
  // Set before the signal, so that a slot asking IsConnected() gets true.
  connected_ = true;
  emit Connected();
}

// May be called in any state: without a connection it only resets the timer and the controls.
// DisConnected is raised only if the port was still open.
void ctlEcardOnline::DisConnect() {
  pollTimer_.stop();
  cboComPort_->setEnabled(true);
  cmdMode_->setText(QStringLiteral("Connect"));
  SetStatus(QStringLiteral("Disconnected"), kRed);
  if (!connected_) return;
  connected_ = false;
  if (port_->IsOpen()) {
    port_->Close();
    emit DisConnected();
  }
}

void ctlEcardOnline::Output(const QString& value) {
  // Text for a closed port is dropped without an error.
  if (port_->IsOpen()) port_->Write(InCodePage(value + QStringLiteral("\r\n")));
}

void ctlEcardOnline::Poll() {
  Common::RunEventHandler(QStringLiteral("timEcard_Timer"), [this] {
    // A reading unit unplugged ends the link.
    TakeBytes(Platform::ReadWaitingBytes(*port_, [this] { DisConnect(); }));
  });
}

void ctlEcardOnline::TakeBytes(const QByteArray& bytes) {
  const bool tracing = chkDebug_->isChecked();
  // Finished trace lines are gathered here, so the file is opened at most once per batch of bytes.
  QByteArray traceLines;
  for (const char byte : bytes) {
    const auto received = static_cast<uint8_t>(byte);
    // XOR with 0xDF turns a received 0x20 into 0xFF, so the FF FF of a header arrives as 20 20.
    const auto decoded = static_cast<uint8_t>(received ^ 0xDF);
    if (tracing) Trace(received, decoded, traceLines);
    TakeHeaderByte(decoded);
  }
  if (!traceLines.isEmpty()) AppendDebugFile(traceLines);
}

void ctlEcardOnline::TakeHeaderByte(uint8_t decoded) {
  // position_ runs from 1 to 10 and the newest byte lies at position_ - 1, which makes position_ %
  // 10 the oldest. At 3 the newest is element 2 and the oldest element 3; at 10 they are 9 and 0.
  position_ = position_ % 10 + 1;
  window_[position_ - 1] = decoded;
  // The ten bytes oldest first: a header is FF FF and eight bytes summing to 0 mod 256.
  auto oldest = [&](int k) { return window_[(position_ + k) % 10]; };
  if (oldest(0) != 0xFF || oldest(1) != 0xFF) return;
  // Bytes 57, 48 and 0 with five more adding up to 151 give 256, which passes.
  unsigned sum = 0;
  for (int k = 2; k < 10; ++k) sum += oldest(k);
  if (sum % 256 != 0) return;
  // Lowest byte first: 57, 48, 0 give 57 + 48 * 256 = 12345.
  const int cardNumber = oldest(2) + oldest(3) * 256 + oldest(4) * 65536;
  position_ = 0;
  // A card read again is reported once: A, A, B, A raises A, B, A. As the field starts at 0, a
  // number 0 is not reported before another card has been read.
  if (cardNumber == lastCardNumber_) return;
  lastCardNumber_ = cardNumber;
  emit Reading(cardNumber);
}

void ctlEcardOnline::Trace(uint8_t received, uint8_t decoded, QByteArray& lines) {
  ++traceCount_;
  traceReceivedText_ += Printable(received);
  traceDecodedText_ += Printable(decoded);
  traceReceivedHex_ += Hex(received);
  traceDecodedHex_ += Hex(decoded);
  // A line is written for 16 bytes: 48 characters of hex and 16 of text as received, a space, then
  // the same decoded, 129 in all. Up to 15 bytes wait in the fields for the next call.
  if (traceCount_ < 16) return;
  lines += InCodePage(traceReceivedHex_ + traceReceivedText_ + QLatin1Char(' ') + traceDecodedHex_ +
                      traceDecodedText_ + QStringLiteral("\r\n"));
  traceCount_ = 0;
  traceReceivedHex_.clear();
  traceReceivedText_.clear();
  traceDecodedHex_.clear();
  traceDecodedText_.clear();
}

// Ticking the box writes a line with date and time, which marks in the file where a trace begins.
void ctlEcardOnline::StartTrace() {
  const QString now = QLocale().toString(Platform::Clock::Current().CurrentDateTime(), QLocale::ShortFormat);
  AppendDebugFile(InCodePage(now + QStringLiteral("\r\n")));
}

void ctlEcardOnline::AppendDebugFile(const QByteArray& bytes) {
  QFile file(QDir(debugFolder_).filePath(QStringLiteral("Debug.log")));
  // A failed write is only logged; reading cards goes on.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlEcardOnline trace ") + file.fileName() +
                                             QLatin1Char(' ') + file.errorString());
  }
}

}  // namespace EmitLive
