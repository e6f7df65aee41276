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

}  // namespace OrvikClient2
