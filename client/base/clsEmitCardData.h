#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class EmitFillFailures;

// One Emit card after a reading: number, reading moment, activation time of
// day, punches (code, card time, milliseconds), the card's texts and the codes
// of units that reported a weak battery. Card times count from the card clock's
// zero; times are date values in days, milliseconds are kept apart (0..999).
//
// A card is filled once: from reading-unit or MTR memory (SetBinaryData), from
// one ECU message (SetEcuMessageData) or from its text form (setOrvikFormat).
class clsEmitCardData {
 public:
  // Codes with a meaning of their own on an Emit card.
  static constexpr int32_t kRaceEndCode = 250;
  static constexpr int32_t kFirstNonControlCode = 240;
  static constexpr int32_t kBatteryShortCode = 99;
  static constexpr int32_t kVersionRecordCode = 254;
  // Size of the reading unit's card frame; the decoder needs positions up to 216.
  static constexpr int kFrameSize = 217;

  using CodeList = Platform::KeyedCollection<int32_t>;

  QString CardType() const { return QStringLiteral("EMIT"); }
  bool IsValid() const { return isValid_; }
  int32_t CardNumber() const { return cardNumber_; }
  // Empty for card 0, otherwise the number in the common number notation.
  QString CardNumberToString(const QString& formatExpression = QStringLiteral("\\<0000\\>")) const;
  double ReadDate() const { return readDate_; }
  int32_t ReadMilliSec() const { return readMilliSec_; }
  double ActivateTime() const { return activateTime_; }
  int32_t ActivateMilliSec() const { return activateMilliSec_; }

  // Punches are numbered from 1; an index above PunchCount reads as 0 and an
  // index below 1 raises SubscriptOutOfRange.
  int32_t UnitCode(int punchIndex) const;
  double UnitTime(int punchIndex) const;
  int32_t UnitMilliSec(int punchIndex) const;
  int32_t PunchCount() const { return static_cast<int32_t>(punches_.size()); }

  QString ProductInfo() const { return productInfo_; }
  QString AllDisplay() const { return allDisplay_; }
  QString SystemText() const { return systemText_; }
  // "EPT" (reading unit, MTR, old text forms) or "emiTag" (ECU).
  QString EmitDeviceType() const { return emitDeviceType_; }
  // Identity of this reading: "CARD_E<number>_<read day/second hex>_<last card second>".
  QString ObjectId() const;
  float Version() const { return version_; }
  // Two decimals, or empty when the version is unknown (0).
  QString VersionToString() const;
  // Identity of the card's content, the same for two readings of one card.
  QString StockKey() const;
  int32_t EcuValueY() const { return ecuValueY_; }
  int32_t EcuValueN() const { return ecuValueN_; }
  float EcuValueV() const { return ecuValueV_; }

  // The one-line text form that carries the card in records and logs.
  QString OrvikFormat() const;
  // Fills the card from a text form; never raises, sets IsValid.
  void setOrvikFormat(const QString& text);

  // Units that marked their punch with a battery-short punch; nullptr when none.
  const CodeList* BatteryShortCodeList() const {
    return batteryShortCodes_ ? &*batteryShortCodes_ : nullptr;
  }
  // A battery-short mark stayed on the card after the clean-up.
  bool IsExists99() const { return isExists99_; }
  // Why the last fill left the card invalid; empty when it succeeded.
  QString FillError() const { return fillError_; }

  // Takes the last punch as made at the reading moment; raises on a card
  // without punches.
  void CalcActivateTime();
  // Card memory as the reading unit or the MTR gives it, element 0 being
  // position 1. A frame shorter than 216 bytes raises SubscriptOutOfRange.
  void SetBinaryData(const QByteArray& packageData, double timeStampTime);
  // One ECU message (tab-separated fields); never raises, sets IsValid.
  // aControlCode is accepted for the callers' sake and not used.
  void SetEcuMessageData(const QString& aMessage, int32_t aControlCode, double aEventDate,
                         int32_t aTargetEventDateDiff, int32_t aDataIndex, int32_t aTargetStartPos);
  // A race end stands before the last punch: the card carries several races.
  bool IsMultipleDataExists() const;
  // Time of day at which the last race on the card began.
  double GetLastRaceActivateTime() const;
  // Adds a backup card's control punches that this card lacks, in time order.
  void MergeCardData(const clsEmitCardData& aOtherCardData);

 private:
  struct Punch {
    int32_t code = 0;
    double time = 0.0;
    int32_t milliSec = 0;
  };

  // The 12-hour carry of card times that pass noon on a 12-hour card clock.
  class TwelveHourCarry {
   public:
    double Apply(int index, double previousTime, double time);

   private:
    bool on_ = false;
  };

  void CleanBatteryShortPunches(bool rebuildText);
  void AddBatteryShortCode(int32_t code);
  const Punch* PunchAt(int punchIndex) const;
  QString BuildTextForm() const;
  void ReadTextHeader(const QStringList& items, EmitFillFailures& failures);
  void ReadTextPunches(const QList<QStringView>& items, bool applyCarry,
                       EmitFillFailures& failures);
  void DecodeMemorySlots(const QByteArray& packageData);
  void ReadEcuField(const QString& field, int position, int lastPosition, QStringList& collected,
                    bool& collecting, int32_t aTargetEventDateDiff, int32_t aTargetStartPos,
                    int32_t& formatNumber, int64_t& readTimeMs);
  void AddEcuRaceEnd(QStringList& collected, double aEventDate, int32_t aTargetEventDateDiff,
                     int32_t aDataIndex);
  void ReadEcuPunches(const QStringList& collected, int32_t formatNumber, int64_t readTimeMs,
                      EmitFillFailures& failures);

  int32_t cardNumber_ = 0;
  double readDate_ = 0.0;
  int32_t readMilliSec_ = 0;
  double activateTime_ = 0.0;
  int32_t activateMilliSec_ = 0;
  std::vector<Punch> punches_;  // punch i at index i - 1
  QString productInfo_;
  QString allDisplay_;
  QString systemText_;
  QString emitDeviceType_;
  float version_ = 0.0f;
  int32_t ecuValueY_ = 0;
  int32_t ecuValueN_ = 0;
  float ecuValueV_ = 0.0f;
  std::optional<CodeList> batteryShortCodes_;
  bool isExists99_ = false;
  bool isValid_ = false;
  QString fillError_;
  QString heldTextForm_;  // empty: built from the fields on demand
};

}  // namespace OrvikClient2
