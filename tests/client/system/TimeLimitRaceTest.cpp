/*
 * Checks the edge of a class time limit on two connected nodes. Finish times are posted to the
 * journal of the desk client, and the results are then read from both root and desk, so the
 * entries must also travel between the nodes. Seven runners finish exactly at the limit and one
 * finishes a second later.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/DateSerial.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using Platform::DateSerial::FromTime;

// Reads from the given node's own data, so the same start number can be compared on root and desk.
const clsRunnerData* Runner(const clsClientSystem& node, int startNumber) {
  return node.DataSystemObject()->MainDataObject()->RunnerData(
      QStringLiteral("RUNNER_%1").arg(startNumber));
}

// The sample's W16 (time limit 1:00:00) run on two computers: the finish desk
// on a client posts each runner's finish read at the runner's start plus the
// limit, to the second. Every node keeps them all within the limit, ranked.
TEST(TimeLimitRaceTest, RunnersFinishingExactlyAtTheLimitAreRankedOnEveryNode) {
  TemporaryHome home;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem root;
  clsClientSystem desk;
  ASSERT_TRUE(ClientSystemTest::StartRootWithClient(root, desk, folder.path()));

  const QList<int> atTheLimit = {173, 174, 175, 176, 177, 178, 179};
  const clsClassData* classData = Runner(desk, 176)->ClassData();
  ASSERT_NE(classData, nullptr);
  ASSERT_EQ(classData->LimitTime(), FromTime(1, 0, 0));
  clsChangesData& journal = *desk.DataSystemObject()->ChangesDataObject();
  for (int startNumber : atTheLimit) {
    const clsRunnerData* runner = Runner(desk, startNumber);
    ASSERT_NE(runner, nullptr);
    // The start time is a fraction of a day; rounding to whole seconds removes floating-point
    // error that could push a finish over the limit. A start at 10:31:00 is 37860 s, which gives
    // hour 10 + 1, minute 631 % 60 = 31 and second 0, so the finish is 11:31:00.
    const int start = qRound(runner->StartListStartTime() * 86400.0);
    journal.AddGotPrimaryTime(runner->ObjectId(), QString(), kNoRecordTime, 0,
                              FromTime(start / 3600 + 1, start / 60 % 60, start % 60), 0);
  }
  // Runner 180 one second late: past the limit, unranked.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_180"), QString(), kNoRecordTime, 0,
                            FromTime(11, 31, 1), 0);
  journal.FlashStock();

  for (const clsClientSystem* node : {&root, &desk}) {
    SCOPED_TRACE(node == &root ? "root" : "desk");
    // Runner 180 is posted last, and a rank may come later than a result, so both are awaited
    // before the checks.
    ASSERT_TRUE(WaitFor([&] {
      return Runner(*node, 180)->ResultToString() == "1:00:01" && Runner(*node, 179)->Rank() != 0;
    }));
    // Collecting the numbers lets one failure message name all the runners affected. Equal times
    // share a place, so each of the seven must have rank 1.
    QStringList wrong;
    for (int startNumber : atTheLimit) {
      const clsRunnerData* runner = Runner(*node, startNumber);
      if (runner->ResultToString() != QStringLiteral("1:00:00") || runner->TimeOverFlag() ||
          !runner->RankingPlaceFlag() || runner->Rank() != 1)
        wrong << QString::number(startNumber);
    }
    EXPECT_TRUE(wrong.isEmpty()) << "over the limit: " << wrong.join(u' ').toStdString();
    EXPECT_TRUE(Runner(*node, 180)->TimeOverFlag());
    EXPECT_FALSE(Runner(*node, 180)->RankingPlaceFlag());
  }
}

}  // namespace
}  // namespace OrvikClient2
