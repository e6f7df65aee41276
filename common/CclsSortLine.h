#pragma once

#include <QVariant>

#include "common/SortKey.h"

namespace Common {

// One line of a sorted list as reading it gives it: its key, its rank once
// ranks are computed, and its payloads (a text, a 32-bit number or an
// ObjectRef; ItemLabel only for lines added by AddObjectByStringKey). The
// list keeps its lines in a compact form of its own; this is a copy.
struct CclsSortLine {
  Common::SortKey SortKey;
  int RankOrder = 0;
  QVariant Item;
  QVariant ItemLabel;
};

}  // namespace Common
