// The ECU road of the Emit reader control: the set-up while connecting and
// the text lines the ECU sends.

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cmath>

#include "client/base/clsPhysicalCardData.h"
#include "client/readers/ctlEmitCardReader.h"
#include "common/EventHandlerGuard.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {

namespace {

constexpr int kEcuRounds = 100;
constexpr int kEcuClockTolerance = 2000;
constexpr int kProtocolWithRaces = 7;
constexpr int kControlCodeWithRaces = 240;

// Milliseconds since midnight on the program's clock.
double MillisecondsOfDay() {
  const QTime time = Platform::Clock::Current().CurrentDateTime().time();
  return time.msecsSinceStartOfDay();
}

void Wait(qint64 milliseconds) { Platform::Clock::Current().Sleep(milliseconds); }

}  // namespace

void ctlEmitCardReader::SetEcuControlCode(int32_t aControlCode, double aEventDate) {
  ecuControlCode_ = aControlCode;
  ecuEventDate_ = aEventDate;
}

void ctlEmitCardReader::ChangeEcuDataFormat(int format) {
  SendEcuCommand(QStringLiteral("/CD%1").arg(ecuControlCode_));
  SendEcuCommand(QStringLiteral("/PP%1").arg(format));
}

void ctlEmitCardReader::SyncClockToEcu() {
  QDateTime now = Platform::Clock::Current().CurrentDateTime();
  if (now.time().msec() > 899) now = now.addSecs(1);
  SendEcuCommand(QStringLiteral("/SC") + now.time().toString(QStringLiteral("HH:mm:ss")));
}

void ctlEmitCardReader::SendEcuCommand(const QString& command) {
  if (status_ == ocrsDisconnect || hardwareType_ != oehtEcu) return;
  const QByteArray bytes = (command + QStringLiteral("\r\n")).toLatin1();
  for (const char byte : bytes) {
    Wait(10);
    Send(QByteArray(1, byte));
  }
  emit SentEcuCommand(command);
}

