/*
 * Applies entries straight to a stage folder and checks that they arrive as runners at a node on
 * the network. The document must be disconnected and gone before the console process serves the
 * same folder, and the console must be listening before the node joins. The start numbers written
 * back into the entries are what the node's runners are compared with.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerClass.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// The console's home is a fixture member, so it outlasts the console object in the test body.
class StageEntriesNetworkTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override { folder = CopySampleEvent(QStringLiteral("Stage1")); }
  QTemporaryDir consoleHome;
  QString folder;
};

// The series puts its entries into a stage folder the way the multi-day
// manager does (connect, apply with direct saving, disconnect; no work
// copy); then a console serves the stage and a second node joins it.
TEST_F(StageEntriesNetworkTest, EntriesAppliedToAStageFolderReachAConsoleAndANodeThatJoinsIt) {
  const QString stage = QStringLiteral("E1");
  OrvikClient2::MultiDayEntryTable entries;
  QString className;
  {
    // The block ends the document's life before the console opens the folder; the entries and the
    // class name outlive it for the checks below.
    QWidget owner;
    clsSingleEventManager document;
    document.DataSet(folder, &owner, nullptr);
    ASSERT_TRUE(document.Connect());
    className = document.ClassTable().Item(1)->ClassName();
    for (const char* id : {"MD1", "MD2"}) {
      auto entry = std::make_shared<OrvikClient2::clsMultiDayEntryData>();
      entry->setEntryId(QString::fromLatin1(id));
      entry->setClassName(className);
      entry->setRunnerName1(QStringLiteral("Series ") + QString::fromLatin1(id));
      entry->EventEntryTable().Add(true, stage);
      // The count is read before the entry is added: MD1 starts at 0.5 and MD2 at 0.5 + 1/1440.
      entry->EventStartTimeTable().Add(0.5 + entries.Count() / 1440.0, stage);
      entries.Add(entry, entry->ObjectId());
    }
    // Neither replace nor overwrite, with direct saving on and no deleted entries.
    document.ApplyEntryDataTable(stage, entries, false, false, true, nullptr);
    document.Disconnect();
    document.PrepareTerminate();
  }
  // The numbers drawn for the stage went back into the entries.
  const int first = entries.Item(1)->EventStartNumber(stage);
  const int second = entries.Item(2)->EventStartNumber(stage);
  // The ids MD1 and MD2 are not numbers, so both start numbers are drawn, one after the other.
  ASSERT_GT(first, 0);
  EXPECT_EQ(second, first + 1);

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port,
                         QStringList{QStringLiteral("/a:") + folder});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsMainData& main = *node.clientSystem.DataSystemObject()->MainDataObject();
  // Fetches the table anew on each call, since it can be absent while the node is still receiving.
  // The pointer returned belongs to the table.
  const auto runnerNamed = [&](const QString& name) -> const OrvikClient2::clsRunnerData* {
    const auto table = main.RunnerDataTable();
    if (!table) return nullptr;
    for (const auto& runner : *table)
      if (runner->RunnerName1() == name) return runner.get();
    return nullptr;
  };
  ASSERT_TRUE(WaitFor([&] { return runnerNamed(QStringLiteral("Series MD2")) != nullptr; }))
      << console.Output().toStdString();
  for (const auto& [name, number, time] :
       {std::tuple{"Series MD1", first, 0.5}, std::tuple{"Series MD2", second, 0.5 + 1 / 1440.0}}) {
    SCOPED_TRACE(name);
    const OrvikClient2::clsRunnerData* runner = runnerNamed(QString::fromLatin1(name));
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->ClassName(), className);
    EXPECT_EQ(runner->StartNumber(), number);
    // The tolerance is far below the 1/1440 (about 0.0007) between the two runners, so swapped
    // times would still fail.
    EXPECT_NEAR(runner->StartListStartTime(), time, 1e-6);
  }
}

}  // namespace
}  // namespace OrvikEventManager2
