// Filling an Emit card from what a device delivered: the card memory of the
// reading unit or the MTR, and one message of an ECU.
#include <QStringList>

#include "client/base/EmitFillFailures.h"
#include "client/base/EmitNumberText.h"
#include "client/base/clsEmitCardData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using namespace EmitNumberText;
using namespace Common::basCommonFunction;

namespace {

// Slots take three bytes each from position 11, so slot 50 ends at 160, right before the system
// text.
constexpr int kSlotCount = 50;
constexpr int kSystemTextFirst = 161;
constexpr int kSystemTextLast = 192;
constexpr int kDisplayFirst = 193;
constexpr int kDisplayLast = 216;
constexpr int64_t kMillisecondsPerDay = 86400000;

// Byte at a 1-based frame position.
int Byte(const QByteArray& frame, int position) {
  return static_cast<unsigned char>(frame[position - 1]);
}

// Printable ASCII as it stands, anything else as a space; trimmed.
QString FrameText(const QByteArray& frame, int first, int last) {
  QString text;
  for (int position = first; position <= last; ++position) {
    const int byte = Byte(frame, position);
    text += byte < 32 || byte > 126 ? QLatin1Char(' ') : QLatin1Char(static_cast<char>(byte));
  }
  return text.trimmed();
}

// Raises on a short record instead of reading past the list. The result refers into items, which
// must outlive it.
const QString& Field(const QStringList& items, int index, const QString& record) {
  if (index >= items.size())
    throw Platform::RuntimeError(
        Platform::ErrorCode::SubscriptOutOfRange,
        QStringLiteral("ECU punch record %1 lacks item %2").arg(record).arg(index));
  return items[index];
}

double Today() {
  return Platform::Rounding::Floor(Platform::Clock::Current().Now());
}

}  // namespace

// The size is checked before the card is reset, so a short frame leaves the old content in place.
// The steps after it read positions up to 216 without further checks.
void clsEmitCardData::SetBinaryData(const QByteArray& packageData, double timeStampTime) {
  if (packageData.size() < kDisplayLast)
    throw Platform::RuntimeError(
        Platform::ErrorCode::SubscriptOutOfRange,
        QStringLiteral("Emit card memory is truncated: %1 bytes, %2 needed")
            .arg(packageData.size())
            .arg(kDisplayLast));
  *this = clsEmitCardData();
  readDate_ = timeStampTime;
  readMilliSec_ = 0;
  // Lowest byte first: 57, 48, 0 give 57 + 256 * 48 = 12345.
  cardNumber_ = Byte(packageData, 3) + 256 * Byte(packageData, 4) + 65536 * Byte(packageData, 5);
  const int yearDigits = Byte(packageData, 8);
  // Two-digit years above 80 belong to the 1900s: 81 gives 1981, 80 gives 2080.
  const int year = yearDigits > 80 ? 1900 + yearDigits : 2000 + yearDigits;
  productInfo_ = Platform::Format::Value(year, QStringLiteral("0000")) +
                 Platform::Format::Value(Byte(packageData, 7), QStringLiteral("00"));
  version_ = 0.0f;
  DecodeMemorySlots(packageData);
  // Runs after the slots are decoded, since it needs at least one punch, and before the clean-up,
  // which may remove the last punch it measures from.
  CalcActivateTime();
  emitDeviceType_ = QStringLiteral("EPT");
  systemText_ = FrameText(packageData, kSystemTextFirst, kSystemTextLast);
  // The system text decides only when the slots gave no version.
  if (version_ == 0.0f) {
    if (systemText_ == QStringLiteral("EMIT EPT SYS VER 2")) version_ = 2.0f;
    if (systemText_ == QStringLiteral("REGNLY TRACK RECORDING SYSTEM")) version_ = 1.0f;
  }
  allDisplay_ = FrameText(packageData, kDisplayFirst, kDisplayLast);
  CleanBatteryShortPunches(true);
  isValid_ = true;
}

void clsEmitCardData::DecodeMemorySlots(const QByteArray& packageData) {
  // Index 0 stays zero so that slot 1 has a predecessor to read.
  std::vector<Punch> memory(kSlotCount + 1);  // slot i at index i
  int count = 0;
  TwelveHourCarry carry;
  for (int i = 1; i <= kSlotCount; ++i) {
    const int code = Byte(packageData, 3 * i + 8);
    const int seconds = Byte(packageData, 3 * i + 9) + 256 * Byte(packageData, 3 * i + 10);
    if (code <= kRaceEndCode) {
      memory[i].code = code;
      memory[i].time = carry.Apply(i, memory[i - 1].time, seconds * Platform::DateSerial::kSecond);
      // count ends at the last slot with a code up to 250. Empty slots and higher codes before it
      // stay as zero punches, so positions are kept.
      if (code != 0) count = i;
    } else if (code == kVersionRecordCode) {
      // The version is kept as minutes and seconds: 2:05 is version 2.05.
      version_ = static_cast<float>(seconds / 60 + (seconds % 60) / 100.0);
    }
  }
  // Unused memory after the last punch; a lone race end without a time stays,
  // it is the reading unit's own punch.
  for (int i = count; i >= 1; --i) {
    if (memory[i].time != 0) break;
    // With 31 at 0:10 followed by two race ends without a time, slot 3 is cleared because slot 2
    // is a race end too, and slot 2 stays because slot 1 is a control. Two punches remain.
    if (memory[i].code == kRaceEndCode && i >= 2 && memory[i - 1].code != kRaceEndCode) break;
    memory[i].code = 0;
    count = i - 1;
  }
  // An empty card keeps one zero punch; without it CalcActivateTime would raise.
  if (count == 0) count = 1;
  punches_.assign(memory.begin() + 1, memory.begin() + 1 + count);
}