// Runs inside Connect with the port open: code, format, date and clock go
// out, then the ECU must report that format and a clock within 2 seconds.
bool ctlEmitCardReader::ConnectEcu() {
  const int format = ecuControlCode_ == kControlCodeWithRaces ? kProtocolWithRaces : 0;
  Wait(100);
  ChangeEcuDataFormat(format);
  Wait(100);
  SendEcuCommand(QStringLiteral("/SD") +
                 Platform::Clock::Current().CurrentDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
  int rounds = 0;
  for (;;) {
    Wait(50);
    if (std::fmod(std::round(MillisecondsOfDay()), 1000.0) > 899) break;
    if (++rounds >= kEcuRounds) return false;
  }
  SyncClockToEcu();
  Wait(100);
  SendEcuCommand(QStringLiteral("/ST"));
  for (;;) {
    QCoreApplication::processEvents();
    if (!Common::RunEventHandler(QStringLiteral("ctlEmitCardReader.ConnectEcu"), [this] { PollPort(); }))
      return false;
    if (ecuClockDifference_ >= 0 && reportedProtocol_ == format &&
        ecuClockDifference_ <= kEcuClockTolerance)
      return true;
    Wait(100);
    if (++rounds >= kEcuRounds) return false;
  }
}

void ctlEmitCardReader::OnEcuMessage(const QString& message) {
  if (message.isEmpty()) return;
  emit GotEcuMessage(message);
  const QChar type = message.at(0);
  if (type == QLatin1Char('I'))
    ReadEcuInformation(message);
  else if (type == QLatin1Char('D') || type == QLatin1Char('N'))
    ReadEcuCard(message, type);
}

void ctlEmitCardReader::ReadEcuInformation(const QString& line) {
  QString info, messageNumber;
  double deviceTime = 0;
  int32_t milliseconds = 0, deviceCode = 0, protocol = 0;
  bool converted = true;
  for (const QString& field : line.split(QLatin1Char('\t'))) {
    if (field.isEmpty()) continue;
    const QString value = field.mid(1);
    bool ok = true;
    switch (field.at(0).unicode()) {
      case 'I':
        info = value;
        break;
      case 'W': {
        const QTime time = QTime::fromString(value.left(value.size() - 4), QStringLiteral("HH:mm:ss"));
        deviceTime = time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
        milliseconds = value.right(3).toInt(&ok);
        break;
      }
      case 'C':
        deviceCode = value.toInt(&ok);
        break;
      case 'X':
        protocol = value.toInt(&ok);
        break;
      case 'M':
        messageNumber = value;
        break;
      default:
        break;
    }
    converted = converted && ok;
  }
  if (!converted) return;
  reportedProtocol_ = protocol;
  ecuClockDifference_ = std::fabs(deviceTime * 86400000.0 + milliseconds - MillisecondsOfDay());
  if (status_ == ocrsConnect)
    emit GotEcuFrameMessage(info, deviceTime, milliseconds, deviceCode, protocol, messageNumber);
}

void ctlEmitCardReader::ReadEcuCard(const QString& line, QChar type) {
  int32_t messageNumber = 0, cardNumber = 0, dayOffset = 0;
  bool converted = true, racesReadable = false;
  QList<int32_t> positions;
  for (const QString& field : line.split(QLatin1Char('\t'))) {
    if (field.isEmpty()) continue;
    const QString value = field.mid(1);
    bool ok = true;
    switch (field.at(0).unicode()) {
      case 'M':
        messageNumber = value.toInt(&ok);
        break;
      case 'S':
        cardNumber = value.toInt(&ok);
        break;
      case 'U': {
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        const auto serial =
            date.isValid() ? Platform::DateSerial::FromDate(date.year(), date.month(), date.day())
                           : std::nullopt;
        ok = serial.has_value();
        if (ok) dayOffset = static_cast<int32_t>(std::round(*serial - ecuEventDate_ + 0.001));
        break;
      }
      case 'X':
        racesReadable = racesReadable || value.toInt(&ok) == kProtocolWithRaces;
        break;
      case 'Q': {
        if (!racesReadable) break;
        const QStringList parts = value.split(QLatin1Char('-'));
        bool ok1 = parts.size() >= 6, ok2 = ok1, ok6 = ok1;
        const int32_t start = ok1 ? parts[0].toInt(&ok1) : 0;
        const int32_t code = ok2 ? parts[1].toInt(&ok2) : 0;
        const int32_t day = ok6 ? parts[5].toInt(&ok6) : 0;
        ok = ok1 && ok2 && ok6;
        if (!ok || code >= 240 || day != dayOffset) break;
        if (positions.isEmpty() || code == 0) positions.append(start);
        break;
      }
      default:
        break;
    }
    converted = converted && ok;
  }
  if (converted) {
    if (type == QLatin1Char('N')) {
      if (cardNumber == rememberedCardNumber_) return;
      if (messageNumber > rememberedMessageNumber_) {
        rememberedMessageNumber_ = messageNumber;
        rememberedCardNumber_ = cardNumber;
      }
    } else {
      rememberedMessageNumber_ = messageNumber + 1;
      rememberedCardNumber_ = cardNumber;
    }
  }
  if (positions.isEmpty()) {
    auto card = std::make_shared<clsPhysicalCardData>();
    card->SetEcuMessageData(line, ecuControlCode_, ecuEventDate_, -1, -1, -1);
    DeliverEcuCard(card);
    return;
  }
  ecuSpacing_.stop();
  for (int i = 0; i < positions.size(); ++i) {
    auto card = std::make_shared<clsPhysicalCardData>();
    card->SetEcuMessageData(line, ecuControlCode_, ecuEventDate_, dayOffset, i + 1, positions[i]);
    if (card->EmitCardData() && card->EmitCardData()->PunchCount() > 2) pendingEcuCards_.push_back(card);
  }
  OnEcuSpacing();
}

// A line that did not decode into a card gives none.
void ctlEmitCardReader::DeliverEcuCard(const std::shared_ptr<clsPhysicalCardData>& card) {
  if (!card->IsValid() || !card->EmitCardData()) return;
  emit GettingCardData(card->CardNumber());
  if (!cardNumberOnly_) emit GotCardData(card->EmitCardData());
}

void ctlEmitCardReader::OnEcuSpacing() {
  Common::RunEventHandler(QStringLiteral("ctlEmitCardReader.timEcu5"), [this] {
    ecuSpacing_.stop();
    if (pendingEcuCards_.empty()) return;
    const auto card = pendingEcuCards_.front();
    pendingEcuCards_.pop_front();
    DeliverEcuCard(card);
    if (!pendingEcuCards_.empty()) ecuSpacing_.start();
  });
}

}  // namespace OrvikClient2
