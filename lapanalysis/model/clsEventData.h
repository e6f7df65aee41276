#pragma once

#include <QString>

#include "lapanalysis/analysis/clsDateValue.h"

namespace Telvane2 {

// The event header of a lap file.
class clsEventData {
 public:
  QString EventName;
  clsDateValue EventDate;
  QString Terrain;
  QString Memo;
  QString FileName;
  QString OfficialSite;

  // The name, " [terrain] " when there is a terrain, and " " and the date in
  // the date pattern of the texts when there is a date.
  QString ToString() const;
};

}  // namespace Telvane2
