#include <gtest/gtest.h>

#include "client/readers/ctlEmitCardReader.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/FakeEmitDevices.h"

namespace OrvikClient2 {
namespace {

using namespace EmitTest;

// The reader control on a real serial device, with the device's bytes
// travelling through a pseudo-terminal pair and the polling on the test clock.
class EmitReaderPtyTest : public ::testing::Test {
 protected:
  // Lets the device answer between polls, 50 ms of the clock at a time.
  void Run(int milliseconds) {
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 50) {
      pty.Settle();
      clock.Advance(50);
    }
    pty.Settle();
    clock.Advance(50);
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  FakeMtr mtr;
  Testing::DeviceOnPty pty{8, [this](const QByteArray& heard) { return mtr.Answer(heard); }};
  // Before the reader: its destructor still reports.
  QStringList events;
  ctlEmitCardReader reader;
};

TEST_F(EmitReaderPtyTest, AReadingUnitReportsACardOnceThoughItSendsItAgain) {
  ASSERT_TRUE(pty.Start());
  RecordReaderEvents(reader, events);
  reader.setComPort(8);
  reader.Connect();
  ASSERT_EQ(events, (QStringList{"Connecting", "Connected"}));
  const QByteArray frame = Scrambled(CardFrame(345678));
  pty.Send(frame + frame);
  Run(20);
  pty.Send(frame);
  Run(20);
  EXPECT_EQ(events.mid(2), (QStringList{"GettingCardData 345678", "GotCardData 345678"}));
  reader.Disconnect();
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));
}

TEST_F(EmitReaderPtyTest, AnMtrIsDownloadedAndSearchedWithAPackageThatNeverComes) {
  ASSERT_TRUE(pty.Start());
  RecordReaderEvents(reader, events);
  reader.setComPort(8);
  reader.setHardwareType(oehtMtr);
  reader.Connect();
  Run(500);
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_TRUE(reader.MtrDataInitialized());
  EXPECT_EQ(mtr.heard, (QStringList{"ST", "GB 40", "GB 30", "GB 20", "GB 10", "GB 1"}));
  mtr.silent = {7};
  events.clear();
  reader.SearchNumber(6, 8);
  Run(200);
  // Package 7 never comes: after its time-out package 8 is asked for.
  clock.Advance(3000);
  Run(200);
  EXPECT_EQ(events, (QStringList{"MtrDataTimeOut 7", "SearchSessionFinished [6 8]"}));
}

}  // namespace
}  // namespace OrvikClient2
