#pragma once

#include <QtGlobal>

#include "common/CbasGeneralTime.h"

namespace OrvikClientCtrl2 {

// Times read back from texts and records may differ from the stored ones in
// the last bits; an edit compares them to well under a second.
inline bool SameTime(double a, double b) {
  return qAbs(a - b) < Common::CbasGeneral::kOneSecond / 2000.0;
}

}  // namespace OrvikClientCtrl2
