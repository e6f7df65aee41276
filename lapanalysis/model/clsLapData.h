#pragma once

#include <QString>
#include <array>

#include "lapanalysis/analysis/clsTimeValue.h"

namespace Telvane2 {

// One runner record: identity, club, start time, result text and up to fifty
// leg times (leg n in slot n). Leg values are days; 0 no data, -1 skipped
// (the time lies in the next positive leg), -2 disqualified.
class clsLapData {
 public:
  QString RunnerName;
  QString ClubName;
  QString Rank;
  int ID = 0;
  int Ecard = 0;
  clsTimeValue StartTime;
  QString RankFix;
  QString Seed;
  QString Age;
  QString Sex;
  QString CompetitorId;

  int SerialNum() const { return serialNum_; }
  void SetSerialNum(int serialNum) { serialNum_ = serialNum; }
  const QString& ClassName() const { return className_; }
  void SetClassName(const QString& className) { className_ = className; }

  // Slot `index` (0 to 50, else Platform::RuntimeError(SubscriptOutOfRange),
  // LegCount unchanged). Reading or writing past LegCount raises LegCount to
  // the index first.
  double Lap(int index);
  void SetLap(int index, double value);
  QString LapToString(int index, const QString& formatExpression = QStringLiteral("hh:nn:ss"),
                      bool compact = false, const QString& noDataValue = QStringLiteral("\uFF0D"),
                      const QString& skipValue = QStringLiteral("\u2193"),
                      const QString& disqValue = QStringLiteral("\u00D7"));
  int LegCount() const { return legCount_; }
  void SetLegCount(int legCount) { legCount_ = legCount; }

  const QString& Result() const { return result_; }
  // Normalises: upper-case half-width text, typed times read as times and
  // written "h:nn:ss" (with tenths when typed with a fraction), a time of 0 or
  // less as "DISQ", status words as they are.
  void SetResult(const QString& value);

 private:
  int CheckedIndex(int index) const;

  int serialNum_ = 0;
  QString className_;
  std::array<double, 51> legs_{};
  int legCount_ = 0;
  QString result_;
};

}  // namespace Telvane2
