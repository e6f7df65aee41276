/*
 * Feeds a ctlEcardOnline through a serial port held in memory and checks the card numbers it
 * reports, its handling of port numbers, the text it sends and its trace file. Receive encodes
 * bytes as the device sends them, hands them to the port and moves the clock by one poll, so a
 * report is in the cards list when it returns. The port pointer is set by the factory, so a test
 * must connect the unit before calling Receive.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "liveservers/ctlEcardOnline.h"
#include "platform/MemorySerialPort.h"
#include "platform/RuntimeError.h"
#include "platform/TestClock.h"
#include "tests/client/readers/EmitUnitHeader.h"

namespace EmitLive {
namespace {

// On the line a byte is its decoded value XORed with 0xDF, as the trace test below works out: 0x41
// travels as 0x9E.
QByteArray OnTheWire(const QByteArray& decoded) { return OrvikClient2::Testing::EmitUnitWire(decoded); }
QByteArray Header(int number, bool badSum = false) { return OrvikClient2::Testing::EmitUnitHeader(number, badSum); }

class EcardOnlineTest : public ::testing::Test {
 protected:
  EcardOnlineTest() {
    QObject::connect(&unit, &ctlEcardOnline::Reading, [this](int card) { cards << card; });
    unit.setDebugFolder(dir.path());
  }
  // Feeds decoded bytes through the port and lets the unit poll.
  void Receive(const QByteArray& decoded) {
    port->Feed(OnTheWire(decoded));
    clock.Advance(ctlEcardOnline::kPollMs);
  }

  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  // Does not own the port, which is handed on to whoever asked the factory for it. It points to
  // the port made last.
  Platform::MemorySerialPort* port = nullptr;
  Platform::ScopedSerialPortFactory factory{[this] {
    auto made = std::make_unique<Platform::MemorySerialPort>();
    port = made.get();
    return made;
  }};
  QTemporaryDir dir;
  // Declared after the clock, factory and folder, so it is built when they are in place and
  // destroyed before they go.
  ctlEcardOnline unit;
  QList<int> cards;
};

TEST_F(EcardOnlineTest, AHeaderWithAValidSumGivesTheCardNumber) {
  unit.Connect();
  ASSERT_TRUE(unit.IsConnected());
  EXPECT_EQ(port->openings, QStringList{"open 1 9600,N,8,2"});
  // Two stray bytes come before the header; the unit must skip them and still find it.
  Receive(QByteArray("\x10\x20", 2) + Header(12345));
  EXPECT_EQ(cards, QList<int>{12345});
  // The same kind of header with a wrong sum must add nothing to the list.
  Receive(Header(23456, true));
  EXPECT_EQ(cards, QList<int>{12345});
  // A header split over two polls.
  const QByteArray header = Header(0x0A0B0C);
  // The first four bytes must be kept until the next poll brings the rest. The number has three
  // different bytes, so a wrong byte order would show.
  Receive(header.left(4));
  Receive(header.mid(4));
  EXPECT_EQ(cards, (QList<int>{12345, 0x0A0B0C}));
}

TEST_F(EcardOnlineTest, TheSameCardIsReportedAgainOnlyAfterAnother) {
  unit.Connect();
  // Only the last card is remembered: the second 12345 is dropped, but after 54321 the same card
  // counts as new.
  for (const int card : {12345, 12345, 54321, 12345}) Receive(Header(card) + QByteArray(20, '\0'));
  EXPECT_EQ(cards, (QList<int>{12345, 54321, 12345}));
  // The last card outlives a reconnection.
  unit.DisConnect();
  unit.Connect();
  Receive(Header(12345));
  EXPECT_EQ(cards, (QList<int>{12345, 54321, 12345}));
}

TEST_F(EcardOnlineTest, ComPortSelectsAnEntryIgnoresTooHighAndRefusesNegative) {
  unit.setComPort(16);
  EXPECT_EQ(unit.PortList()->currentText(), QStringLiteral("COM16"));
  // The list ends at 16, so a higher number leaves the selection alone, whereas a negative one
  // throws.
  unit.setComPort(17);
  EXPECT_EQ(unit.ComPort(), 16);
  EXPECT_THROW(unit.setComPort(-1), Platform::RuntimeError);
  // Zero clears the selection. Connect then does nothing: no signal, and the status text stays.
  unit.setComPort(0);
  EXPECT_EQ(unit.PortList()->currentIndex(), -1);
  QList<int> events;
  QObject::connect(&unit, &ctlEcardOnline::Connected, [&] { events << 1; });
  unit.Connect();
  EXPECT_FALSE(unit.IsConnected());
  EXPECT_EQ(unit.StatusText(), QStringLiteral("Disconnected"));
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(EcardOnlineTest, OutputWritesTheTextAndALineEnd) {
  QByteArray written;
  // Replaces the fixture's factory for this test. The port passes written bytes to the callback,
  // and the empty return value means that the device does not reply.
  Platform::ScopedSerialPortFactory recording([&] {
    auto made = std::make_unique<Platform::MemorySerialPort>([&](const QByteArray& bytes) {
      written += bytes;
      return QByteArray();
    });
    port = made.get();
    return made;
  });
  // Built after the recording factory, so that its port comes from there, and destroyed before it
  // and the buffer.
  ctlEcardOnline other;
  other.Connect();
  other.Output(QStringLiteral("AT+MODE"));
  EXPECT_EQ(written, QByteArray("AT+MODE\r\n"));
}

TEST_F(EcardOnlineTest, TheTraceWritesALineForEverySixteenBytes) {
  unit.Connect();
  unit.DebugBox()->setChecked(true);
  QByteArray decoded;
  // Twenty bytes, A to T: one full trace line of sixteen, with four left over.
  for (int i = 0; i < 20; ++i) decoded += char(0x41 + i);
  Receive(decoded);
  QFile file(dir.filePath(QStringLiteral("Debug.log")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 3);  // the start line, one trace line, the rest after the last CR LF
  QByteArray received, receivedText, decodedHex;
  for (int i = 0; i < 16; ++i) {
    const auto r = static_cast<uint8_t>(decoded[i] ^ 0xDF);
    received += QByteArray::number(r, 16).toUpper().rightJustified(2, '0') + ' ';
    // Bytes outside the printable range 32 to 126 appear as a dot. 'A' arrives as 0x9E, so it is a
    // dot in the received text and a letter only in the decoded text.
    receivedText += r < 32 || r > 126 ? '.' : char(r);
    decodedHex += QByteArray::number(static_cast<uint8_t>(decoded[i]), 16).toUpper() + ' ';
  }
  EXPECT_EQ(lines[1], received + receivedText + ' ' + decodedHex + decoded.left(16) + '\r');
  EXPECT_TRUE(lines[2].isEmpty());
  // The other four wait for the next bytes.
  Receive(QByteArray(12, 'x'));
  file.seek(0);
  EXPECT_EQ(file.readAll().count('\n'), 3);
}

}  // namespace
}  // namespace EmitLive
