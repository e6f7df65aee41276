/*
 * Drives a ctlSILiveReader against scripted stations and checks how it connects, fails,
 * disconnects and reports punches. DecodePunch is first tested directly on built records. The next
 * group uses a rig in memory, where Run moves time forward in exact steps, and the last uses a
 * real serial port on a pseudo-terminal, where results have to be waited for. UnitEvents turns the
 * unit's signals into one list of texts, so a single comparison covers both their content and
 * their order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "liveservers/ctlSILiveReader.h"
#include "tests/client/readers/MemoryStationRig.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/support/EventLoopWait.h"

namespace SILive {
namespace {

using OrvikClient2::SITest::MemoryStationRig;
using OrvikClient2::SITest::Reply;

// A transmit record of the auto-send protocol: elements 3 to 15 as given.
QByteArray PunchFrame(std::initializer_list<int> elements) {
  // Starts as thirteen zero bytes, so a shorter list leaves the rest at zero. The list must not
  // hold more than thirteen values.
  QByteArray data(13, '\0');
  int at = 0;
  for (const int value : elements) data[at++] = static_cast<char>(value);
  return Reply(0xD3, data);
}

// Everything the unit reports, in order.
struct UnitEvents {
  explicit UnitEvents(ctlSILiveReader& reader) {
    // Taking the signal as auto lets one helper connect signals of different types. The inner
    // lambda copies the name, as it outlives this constructor.
    auto plain = [&](auto signal, const char* name) {
      QObject::connect(&reader, signal, &context, [this, name] { events << QString::fromLatin1(name); });
    };
    plain(&ctlSILiveReader::Connecting, "Connecting");
    plain(&ctlSILiveReader::ConnectFailed, "ConnectFailed");
    plain(&ctlSILiveReader::Connected, "Connected");
    plain(&ctlSILiveReader::Disconnected, "Disconnected");
    plain(&ctlSILiveReader::CommTimeOut, "CommTimeOut");
    plain(&ctlSILiveReader::WrongProtocol, "WrongProtocol");
    QObject::connect(&reader, &ctlSILiveReader::GettingCardData, &context,
                     [this](int card, double date, int ms, int code) {
      events << QStringLiteral("Punch %1 %2 %3 %4")
                    .arg(card)
                    .arg(QTime(0, 0).addSecs(qRound(date * 86400) % 86400).toString(QStringLiteral("HH:mm:ss")))
                    .arg(ms)
                    .arg(code);
    });
  }
  QStringList events;
  QObject context;  // ends the connections with the record, which may go before the unit
};

TEST(SILiveReaderDecodingTest, PunchFieldsFollowTheTransmitRecord) {
  const struct {
    std::initializer_list<int> elements;  // b3..b13
    bool accepted;
    // A card's last two bytes 0x30 0x39 are 12345. A 1 before them adds nothing, a 4 adds 400000,
    // but a 6 counts as a plain high byte: 6 * 65536 + 12345 = 405561. The sub-second byte is in
    // 256ths, cut down to ten milliseconds: 128 gives 500, 200 gives 780 and 255 gives 990.
    int card, milliSec, code;
    const char* time;
  } cases[] = {
      {{0x00, 0x1F, 0x00, 0x01, 0x30, 0x39, 0x01, 0x0E, 0x10, 0x00, 0x00}, true, 12345, 0, 31, "13:00:00"},
      {{0x00, 0x1F, 0x00, 0x04, 0x30, 0x39, 0x00, 0x0E, 0x10, 0x80, 0x00}, true, 412345, 500, 31, "01:00:00"},
      {{0x00, 0x1F, 0x00, 0x06, 0x30, 0x39, 0x00, 0x0E, 0x10, 200, 0x00}, true, 405561, 780, 31, "01:00:00"},
      {{0x00, 0x1F, 0x01, 0x02, 0x03, 0x04, 0x00, 0x0E, 0x10, 255, 0x00}, true, 131844, 990, 31, "01:00:00"},
      {{0x81, 0x2C, 0x00, 0x01, 0x30, 0x39, 0x00, 0x0E, 0x10, 0, 0x40}, true, 12345, 0, 300, "01:00:00"},
      {{0x81, 0x2C, 0x00, 0x01, 0x30, 0x39, 0x00, 0x0E, 0x10, 0, 0x00}, false, 12345, 0, 300, "01:00:00"},
      {{0x81, 0x2C, 0x00, 0x01, 0x30, 0x39, 0x00, 0x0E, 0x10, 0, 0xC0}, false, 12345, 0, 300, "01:00:00"},
      {{0x01, 0x2C, 0x00, 0x01, 0x30, 0x39, 0x00, 0x0E, 0x10, 0, 0x00}, true, 12345, 0, 300, "01:00:00"},
  };
  // The time is 0x0E10 = 3600 seconds, and a 1 in the byte before it adds twelve hours. The
  // control code 0x812C reads as 300 because its top bit is not part of the number; with that bit
  // set, of the last bytes tried only 0x40 is accepted.
  for (const auto& c : cases) {
    ctlSILiveReader::Punch punch;
    const QByteArray frame = PunchFrame(c.elements);
    EXPECT_EQ(ctlSILiveReader::DecodePunch(frame, punch), c.accepted) << c.card << " " << c.code;
    // The fields are compared for refused records too: DecodePunch fills them in even when it
    // returns false.
    EXPECT_EQ(punch.cardNumber, c.card);
    EXPECT_EQ(punch.milliSec, c.milliSec);
    EXPECT_EQ(punch.controlCode, c.code);
    EXPECT_EQ(QTime(0, 0).addSecs(qRound(punch.punchDate * 86400)).toString(QStringLiteral("HH:mm:ss")),
              QLatin1String(c.time));
  }
  // A record shorter than the protocol's thirteen data bytes.
  ctlSILiveReader::Punch punch;
  // Twelve data bytes are one too few, so the record must be refused.
  EXPECT_FALSE(ctlSILiveReader::DecodePunch(Reply(0xD3, QByteArray(12, '\0')), punch));
}

class SILiveReaderTest : public ::testing::Test {
 protected:
  // Comes before the reader, so it is ready when the reader is built and still there when the
  // reader is destroyed.
  MemoryStationRig rig;
  ctlSILiveReader reader;
  UnitEvents recorded{reader};
};

TEST_F(SILiveReaderTest, TheProtocolByteDecidesTheConnection) {
  const struct {
    int protocol;
    const char* label;
    QStringList events;
  } cases[] = {
      {0x01, "set auto send 'ON'", {"Connecting", "WrongProtocol", "ConnectFailed"}},
      {0x02, "set extended protocol 'ON'", {"Connecting", "WrongProtocol", "ConnectFailed"}},
      {0x00, "set extended protocol 'ON'", {"Connecting", "WrongProtocol", "ConnectFailed"}},
      {0x03, "Connected", {"Connecting", "Connected"}},
  };
  // Value 1 lacks auto send, 2 lacks the extended protocol, and 0 lacks both but is told about the
  // extended protocol first. Only 3 has both and connects.
  for (const auto& c : cases) {
    recorded.events.clear();
    // The list has been cleared already, so a real disconnection here would add an event. None
    // does, because the one case that connects comes last.
    reader.Disconnect();
    rig.station.protocol = c.protocol;
    reader.Connect();
    rig.Run(1500);
    EXPECT_EQ(reader.StatusText(), QLatin1String(c.label)) << c.protocol;
    EXPECT_EQ(recorded.events, c.events) << c.protocol;
    // ConnectionStatus is 0 when disconnected, 1 while connecting and 2 when connected. A failed
    // check must also close the port.
    EXPECT_EQ(reader.ConnectionStatus(), c.protocol == 3 ? 2 : 0);
    EXPECT_EQ(rig.port->IsOpen(), c.protocol == 3);
  }
  EXPECT_TRUE(rig.station.heard.contains(QStringLiteral("F9")));  // the beep on connecting
}

TEST_F(SILiveReaderTest, ASilentStationTimesOutAt4800Then38400) {
  // More ignored wake-ups than the unit will try, so the station stays silent at both speeds.
  rig.station.silentWakeUps = 100;
  reader.Connect();
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Connecting ..."));
  // Stops 10 ms before the first attempt runs out, when the port must still be at 4800.
  rig.Run(ctlSILiveReader::kSettleMs + ctlSILiveReader::kCheckMs - 10);
  EXPECT_TRUE(rig.port->openings.last().contains(QStringLiteral("4800")));
  // Ends 10 ms after the port is due to be reopened at the other speed. The change is silent: no
  // event yet and the same status text.
  rig.Run(20 + ctlSILiveReader::kReopenWaitMs);
  EXPECT_TRUE(rig.port->openings.last().contains(QStringLiteral("38400"))) << rig.port->openings.join(',').toStdString();
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Connecting ..."));
  EXPECT_EQ(recorded.events, QStringList{"Connecting"});
  // Again 10 ms before the end of the attempt; the next 20 ms step passes it. Changing one of
  // these steps shifts all the later ones.
  rig.Run(ctlSILiveReader::kSettleMs + ctlSILiveReader::kCheckMs - 20);
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Connecting ..."));
  rig.Run(20);
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Time out"));
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "CommTimeOut", "ConnectFailed"}));
  EXPECT_FALSE(rig.port->IsOpen());
  EXPECT_TRUE(reader.ModeButton()->isEnabled());
}

TEST_F(SILiveReaderTest, SkipCheckConnectsWithoutAskingTheStation) {
  // This value would fail the check, so connecting proves that the check was left out.
  rig.station.protocol = 0;
  reader.setSkipCheck(true);
  reader.setUse38400(true);
  reader.Connect();
  EXPECT_EQ(reader.ConnectionStatus(), 1);
  // Without the check, only the settling time separates Connect from being connected.
  rig.Run(ctlSILiveReader::kSettleMs);
  EXPECT_EQ(reader.ConnectionStatus(), 2);
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Connected"}));
  EXPECT_FALSE(rig.station.heard.contains(QStringLiteral("83")));
  EXPECT_TRUE(rig.port->openings.first().contains(QStringLiteral("38400")));
}

TEST_F(SILiveReaderTest, ConnectWhileConnectingOrConnectedDoesNothing) {
  rig.station.protocol = 3;
  reader.Connect();
  reader.Connect();
  rig.Run(1500);
  reader.Connect();
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Connected"}));
  // One opening shows that the later calls did not even touch the port.
  EXPECT_EQ(rig.port->openings.size(), 1);
  reader.Disconnect();
  reader.Disconnect();
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Connected", "Disconnected"}));
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Disconnected"));
}

TEST_F(SILiveReaderTest, APunchDuringTheCheckIsStillReported) {
  // The silent station holds the unit in its check, so the punch arrives while an answer is still
  // awaited.
  rig.station.silentWakeUps = 100;
  reader.Connect();
  rig.Run(ctlSILiveReader::kSettleMs + 100);
  rig.Send(PunchFrame({0x00, 0x1F, 0x00, 0x01, 0x30, 0x39, 0x01, 0x0E, 0x10, 0x80, 0x00}));
  rig.Run(200);
  // The punch is reported at once but is not taken for the station's answer: the unit is still
  // connecting.
  EXPECT_EQ(reader.ConnectionStatus(), 1);
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Punch 12345 13:00:00 500 31"}));
}

// Port 0 is none: the list shows no port and Connect leaves the unit as it is.
TEST_F(SILiveReaderTest, ComPortZeroIsNoPortAndTheUsersChoiceIsReported) {
  reader.setComPort(0);
  EXPECT_EQ(reader.ComPort(), 0);
  EXPECT_EQ(reader.PortList()->currentIndex(), -1);
  reader.Connect();
  EXPECT_EQ(reader.ConnectionStatus(), 0);
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Disconnected"));
  EXPECT_TRUE(recorded.events.isEmpty());
  reader.setComPort(1);
  reader.setComPort(40);
  EXPECT_EQ(reader.ComPort(), 40);
  // Port 40 is kept as the number although the list has no entry for it, and the list stays on the
  // entry for port 1.
  EXPECT_EQ(reader.PortList()->currentIndex(), 0);
  QList<int> changes;
  QObject::connect(&reader, &ctlSILiveReader::ComPortChanged, [&](int port) { changes << port; });
  reader.setComPort(3);
  // Index 4 is port 5. Choosing it in the list raises the signal, while setComPort(3) before it
  // did not, so only 5 is recorded.
  reader.PortList()->setCurrentIndex(4);
  EXPECT_EQ(changes, QList<int>{5});
  EXPECT_EQ(reader.ComPort(), 5);
}

// The real serial port against a scripted station on a pseudo-terminal,
// connected.
class SILiveReaderPtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device.Start()) << "no pseudo-terminal for the fake device";
    device.station.protocol = 3;
    // Must be the number the fake device was created with, or the unit would look for another
    // port.
    reader.setComPort(7);
    reader.Connect();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return reader.ConnectionStatus() == 2; }));
  }

  OrvikClient2::SITest::SIStationOnPty device{7};
  ctlSILiveReader reader;
  UnitEvents recorded{reader};
};

TEST_F(SILiveReaderPtyTest, ConnectsAndReportsAPunchThroughARealPort) {
  device.Send(PunchFrame({0x00, 0x1F, 0x00, 0x01, 0x30, 0x39, 0x01, 0x0E, 0x10, 0x80, 0x00}));
  // Waits for the third event, since the first two come from connecting in SetUp.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return recorded.events.size() == 3; }));
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Connected", "Punch 12345 13:00:00 500 31"}));
}

// A station pulled out ends the link and shows it; plugged back in, it
// connects again.
TEST_F(SILiveReaderPtyTest, AStationPulledOutIsDisconnectedAndConnectsAgainOnceBack) {
  // Nothing calls Disconnect here: the unit has to notice the lost port by itself.
  device.Unplug();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return reader.ConnectionStatus() == 0; }));
  EXPECT_EQ(recorded.events, (QStringList{"Connecting", "Connected", "Disconnected"}));
  EXPECT_EQ(reader.StatusText(), QStringLiteral("Disconnected"));

  ASSERT_TRUE(device.Start());
  // The device is back under the same number, so the reader needs no new settings, only another
  // Connect.
  reader.Connect();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return reader.ConnectionStatus() == 2; }));
}

}  // namespace
}  // namespace SILive
