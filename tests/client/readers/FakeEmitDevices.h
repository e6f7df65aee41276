#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>

#include "client/readers/ctlEmitCardReader.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"
#include "tests/client/readers/EmitMessageBuilders.h"

// Scripted Emit devices as the reader control sees them on its port.
namespace OrvikClient2::EmitTest {

using namespace Testing;

// Six bytes of a date value: year modulo 100, month, day, hour, minute, second.
inline void PutDate(QByteArray& message, int offset, double date) {
  const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(date);
  const int values[] = {parts.year % 100, parts.month, parts.day, parts.hour, parts.minute, parts.second};
  for (int i = 0; i < 6; ++i) PutNumber(message, offset + i, values[i], 1);
}

// An MTR data message: package `package` holds card 200000 + package read at
// `stamp`; a head sum other than 0 marks a real-time message.
inline QByteArray MtrDataMessage(int package, double stamp, int headSum = 0) {
  QByteArray message = MtrMessage('M', {});
  PutNumber(message, 6, 513, 2);
  PutDate(message, 8, stamp);
  PutNumber(message, 16, package, 4);
  PutNumber(message, 20, 200000 + package, 3);
  PutNumber(message, 23, 7, 1);
  PutNumber(message, 24, 9, 1);
  PutNumber(message, 25, headSum, 1);
  // Punches: start, control 31 after a minute, the reading unit after two.
  const int punches[][2] = {{0, 0}, {31, 60}, {250, 120}};
  for (int k = 1; k <= 3; ++k) {
    PutNumber(message, 23 + 3 * k, punches[k - 1][0], 1);
    PutNumber(message, 24 + 3 * k, punches[k - 1][1], 2);
  }
  for (int i = 0; i < 56; ++i) PutNumber(message, 176 + i, ' ', 1);
  return message;
}

// An MTR status message with the MTR's clock, its package counters and
// session starts (previous session i starts at previous[i - 1]); a battery
// other than 0 is low.
inline QByteArray MtrStatusMessage(double clock, int recent, int oldest, int currentSession,
                                   const std::array<int, 7>& previous, int battery = 1) {
  QByteArray message = MtrMessage('S', {});
  PutNumber(message, 6, 7, 2);
  PutDate(message, 8, clock);
  PutNumber(message, 16, battery, 1);
  PutNumber(message, 17, recent, 4);
  PutNumber(message, 21, oldest, 4);
  PutNumber(message, 25, currentSession, 4);
  for (int i = 0; i < 7; ++i) PutNumber(message, 29 + 4 * i, previous[i], 4);
  return message;
}

// An MTR with packages oldest..recent, package n stamped at `firstStamp` plus
// n minutes. It answers "/ST" with its status and "/GB" with the package asked
// for, unless told to stay silent; what it heard is kept as "ST", "GB 42",
// "SC", "CL".
struct FakeMtr {
  QByteArray Answer(const QByteArray& written) {
    const QByteArray command = written.left(3);
    if (command == "/ST") {
      heard << QStringLiteral("ST");
      if (!answersStatus) return {};
      return MtrStatusMessage(Platform::Clock::Current().Now(), recent, oldest, currentSession, previous,
                              battery);
    }
    if (command == "/GB" && written.size() >= 7) {
      int number = 0;
      for (int i = 0; i < 4; ++i) number |= static_cast<uint8_t>(written[3 + i]) << (8 * i);
      heard << QStringLiteral("GB %1").arg(number);
      if (silent.contains(number) || number < oldest || number > recent) return {};
      return MtrDataMessage(number, Stamp(number));
    }
    heard << QString::fromLatin1(command.mid(1));
    return {};
  }
  double Stamp(int package) const { return firstStamp + package * Platform::DateSerial::FromTime(0, 1, 0); }
  // The MTR reads a card: a real-time message of the next package.
  QByteArray ReadCard() {
    ++recent;
    return MtrDataMessage(recent, Stamp(recent), 0x5A);
  }

