/*
 * Checks that a stage folder still works as a networked event after a series has read it. A
 * manager with no series window first writes a definition, takes the stage in and reads its
 * runners, staying disconnected throughout. Once that manager is gone, a console process serves
 * the same folder on a free port and a second program joins it. The runner names that arrive there
 * are compared with those the series read.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// The series never joins a network; its stages do, once it has read them.
class MultiDaySeriesNetworkTest : public EventManagerTest::EventManagerFixture {
 protected:
  QTemporaryDir consoleHome;
  QTemporaryDir series;
  clsManagerConfig config;
};

TEST_F(MultiDaySeriesNetworkTest, AStageTheSeriesReadIsServedAndJoinedWithItsStartListUnchanged) {
  const QString stage = CopySampleEvent(QStringLiteral("Day 1"));
  QStringList sampleNames;
  {
    // The braces end the manager and its owner widget before the console opens the stage folder,
    // so the two do not hold it at once. Just the collected names outlive the block.
    QWidget owner;
    clsMultiDayManager manager;
    manager.DataSet(series.path(), &owner, &config, nullptr);
    manager.setMultiDayEventName(QStringLiteral("Week"));
    manager.SaveDefinitionFile();
    ASSERT_TRUE(manager.LoadDefinitionFile());
    ASSERT_TRUE(manager.LoadEntryAndResult());
    manager.LoadInitialSingleEventData();
    manager.AddSingleEvent(QStringLiteral("Day1"), stage, QString());
    manager.SaveDefinitionFile();
    manager.ReloadInitialSingleEventData(QStringLiteral("Day1"));
    const auto runners = manager.SingleEventData(QStringLiteral("Day1"))->RunnerTable();
    ASSERT_TRUE(runners);
    for (const auto& runner : *runners) sampleNames << runner->RunnerName1();
    EXPECT_EQ(manager.ClientSystemObject()->NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsDisconnect);
    manager.PrepareTerminate();
  }
  // An empty list would make the later comparison pass without any runner having arrived.
  ASSERT_GT(sampleNames.size(), 10);

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port, QStringList{QStringLiteral("/a:") + stage});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsMainData& main = *node.clientSystem.DataSystemObject()->MainDataObject();
  // Looks the table up afresh on every call and gives an empty list while there is none, so the
  // wait below can poll it.
  const auto names = [&] {
    QStringList found;
    if (const auto table = main.RunnerDataTable())
      for (const auto& runner : *table) found << runner->RunnerName1();
    return found;
  };
  ASSERT_TRUE(WaitFor([&] { return names().size() == sampleNames.size(); })) << console.Output().toStdString();
  QStringList joined = names();
  // Both lists are sorted because the check is on which names arrived, duplicates included, and
  // not on their order.
  joined.sort();
  sampleNames.sort();
  EXPECT_EQ(joined, sampleNames);
}

}  // namespace
}  // namespace OrvikEventManager2
