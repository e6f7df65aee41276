#pragma once

#include <QString>
#include <cstdint>

#include "client/multiday/MultiDayTables.h"

namespace OrvikClient2 {

// One multi-day class: the class in which the totals of the series are ranked,
// its prize count and its entries, keyed by the entry's identity.
class clsMultiDayClassData {
 public:
  // "MULTI_CLASS_" and the class name; empty until a name is set.
  QString ObjectId() const { return objectId_; }
  QString ClassName() const { return className_; }
  void setClassName(const QString& value);
  int32_t PrizeCount() const { return prizeCount_; }
  void setPrizeCount(int32_t value) { prizeCount_ = value; }
  // The live table, to which callers add and from which they remove entries.
  MultiDayEntryTable& EntryTable() { return entryTable_; }
  const MultiDayEntryTable& EntryTable() const { return entryTable_; }

 private:
  QString objectId_;
  QString className_;
  int32_t prizeCount_ = 0;
  MultiDayEntryTable entryTable_;
};

}  // namespace OrvikClient2