// Scans all fields first and decodes the punches afterwards, because the format number (X) and the
// read time (W) may follow the punch records. A negative aTargetStartPos takes the records of
// every race; otherwise one race is collected and a race end is added to it. A failure in a step
// leaves the card invalid, with the first one as FillError.
void clsEmitCardData::SetEcuMessageData(const QString& aMessage, int32_t /*aControlCode*/,
                                        double aEventDate, int32_t aTargetEventDateDiff,
                                        int32_t aDataIndex, int32_t aTargetStartPos) {
  *this = clsEmitCardData();
  EmitFillFailures failures;
  emitDeviceType_ = QStringLiteral("emiTag");
  isExists99_ = false;

  const QStringList fields = aMessage.split(QLatin1Char('\t'));
  QStringList collected;
  bool collecting = true;
  int32_t formatNumber = 0;
  int64_t readTimeMs = 0;
  for (int position = 0; position < fields.size(); ++position) {
    if (fields[position].isEmpty()) continue;
    failures.Run([&] {
      ReadEcuField(fields[position], position, static_cast<int>(fields.size()) - 1, collected,
                   collecting, aTargetEventDateDiff, aTargetStartPos, formatNumber, readTimeMs);
    });
  }
  if (aTargetStartPos >= 0) {
    failures.Run([&] { AddEcuRaceEnd(collected, aEventDate, aTargetEventDateDiff, aDataIndex); });
  }
  // Sized up front so that each record writes to its own place. With no records CalcActivateTime
  // raises and the card ends up invalid.
  punches_.assign(collected.size(), Punch());
  ReadEcuPunches(collected, formatNumber, readTimeMs, failures);
  failures.Run([this] { CalcActivateTime(); });

  isValid_ = !failures.Failed();
  fillError_ = failures.First();
}

void clsEmitCardData::ReadEcuField(const QString& field, int position, int lastPosition,
                                   QStringList& collected, bool& collecting,
                                   int32_t aTargetEventDateDiff, int32_t aTargetStartPos,
                                   int32_t& formatNumber, int64_t& readTimeMs) {
  const QChar letter = field.at(0);
  const QString value = field.mid(1);
  switch (letter.unicode()) {
    case 'D':
      if (position >= 2) allDisplay_ = value;
      break;
    case 'N':
      ecuValueN_ = WholeNumberOf(value);
      break;
    case 'Y':
      ecuValueY_ = WholeNumberOf(value);
      break;
    case 'W':
      readTimeMs = TimeOfDayTextToMilliseconds(value);
      break;
    case 'V': {
      // Three parts, as in "205-AB-7", give the value and, as product info, all text after the
      // first dash: "AB-7". Four parts give value 0 and the third part. Other counts leave both
      // fields alone.
      const QStringList parts = value.split(QLatin1Char('-'));
      if (parts.size() == 3) {
        ecuValueV_ = NumberOf(parts[0]) / 100;
        productInfo_ = value.mid(value.indexOf(QLatin1Char('-')) + 1).trimmed();
      } else if (parts.size() == 4) {
        ecuValueV_ = 0.0f;
        productInfo_ = parts[2].trimmed();
      }
      break;
    }
    case 'S':
      cardNumber_ = WholeNumberOf(value);
      break;
    case 'R':
      if (position < lastPosition) allDisplay_ = value;
      break;
    case 'L':
      systemText_ = value.trimmed();
      break;
    case 'X':
      formatNumber = WholeNumberOf(value);
      break;
    case 'P':
    case 'Q': {
      const QStringList items = value.split(QLatin1Char('-'));
      const int32_t code = WholeNumberOf(Field(items, 1, value));
      // Checked before the race filter, so a code above 250 is dropped without ending the
      // collection.
      if (code > kRaceEndCode) break;
      if (aTargetStartPos < 0) {
        collected << value.trimmed();
        break;
      }
      if (!collecting) break;
      // Only the records of the race asked for: from its start position on,
      // of its day, up to its race end.
      const int32_t memoryPosition = WholeNumberOf(items[0]);
      if (memoryPosition < aTargetStartPos) break;
      // A record of another day, a code from 240 up or an empty record past the start closes the
      // race for the rest of the message. From start 5, codes 0, 32, 250, 33 at positions 5 to 8
      // yield positions 5 and 6.
      if (WholeNumberOf(Field(items, 5, value)) != aTargetEventDateDiff ||
          code >= kFirstNonControlCode || (code == 0 && memoryPosition != aTargetStartPos)) {
        collecting = false;
        break;
      }
      collected << value.trimmed();
      break;
    }
    default:
      break;
  }
}

