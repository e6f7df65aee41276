/*
 * Checks how CONDITION records of the journal become the state of clsConditionData: check targets,
 * settings and histories. The fixture feeds single hand-written records into a lone object and
 * watches whether each asks for a refresh. The replay test instead lets the desk's journal
 * builders write the records and compares the outcome on root and desk, then on the desk again
 * after a reconnect.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ServicesTestSupport.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/OrvikSystemCheckTypes.h"
#include "client/system/ClientSystemTestSupport.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using ServicesTest::Record;

class ConditionRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conditions.Init();
    // Starting with cleared flags keeps a refresh counted later tied to the record just applied.
    conditions.ClearFlag();
    QObject::connect(&conditions, &clsConditionData::Refreshed, [this] { ++refreshed; });
  }
  // Applies one record and tells whether it asked for a refresh.
  bool Apply(const QString& commandAndFields) {
    conditions.GotChangesData(
        Record(QStringLiteral("2025/08/15 17:59:43,K1,CONDITION,") + commandAndFields), false);
    // Counted only after the record is taken in, so the result reflects what CheckRefreshEvent
    // emits; clearing the flag afterwards keeps one record's request from showing up in the next
    // call.
    const int before = refreshed;
    conditions.CheckRefreshEvent(false);
    conditions.ClearFlag();
    return refreshed > before;
  }

  clsConditionData conditions;
  int refreshed = 0;
};

TEST_F(ConditionRecordsTest, FunctionsAreTargetsUntilSwitchedOff) {
  EXPECT_TRUE(conditions.IsFunctionCheckTarget(3));
  EXPECT_TRUE(Apply(QStringLiteral("CHANGE_TARGET,3,False")));
  EXPECT_FALSE(conditions.IsFunctionCheckTarget(3));
  // Repeating the value already set still asks for a refresh.
  EXPECT_TRUE(Apply(QStringLiteral("CHANGE_TARGET,3,False")));
  EXPECT_TRUE(Apply(QStringLiteral("CHANGE_TARGET,3,True")));
  EXPECT_TRUE(conditions.IsFunctionCheckTarget(3));
  // A flag that is no truth value switches on; "03" names function 3.
  Apply(QStringLiteral("CHANGE_TARGET,03,false"));
  EXPECT_FALSE(conditions.IsFunctionCheckTarget(3));
  Apply(QStringLiteral("CHANGE_TARGET,3,yes"));
  EXPECT_TRUE(conditions.IsFunctionCheckTarget(3));
  // Only the checked functions have a switch.
  EXPECT_FALSE(Apply(QStringLiteral("CHANGE_TARGET,8,False")));
  EXPECT_FALSE(Apply(QStringLiteral("CHANGE_TARGET,x,False")));
  EXPECT_TRUE(conditions.IsFunctionCheckTarget(8));
}

TEST_F(ConditionRecordsTest, SettingsKeepTheLastValueAndHistoriesGrowInJournalOrder) {
  EXPECT_EQ(conditions.CheckSetting(QStringLiteral("RESULT_LIST_RED")), QString());
  Apply(QStringLiteral("CHANGE_SETTING,RESULT_LIST_RED,40"));
  // Setting names ignore case: the lower-case record overwrites 40, and the upper-case name then
  // reads 45.
  Apply(QStringLiteral("CHANGE_SETTING,result_list_red,45"));
  EXPECT_EQ(conditions.CheckSetting(QStringLiteral("RESULT_LIST_RED")), QStringLiteral("45"));
  // A comma inside a value travels escaped and reads back as a comma.
  Apply(QStringLiteral("CHANGE_SETTING,NOTE,30/ov2ec/ minutes"));
  EXPECT_EQ(conditions.CheckSetting(QStringLiteral("NOTE")), QStringLiteral("30, minutes"));

  EXPECT_TRUE(Apply(QStringLiteral("PRINT_RESULT,PC1,2025/08/15 17:59:43")));
  EXPECT_TRUE(Apply(QStringLiteral("SYNC_TIME,PC2,2025/08/15 18:00:00")));
  EXPECT_TRUE(Apply(QStringLiteral("NET_TIME_DIFF,PC3,2025/08/15 18:20:00")));
  // Print entries keep just computer and time, while both kinds of time record share one list and
  // are told apart by a SYNC or DIFF prefix.
  EXPECT_EQ(conditions.PrintResultHistoryList(), QStringList({"PC1,2025/08/15 17:59:43"}));
  EXPECT_EQ(conditions.NetTimeSyncHistoryList(),
            QStringList({"SYNC,PC2,2025/08/15 18:00:00", "DIFF,PC3,2025/08/15 18:20:00"}));

  // CLEAR_ALL asks for no refresh; the emptied history and setting are read after LoadInitData.
  EXPECT_FALSE(Apply(QStringLiteral("CLEAR_ALL,PC1")));
  conditions.LoadInitData();
  EXPECT_TRUE(conditions.PrintResultHistoryList().isEmpty());
  EXPECT_EQ(conditions.CheckSetting(QStringLiteral("RESULT_LIST_RED")), QString());
}

// The records of the journal's builders replay into every node's condition
// data, also after a node connects again.
TEST(ConditionReplayTest, TheBuildersRecordsReplayOnEveryNode) {
  TemporaryHome home;
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());
  clsClientSystem& root = net.root;
  clsClientSystem& desk = net.desk;

  clsChangesData& journal = *desk.DataSystemObject()->ChangesDataObject();
  journal.AddChangeSystemCheckTarget(static_cast<int>(OrvikCheckingFunction::occfNetTime), false);
  journal.AddChangeSystemCheckSetting(QStringLiteral("RESULT_LIST_YELLOW"), QStringLiteral("15"));
  journal.AddPrintResultHistory();
  journal.AddSyncTimeHistory();
  journal.FlashStock();
  const QString computer = desk.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  // An ASSERT in this lambda leaves only the lambda, so the test goes on to the next node after a
  // failure.
  const auto expectRecords = [&](const clsClientSystem& node) {
    const clsConditionData& conditions = *ServicesTest::ConditionData(node);
    // The time sync record is added last, so its arrival is the sign that the ones before it can
    // be checked too.
    ASSERT_TRUE(WaitFor([&] { return conditions.NetTimeSyncHistoryList().size() == 1; }));
    EXPECT_FALSE(conditions.IsFunctionCheckTarget(5));
    EXPECT_EQ(conditions.CheckSetting(QStringLiteral("RESULT_LIST_YELLOW")), QStringLiteral("15"));
    ASSERT_EQ(conditions.PrintResultHistoryList().size(), 1);
    EXPECT_TRUE(conditions.PrintResultHistoryList()[0].startsWith(computer + u','));
    EXPECT_TRUE(
        conditions.NetTimeSyncHistoryList()[0].startsWith(QStringLiteral("SYNC,") + computer));
  };
  expectRecords(root);
  expectRecords(desk);
  ASSERT_TRUE(net.DisconnectDesk());
  ASSERT_TRUE(net.ConnectDesk());
  // Still exactly one entry in each history: records replayed on top of the old ones would make it
  // two.
  expectRecords(desk);
}

}  // namespace
}  // namespace OrvikClient2
