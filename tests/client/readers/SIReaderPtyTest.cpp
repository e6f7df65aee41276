#include <gtest/gtest.h>

#include "client/readers/ctlSICardReader.h"
#include "platform/TestClock.h"
#include "tests/client/readers/SIReaderRig.h"
#include "tests/client/readers/SIStationOnPty.h"

namespace OrvikClient2 {
namespace {

using namespace SITest;

// The reader on a real serial device: a station that sleeps through the
// first wake-up is found at the second speed, then a card is read.
TEST(SIReaderPtyTest, AStationOnASerialDeviceIsFoundAndReadsACard) {
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  SIStationOnPty pty(7);
  ASSERT_TRUE(pty.Start());
  pty.station.silentWakeUps = 1;
  QStringList events;
  ctlSICardReader reader;
  RecordReaderEvents(reader, events);
  reader.setComPort(7);
  auto run = [&](int milliseconds) {
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 100) {
      pty.Settle();
      clock.Advance(100);
    }
    pty.Settle();
  };

  reader.Connect();
  run(2900);
  EXPECT_EQ(events, QStringList{"Connecting"});
  run(1500);
  ASSERT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(pty.station.heard, (QStringList{"F0", "F0", "83", "F9"}));

  QByteArray image(1024, '\0');
  image[18] = 40;  // punches: blocks 0, 1, 6 and 7
  for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<char>(821003 >> (24 - 8 * i) & 0xFF);
  pty.station.heard.clear();
  events.clear();
  pty.Send(pty.station.InsertBlockCard(0xE6, 821003, image));
  run(1000);
  EXPECT_EQ(pty.station.heard, (QStringList{"E1 0", "E1 1", "E1 6", "E1 7", "ACK"}));
  EXPECT_EQ(events.last(), QStringLiteral("GotCardData 821003"));

  reader.Disconnect();
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));
}

}  // namespace
}  // namespace OrvikClient2
