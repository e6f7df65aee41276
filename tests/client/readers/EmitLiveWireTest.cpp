/*
 * Feeds UTF-16 bytes to the wire buffer in awkward pieces and compares the messages it hands out,
 * then checks how record texts turn into times, card numbers and codes. One helper encodes a text
 * as wire bytes, the other appends bytes and renders the finished messages as Command=Argument.
 * Unfinished input stays in the buffer between calls, so the pieces of a test must go in in wire
 * order.
 */
#include <gtest/gtest.h>

#include "client/readers/EmitLiveRecord.h"
#include "client/readers/EmitLiveWireBuffer.h"

namespace OrvikClient2 {
namespace {

QStringList Take(EmitLiveWireBuffer& buffer, const QByteArray& bytes, bool* withinBound = nullptr) {
  QList<EmitLiveWireBuffer::Message> messages;
  const bool ok = buffer.Append(bytes, messages);
  if (withinBound) *withinBound = ok;
  QStringList texts;
  for (const auto& message : messages) texts << message.Command + QLatin1Char('=') + message.Argument;
  return texts;
}

// The size counts 16-bit units, hence the factor 2; a character outside the basic plane is two
// units, so four bytes.
QByteArray Utf16(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(EmitLiveWireTest, MessagesAreHandedOutWhenTheirBarHasArrived) {
  EmitLiveWireBuffer buffer;
  const QByteArray wire = Utf16(QStringLiteral("ServerName:emit1| |NewData:10:15:02,8001092|InitDa"));
  // The first chunk ends inside a code unit: its low byte waits for the high one.
  EXPECT_EQ(Take(buffer, wire.left(7)), QStringList());
  // Bytes 7 to 36 end inside a bar: the ServerName message takes 17 units, the blank one more, and
  // half of the next bar is left over.
  EXPECT_EQ(Take(buffer, wire.mid(7, 30)), QStringList{"ServerName=emit1"});
  // The blank message is complete now but yields nothing, while InitDa still waits for its bar.
  EXPECT_EQ(Take(buffer, wire.mid(37)),
            QStringList{"NewData=10:15:02,8001092"});
  // A message without a colon becomes a command with an empty argument.
  EXPECT_EQ(Take(buffer, Utf16(QStringLiteral("ta:a;b|junk|"))),
            (QStringList{"InitData=a;b", "junk="}));
  EXPECT_TRUE(buffer.IsEmpty());
}

TEST(EmitLiveWireTest, ACharacterOutsideTheBasicPlaneSplitOverReadsStaysWhole) {
  EmitLiveWireBuffer buffer;
  const QString name = QStringLiteral("ServerName:club ") + QString::fromUcs4(U"\U0001F3C3") + QStringLiteral("|");
  const QByteArray wire = Utf16(name);
  QStringList got;
  for (const char byte : wire) got << Take(buffer, QByteArray(1, byte));
  EXPECT_EQ(got, QStringList{QStringLiteral("ServerName=club ") + QString::fromUcs4(U"\U0001F3C3")});
}

TEST(EmitLiveWireTest, AMessageThatNeverEndsIsDroppedAtTheBound) {
  EmitLiveWireBuffer buffer;
  bool withinBound = true;
  const QByteArray chunk = Utf16(QString(64 * 1024, QLatin1Char('x')));
  qsizetype sent = 0;
  // The second condition ends the loop if Append never refuses; the total then passes the bound by
  // at most one chunk.
  while (withinBound && sent <= EmitLiveWireBuffer::kMaxPendingChars) {
    Take(buffer, chunk, &withinBound);
    sent += chunk.size() / 2;
  }
  EXPECT_FALSE(withinBound);
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(Take(buffer, Utf16(QStringLiteral("Feature:Clear|"))), QStringList{"Feature=Clear"});
}

TEST(EmitLiveWireTest, SentMessagesEndInOneBar) {
  EXPECT_EQ(EmitLiveWireBuffer::Encode(QStringLiteral("Link:")), Utf16(QStringLiteral("Link:|")));
  // A bar that is already there is not doubled.
  EXPECT_EQ(EmitLiveWireBuffer::Encode(QStringLiteral("Clear:|")), Utf16(QStringLiteral("Clear:|")));
}

TEST(EmitLiveWireTest, RecordsBecomeTimesOnlyWhenEveryFieldIsInRange) {
  using Reading = EmitLiveRecord::Reading;
  struct Case {
    const char* record;
    bool overnight;
    bool useMsec;
    Reading reading;
    double hours;
    int32_t card, msec, code;
  };
  // Half card numbers round to the even neighbour: 8001092.5 gives 8001092, 8001093.5 gives
  // 8001094. Hour 25 wraps to 1 unless overnight is set. Milliseconds of 1000 are rejected only
  // when they are used; otherwise the field is ignored and reads as 0.
  const Case cases[] = {
      {"10:15:02,8001092", false, false, Reading::Read, 10 + 15 / 60.0 + 2 / 3600.0, 8001092, 0, 0},
      {"10:15:02, 8001092.5 ,345,150", false, true, Reading::Read, 10 + 15 / 60.0 + 2 / 3600.0, 8001092, 345, 150},
      {"10:15:02,8001093.5,345,150", false, false, Reading::Read, 10 + 15 / 60.0 + 2 / 3600.0, 8001094, 0, 150},
      {"25:10:00,5", false, false, Reading::Read, 1 + 10 / 60.0, 5, 0, 0},
      {"25:10:00,5", true, false, Reading::Read, 25 + 10 / 60.0, 5, 0, 0},
      {"10:15:02", false, false, Reading::TooFewFields, 0, 0, 0, 0},
      {"", false, false, Reading::TooFewFields, 0, 0, 0, 0},
      {"10:15:02,5,1,2,3", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"ten,5", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"-1:00:00,5", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"49:00:00,5", true, false, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,0", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,-4", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,99999999999", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,5,1000", false, true, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,5,1000", false, false, Reading::Read, 10 + 15 / 60.0 + 2 / 3600.0, 5, 0, 0},
      {"10:15:02,5,0,70000", false, false, Reading::Rejected, 0, 0, 0, 0},
      {"10:15:02,5,0,-1", false, false, Reading::Rejected, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EmitLiveRecord record;
    ASSERT_EQ(EmitLiveRecord::Read(QString::fromUtf8(c.record), c.overnight, c.useMsec, record),
              c.reading);
    if (c.reading != Reading::Read) continue;
    // CheckTime is a fraction of a day. The tolerance is 3.6 ms, so 345 ms added to it by mistake
    // would show.
    EXPECT_NEAR(record.CheckTime * 24.0, c.hours, 1e-6);
    EXPECT_EQ(record.CardNumber, c.card);
    EXPECT_EQ(record.CheckMsec, c.msec);
    EXPECT_EQ(record.ControlCode, c.code);
  }
}

}  // namespace
}  // namespace OrvikClient2