  int recent = 40;
  int oldest = 1;
  int currentSession = 30;
  std::array<int, 7> previous{20, 10, 1, 0, 0, 0, 0};
  int battery = 1;
  double firstStamp = Platform::DateSerial::Combine(*Platform::DateSerial::FromDate(2026, 1, 1),
                                                    Platform::DateSerial::FromTime(9, 0, 0));
  bool answersStatus = true;
  QSet<int> silent;
  QStringList heard;
};

// An ECU: it collects the characters sent to it into lines and answers
// "/ST" with an information line giving the data format last set by "/PP"
// and its clock (this computer's, moved by `clockOffsetMs`).
struct FakeEcu {
  QByteArray Answer(const QByteArray& written) {
    QByteArray answer;
    for (const char byte : written) {
      line_ += byte;
      if (!line_.endsWith("\r\n")) continue;
      const QString command = QString::fromLatin1(line_.chopped(2));
      line_.clear();
      heard << command;
      if (command.startsWith(QLatin1String("/PP"))) format_ = command.mid(3).toInt();
      if (command == QLatin1String("/ST") && answers) {
        const QTime time =
            Platform::Clock::Current().CurrentDateTime().time().addMSecs(clockOffsetMs);
        answer += Line(QStringLiteral("I\tIECU1\tW%1\tC5\tX%2\tM17")
                           .arg(time.toString(QStringLiteral("HH:mm:ss.zzz")))
                           .arg(format_));
      }
    }
    return answer;
  }
  static QByteArray Line(const QString& text) {
    return QByteArray(1, '\x02') + text.toLatin1() + QByteArray("\x03\r\n");
  }

  bool answers = true;
  int clockOffsetMs = 0;
  QStringList heard;

 private:
  QByteArray line_;
  int format_ = -1;
};

// Everything a reader reports, in order.
inline void RecordReaderEvents(ctlEmitCardReader& reader, QStringList& events) {
  auto plain = [&](auto signal, const char* name) {
    QObject::connect(&reader, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&ctlEmitCardReader::Connecting, "Connecting");
  plain(&ctlEmitCardReader::ConnectFailed, "ConnectFailed");
  plain(&ctlEmitCardReader::Connected, "Connected");
  plain(&ctlEmitCardReader::Disconnected, "Disconnected");
  QObject::connect(&reader, &ctlEmitCardReader::GettingCardData,
                   [&events](int32_t number) { events << QStringLiteral("GettingCardData %1").arg(number); });
  QObject::connect(&reader, &ctlEmitCardReader::GotCardData, [&events](std::shared_ptr<clsEmitCardData> card) {
    events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
  });
  QObject::connect(&reader, &ctlEmitCardReader::MtrDataTimeOut,
                   [&events](int32_t number) { events << QStringLiteral("MtrDataTimeOut %1").arg(number); });
  auto packages = [](const EmitMtrDataList& list) {
    QStringList numbers;
    for (const auto& data : list) numbers << QString::number(data->PackageNumber());
    return numbers.join(QLatin1Char(' '));
  };
  QObject::connect(&reader, &ctlEmitCardReader::SearchSessionFinished,
                   [&events, packages](const EmitMtrDataList& list) {
                     events << QStringLiteral("SearchSessionFinished [%1]").arg(packages(list));
                   });
  QObject::connect(&reader, &ctlEmitCardReader::SearchTimestampFinished,
                   [&events, packages](const EmitMtrDataList& list) {
                     events << QStringLiteral("SearchTimestampFinished [%1]").arg(packages(list));
                   });
  QObject::connect(&reader, &ctlEmitCardReader::GotEcuFrameMessage,
                   [&events](const QString& info, double, int32_t, int32_t code, int32_t protocol,
                             const QString& number) {
                     events << QStringLiteral("GotEcuFrameMessage %1 %2 %3 %4")
                                   .arg(info)
                                   .arg(code)
                                   .arg(protocol)
                                   .arg(number);
                   });
}

// A test clock and one scripted device behind an in-memory port: every port
// made while the rig lives talks to `answer`.
struct MemoryDeviceRig {
  explicit MemoryDeviceRig(std::function<QByteArray(const QByteArray&)> answer)
      : answer_(std::move(answer)) {
    Platform::SerialPort::SetFactory([this] {
      auto made = std::make_unique<Platform::MemorySerialPort>(answer_);
      port = made.get();
      return made;
    });
  }
  ~MemoryDeviceRig() { Platform::SerialPort::SetFactory(nullptr); }

  void Send(const QByteArray& bytes) { port->Feed(bytes); }
  void Run(qint64 milliseconds) { clock.Advance(milliseconds); }

  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  Platform::MemorySerialPort* port = nullptr;

 private:
  std::function<QByteArray(const QByteArray&)> answer_;
};

}  // namespace OrvikClient2::EmitTest
