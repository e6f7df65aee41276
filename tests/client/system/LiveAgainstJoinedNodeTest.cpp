#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/NodeResults.h"
#include "client/system/clsClientSystem.h"
#include "common/DelimiterTokens.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/Utf16Text.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::kMinute;
using ClientSystemTest::WaitFor;

QString Id(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

// A node of the sample event's network in this process; loaded once it is
// connected and the journal replayed into every data object.
class Node {
 public:
  explicit Node(const QString& computerName, bool root = false) {
    system.Init(nullptr, QStringLiteral("Main"), true, root, root, false, false, false, false,
                false);
    Link().findChild<frmWinsock*>()->setThisComputerName(computerName);
    QObject::connect(system.DataSystemObject(), &clsDataSystem::FinishRefreshEvent,
                     [this] { refreshed_ = true; });
  }
  clsNetworkData& Link() { return *system.NetworkSystemObject()->NetworkDataObject(); }
  bool IsLoaded() { return Link().NetworkStatus() == OrvikNetworkStatus::onsConnect && refreshed_; }
  clsChangesData& Journal() { return *system.DataSystemObject()->ChangesDataObject(); }
  const clsRunnerData& Runner(int startNumber) const {
    return *system.DataSystemObject()->MainDataObject()->RunnerData(Id(startNumber));
  }

  clsClientSystem system;

 private:
  bool refreshed_ = false;
};

// The sample event before its race on a listening root and a finish desk
// joined to it. The desk makes its changes one batch after the other, each
// back on both nodes before the next; then a node joins, and every value the
// root and the desk derived while they followed the changes must be the one
// the new node derives from the journal and the tables as they stand.
class LiveAgainstJoinedNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEventBeforeRace(folder.path()).isEmpty());
    root.system.Connect(folder.path());
    ASSERT_TRUE(WaitFor([this] { return root.IsLoaded(); }));
    root.Link().StartListen(port);
    ASSERT_TRUE(root.Link().IsListen());
    desk = Join(QStringLiteral("finish1"));
    ASSERT_TRUE(desk);
  }
  std::unique_ptr<Node> Join(const QString& computerName) {
    auto node = std::make_unique<Node>(computerName);
    node->system.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    if (!WaitFor([&] { return node->IsLoaded(); })) return nullptr;
    return node;
  }
  // The desk's batch, back from the root on every node.
  void Batch(const std::function<void(clsChangesData&)>& changes) {
    clsChangesData& journal = desk->Journal();
    changes(journal);
    journal.FlashStock();
    ASSERT_TRUE(WaitFor([&] { return journal.NetworkWaitList().Count() == 0; }));
  }
  // A finish read for the runner: its start-list start and the running time.
  void Finish(clsChangesData& journal, int startNumber, double runningTime) {
    const double finish = desk->Runner(startNumber).StartListStartTime() + runningTime;
    journal.AddGotPrimaryTime(Id(startNumber), QString(), kNoRecordTime, 0, finish, 0);
  }
  void Judge(clsChangesData& journal, int startNumber, const QString& result,
             double penalty = 0.0) {
    journal.AddCompulsoryResultEdit(Id(startNumber), result, -1.0, 0, -1.0, 0, penalty, 0);
  }
  void ExpectNodesAlike() {
    const std::unique_ptr<Node> joined = Join(QStringLiteral("late1"));
    ASSERT_TRUE(joined);
    const NodeResultsTest::NodeResults now = NodeResultsTest::ResultsOf(joined->system);
    for (auto [name, node] : {std::pair{"root", &root}, std::pair{"desk", desk.get()}}) {
      const QStringList differences = NodeResultsTest::ResultsOf(node->system).DifferencesFrom(now);
      EXPECT_TRUE(differences.isEmpty()) << differences.size() << " values differ on the " << name
                                         << " (live / joined):\n"
                                         << differences.mid(0, 40).join(u'\n').toStdString();
    }
  }

  TemporaryHome home;
  // The restrictions' notes are texts of the installation.
  InstalledTexts texts;
  ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  const qint32 port = ClientSystemTest::FreePort();
  Node root{QStringLiteral("hq"), true};
  std::unique_ptr<Node> desk;
};

