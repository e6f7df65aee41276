#include <gtest/gtest.h>

#include "client/services/clsSystemCheckService.h"
#include "client/system/ClientSystemTestSupport.h"
#include "tests/client/readers/SIReadingTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace SIReadingTest;
using Function = OrvikCheckingFunction;
using Level = OrvikSystemConditionLevel;

// The client system's service host: the card manager at once, the system
// check from the start, the reading service on first use, and the check
// rating what the reading service and the card registry do.
TEST_F(ReadingServiceFixture, TheServiceHostOfTheClientSystemRunsTheReadingRoad) {
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  clsServiceSystem* services = clientSystem.ServiceSystemObject();
  ASSERT_NE(services, nullptr);
  EXPECT_NE(services->CardManagerObject(), nullptr);
  ASSERT_NE(services->ConfigDataObject(), nullptr);
  EXPECT_TRUE(services->ConfigDataObject()->FilePath().endsWith(QStringLiteral("/Service.dat")));
  QStringList announced;
  QObject::connect(services, &clsServiceSystem::ServiceInitialized,
                   [&](const QString& name) { announced << name; });

  clsSystemCheckService* check = services->SystemCheckServiceObject();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(services->SystemCheckServiceObject(), check);

  clientSystem.setDebugMode(true);
  EXPECT_TRUE(services->DebugMode());
  service = services->SIReadingServiceObject();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(services->SIReadingServiceObject(), service);
  EXPECT_EQ(announced, QStringList{"SIReadingService"});
  EXPECT_TRUE(ClientSystemTest::DebugLogText().contains(QStringLiteral("clsServiceSystem SIReadingService Initialized")));

  check->StartWork();
  EXPECT_EQ(check->FunctionCodition(Function::occfCardReader), Level::osclRed);
  EXPECT_EQ(check->FunctionCodition(Function::occfSuspiciousData), Level::osclGreen);
  // A reader connected for competition cards starts the card-reading function.
  service->setMode(ocrmCompetition);
  service->Connect();
  rig.Run(300);
  ASSERT_EQ(service->ConnectionStatus(), ocrsConnect);
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return check->FunctionCodition(Function::occfCardReader) == Level::osclGreen; }));
  // A card nobody uses waits unattended in the registry; the check sees it
  // through the registry's link once it has waited too long.
  rig.Send(rig.station.InsertBlockCard(
      0xE8, 7777777, SiacMemory(CardManagerTest::WithNumber(CardManagerTest::Runner104Card(), 7777777))));
  rig.Run(1000);
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    const auto table = dynamic_cast<clsCardData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card))->UnattendedCardTable();
    return table && table->Count() == 1;
  }));
  rig.Run(60000);
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return check->FunctionCodition(Function::occfSuspiciousData) != Level::osclGreen; }));
  service->Disconnect();
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return check->FunctionCodition(Function::occfCardReader) == Level::osclRed; }));
}

}  // namespace
}  // namespace OrvikClient2
