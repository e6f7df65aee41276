#pragma once

#include <QString>
#include <memory>

#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class ClientSystemHost;
class clsDataSystem;
class clsMultiDayEventResult;
class clsMultiDayRsltClcMethd;
class clsStyleData;
class clsXmlData;

// Turns the runners of one stage, as a client system holding that stage sees
// them, into stage results of the series: it returns them keyed by runner
// identity, files them into the entries the runners name (skip off) and adds
// a temporary entry for a runner whose entry the series lacks. Under the
// "race-point" method the series' race-point style computes the stage's
// points, which are read back from the file it writes. Keeps no state.
class clsMultiDayImporter {
 public:
  using ResultTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEventResult>>;

  // The client system's data, styles and event document; a score stage when
  // the event's options hold score data.
  ResultTable ImportDayResult(ClientSystemHost& aClientSystem, MultiDayEntryTable* aEntryDataTable,
                              const QString& aMultiDayEventId,
                              const clsMultiDayRsltClcMethd& aResultCalcMethod,
                              MultiDayEntryTable* aTempEntryDataTable,
                              bool aSkipChangeEntryDataResult);
  // With skip off aEntryDataTable must be given (InvalidArgument otherwise).
  // Without a style table or event document no race points are computed.
  ResultTable ImportDayResult2(const clsDataSystem& aDataSystem, clsStyleData* aStyleData,
                               clsXmlData* aXmlData, MultiDayEntryTable* aEntryDataTable,
                               const QString& aMultiDayEventId,
                               const clsMultiDayRsltClcMethd& aResultCalcMethod,
                               MultiDayEntryTable* aTempEntryDataTable,
                               bool aSkipChangeEntryDataResult, bool aScoreEvent);

  // Sets RacePoint of the results a "race-point" file names ("competitor"
  // elements with "object-id" and "point"); any other file changes nothing.
  static void ReadRacePointFile(ResultTable& aResults, const QString& aFilePath);
};

}  // namespace OrvikClient2
