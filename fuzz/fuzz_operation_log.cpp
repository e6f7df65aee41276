// Lines of the operation log, as the initial lines of its channel and as
// lines that arrive later; and the same lines read as comma-separated
// runner-list lines.
#include "FuzzSupport.h"
#include "client/data/basRunnerList.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsSyncData.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QStringList lines = OrvikFuzz::Lines(data, size);
  const QStringList first = lines.mid(0, lines.size() / 2), later = lines.mid(lines.size() / 2);
  clsSyncData channel;
  clsOperationData log;
  log.SetSyncDataObject(&channel);
  emit channel.GotInitData(first);
  emit channel.GotAdditionalData(later);
  for (const clsOperationItem& item : log.LogList()) (void)item.ObjectIdList.size();
  for (const QString& line : lines) (void)basRunnerList::CsvLineToTabLine(line);
  return 0;
}
