#pragma once

#include <QList>

namespace OrvikClient2 {

// What the system check reads of the read-card registry. The registry
// implements it and raises a Refreshed() signal when its cards change.
class SystemCheckCardLink {
 public:
  virtual ~SystemCheckCardLink() = default;

  // False while a new battery warning code of an Emit card waits for confirmation.
  virtual bool BatteryShortCodeConfirmed() const = 0;
  // When each card without a competitor was read (date values), in the
  // registry's order; a card whose data cannot be read is left out.
  virtual QList<double> UnattendedCardReadDates() const = 0;
};

}  // namespace OrvikClient2
