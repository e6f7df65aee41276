#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

#include "client/base/clsSICardData.h"
#include "client/readers/basSIFunction.h"
#include "platform/DateSerial.h"
#include "tests/client/base/EmitCardTestSupport.h"

// Builders of station reply frames and card images laid out as the stations send them.
namespace OrvikClient2::SITest {

inline constexpr uint8_t kStationHigh = 0x00;
inline constexpr uint8_t kStationLow = 0x0A;

using Testing::Hms;

inline QByteArray Reply(uint8_t command, const QByteArray& data) {
  return basSIFunction::CreateCommandFrame(command, data, false);
}

inline void PutByte(QByteArray& image, int offset, int value) {
  image[offset] = static_cast<char>(value & 0xFF);
}

// A 12-hour time field: seconds within the half day, high byte first.
inline void PutTimeField(QByteArray& image, int offset, int hour, int minute, int second) {
  const int seconds = (hour % 12) * 3600 + minute * 60 + second;
  PutByte(image, offset, seconds >> 8);
  PutByte(image, offset + 1, seconds);
}

// A 4-byte punch record: code bits 8-9 in flag bits 6-7, flag bit 0 for the afternoon.
inline void PutPunchRecord(QByteArray& image, int offset, int code, int hour, int minute,
                           int second) {
  PutByte(image, offset, (code >> 8) << 6 | (hour >= 12 ? 1 : 0));
  PutByte(image, offset + 1, code);
  PutTimeField(image, offset + 2, hour, minute, second);
}

// A start or finish record with sub-seconds in the code byte (flag bit 7).
inline void PutTimedRecord(QByteArray& image, int offset, int hour, int minute, int second,
                           int subSecond = -1) {
  PutByte(image, offset, (subSecond >= 0 ? 0x80 : 0) | (hour >= 12 ? 1 : 0));
  PutByte(image, offset + 1, subSecond >= 0 ? subSecond : 0);
  PutTimeField(image, offset + 2, hour, minute, second);
}

inline void PutNoTimeRecord(QByteArray& image, int offset) {
  PutByte(image, offset + 2, 0xEE);
  PutByte(image, offset + 3, 0xEE);
}

struct Si5Punch {
  int code, hour, minute;
};

// An SI-Card 5 image; a start or finish hour of -1 writes the "no time" marker.
inline QByteArray Si5Image(int number, int series, int startHour, int startMinute,
                           const QList<Si5Punch>& punches, int finishHour, int finishMinute) {
  QByteArray image(128, '\0');
  PutByte(image, 4, number >> 8);
  PutByte(image, 5, number);
  PutByte(image, 6, series);
  auto putTime = [&](int offset, int hour, int minute) {
    if (hour < 0) {
      PutByte(image, offset, 0xEE);
      PutByte(image, offset + 1, 0xEE);
    } else {
      PutTimeField(image, offset, hour, minute, 0);
    }
  };
  putTime(19, startHour, startMinute);
  putTime(21, finishHour, finishMinute);
  PutByte(image, 23, punches.size() + 1);
  for (int n = 1; n <= punches.size(); ++n) {
    const Si5Punch& punch = punches[n - 1];
    if (n <= 30) {
      const int offset = 33 + 16 * ((n - 1) / 5) + 3 * ((n - 1) % 5);
      PutByte(image, offset, punch.code);
      PutTimeField(image, offset + 1, punch.hour, punch.minute, 0);
    } else {
      PutByte(image, 32 + 16 * (n - 31), punch.code);
    }
  }
  return image;
}

// The SI-Card 5 read reply: station code, then the 128 card bytes from element 5.
inline QByteArray Si5Reply(const QByteArray& image) {
  return Reply(0xB1, QByteArray() + char(kStationHigh) + char(kStationLow) + image);
}

// One block reply per block: station code, block number, then 128 bytes from element 6.
inline SIMessageTable BlockReplies(const QByteArray& image, uint8_t command,
                                   const QList<int>& blocks) {
  SIMessageTable table;
  for (int block : blocks) {
    QByteArray data = QByteArray() + char(kStationHigh) + char(kStationLow) + char(block);
    table.Add(Reply(command, data + image.mid(128 * block, 128)), QString::number(block));
  }
  return table;
}

// One radio record frame: fields by element as the station transmits them.
struct RadioRecord {
  int stationCode;
  int cardNumber;
  int mode;
  int seconds;  // within the day
  int subSecond = 0;
};

inline QByteArray RadioReply(const RadioRecord& record, int recordCount) {
  QByteArray data(13, '\0');  // elements 3 to 15
  auto element = [&](int index, int value) { data[index - 3] = static_cast<char>(value & 0xFF); };
  element(3, record.stationCode >> 8 & 0x01);
  element(4, record.stationCode);
  element(6, record.cardNumber >> 16);
  element(7, record.cardNumber >> 8);
  element(8, record.cardNumber);
  element(9, record.seconds >= 43200 ? 1 : 0);
  element(10, (record.seconds % 43200) >> 8);
  element(11, record.seconds % 43200);
  element(12, record.subSecond);
  element(13, record.mode);
  element(15, recordCount);
  return Reply(0xD3, data);
}

inline SIMessageTable RadioReplies(const QList<RadioRecord>& records) {
  SIMessageTable table;
  for (int i = 0; i < records.size(); ++i)
    table.Add(RadioReply(records[i], records.size()), QString::number(i));
  return table;
}

}  // namespace OrvikClient2::SITest