// Runners 173 and 174 of W16, both disqualified, 173 the faster: a penalty
// that puts 173's time past 174's moves it behind 174 among the disqualified.
TEST_F(LiveAgainstJoinedNodeTest, ADisqualifiedRunnerGivenAPenaltyIsPlacedAgain) {
  Batch([this](clsChangesData& journal) {
    Finish(journal, 173, 40 * kMinute);
    Finish(journal, 174, 41 * kMinute);
  });
  Batch([this](clsChangesData& journal) {
    Judge(journal, 173, QStringLiteral("DISQ"));
    Judge(journal, 174, QStringLiteral("DISQ"));
  });
  Batch([this](clsChangesData& journal) {
    Judge(journal, 173, QStringLiteral("DISQ"), 2 * kMinute);
  });
  ASSERT_GT(desk->Runner(173).RecordTime(), desk->Runner(174).RecordTime());
  ExpectNodesAlike();
}

// A finisher ranked in its class, then marked not started: no place is left
// of its ranking, its place in the result list neither.
TEST_F(LiveAgainstJoinedNodeTest, ARunnerTakenOutOfTheResultListKeepsNoPlaceInIt) {
  Batch([this](clsChangesData& journal) {
    Finish(journal, 173, 40 * kMinute);
    Finish(journal, 174, 41 * kMinute);
  });
  ASSERT_EQ(desk->Runner(174).PositionInResultList(), 2);
  Batch([this](clsChangesData& journal) { Judge(journal, 174, QStringLiteral("DNS")); });
  EXPECT_EQ(desk->Runner(174).PositionInResultList(), 0);
  ExpectNodesAlike();
}

// Team 1 of "Club Elite" (102, 104 and 116), whose class checks the controls
// its members share: 102 finishes without a card, so the check has notes;
// then none of the three started after all, or the judge finds that the
// team did not start.
TEST_F(LiveAgainstJoinedNodeTest, ATeamWhoseMembersDidNotStartShowsNoNotesOfAnEarlierCheck) {
  Batch([this](clsChangesData& journal) { Finish(journal, 102, 40 * kMinute); });
  Batch([this](clsChangesData& journal) {
    for (int member : {102, 104, 116}) Judge(journal, member, QStringLiteral("DNS"));
  });
  ExpectNodesAlike();
}

TEST_F(LiveAgainstJoinedNodeTest, ATeamJudgedNotStartedShowsNoNotesOfAnEarlierCheck) {
  Batch([this](clsChangesData& journal) { Finish(journal, 102, 40 * kMinute); });
  Batch([](clsChangesData& journal) {
    journal.AddTeamCompulsoryResultEdit(QStringLiteral("TEAM_TEAM_1"), QStringLiteral("DNS"), -1.0,
                                        0, 0.0, 0);
  });
  ExpectNodesAlike();
}

// The relay teams' file renewed while the desk is joined, after the first
// legs are home: MR team 6 runs its last two legs the other way round, and
// WR teams 11 and 12 swap their second runners.
TEST_F(LiveAgainstJoinedNodeTest, TheRelayTeamsFollowARenewedTeamFile) {
  Batch([this](clsChangesData& journal) {
    for (int leg : {301, 304, 307, 310, 313, 316, 319, 321, 323, 325, 327, 329})
      Finish(journal, leg, 45 * kMinute);
    // A relay record that the renewed tables take too.
    journal.AddRelayTeamSimpleNotCompeteFlagEdit(QStringLiteral("RELAY_TEAM_12"), true);
  });
  QFile file(folder.filePath(QStringLiteral("RelayTeam.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll().mid(2);  // after the byte-order mark
  QStringList lines = TestSupport::Utf16LeText(bytes).split(QStringLiteral("\r\n"));
  for (auto [team, before, after] :
       {std::tuple{"MR,6,", ",317,318", ",318,317"}, std::tuple{"WR,11,", ",327,328", ",327,330"},
        std::tuple{"WR,12,", ",329,330", ",329,328"}})
    for (QString& line : lines)
      if (line.startsWith(QLatin1String(team)))
        line.replace(QLatin1String(before), QLatin1String(after));
  // The renewal reaches every node before the records that follow it.
  desk->system.NetworkSystemObject()
      ->SyncDataObject(QStringLiteral("RELAY-TEAM"))
      ->RenewData(lines.join(Common::DelimiterTokens::kLineDelimiter));
  Batch([this](clsChangesData& journal) {
    Finish(journal, 318, 95 * kMinute);
    Finish(journal, 330, 80 * kMinute);
  });
  ExpectNodesAlike();
}

}  // namespace
}  // namespace OrvikClient2
