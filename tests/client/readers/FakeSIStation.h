#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdint>

#include "client/readers/basSIFunction.h"
#include "tests/client/readers/SIFrameBuilders.h"

// A scripted SPORTident master station: it answers the reader's commands as
// a station does and writes down what it heard ("F0", "83", "F9", "B1",
// "E1 6", "ACK"). A card is put in with InsertSi5/InsertBlockCard; its
// memory is served block by block from the image.
namespace OrvikClient2::SITest {

// A record a station sends on its own while radio readout is on: record
// `index` of `count` of the card; `marker` is element 3, `flag` element 13.
inline QByteArray RadioRecordFrame(int32_t number, int index, int count, int marker = 0x80,
                                   int flag = 0) {
  QByteArray data(13, '\0');  // elements 3 to 15
  auto element = [&](int at, int value) { data[at - 3] = static_cast<char>(value & 0xFF); };
  element(3, marker);
  element(6, number >> 16);
  element(7, number >> 8);
  element(8, number);
  element(10, 0x10);
  element(13, flag);
  element(14, index);
  element(15, count);
  return Reply(0xD3, data);
}

class FakeSIStation {
 public:
  // Set-master-mode commands left unanswered (a station on another speed).
  int silentWakeUps = 0;
  // The protocol byte: bit 0 extended protocol, bit 1 auto send.
  int protocol = 0x01;
  // The backup memory of the station placed on the master: the overflow
  // flag, the pointer (address just past the last record) and the bytes
  // from address 256 on. Block requests left unanswered, counted down.
  int overflow = 0;
  int64_t backupPointer = 256;
  QByteArray backup;
  int silentBlocks = 0;
  // Block requests answered with the address alone, counted down.
  int emptyBlocks = 0;
  QStringList heard;

  // The answer to the bytes the reader wrote.
  QByteArray Answer(const QByteArray& written) {
    QByteArray answer;
    int i = 0;
    while (i < written.size()) {
      const auto byte = static_cast<uint8_t>(written[i]);
      if (byte == basSIFunction::kWakeUp) {
        ++i;
        continue;
      }
      if (byte == 0x06) {
        heard << QStringLiteral("ACK");
        ++i;
        continue;
      }
      if (byte != basSIFunction::kStx || i + 2 >= written.size()) {
        ++i;
        continue;
      }
      if (static_cast<uint8_t>(written[i + 1]) == basSIFunction::kStx) ++i;
      const auto command = static_cast<uint8_t>(written[i + 1]);
      const int length = static_cast<uint8_t>(written[i + 2]);
      const QByteArray data = written.mid(i + 3, length);
      i += 3 + length + 3;
      answer += Command(command, data);
    }
    return answer;
  }

  // The station's message for an inserted SI-Card 5 (series byte, number bytes).
  QByteArray InsertSi5(int series, int high, int low, const QByteArray& image) {
    si5Image_ = image;
    return Reply(0xE5, Station() + char(0) + char(series) + char(high) + char(low));
  }
  // The message for an inserted SI-Card 6 (0xE6) or SI-Card 8 family card
  // (0xE8) whose memory is `image`.
  QByteArray InsertBlockCard(uint8_t insertCommand, int32_t number, const QByteArray& image) {
    image_ = image;
    QByteArray data = Station();
    for (int shift = 24; shift >= 0; shift -= 8) data += char(number >> shift & 0xFF);
    return Reply(insertCommand, data);
  }

 private:
  static QByteArray Station() { return QByteArray() + char(kStationHigh) + char(kStationLow); }

  QByteArray Command(uint8_t command, const QByteArray& data) {
    const QString name = QString::number(command, 16).toUpper();
    switch (command) {
      case 0xF0:
        heard << name;
        if (silentWakeUps > 0) {
          --silentWakeUps;
          return QByteArray();
        }
        return Reply(0xF0, Station() + char(0x4D));
      case 0x83: {
        const int address = data.isEmpty() ? 0x74 : static_cast<uint8_t>(data[0]);
        if (address == 0x74) {
          heard << name;
          return Reply(0x83, Station() + char(0x74) + char(protocol));
        }
        heard << name + QLatin1Char(' ') + QString::number(address, 16).toUpper();
        if (address == 0x3D) return Reply(0x83, Station() + char(0x3D) + char(overflow));
        if (address == 0x1C) {
          QByteArray values(7, '\0');
          values[0] = char(backupPointer >> 24 & 0xFF);
          values[1] = char(backupPointer >> 16 & 0xFF);
          values[5] = char(backupPointer >> 8 & 0xFF);
          values[6] = char(backupPointer & 0xFF);
          return Reply(0x83, Station() + char(0x1C) + values);
        }
        return QByteArray();
      }
      case 0x81: {
        // Three address bytes, then the count.
        const int64_t address = data.size() < 4 ? 0
                                                : (static_cast<uint8_t>(data[0]) << 16 |
                                                   static_cast<uint8_t>(data[1]) << 8 |
                                                   static_cast<uint8_t>(data[2]));
        const int count = data.size() < 4 ? 0 : static_cast<uint8_t>(data[3]);
        heard << QStringLiteral("81 %1 %2").arg(address).arg(count);
        if (silentBlocks > 0) {
          --silentBlocks;
          return QByteArray();
        }
        if (emptyBlocks > 0) {
          --emptyBlocks;
          return Reply(0x81, Station() + data.left(3));
        }
        return Reply(0x81, Station() + data.left(3) +
                               backup.mid(address - 256, count).leftJustified(count, '\0'));
      }
      case 0xF9:
        heard << name;
        return Reply(0xF9, Station() + char(0x01));
      case 0xB1:
        heard << name;
        return Si5Reply(si5Image_);
      case 0xE1:
      case 0xEF: {
        const int block = data.isEmpty() ? 0 : static_cast<uint8_t>(data[0]);
        heard << name + QLatin1Char(' ') + QString::number(block);
        return Reply(command, Station() + char(block) + image_.mid(128 * block, 128).leftJustified(128, '\0'));
      }
      default:
        heard << name;
        return QByteArray();
    }
  }

  QByteArray si5Image_ = QByteArray(128, '\0');
  QByteArray image_;
};

}  // namespace OrvikClient2::SITest
