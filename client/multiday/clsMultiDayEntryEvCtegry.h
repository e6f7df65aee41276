#pragma once

#include <QString>
#include <cstdint>

#include "client/multiday/MultiDayNameList.h"

namespace OrvikClient2 {

// The category names of one multi-day entry on one stage, by position from 1.
// Index 0 stands for position 1; a negative index or count raises
// SubscriptOutOfRange and changes nothing.
class clsMultiDayEntryEvCtegry {
 public:
  // Empty above the count.
  QString CategoryName(int32_t aIndex) const;
  // A position above the count first grows the list to it with empty names.
  void setCategoryName(int32_t aIndex, const QString& value);
  int32_t CategoryCount() const { return names_.Count(); }
  // Names up to the smaller of the old and new counts stay.
  void setCategoryCount(int32_t value) { names_.Resize(value); }

 private:
  MultiDayNameList names_;
};

}  // namespace OrvikClient2
