#pragma once

#include <QStringList>
#include <functional>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/shell/SampleEventNetwork.h"

namespace OrvikClientCtrl2 {

// The sample event's root "hq" and desk "desk2", with what the tests of the
// runner edits look at: a node's competitors, the records the desk still
// waits to see back, the log lines and the root's lock table.
class RunnerEditNetworkTest : public SampleEventNetworkTest {
 protected:
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static const OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const QString& id) {
    return *Main(node).RunnerData(id);
  }
  bool RootFreed(const QString& id) {
    return NetViewsTest::WaitFor(
        [&] { return !root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id); });
  }
  // Records the root writes for a runner, seen on the desk once replayed.
  void RootWrites(const std::function<void(OrvikClient2::clsChangesData&)>& stock,
                  const std::function<bool(const OrvikClient2::clsRunnerData&)>& arrived,
                  const QString& id) {
    stock(Journal(root));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return arrived(Runner(desk, id)); }));
  }
  // The command of each record the desk sent and still waits to see back.
  QStringList WaitingCommands() {
    QStringList commands;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
      commands << entry.Body.section(QLatin1Char(','), 1, 1);
    return commands;
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  static QString LastLogLine(NetViewsTest::Program& node) {
    return node.clientSystem.OperationDataObject()->LogList().last().Description;
  }
};

}  // namespace OrvikClientCtrl2
