#include "client/multiday/StageMultiDayXmlWriter.h"

#include <QScopedValueRollback>
#include <exception>

#include "client/data/clsDataSystem.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayImporter.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/network/ClientSystemHost.h"

namespace OrvikClient2 {

std::unique_ptr<GeneratedDataWriter> MakeStageMultiDayXmlWriter(ClientSystemHost& clientSystem) {
  // The import runs the series' race-point style, and a style from the event
  // folder may ask for the series itself: it gets none instead of starting
  // the import again (and again).
  static thread_local bool building = false;
  if (building) return nullptr;
  const QScopedValueRollback<bool> guard(building, true);
  clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  auto* multiDay = dataSystem ? dynamic_cast<clsMultiDayData*>(
                                    dataSystem->DataObject(DataObjectRole::MultiDay))
                              : nullptr;
  if (!multiDay || !multiDay->DataExists()) return nullptr;
  try {
    // The tables stay with the parsed series, which lives as long as the writer holds them.
    const std::shared_ptr<clsMultiDayParsed> parsed = multiDay->ParsedData();
    auto temporary = std::make_shared<MultiDayEntryTable>();
    clsMultiDayImporter().ImportDayResult(clientSystem, &parsed->EntryDataTable(),
                                          parsed->ThisMultiDayEventId(),
                                          parsed->ResultCalcMethod(), temporary.get(), false);
    auto writer = std::make_unique<clsMultiDayXmlData>();
    writer->DataSet(parsed->MultiDayEventName(),
                    std::shared_ptr<MultiDayClassTable>(parsed, &parsed->MultiDayClassTable()),
                    std::shared_ptr<MultiDayEntryTable>(parsed, &parsed->EntryDataTable()),
                    temporary, parsed->SumUpResults(temporary.get()),
                    std::shared_ptr<clsMultiDayRsltClcMethd>(parsed, &parsed->ResultCalcMethod()),
                    std::make_shared<MultiDayEventTable>(parsed->SingleEventDataList()), 1, 1, 1);
    return writer;
  } catch (const std::exception&) {
    // A style of this stage then runs without the series, as for a stage of none.
    return nullptr;
  }
}

}  // namespace OrvikClient2
