// Lines of the lock log and of the node log, as the initial lines of their
// channels and as lines that arrive later.
#include "FuzzSupport.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsSyncData.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QStringList lines = OrvikFuzz::Lines(data, size);
  const QStringList first = lines.mid(0, lines.size() / 2), later = lines.mid(lines.size() / 2);
  clsSyncData lockLog, nodeLog;
  clsLockData locks;
  clsNetworkTreeData tree;
  locks.SetNetworkTreeDataObject(&tree);
  locks.SetLockSyncDataObject(&lockLog);
  tree.SetNetworkLogSyncDataObject(&nodeLog);
  emit lockLog.GotInitData(first);
  emit nodeLog.GotInitData(first);
  emit lockLog.GotAdditionalData(later);
  emit nodeLog.GotAdditionalData(later);
  for (const auto& item : tree.NetworkTreeItemSet()) (void)item;
  return 0;
}