// Builds the race end that ReadEcuField leaves out, with the first collected record linking card
// clock and time of day.
void clsEmitCardData::AddEcuRaceEnd(QStringList& collected, double aEventDate,
                                    int32_t aTargetEventDateDiff, int32_t aDataIndex) {
  if (collected.isEmpty())
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("ECU message holds no punch of the race asked for"));
  // Item 4 is the time of day and item 3 the card time: 10:20:00 less 0:20:00 puts the clock's
  // zero at 10:00:00.
  const QStringList first = collected.first().split(QLatin1Char('-'));
  // Time of day at which the card clock stood at zero.
  const int64_t zeroOfDay = DurationTextToMilliseconds(Field(first, 4, collected.first())) -
                            DurationTextToMilliseconds(Field(first, 3, collected.first()));
  // aDataIndex adds one second per step, so messages handled within the same second get different
  // read moments. The day difference counts from the event date.
  const int64_t readMs =
      Common::CbasGeneral::TimeToSeconds(Platform::Clock::Current().Now()) * int64_t{1000} +
      aDataIndex * int64_t{1000} + aTargetEventDateDiff * kMillisecondsPerDay;
  readDate_ =
      Platform::Rounding::Floor(aEventDate) + (readMs / 1000) * Platform::DateSerial::kSecond;
  readMilliSec_ = 0;

  const double cardClock = ((readMs - zeroOfDay) / 1000) * Platform::DateSerial::kSecond;
  QString cardTime;
  if (cardClock >= 1.0) {
    // The hh format shows only the hours within a day, so whole days are added here: one day and
    // 2:05:30 becomes 26:05:30.
    const int hours = static_cast<int>(Platform::Rounding::Floor(cardClock)) * 24 +
                      Platform::DateSerial::Split(cardClock).hour;
    cardTime = QString::number(hours) + QLatin1Char(':') +
               Platform::Format::Value(cardClock, QStringLiteral("nn:ss"));
  } else {
    cardTime = Platform::Format::Value(cardClock, QStringLiteral("hh:nn:ss"));
  }
  // The item order matches what ReadEcuPunches reads for format 7: code at 1, card time at 3, time
  // of day at 4.
  collected << QStringLiteral("Q999-250-999999999-") + cardTime + QStringLiteral(".000-") +
                   Platform::Format::Value(readDate_, QStringLiteral("hh:nn:ss")) +
                   QStringLiteral(".000-0");
}

// The format number chooses the item that holds the card time: item 2 up to format 1, which covers
// a message without X, and item 3 for format 7. With other numbers the punches stay zero.
void clsEmitCardData::ReadEcuPunches(const QStringList& collected, int32_t formatNumber,
                                     int64_t readTimeMs, EmitFillFailures& failures) {
  const auto setTime = [](Punch& punch, int32_t milliseconds) {
    punch.time = MillisecondsToDate(milliseconds);
    punch.milliSec = MillisecondPart(milliseconds);
  };
  const auto setReadMoment = [this](int32_t milliseconds) {
    // The milliseconds carry a time of day only, so the current date is added.
    readDate_ = MillisecondsToDate(milliseconds) + Today();
    readMilliSec_ = MillisecondPart(milliseconds);
  };
  const int count = static_cast<int>(collected.size());
  if (formatNumber <= 1) {
    for (int i = 0; i < count; ++i) {
      const QStringList items = collected[i].split(QLatin1Char('-'));
      failures.Run([&] {
        punches_[i].code = WholeNumberOf(Field(items, 1, collected[i]));
        setTime(punches_[i], DurationTextToMilliseconds(Field(items, 2, collected[i])));
      });
    }
    setReadMoment(static_cast<int32_t>(readTimeMs));
  } else if (formatNumber == 7) {
    for (int i = 0; i < count; ++i) {
      const QStringList items = collected[i].split(QLatin1Char('-'));
      failures.Run([&] {
        int32_t code = WholeNumberOf(Field(items, 1, collected[i]));
        // Every unit that is no course control ends the race on this card.
        if (code >= kFirstNonControlCode) code = kRaceEndCode;
        punches_[i].code = code;
        setTime(punches_[i], DurationTextToMilliseconds(Field(items, 3, collected[i])));
        // A read moment already set by AddEcuRaceEnd is kept. Otherwise the last record gives it
        // if it is a race end, and failing that the W field does.
        if (i == count - 1 && code == kRaceEndCode && readDate_ == 0)
          setReadMoment(DurationTextToMilliseconds(Field(items, 4, collected[i])));
      });
    }
    if (readDate_ == 0) setReadMoment(static_cast<int32_t>(readTimeMs));
  }
}

}  // namespace OrvikClient2
