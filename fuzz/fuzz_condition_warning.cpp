// Change records of the warnings ("WARNING") and the system check's settings
// and histories ("CONDITION"), one a line, as the journal hands them over.
// Lines starting with "W" first raise a warning with the rest of the line as
// its source, so that confirmations find something to confirm.
#include "FuzzSupport.h"
#include "client/services/clsConditionData.h"
#include "client/services/clsWarningData.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  clsWarningData warnings;
  clsConditionData conditions;
  warnings.Init();
  conditions.Init();
  for (QString line : OrvikFuzz::Lines(data, size)) {
    if (line.startsWith(QLatin1Char('W'))) {
      WarningItemValues warning;
      warning.SourceId = line.mid(1);
      warning.WarningType = static_cast<int32_t>(line.size() % 6);
      warnings.AddWarningItem(warning);
      continue;
    }
    Common::CclsSplit record;
    record.setExpression(QStringLiteral(","), line);
    warnings.GotChangesData(record, false);
    conditions.GotChangesData(record, false);
  }
  warnings.CheckRefreshEvent(false);
  conditions.CheckRefreshEvent(false);
  for (int index = -1; index <= 8; ++index) conditions.IsFunctionCheckTarget(index);
  return 0;
}
