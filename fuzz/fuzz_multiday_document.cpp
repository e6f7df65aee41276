// A multi-day document as a stage's data folder carries it from another
// computer: it is read, totalled and ranked, listed by date, and written
// again as the export document and as the preceding results of each stage.
#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "client/base/clsStyleItem.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString path =
      OrvikFuzz::WriteScratchFile(QStringLiteral("MultiDay.xml"), OrvikFuzz::Bytes(data, size));
  clsMultiDayParsed parsed;
  parsed.DataSet(path);
  try {
    parsed.SingleEventDataList();
    // The tables stay the reader's own; the writer only shares them.
    const auto unowned = [](auto& table) {
      return std::shared_ptr<std::remove_reference_t<decltype(table)>>(&table, [](auto*) {});
    };
    auto stages = std::make_shared<MultiDayEventTable>(parsed.EventDataTable());
    clsMultiDayXmlData writer;
    writer.DataSet(parsed.MultiDayEventName(), unowned(parsed.MultiDayClassTable()),
                   unowned(parsed.EntryDataTable()), nullptr, parsed.SumUpResults(nullptr),
                   std::make_shared<clsMultiDayRsltClcMethd>(parsed.ResultCalcMethod()), stages, 1,
                   2, 1);
    clsXmlData xml;
    clsStyleItem style;
    clsXmlGeneratedData holder;
    writer.GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder);
    for (const auto& stage : *stages) writer.GetPrecedingResults(xml, stage->MultiDayEventId());
  } catch (const std::exception&) {
    // A refused series is an answer.
  }
  return 0;
}
