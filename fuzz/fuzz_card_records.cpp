// CARD change records replayed into the read-card registry, one a line, as
// the journal hands them over: a failed record is reported and the next one
// goes on. Lines starting with "I" are replayed as the initial replay. After
// the records, every registered read is turned into its card.
#include <exception>

#include "FuzzSupport.h"
#include "client/cards/clsCardData.h"
#include "client/data/WarningDataLink.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

namespace {

class NoWarnings : public WarningDataLink {
 public:
  bool HasWarningItem(const QString&) const override { return false; }
  void AddWarningItem(const WarningItemValues&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  NoWarnings warnings;
  clsCardData registry;
  registry.SetWarningDataObject(&warnings);
  registry.Init();
  for (QString line : OrvikFuzz::Lines(data, size)) {
    const bool initFlag = line.startsWith(QLatin1Char('I'));
    if (initFlag) line.remove(0, 1);
    Common::CclsSplit record;
    record.setExpression(QStringLiteral(","), line);
    try {
      registry.GotChangesData(record, initFlag);
    } catch (const std::exception&) {
      // The journal lists the failed line and goes on.
    }
  }
  registry.CheckRefreshEvent(false);
  for (int position = 1; position <= registry.CardTable()->Count(); ++position)
    registry.PhyisicalCardData(registry.CardItem(position));
  registry.ClearFlag();
  return 0;
}
