#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// Reply frames of one card read, keyed by block number ("0" to "7") or, for
// radio records, by record index ("0" to count - 1). Each frame is indexed
// from 0 with the STX at element 0.
using SIMessageTable = Platform::KeyedCollection<QByteArray>;

// One SPORTident card as read: number, start, finish and check times and the
// punch entries (control code, time of day, milliseconds). Times are date
// values in days; -1.0 means "no time" in this class. The punch list holds a
// start entry (code 0) first when there is a start time and a finish entry
// (code 9999) last when there is a finish time.
class clsSICardData {
 public:
  static constexpr double kNoTime = -1.0;
  static constexpr int32_t kStartCode = 0;
  static constexpr int32_t kFinishCode = 9999;

  QString CardType() const { return QStringLiteral("SI"); }
  // "CARD_S<number>" or "CARD_S<number>_<seconds of last entry><ms, 3 digits>_<sum of codes>".
  QString ObjectId() const;
  int32_t CardNumber() const { return cardNumber_; }
  // Empty when the card number is 0.
  QString CardNumberToString(const QString& formatExpression = QStringLiteral("\\<0000\\>")) const;

  // Punch entries are numbered 1 to PunchCount(); any other index reads as 0.
  int32_t PunchCount() const { return static_cast<int32_t>(punches_.size()); }
  int32_t ControlCode(int punchIndex) const;
  double PunchTime(int punchIndex) const;
  double PunchMilliSec(int punchIndex) const;

  // The same list seen without its start entry (when there is a start time).
  int32_t PunchCountWithoutStart() const;
  int32_t ControlCodeWithoutStart(int punchIndex) const;
  double PunchTimeWithoutStart(int punchIndex) const;
  double PunchMilliSecWithoutStart(int punchIndex) const;

  // Decoders, one per card memory family; each is called once on a new card.
  // They never fail: what the frames don't hold is left as it was.
  void SetCardBinary5(const QByteArray& messageByteArray, double downloadDate, bool isDaytime,
                      bool aSprintModeInStart, bool aSprintModeInFinish);
  void SetCardBinary6(const SIMessageTable& messageByteArrayTable, double downloadDate);
  void SetCardBinary8(const SIMessageTable& messageByteArrayTable, double downloadDate);
  void SetCardBinarySIAC(const SIMessageTable& messageByteArrayTable, double downloadDate);
  void SetCardBinaryRadioAutoSend(const SIMessageTable& messageByteArrayTable, double downloadDate);

  // One-line text form carried in card records; writing replaces number and punch list.
  QString OrvikFormat() const;
  void setOrvikFormat(const QString& text);

  // Writers store the value only; the punch list is left as it is.
  double StartTime() const { return startTime_; }
  void setStartTime(double value) { startTime_ = value; }
  double CheckTime() const { return checkTime_; }
  void setCheckTime(double value) { checkTime_ = value; }
  double FinishTime() const { return finishTime_; }
  void setFinishTime(double value) { finishTime_ = value; }
  int32_t StartMilliSec() const { return startMilliSec_; }
  void setStartMilliSec(int32_t value) { startMilliSec_ = value; }
  int32_t FinishMilliSec() const { return finishMilliSec_; }
  void setFinishMilliSec(int32_t value) { finishMilliSec_ = value; }
  double ReadDate() const { return readDate_; }
  void setReadDate(double value) { readDate_ = value; }
  // Versions of an SIAC-family card as major.minor; 0 for other cards.
  double CardVersion1() const { return cardVersion1_; }
  double CardVersion2() const { return cardVersion2_; }

  // Adds the punches of a backup card that this card lacks, and its start,
  // finish and check where this card has none.
  void MergeCardData(const clsSICardData& aOtherCardData);

 private:
  struct Punch {
    int32_t code = 0;
    double time = kNoTime;
    int32_t milliSec = 0;
  };
  class CardImage;

  const Punch* PunchAt(int punchIndex) const;
  int StartShift() const { return startTime_ != kNoTime ? 1 : 0; }
  void DecodeFourByteCard(const CardImage& image, int checkOffset, int startOffset,
                          int finishOffset);
  void AdjustTwelveHourTimes(bool isDaytime);
  void AddStartAndFinishPunches();

  int32_t cardNumber_ = 0;
  std::vector<Punch> punches_;  // entry i at index i - 1
  double readDate_ = 0.0;
  double checkTime_ = 0.0;
  double startTime_ = kNoTime;
  int32_t startMilliSec_ = 0;
  double finishTime_ = kNoTime;
  int32_t finishMilliSec_ = 0;
  double cardVersion1_ = 0.0;
  double cardVersion2_ = 0.0;
};

}  // namespace OrvikClient2
