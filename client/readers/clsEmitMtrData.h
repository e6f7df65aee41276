#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace OrvikClient2 {

// One data message ("M") of an Emit MTR: one card reading with the unit's id,
// its time stamp and package number, and the card's number, punches and
// text. Decoded once when the message is assigned; CardBinary gives the card
// image from which the card record is built.
class clsEmitMtrData {
 public:
  static constexpr int kPunchCount = 50;
  static constexpr int kTextLength = 56;

  // Decodes a whole, checked data message (element 0 its first 0xFF). A
  // message shorter than 234 bytes raises SubscriptOutOfRange before anything
  // is set.
  void setMessageData(const QByteArray& message);

  // The card image of 217 bytes (element 0 is the card's first byte): card
  // number, production week and year, the punch records and the card text.
  QByteArray CardBinary() const;

  // Sent as the card was read rather than fetched from the unit's memory.
  // Until assigned: true exactly when the card head checksum is not 0.
  bool IsRealTime() const { return isRealTime_.value_or(headSum_ != 0); }
  void setIsRealTime(bool value) { isRealTime_ = value; }

  int32_t MtrId() const { return mtrId_; }
  // Whole seconds, with the milliseconds apart.
  double TimeStampTime() const { return timeStampTime_; }
  int32_t TimeStampMilliSec() const { return timeStampMilliSec_; }
  int32_t PackageNumber() const { return packageNumber_; }
  int32_t CardId() const { return cardId_; }
  int32_t ProductYear() const { return productYear_; }
  int32_t ProductWeek() const { return productWeek_; }
  int32_t HeadSum() const { return headSum_; }
  float CardVersion() const { return cardVersion_; }
  // 56 characters, one a byte.
  const QString& AsciiString() const { return asciiString_; }
  // The display part of the text: its characters 33 to 56.
  QString AllDisplay() const;
  // Eight characters from position Index * 8 + 25: index 1 gives characters
  // 33 to 40, 3 gives 49 to 56. A start before the text raises SubscriptOutOfRange.
  QString Display(int Index) const;
  // Time of day of the time stamp less the card time of the last punch.
  double ActivateTime() const { return activateTime_; }
  // PunchIndex 1 to 50; another index raises SubscriptOutOfRange.
  int32_t UnitCode(int PunchIndex) const;
  // Card time of the punch in days.
  double UnitTime(int PunchIndex) const;
  // The record number of the last punch with a code from 1 to 250.
  int32_t PunchCount() const { return punchCount_; }
  int32_t ReadingUnitPosIndex() const { return punchCount_; }

 private:
  static size_t PunchSlot(int punchIndex);
  void DecodePunches();
  void DecodeText();

  QByteArray message_;
  std::optional<bool> isRealTime_;
  int32_t mtrId_ = 0;
  double timeStampTime_ = 0.0;
  int32_t timeStampMilliSec_ = 0;
  int32_t packageNumber_ = 0;
  int32_t cardId_ = 0;
  int32_t productYear_ = 0;
  int32_t productWeek_ = 0;
  int32_t headSum_ = 0;
  std::array<int32_t, kPunchCount> unitCode_{};
  std::array<double, kPunchCount> unitTime_{};
  float cardVersion_ = 0.0f;
  int32_t punchCount_ = 0;
  double activateTime_ = 0.0;
  QString asciiString_;
};

}  // namespace OrvikClient2
