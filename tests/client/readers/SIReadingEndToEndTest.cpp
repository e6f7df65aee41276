#include <gtest/gtest.h>

#include "client/data/clsMainData.h"
#include "tests/client/readers/SIReadingTestSupport.h"
#include "tests/client/services/ServicesTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace SIReadingTest;

// A desk joined to a root on loopback reads runner 104's card from its
// station: the card manager checks it, the records go to the root and come
// back, and both nodes give the runner "OK" and the same running time.
TEST(SIReadingEndToEndTest, ACardReadAtADeskGivesTheRunnersResultOnBothNodes) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  SITest::MemoryStationRig rig;
  CardManagerTest::RecordedSounds sounds;
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());

  clsSIReadingService* reading = net.desk.ServiceSystemObject()->SIReadingServiceObject();
  QStringList events;
  RecordServiceEvents(*reading, events);
  reading->setMode(ocrmCompetition);
  reading->Connect();
  rig.Run(300);
  ASSERT_EQ(reading->ConnectionStatus(), ocrsConnect);

  const auto outline = CardManagerTest::Runner104Card();
  rig.Send(rig.station.InsertBlockCard(0xE8, outline.number, SiacMemory(outline)));
  rig.Run(1000);
  EXPECT_TRUE(events.contains(QStringLiteral("GotCompetitorCard 8001092 RUNNER_104 OK")))
      << events.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(rig.station.heard.mid(rig.station.heard.indexOf(QStringLiteral("EF 0"))),
            (QStringList{"EF 0", "EF 3", "EF 4", "ACK"}));

  for (clsClientSystem* node : {&net.root, &net.desk}) {
    SCOPED_TRACE(node == &net.root ? "root" : "desk");
    const clsMainData& main = *node->DataSystemObject()->MainDataObject();
    ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
      const clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_104"));
      return runner && runner->SecondaryResult() == QLatin1String("OK");
    }));
    const clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_104"));
    EXPECT_EQ(runner->BasicResult(), QStringLiteral("0:40:00"));
    EXPECT_EQ(runner->Status(), OrvikRunnerStatus::orsFinish);
  }
}

}  // namespace
}  // namespace OrvikClient2
