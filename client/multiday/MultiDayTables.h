#pragma once

#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsMultiDayClassData;
class clsMultiDayEntryData;
class clsMultiDayEventData;
class clsMultiDayRsltLst;
class clsMultiDayRsltSum;

// The tables of a series. Records are shared: an entry stands in the series'
// entry table and in its class's entry table at once.
using MultiDayEntryTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEntryData>>;
using MultiDayClassTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayClassData>>;
// Stage records keyed by stage id.
using MultiDayEventTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEventData>>;
// Entry totals keyed by the entry's identity.
using MultiDaySummaryTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayRsltSum>>;
// Result lists keyed by the multi-day class's identity.
using MultiDayResultListTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayRsltLst>>;

// A table of the same keys whose records are copies of the table's own (a
// copy of the table alone would share them).
template <class Record>
std::shared_ptr<Platform::KeyedCollection<std::shared_ptr<Record>>> CopyOfRecords(
    const Platform::KeyedCollection<std::shared_ptr<Record>>& table) {
  auto copy = std::make_shared<Platform::KeyedCollection<std::shared_ptr<Record>>>();
  for (int position = 1; position <= table.Count(); ++position) {
    const std::shared_ptr<Record>& record = table.Item(position);
    copy->Add(record ? std::make_shared<Record>(*record) : nullptr, table.KeyAt(position));
  }
  return copy;
}

}  // namespace OrvikClient2
