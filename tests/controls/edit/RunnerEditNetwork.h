#pragma once

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/edit/ctlLockedEditPanel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"

namespace OrvikClientCtrl2 {

// The laps a node's lap data gives for the runner, as the lap edit's boxes
// show them.
inline QStringList LapBoxTexts(NetViewsTest::Program& node, const QString& runnerId) {
  const auto laps = node.clientSystem.DataSystemObject()->LapData(runnerId, false);
  QStringList texts;
  for (int leg = 1; leg <= laps->LapCount(); ++leg)
    texts << laps->LapTimeToString(leg, QString(), QString(), QStringLiteral("?"),
                                   QStringLiteral("X"))
                 .trimmed();
  return texts;
}

// The root "hq" and the desk "desk2" on the sample event, with a shown
// window of the desk for edit panels, and what the tests of a runner's
// edits read of both nodes: the runners, the records the desk still waits
// to see back, the operation log and the root's locks.
class RunnerEditNetworkTest : public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    deskWindow.show();
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static const OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const QString& id) {
    return *Main(node).RunnerData(id);
  }
  // Waits until the root has freed the lock and the desk has heard of it,
  // since the desk refuses a lock it still sees held.
  bool RootFreed(const QString& id) {
    return NetViewsTest::WaitFor([&] {
      return !root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id) &&
             !desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
    });
  }
  // Records the root writes for a runner, seen on the desk once replayed.
  void RootWrites(const std::function<void(OrvikClient2::clsChangesData&)>& stock,
                  const std::function<bool(const OrvikClient2::clsRunnerData&)>& arrived,
                  const QString& id) {
    stock(Journal(root));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return arrived(Runner(desk, id)); }));
  }
  // The root marks the runner as not started twice, and each time it runs
  // with an early start: two notices and a possible early start, seen on
  // the desk.
  void GiveNoticesAndEarlyStart(const QString& id) {
    constexpr double kMinute = 60.0 / 86400.0;
    for (int notice = 1; notice <= 2; ++notice)
      ASSERT_NO_FATAL_FAILURE(RootWrites(
          [&](OrvikClient2::clsChangesData& journal) {
            journal.AddCompulsoryResultEdit(id, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0.0, 0);
            journal.AddGotPrimaryTime(id, QStringLiteral("OK"), 50 * kMinute, 0, 660 * kMinute, 0);
          },
          [&](const OrvikClient2::clsRunnerData& runner) {
            return runner.NoticeLogCount() == notice;
          },
          id));
  }
  // A panel made by the control factory on the desk, editing the runner once
  // its lock is granted; nullptr when it is not.
  template <typename Panel>
  Panel* EditOnDesk(const QString& id) {
    const QString className =
        QString::fromLatin1(Panel::staticMetaObject.className()).section(QStringLiteral("::"), -1);
    auto* panel = qobject_cast<Panel*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.") + className, &deskWindow));
    panel->show();
    panel->DataSet(&desk.clientSystem, id);
    return NetViewsTest::WaitFor([&] { return !panel->EditArea()->isHidden(); }) ? panel : nullptr;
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

  QWidget deskWindow;
};

}  // namespace OrvikClientCtrl2
