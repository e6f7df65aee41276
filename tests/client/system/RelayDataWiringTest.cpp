/*
 * Runs a root node on a copied relay event and follows its relay data from loading through new
 * records to a reconnect. The fixture starts the node, so each test begins with the tables loaded
 * and the journal replayed. Records go in through the journal and come back as team results and
 * refresh events, and the same results must appear again after the node has read the folder anew.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::kMinute;

using ClientSystemTest::WaitFor;

// A root node on a copy of the relay event: its client system creates the
// relay data through the client's data object factory.
class RelayDataWiringTest : public ::testing::Test {
 protected:
  // The test writes records, so it works on a copy and leaves the fixture files unchanged. A
  // failed assertion here keeps the test body from running.
  void SetUp() override {
    const QDir fixture(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                       QStringLiteral("/relay/event"));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  // Looks the object up on each call and gives null if the role holds no relay data. After a
  // reconnect it has to be called again, since an earlier pointer may belong to the data from
  // before.
  clsRelayData* Relay() const {
    return dynamic_cast<clsRelayData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Relay));
  }

  // Members are destroyed in reverse order, so the client system goes first, while its folder,
  // windows and home still exist.
  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(RelayDataWiringTest, TheClientLoadsTheRelayTablesAndReplaysTheirRecords) {
  clsRelayData* relay = Relay();
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->RelayTeamDataTable()->Count(), 4);
  // The event's team without a third runner reaches the data-error window.
  EXPECT_EQ(relay->InitDataErrorList().size(), 1);
  EXPECT_TRUE(windows.shown.contains(QStringLiteral("data error window")));
  const clsRelayTeamData* team = relay->RelayTeamData(QStringLiteral("RELAY_TEAM_1"));
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->Status(), OrvikTeamStatus::otsStart) << "checked once the replay was done";

  QStringList events;
  QObject::connect(relay, &clsRelayData::Refreshed, [&] {
    for (const auto& item : relay->DataEventList())
      events << QStringLiteral("%1 %2").arg(item->EventType).arg(item->ObjectId);
  });
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // Three legs of 30 minutes add up to the 1:30:00 expected below.
  for (const char* runner : {"RUNNER_101", "RUNNER_102", "RUNNER_103"})
    journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"), 30 * kMinute, 0,
                              -1.0, 0);
  journal.AddRelayTeamNameEdit(QStringLiteral("RELAY_TEAM_1"), QStringLiteral("Forest, A"),
                               QString(), QString(), QString(), QString(), QString());
  journal.FlashStock();
  // The records take effect through the event loop, so the result is waited for before the name,
  // rank and events are read.
  ASSERT_TRUE(WaitFor([&] { return team->ResultToString() == QStringLiteral("1:30:00"); }));
  EXPECT_EQ(team->TeamName(), QStringLiteral("Forest, A"));
  EXPECT_EQ(team->Rank(), 1);
  EXPECT_EQ(events, (QStringList{"11 RELAY_TEAM_1", "3 RELAY_TEAM_1", "4 RELAY_TEAM_1"}));

  // Connected again, the node rebuilds its teams from the files and the journal.
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  const clsRelayTeamData* again = Relay()->RelayTeamData(QStringLiteral("RELAY_TEAM_1"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ResultToString(), QStringLiteral("1:30:00"));
  EXPECT_EQ(again->TeamName(), QStringLiteral("Forest, A"));
  EXPECT_EQ(again->Rank(), 1);
}

}  // namespace
}  // namespace OrvikClient2
