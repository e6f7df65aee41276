/*
 * Checks how warnings get their identity and how they are counted, confirmed, hidden and replayed,
 * in steps from a single value to two connected clients. The first cases hand records straight to
 * a bare clsWarningData and see the effect at once. The later ones go through a started client,
 * where a confirmation is written to the journal, sent off with FlashStock and applied some time
 * later, so they wait with WaitFor before they look. The identity ties the steps together: a
 * confirmation names its warning by that alone, on the node that made it and on another.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ServicesTestSupport.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerEvent.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "platform/DateSerial.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using ServicesTest::Record;

// With objectId left out, the item builds its identity from sourceId, so Warning("A1") becomes
// WARNING_A1 as long as no SourceDate is set.
WarningItemValues Warning(const QString& sourceId, int32_t type = owtUnknownObjectId,
                          const QString& objectId = QString()) {
  WarningItemValues values;
  values.Expression = QStringLiteral("Something is wrong");
  values.SourceId = sourceId;
  values.WarningType = type;
  values.ObjectId = objectId;
  return values;
}

// A source date puts its minutes and seconds before the source identity, which then loses its
// first two characters: 12:34:56 with "10AB12" gives 3456 and AB12, and with "X" nothing is left
// after 3456. With a date of 0.0 there is no time part and the source identity is kept whole. An
// identity set in the values wins over both.
TEST(WarningItemTest, IdentityComesFromTheSourceUnlessSet) {
  const double noon = Platform::DateSerial::FromDate(2026, 5, 17).value() +
                      Platform::DateSerial::FromTime(12, 34, 56);
  const struct {
    double sourceDate;
    const char* sourceId;
    const char* objectId;
    const char* expected;
  } cases[] = {
      {noon, "10AB12", "", "WARNING_3456AB12"},
      {0.0, "X1", "", "WARNING_X1"},
      {noon, "X", "", "WARNING_3456"},
      {noon, "10AB12", "WARNING_OWN", "WARNING_OWN"},
  };
  for (const auto& c : cases) {
    WarningItemValues values = Warning(QString::fromLatin1(c.sourceId));
    values.SourceDate = c.sourceDate;
    values.ObjectId = QString::fromLatin1(c.objectId);
    EXPECT_EQ(clsWarningItem(values).ObjectId(), QString::fromLatin1(c.expected)) << c.sourceId;
  }
}

// The warning data alone, without event settings: every warning is shown.
class WarningRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ClearFlag drops a refresh left pending by the set-up, so the events a test counts come from
    // its own steps.
    warnings.Init();
    warnings.ClearFlag();
  }
  // Hands over one record line with the command and the identity as its last two fields. No
  // journal is involved, so the result can be checked right after the call.
  void Apply(const QString& command, const QString& objectId) {
    warnings.GotChangesData(
        Record(QStringLiteral("2026/05/17 12:00:00,K1,WARNING,") + command + u',' + objectId),
        false);
  }

  clsWarningData warnings;
};

TEST_F(WarningRecordsTest, ConfirmationsTravelAsRecordsAndRecountTheShownWarnings) {
  warnings.AddWarningItem(Warning(QStringLiteral("A1")));
  warnings.AddWarningItem(Warning(QStringLiteral("B2")));
  ASSERT_EQ(warnings.WarningItemCount(), 2);
  EXPECT_EQ(warnings.NotConfirmedCount(), 2);

  // Identities compare without regard to case.
  Apply(QStringLiteral("CONFIRMED"), QStringLiteral("warning_a1"));
  EXPECT_TRUE(warnings.WarningItem(QStringLiteral("WARNING_A1"))->ConfirmedFlag);
  EXPECT_EQ(warnings.NotConfirmedCount(), 1);
  Apply(QStringLiteral("NOT_CONFIRMED"), QStringLiteral("WARNING_A1"));
  EXPECT_EQ(warnings.NotConfirmedCount(), 2);

  // Unknown identities and other commands change nothing.
  warnings.ClearFlag();
  // Adding and confirming left a refresh pending, which is why the flag was cleared first; a count
  // still at 0 after CheckRefreshEvent shows that neither record set it again.
  int refreshed = 0;
  QObject::connect(&warnings, &clsWarningData::Refreshed, [&] { ++refreshed; });
  Apply(QStringLiteral("CONFIRMED"), QStringLiteral("WARNING_NONE"));
  Apply(QStringLiteral("DELETE"), QStringLiteral("WARNING_B2"));
  warnings.CheckRefreshEvent(false);
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(warnings.NotConfirmedCount(), 2);
  // Positions start at 1: with two warnings, 3 is past the end and gives nullptr, and WARNING_B2
  // still at 2 shows that DELETE removed nothing.
  EXPECT_EQ(warnings.WarningItem(3), nullptr);
  EXPECT_EQ(warnings.WarningItem(QStringLiteral("WARNING_NONE")), nullptr);
  EXPECT_EQ(warnings.WarningItem(2)->ObjectId(), QStringLiteral("WARNING_B2"));
}

TEST_F(WarningRecordsTest, AnIdentityRaisedAgainKeepsTheFirstWarningAndItsConfirmation) {
  warnings.AddWarningItem(Warning(QStringLiteral("A1")));
  Apply(QStringLiteral("CONFIRMED"), QStringLiteral("WARNING_A1"));
  // The same source without a date gives the same identity, WARNING_A1, so this add meets the
  // confirmed warning.
  WarningItemValues again = Warning(QStringLiteral("A1"));
  again.Expression = QStringLiteral("Raised again");
  warnings.AddWarningItem(again);
  EXPECT_EQ(warnings.WarningItemCount(), 1);
  EXPECT_EQ(warnings.WarningItem(1)->Expression, QStringLiteral("Something is wrong"));
  EXPECT_TRUE(warnings.WarningItem(1)->ConfirmedFlag);
  EXPECT_EQ(warnings.NotConfirmedCount(), 0);
}

TEST_F(WarningRecordsTest, RefreshEventsFollowThePendingFlagUntilItIsCleared) {
  QStringList events;
  QObject::connect(&warnings, &clsWarningData::Initialized, [&] { events << "Initialized"; });
  QObject::connect(&warnings, &clsWarningData::Refreshed, [&] { events << "Refreshed"; });
  // Passing true puts Initialized in front of Refreshed, but nothing is sent while no refresh is
  // pending. The check leaves the flag set, so the second call after LoadInitData sends Refreshed
  // again. ClearFlag ends that and a new warning raises the flag once more: three events, then a
  // fourth.
  warnings.CheckRefreshEvent(true);
  EXPECT_TRUE(events.isEmpty());
  warnings.LoadInitData();
  warnings.CheckRefreshEvent(true);
  warnings.CheckRefreshEvent(false);
  EXPECT_EQ(events, QStringList({"Initialized", "Refreshed", "Refreshed"}));
  warnings.ClearFlag();
  warnings.AddWarningItem(Warning(QStringLiteral("A1"), owtRankFixIncorrect));
  warnings.CheckRefreshEvent(false);
  EXPECT_EQ(events.size(), 4);
}

// A root node on a copy of the demo event: the client's factory makes the
// warning data, bound to the event settings and the journal.
class WarningDataWiringTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use the warning
  // data without a null check.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(root, folder.path()));
    ASSERT_NE(ServicesTest::WarningData(root), nullptr);
  }
  // Changes the one flag on a record that was given the event data first, then waits until the
  // setting reads back, since the checks that follow depend on it.
  void SetIgnoreRankFixAlerts(bool ignore) {
    clsEventData& eventData = *root.DataSystemObject()->EventDataObject();
    clsManagerEvent record;
    record.setEventData(eventData);
    record.setIgnoreRankFixAlertIncorrectFlag(ignore);
    eventData.Refresh(record);
    ASSERT_TRUE(WaitFor([&] { return eventData.IgnoreRankFixAlertIncorrectFlag() == ignore; }));
  }

  // Members are destroyed in reverse order, so the client goes while its windows, event folder and
  // home folder still exist.
  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem root;
};

TEST_F(WarningDataWiringTest, RankFixAlertsAreKeptButHiddenWhileTheEventIgnoresThem) {
  clsWarningData& warnings = *ServicesTest::WarningData(root);
  SetIgnoreRankFixAlerts(true);
  const QString alertId = QStringLiteral("WARNING_RANK_FIX_TIME_TIME_RUNNER_101");
  warnings.AddWarningItem(
      Warning(QStringLiteral("RANK_FIX_TIME_TIME_RUNNER_101"), owtRankFixIncorrect, alertId));
  // The full table holds the warning, while the shown one, with its lookups and its count, leaves
  // it out.
  EXPECT_NE(warnings.WarningItemFromAllWarningTable(alertId), nullptr);
  EXPECT_EQ(warnings.WarningItem(alertId), nullptr);
  EXPECT_FALSE(warnings.HasWarningItem(alertId));
  EXPECT_EQ(warnings.NotConfirmedCount(), 0);

  // A confirmation finds the hidden warning too.
  clsChangesData& journal = *root.DataSystemObject()->ChangesDataObject();
  // Both directions are tried, and the second leaves the warning unconfirmed, which the count of 1
  // at the end relies on.
  journal.AddWarningConfirmed(alertId, true);
  journal.FlashStock();
  ASSERT_TRUE(
      WaitFor([&] { return warnings.WarningItemFromAllWarningTable(alertId)->ConfirmedFlag; }));
  journal.AddWarningConfirmed(alertId, false);
  journal.FlashStock();
  ASSERT_TRUE(
      WaitFor([&] { return !warnings.WarningItemFromAllWarningTable(alertId)->ConfirmedFlag; }));

  int refreshed = 0;
  QObject::connect(&warnings, &clsWarningData::Refreshed, [&] { ++refreshed; });
  SetIgnoreRankFixAlerts(false);
  // The number of refreshes is not fixed, so one is enough. The pointers below must be equal: a
  // warning shown again is the same item, not a copy.
  EXPECT_GE(refreshed, 1);
  EXPECT_EQ(warnings.WarningItem(alertId), warnings.WarningItemFromAllWarningTable(alertId));
  EXPECT_EQ(warnings.NotConfirmedCount(), 1);
}

// A desk joins the root on loopback. Both replay the same journal: a record
// naming a runner the event does not hold raises the same warning on both,
// and a confirmation made at the desk reaches both, also after a reconnect.
TEST(WarningReplayTest, WarningsAndConfirmationsReplayOnEveryNode) {
  TemporaryHome home;
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());
  clsClientSystem& root = net.root;
  clsClientSystem& desk = net.desk;

  root.DataSystemObject()->ChangesDataObject()->AddRunnerMemoEdit(QStringLiteral("RUNNER_99999"),
                                                                  QStringLiteral("memo"));
  root.DataSystemObject()->ChangesDataObject()->FlashStock();
  for (const clsClientSystem* node : {&root, &desk})
    ASSERT_TRUE(WaitFor([&] { return ServicesTest::WarningData(*node)->WarningItemCount() == 1; }));
  // Each node made its own warning from the record. The confirmation below names the warning by
  // this identity, so it can reach both nodes only if the two are equal.
  const QString objectId = ServicesTest::WarningData(root)->WarningItem(1)->ObjectId();
  EXPECT_EQ(ServicesTest::WarningData(desk)->WarningItem(1)->ObjectId(), objectId);
  EXPECT_TRUE(ServicesTest::WarningData(desk)->WarningItem(1)->Expression.endsWith(
      QStringLiteral("RUNNER_99999")));

  desk.DataSystemObject()->ChangesDataObject()->AddWarningConfirmed(objectId, true);
  desk.DataSystemObject()->ChangesDataObject()->FlashStock();
  for (const clsClientSystem* node : {&root, &desk})
    ASSERT_TRUE(
        WaitFor([&] { return ServicesTest::WarningData(*node)->NotConfirmedCount() == 0; }));

  ASSERT_TRUE(net.DisconnectDesk());
  ASSERT_TRUE(net.ConnectDesk());
  // Checked without waiting, so the desk's data has to be complete when ConnectDesk returns. A
  // count of 1 shows that the reconnect did not add the warning a second time.
  clsWarningData& deskWarnings = *ServicesTest::WarningData(desk);
  ASSERT_EQ(deskWarnings.WarningItemCount(), 1);
  EXPECT_EQ(deskWarnings.WarningItem(1)->ObjectId(), objectId);
  EXPECT_TRUE(deskWarnings.WarningItem(1)->ConfirmedFlag);
}

}  // namespace
}  // namespace OrvikClient2
