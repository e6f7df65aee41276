#pragma once

#include <QString>

#include "common/CclsSplit.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

// A free text of a change record as its builder had it: the builder writes
// each comma of a field as the comma escape, and the line rule bounds the
// field so.
inline QString RecordFreeText(const Common::CclsSplit& lineData, int item) {
  return Common::basCommonFunction::UnescapeComma(lineData.Value(item));
}

}  // namespace OrvikClient2
