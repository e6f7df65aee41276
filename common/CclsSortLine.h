#pragma once

#include <QVariant>

#include "common/SortKey.h"

namespace Common {

// One line of a sorted list: its key, its rank once ranks are computed, and
// its payloads (a text, a 32-bit number or an ObjectRef; ItemLabel only for
// lines added by AddObjectByStringKey).
struct CclsSortLine {
  Common::SortKey SortKey;
  int RankOrder = 0;
  QVariant Item;
  QVariant ItemLabel;
};

}  // namespace Common
