/*
 * Sends radio recorder records through the journal of a connected root node and checks the session
 * that the store builds from them, first live and then after a reconnect. Records are queued with
 * the Add calls and go out with FlashStock. Their effect can come later, so the test waits on the
 * store's contents before it compares them. SetUp connects to a private copy of the event, and
 * both the store and the journal are then reached through the client's data system.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/DateSerial.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

using Platform::DateSerial::kSecond;

// A root node on a copy of the demo event: its client system creates the
// radio recorder store through the client's data object factory, and the
// journal replays the "EMIT_RTR" records into it.
class EmitRtrWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  // Looks the object up on each call, so a caller can ask again after a reconnect. The cast gives
  // null if the role holds another class, which the test rules out first.
  clsEmitRtrData* Store() const {
    return dynamic_cast<clsEmitRtrData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::EmitRtr));
  }
  clsChangesData& Journal() const { return *clientSystem.DataSystemObject()->ChangesDataObject(); }

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(EmitRtrWiringTest, RecordsBuildTheSessionAndSurviveAReconnect) {
  clsEmitRtrData* store = Store();
  ASSERT_NE(store, nullptr);
  QStringList events;
  QObject::connect(store, &clsEmitRtrData::SessionCreated,
                   [&](const QString& id) { events << QStringLiteral("Created ") + id; });
  QObject::connect(store, &clsEmitRtrData::SessionRefreshed,
                   [&](const QString& id) { events << QStringLiteral("Refreshed ") + id; });

  // The id is a fixed prefix followed by the session name. The comma in the name must come through
  // the journal intact, as the SessionName check after the replay shows.
  const QString sessionId = QStringLiteral("EMIT_RTR_SESSION_Finish, east");
  Journal().AddCreateEmitRtrSession(QStringLiteral("Finish, east"),
                                    QStringLiteral("PROGRAM_2_PRIMARY"), 0.0);
  Journal().FlashStock();
  ASSERT_TRUE(WaitFor([&] { return store->SessionData(sessionId) != nullptr; }));
  EXPECT_EQ(events, QStringList{QStringLiteral("Created ") + sessionId});

  clsEmitRtrTimingItem finish;
  finish.StartNumber = 1001;
  // 9 * 3600 s + 2 s is 9:00:02. The 530 ms are kept in a field of their own, and TimeToString
  // joins the two as 9:00:02.530.
  finish.TimeValue = 9 * 3600 * kSecond + 2 * kSecond;
  finish.MilliSecValue = 530;
  finish.DoneFlag = oetAttended;
  clsEmitRtrTimingItem unattended;  // a start number without a time
  unattended.StartNumber = 1003;
  Journal().AddGotEmitRtrPackage(sessionId, 1, QStringLiteral("A90001001540:02.530100"));
  Journal().AddGotEmitRtrFinishListItem(sessionId, finish);
  Journal().AddGotEmitRtrPackage(sessionId, 2, QStringLiteral("B00001003          000"));
  Journal().AddGotEmitRtrFinishListItem(sessionId, unattended);
  // Sends the four queued records together; the wait below ends with the second finish item, the
  // last one queued.
  Journal().FlashStock();
  const auto session = store->SessionData(sessionId);
  ASSERT_TRUE(WaitFor([&] { return session->FinishListTable().Count() == 2; }));
  EXPECT_EQ(events.last(), QStringLiteral("Refreshed ") + sessionId);

  // Connected again, the node replays the journal into a store as it was.
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  const auto replayed = Store()->SessionData(sessionId);
  ASSERT_NE(replayed, nullptr);
  EXPECT_EQ(replayed->SessionName(), QStringLiteral("Finish, east"));
  ASSERT_EQ(replayed->PackageTable().Count(), 2);
  EXPECT_EQ(replayed->PackageTable().Item(QStringLiteral("2"))->StartNumber(), 1003);
  ASSERT_EQ(replayed->FinishListTable().Count(), 2);
  EXPECT_EQ(replayed->FinishListTable().Item(1)->TimeToString(), QStringLiteral("9:00:02.530"));
  EXPECT_EQ(replayed->FinishListTable().Item(1)->DoneFlag, oetAttended);
  EXPECT_EQ(replayed->FinishListTable().Item(2)->SerialNumber, 2);
  // This item was queued without setting its TimeValue; -1.0 is how the replayed item shows that
  // it has no time.
  EXPECT_EQ(replayed->FinishListTable().Item(2)->TimeValue, -1.0);
  EXPECT_EQ(replayed->UnattendedFinishListTable().Count(), 1);
}

}  // namespace
}  // namespace OrvikClient2
