#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "eventmanager/document/ManagerTables.h"

namespace OrvikEventManager2 {

// The start numbers in use as the extra entry window reports them: the
// first gap above the smallest number, the largest number, and the next
// automatic number (largest + 1, or 101 for an event without entries; gaps
// are never filled).
class StartNumberInfo {
 public:
  static constexpr qint32 kFirstAutomaticNumber = 101;

  static StartNumberInfo Of(const RunnerTableType& runners);
  static StartNumberInfo FromNumbers(std::vector<qint32> numbers);

  qint32 FirstGap() const { return firstGap_; }
  qint32 Largest() const { return largest_; }
  qint32 Next() const { return next_; }
  // The pattern with "$1" the first gap and "$2" the largest, "---" for 0.
  QString Text(const QString& pattern) const;

  // The start number a typed text gives: a number whose whole value (halves
  // to even) is above 0 and fits 32 bits; nothing otherwise. Whether it is
  // free is the caller's test.
  static std::optional<qint32> Typed(const QString& text);

 private:
  qint32 firstGap_ = 0;
  qint32 largest_ = 0;
  qint32 next_ = kFirstAutomaticNumber;
};

}  // namespace OrvikEventManager2
