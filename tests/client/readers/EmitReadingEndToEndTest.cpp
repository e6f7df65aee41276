/*
 * Follows one card from the desk's reader to a result held by root and desk. The root first ties a
 * card number to a runner through its journal, and the test waits until the desk has that edit, so
 * that the card finds its runner there. The desk's reading service then gets a scripted card frame
 * and reports the runner with a result text. That text is the yardstick: root and desk must each
 * come to hold the same one.
 */
#include <gtest/gtest.h>

#include "client/cards/clsCardData.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "platform/ScriptedPrompt.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/services/ServicesTestSupport.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitTest;

// A desk joined to a root on loopback reads runner 104's Emit card on its
// reading unit: the card reaches the root and both nodes show the runner's
// same result.
TEST(EmitReadingEndToEndTest, ACardReadAtADeskGivesTheRunnersResultOnBothNodes) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  // The device answers nothing to what the service writes; the card arrives through rig.Send
  // below.
  MemoryDeviceRig rig{[](const QByteArray&) { return QByteArray(); }};
  CardManagerTest::RecordedSounds sounds;
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());
  clsChangesData& journal = *net.root.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 123456, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    const clsRunnerData* runner =
        net.desk.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_104"));
    return runner && runner->CardNumber() == 123456;
  }));

  clsEmitReadingService* reading = net.desk.ServiceSystemObject()->EmitReadingServiceObject();
  QStringList competitors;
  QObject::connect(reading, &clsEmitReadingService::GotCompetitorCard,
                   [&](int32_t number, std::shared_ptr<clsRunnerData> runner, const QString& result) {
                     competitors << QStringLiteral("%1 %2 %3")
                                        .arg(number)
                                        .arg(runner ? runner->ObjectId() : QStringLiteral("-"), result);
                   });
  reading->setMode(ocrmCompetition);
  reading->Connect();
  ASSERT_EQ(reading->ConnectionStatus(), ocrsConnect);
  rig.clock.SetDateTime(QDateTime(rig.clock.CurrentDateTime().date(), QTime(10, 52, 0)));
  rig.Send(Scrambled(Testing::Runner104EmitFrame()));
  rig.Run(10);
  ASSERT_EQ(competitors.size(), 1);
  EXPECT_TRUE(competitors.first().startsWith(QLatin1String("123456 RUNNER_104 ")))
      << competitors.first().toStdString();
  // Takes the third word and what follows, so a result that holds spaces stays whole: "123456
  // RUNNER_104 A B" gives "A B".
  const QString result = competitors.first().section(QLatin1Char(' '), 2);

  for (clsClientSystem* node : {&net.root, &net.desk}) {
    SCOPED_TRACE(node == &net.root ? "root" : "desk");
    const clsMainData& main = *node->DataSystemObject()->MainDataObject();
    // Waits for a result that is not empty before comparing, since the card travels between the
    // nodes asynchronously and an early look could meet an empty text.
    ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
      const clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_104"));
      return runner && !runner->SecondaryResult().isEmpty();
    }));
    EXPECT_EQ(main.RunnerData(QStringLiteral("RUNNER_104"))->SecondaryResult(), result);
  }
}

}  // namespace
}  // namespace OrvikClient2
