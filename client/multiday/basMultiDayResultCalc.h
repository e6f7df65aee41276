#pragma once

#include <memory>

#include "client/multiday/MultiDayTables.h"

namespace OrvikClient2 {

class clsMultiDayEntryData;
class clsMultiDayResultData;
class clsMultiDayRsltClcMethd;

// The total ranking of a series: every entry's totals, and per multi-day class
// a result list of the entries with at least one finished stage, ranked. Unless
// the method is "race-point", a line whose total is made of fewer stages than
// the most that anybody in the series has gets no rank (0).
namespace basMultiDayResultCalc {

// From scratch. The temporary entries (people known only from stage results;
// may be none) join the list of the class that bears their class name, letter
// case aside. The given tables are only read; errors met while summing or
// listing one entry leave that entry out and the ranking goes on.
std::shared_ptr<clsMultiDayResultData> CalcMultiDayResult(
    const MultiDayEntryTable& aEntryDataTable, const MultiDayClassTable& aMultiDayClassTable,
    const clsMultiDayRsltClcMethd& aResultCalcMethod, const MultiDayEntryTable* aTempEntryDataTable,
    const MultiDayEventTable& aEventDataTable);

// Brings a ranking made by CalcMultiDayResult up to date after the stage
// results of one entry changed (aTemporary: the entry is one of the temporary
// entries): its totals are summed anew, its line leaves its classes' lists and
// comes back at its new place, and those lists are ranked again, or every
// list when the largest number of counted stages changed. The ranks and the
// order are then those a ranking from scratch gives (lines of equal keys
// stand in the order of their entries' identities). A change of the method,
// of the stages or of an entry's class needs a ranking from scratch.
void RefreshEntryResult(clsMultiDayResultData& aResultData,
                        const std::shared_ptr<clsMultiDayEntryData>& aEntryData, bool aTemporary,
                        const MultiDayClassTable& aMultiDayClassTable,
                        const clsMultiDayRsltClcMethd& aResultCalcMethod,
                        const MultiDayEventTable& aEventDataTable);

}  // namespace basMultiDayResultCalc

}  // namespace OrvikClient2
