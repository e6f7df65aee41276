#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ServicesTestSupport.h"
#include "client/network/DayTimeDifference.h"
#include "client/network/frmWinsock.h"
#include "common/CbasWinAPI.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

TEST(DayTimeDifferenceTest, DifferencesAcrossMidnightFoldIntoHalfADay) {
  const struct {
    qint64 difference;
    qint64 folded;
  } cases[] = {{6000, 6000},
               {-6000, -6000},
               {1000 - 86399000, 2000},
               {86399000 - 1000, -2000},
               {kMillisecondsPerHalfDay, kMillisecondsPerHalfDay},
               {-kMillisecondsPerHalfDay, kMillisecondsPerHalfDay},
               {kMillisecondsPerHalfDay + 1, 1 - kMillisecondsPerHalfDay}};
  for (const auto& c : cases)
    EXPECT_EQ(FoldDayTimeDifference(c.difference), c.folded) << c.difference;
}

// The desk's clock watch asks the root, a fake peer whose answers run ahead
// of the shared test clock by the offsets queued; once they are used up it
// answers the true time.
class NetTimeCheckTest : public ::testing::Test {
 protected:
  // Without a name of its own the desk shares the root's computer.
  void Start(const QTime& startTime, const QString& deskName = QStringLiteral("desk")) {
    clock = std::make_unique<Platform::TestClock>(QDateTime(QDate(2026, 5, 17), startTime));
    scopedClock = std::make_unique<Platform::ScopedClock>(*clock);
    net = std::make_unique<ServicesTest::RootAndDesk>();
    if (!deskName.isEmpty())
      net->desk.NetworkSystemObject()
          ->NetworkDataObject()
          ->findChild<frmWinsock*>()
          ->setThisComputerName(deskName);
    QObject::connect(
        net->root.NetworkSystemObject()->NetworkDataObject(), &clsNetworkData::DataRequested,
        [this](const QString& target, const QString&, const QString&, QString& answer) {
          if (target != QLatin1String("ComputerTime") || offsets.isEmpty()) return;
          const qint64 time = Common::CbasWinAPI::GetMillisecondsOfDay() + offsets.takeFirst();
          answer = QString::number((time + kMillisecondsPerDay) % kMillisecondsPerDay);
        });
    ASSERT_TRUE(net->Start());
  }
  // Lets the minutes pass one by one, the nodes keeping their link alive,
  // then waits for the peer to have given every queued answer.
  bool RunClockCheck(int minutes, int waitMs = 5000) {
    // Ten seconds at a time, so that keep-alive messages arrive before the
    // link counts as idle.
    for (int step = 0; step < minutes * 6; ++step) {
      clock->Advance(10 * 1000);
      WaitFor([] { return false; }, 5);
    }
    return WaitFor([&] { return offsets.isEmpty(); }, waitMs);
  }
  const NetTimeCheck& DeskCheck() const {
    return ServicesTest::ConditionData(net->desk)->NetTimeCheckObject();
  }
  // The clock histories of both nodes, once a record had time to travel.
  QList<QStringList> Histories() const {
    WaitFor([&] { return false; }, 200);
    return {ServicesTest::ConditionData(net->root)->NetTimeSyncHistoryList(),
            ServicesTest::ConditionData(net->desk)->NetTimeSyncHistoryList()};
  }

  TemporaryHome home;
  std::unique_ptr<Platform::TestClock> clock;
  std::unique_ptr<Platform::ScopedClock> scopedClock;
  std::unique_ptr<ServicesTest::RootAndDesk> net;
  QList<qint64> offsets;
};

TEST_F(NetTimeCheckTest, ThreeLargeDifferencesInARowRecordAClockGapOnEveryNode) {
  Start(QTime(10, 0));
  offsets = {6000, 7000, 5500};
  ASSERT_TRUE(RunClockCheck(1));
  // The peer has given its last answer; the desk takes it a moment later.
  const QList<qint64> expected{6000, 7000, 5500};
  EXPECT_TRUE(WaitFor([&] { return DeskCheck().Samples() == expected; }))
      << DeskCheck().Samples().size();
  for (const clsClientSystem* node : {&net->root, &net->desk})
    ASSERT_TRUE(WaitFor(
        [&] { return ServicesTest::ConditionData(*node)->NetTimeSyncHistoryList().size() == 1; }));
  EXPECT_EQ(Histories()[0], QStringList({"DIFF,desk,2026/05/17 10:01:00"}));
  EXPECT_EQ(Histories()[1], Histories()[0]);
}

TEST_F(NetTimeCheckTest, ASmallDifferenceEndsTheCheckAndTheNextOneStartsAfresh) {
  Start(QTime(10, 0));
  offsets = {6000, -4000};
  ASSERT_TRUE(RunClockCheck(1));
  EXPECT_EQ(DeskCheck().Samples(), (QList<qint64>{6000}));
  // Twenty minutes on: two large differences and a small one are no gap.
  offsets = {-7000, 7000, 4999};
  ASSERT_TRUE(RunClockCheck(20));
  EXPECT_EQ(DeskCheck().Samples(), (QList<qint64>{-7000, 7000}));
  EXPECT_EQ(Histories(), (QList<QStringList>{{}, {}}));
}

TEST_F(NetTimeCheckTest, ClocksOneSecondApartAcrossMidnightAreNoGap) {
  // The answer comes at 23:59:59.500 and reads 00:00:00.500.
  Start(QTime(23, 58, 59, 500));
  offsets = {1000};
  ASSERT_TRUE(RunClockCheck(1));
  EXPECT_TRUE(DeskCheck().Samples().isEmpty());
  EXPECT_EQ(Histories(), (QList<QStringList>{{}, {}}));
}

TEST_F(NetTimeCheckTest, NoRequestWithoutAnotherComputerAnsweringTheTime) {
  // Root and desk on one computer: no other computer answers the time.
  Start(QTime(10, 0), QString());
  offsets = {6000, 6000, 6000};
  EXPECT_FALSE(RunClockCheck(2, 300));
  EXPECT_EQ(offsets.size(), 3) << "the root was never asked";
}

}  // namespace
}  // namespace OrvikClient2
