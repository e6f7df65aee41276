/*
 * Runs a client system on a temporary copy of a team event and checks that runners' finish times,
 * written to the journal, become team results and places. A team result entered by hand must then
 * override the sum and reorder the teams, and both must survive a disconnect and reconnect.
 * Changes pass through the journal and arrive later, so each flash is followed by a wait before
 * results and recorded events are compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::kMinute;

using ClientSystemTest::WaitFor;

// A root node on a copy of the team event: its client system creates the
// team system through the client's data object factory.
class TeamSystemWiringTest : public ::testing::Test {
 protected:
  // Copies the event because the test writes to its journal. A fatal failure here keeps the test
  // body from running.
  void SetUp() override {
    const QDir fixture(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                       QStringLiteral("/team/event"));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  // Null when the team role holds an object of another type. It asks the client system on each
  // call, so it also serves after a reconnect.
  clsTeamSystem* Teams() const {
    return dynamic_cast<clsTeamSystem*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Team));
  }

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  // Last in the list so that it is destroyed before the folder and windows it uses.
  clsClientSystem clientSystem;
};

TEST_F(TeamSystemWiringTest, MemberResultsRerankTeamsAndHandResultsReplay) {
  clsTeamSystem* teams = Teams();
  ASSERT_NE(teams, nullptr);
  EXPECT_TRUE(teams->IsDataExists());
  EXPECT_TRUE(teams->InitDataErrorList().isEmpty());
  EXPECT_EQ(teams->TeamDataTable().Count(), 3);
  const clsTeamData* nord = teams->TeamData(QStringLiteral("TEAM_TEAM_1"));
  const clsTeamData* alpha = teams->TeamData(QStringLiteral("TEAM_TEAM_2"));
  ASSERT_TRUE(nord && alpha);
  // Runners out on the course: started teams without a result or a place.
  EXPECT_EQ(nord->Status(), OrvikTeamStatus::otsStart);
  EXPECT_EQ(nord->Rank(), -2);

  QStringList events;
  // Each refresh adds its events as type, team id and the value before the change. In the entries
  // expected below, type 3 carries the former result and type 4 the former rank.
  QObject::connect(teams, &clsTeamSystem::Refreshed, [&] {
    for (const auto& item : teams->DataEventList())
      events << QStringLiteral("%1 %2:%3").arg(item->EventType).arg(item->ObjectId, item->BeforeValue);
  });
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // Nord's result is the sum of the first two runs, 30 + 40 minutes = 1:10:00, and Alpha's of the
  // last two, 20 + 25 = 0:45:00. Alpha is faster and leads.
  const std::pair<const char*, int> runs[] = {
      {"RUNNER_1", 30}, {"RUNNER_2", 40}, {"RUNNER_3", 20}, {"RUNNER_4", 25}};
  for (const auto& [runner, minutes] : runs)
    journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                              minutes * kMinute, 0, -1.0, 0);
  // All four times go out in one flash, so each team is expected to report one result and one rank
  // change, not one for each runner.
  journal.FlashStock();
  ASSERT_TRUE(WaitFor([&] { return nord->Result() == QStringLiteral("1:10:00"); }));
  EXPECT_EQ(alpha->Result(), QStringLiteral("0:45:00"));
  EXPECT_EQ(alpha->Rank(), 1);
  EXPECT_EQ(nord->Rank(), 2);
  EXPECT_EQ(nord->RankInCategory(1), 2);
  // The text after the colon is empty because neither team had a result or a place before.
  EXPECT_EQ(events, (QStringList{"3 TEAM_TEAM_1:", "4 TEAM_TEAM_1:", "3 TEAM_TEAM_2:",
                                 "4 TEAM_TEAM_2:"}));

  // A time given by hand moves Nord ahead.
  events.clear();
  // 40 minutes replaces the 1:10:00 from the runners and beats Alpha's 45.
  journal.AddTeamCompulsoryResultEdit(QStringLiteral("TEAM_TEAM_1"), QStringLiteral("OK"),
                                      40 * kMinute, 0, 0.0, 0);
  journal.FlashStock();
  ASSERT_TRUE(WaitFor([&] { return nord->Rank() == 1; }));
  EXPECT_EQ(nord->Result(), QStringLiteral("0:40:00"));
  // Only Nord's changes are listed, with its old result and old rank. Alpha drops to second
  // without an entry of its own.
  EXPECT_EQ(events, (QStringList{"3 TEAM_TEAM_1:1:10:00", "4 TEAM_TEAM_1:2"}));

  // Connected again, the node rebuilds its teams from the files and the journal.
  clientSystem.Disconnect();
  // The disconnect finishes later, so the folder is opened again only once the status confirms it.
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  // Fetched anew from the client system, since the earlier team pointers came from the data before
  // the disconnect.
  const clsTeamData* again = Teams()->TeamData(QStringLiteral("TEAM_TEAM_1"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Result(), QStringLiteral("0:40:00"));
  EXPECT_EQ(again->Rank(), 1);
  // Alpha's place shows that the replay ranks all teams with the hand result in force, not just
  // the edited one.
  EXPECT_EQ(Teams()->TeamData(QStringLiteral("TEAM_TEAM_2"))->Rank(), 2);
}

}  // namespace
}  // namespace OrvikClient2
