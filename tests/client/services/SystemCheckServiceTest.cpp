/*
 * Checks the system check service on a running root: how it rates each function, merges the
 * ratings into one level for the node, and follows later changes. Records written to the journal
 * and changes in the network tree take effect with a delay, so the tests wait for the resulting
 * level instead of reading it at once. Nothing is rated before StartWork, which lets a test
 * arrange its data first. The fixture counts the Refreshed signals to show when the service
 * examined or reported anew.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeCardData.h"
#include "ServicesTestSupport.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/services/clsSystemCheckService.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"
#include "support/DemoEventCopy.h"
#include "support/RuntimeErrorCode.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using Function = OrvikCheckingFunction;
using Level = OrvikSystemConditionLevel;

// The system check of a root node on a copy of the demo event.
class SystemCheckServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(root, folder.path()));
    service.SetClientSystemObject(&root);
    QObject::connect(&service, &clsSystemCheckService::Refreshed, [this] { ++refreshed; });
  }
  clsChangesData& Journal() { return *root.DataSystemObject()->ChangesDataObject(); }
  // Switches the functions from 0 to 4 off, so that only the data decide.
  void SwitchOffRunningFunctions() {
    // The switches take effect only when the journal's records have been applied. The wait looks
    // at index 4 because it is written last; the four before it are then taken to be applied as
    // well.
    for (int index = 0; index <= 4; ++index) Journal().AddChangeSystemCheckTarget(index, false);
    Journal().FlashStock();
    ASSERT_TRUE(
        WaitFor([&] { return !ServicesTest::ConditionData(root)->IsFunctionCheckTarget(4); }));
  }

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  // The service is given a pointer to root, so it is declared after it and destroyed before it.
  clsClientSystem root;
  clsSystemCheckService service;
  int refreshed = 0;
};

TEST_F(SystemCheckServiceTest, NothingIsExaminedUntilSwitchedOn) {
  EXPECT_FALSE(service.IsWork());
  Journal().AddPrintResultHistory();
  Journal().FlashStock();
  // The condition never comes true, so this simply lets the time limit run out. A refresh wrongly
  // caused by the record above gets its chance to arrive before the count is checked.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(service.SystemCondtion(), Level::osclUnknown);
  EXPECT_EQ(service.FunctionCodition(Function::occfCardReader), Level::osclUnknown);
  // A value outside the known functions raises the subscript error even while the service is idle,
  // instead of passing as unknown.
  EXPECT_EQ(
      TestSupport::RuntimeErrorCode([&] { service.FunctionCodition(static_cast<Function>(8)); }),
      Platform::ErrorCode::SubscriptOutOfRange);
}

TEST_F(SystemCheckServiceTest, TheWorstFunctionRatesTheNodeAndFollowsTheNetworkTree) {
  service.StartWork();
  EXPECT_TRUE(service.IsWork());
  // StartWork examines everything before it returns, so the levels below can be read without
  // waiting. No card reader runs yet, and this one red outweighs the green of the suspicious data.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(service.FunctionCodition(Function::occfCardReader), Level::osclRed);
  EXPECT_EQ(service.FunctionCodition(Function::occfSuspiciousData), Level::osclGreen);
  EXPECT_EQ(service.SystemCondtion(), Level::osclRed);

  // A card reader starts on this node: the tree tells, and the check follows.
  clsNetworkTreeData& tree = *root.NetworkSystemObject()->NetworkTreeDataObject();
  tree.AddFunctionStartLog(QStringLiteral("CARD_READER"));
  ASSERT_TRUE(WaitFor(
      [&] { return service.FunctionCodition(Function::occfCardReader) == Level::osclGreen; }));
  // The working info of a running function is the list of computers that run it, here just this
  // one.
  const QString computer = root.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  EXPECT_EQ(service.FunctionWorkingInfo(Function::occfCardReader), computer);

  // A function switched off is not examined and never raises the node's level.
  SwitchOffRunningFunctions();
  EXPECT_EQ(service.FunctionCodition(Function::occfCardReader), Level::osclUnknown);
  EXPECT_EQ(service.FunctionWorkingInfo(Function::occfCardReader), QString());
  EXPECT_FALSE(service.IsFunctionCheckTarget(Function::occfCardReader));
  // Only the absence of red is required, since functions that are still switched on may have
  // levels of their own.
  EXPECT_NE(service.SystemCondtion(), Level::osclRed);
}

TEST_F(SystemCheckServiceTest, UnconfirmedWarningsAndWaitingCardsNeedAttention) {
  // Without this the missing card reader would hold the node at red and hide the yellow expected
  // further down.
  SwitchOffRunningFunctions();
  service.StartWork();
  EXPECT_EQ(service.FunctionCodition(Function::occfSuspiciousData), Level::osclGreen);

  // A record naming a runner the event does not hold raises a warning.
  Journal().AddRunnerMemoEdit(QStringLiteral("RUNNER_99999"), QStringLiteral("memo"));
  Journal().FlashStock();
  ASSERT_TRUE(WaitFor(
      [&] { return service.FunctionCodition(Function::occfSuspiciousData) == Level::osclYellow; }));
  EXPECT_EQ(service.SystemCondtion(), Level::osclYellow);
  // Confirming goes through the journal too. The warning stays in the data, but only unconfirmed
  // ones raise the level.
  Journal().AddWarningConfirmed(ServicesTest::WarningData(root)->WarningItem(1)->ObjectId(), true);
  Journal().FlashStock();
  ASSERT_TRUE(WaitFor(
      [&] { return service.FunctionCodition(Function::occfSuspiciousData) == Level::osclGreen; }));

  // Cards read without a competitor wait thirty seconds for an operator.
  ServicesTest::FakeCardData cards;
  // One fake plays both roles the service asks for, so a single object controls the waiting cards
  // and the battery state.
  service.SetCardDataObject(&cards, &cards);
  // Now is taken once for all rows. Ages of 10 and 40 seconds keep well away from the limit of
  // thirty, so the time the loop itself takes cannot tip a row.
  const double now = Platform::DateSerial::FromQDateTime(QDateTime::currentDateTime());
  const double second = Platform::DateSerial::kSecond;
  // One old card among newer ones is enough for yellow, and so is an unconfirmed battery code with
  // no card waiting. The last row shows that the level falls back once both causes are gone.
  const struct {
    QList<double> readDates;
    bool batteryCodeConfirmed;
    Level level;
  } cases[] = {{{now - 10 * second}, true, Level::osclGreen},
               {{now - 10 * second, now - 40 * second}, true, Level::osclYellow},
               {{}, false, Level::osclYellow},
               {{}, true, Level::osclGreen}};
  for (const auto& c : cases) {
    cards.readDates = c.readDates;
    cards.batteryCodeConfirmed = c.batteryCodeConfirmed;
    // Setting the fields of the fake tells nobody; this signal makes the service examine again,
    // and it does so before emit returns.
    emit cards.Refreshed();
    EXPECT_EQ(service.FunctionCodition(Function::occfSuspiciousData), c.level)
        << c.readDates.size();
  }
}

TEST_F(SystemCheckServiceTest, ADisconnectLeavesEveryLevelUnknownAndStoppingKeepsTheLevels) {
  service.StartWork();
  // Kept for the comparison after the disconnect, which resets the levels but leaves the texts as
  // they were.
  const QString intermediateText = service.FunctionWorkingInfo(Function::occfIntermediate);
  root.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return root.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  EXPECT_EQ(service.SystemCondtion(), Level::osclUnknown);
  for (int index = 0; index < kCheckingFunctionCount; ++index)
    EXPECT_EQ(service.FunctionCodition(static_cast<Function>(index)), Level::osclUnknown) << index;
  EXPECT_EQ(service.FunctionWorkingInfo(Function::occfIntermediate), intermediateText);

  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(root, folder.path()));
  // The service was never stopped, so it rates again after the new connection without another
  // StartWork.
  ASSERT_TRUE(WaitFor([&] { return service.SystemCondtion() == Level::osclRed; }));
  const int before = refreshed;
  service.StopWork();
  EXPECT_FALSE(service.IsWork());
  // Stopping sends exactly one more Refreshed, so that a display can show the new state, while the
  // last level remains.
  EXPECT_EQ(refreshed, before + 1);
  EXPECT_EQ(service.SystemCondtion(), Level::osclRed);
}

}  // namespace
}  // namespace OrvikClient2
