#include <gtest/gtest.h>

#include "client/network/LanMessageFrame.h"
#include "client/network/Utf16FrameBuffer.h"

namespace OrvikClient2 {
namespace {

using LanMessageFrame::Build;
using LanMessageFrame::CanCarry;
using LanMessageFrame::CanCarryAsLine;
using LanMessageFrame::CanCarryInFrame;
using LanMessageFrame::Parse;
using LanMessageFrame::ToWireBytes;

TEST(LanMessageFrameTest, BuildsTheFrameAndItsLittleEndianBytes) {
  const QString frame = Build("SetClientInfo", "ComputerName", QString::fromUtf8("pc3ア"));
  EXPECT_EQ(frame, QString::fromUtf8("SetClientInfo/ov2od/ComputerName/ov2od/pc3ア/ov2cd/"));
  const QByteArray bytes = ToWireBytes(QString::fromUtf8("Aア"));
  EXPECT_EQ(bytes, QByteArray::fromHex("4100a230"));
  // Two option delimiters and the end token: the overhead the size announcement counts.
  EXPECT_EQ(ToWireBytes(Build("", "", "")).size(), LanMessageFrame::kOverheadBytes);
}

TEST(LanMessageFrameTest, ParsesThreeFieldsAndDropsWhatFollows) {
  const auto message = Parse("AddSyncData/ov2od/LOCK/ov2od/a/ov2ld/b");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->command, "AddSyncData");
  EXPECT_EQ(message->option, "LOCK");
  EXPECT_EQ(message->data, "a/ov2ld/b");
  EXPECT_EQ(Parse("SetWake/ov2od//ov2od/")->command, "SetWake");
  EXPECT_EQ(Parse("A/ov2od/B/ov2od/C/ov2od/D")->data, "C");
  EXPECT_EQ(Parse("A/ov2od/B/ov2od//ov2od/D")->data, "");
  EXPECT_FALSE(Parse("A/ov2od/B"));
  EXPECT_FALSE(Parse("garbage"));
}

TEST(LanMessageFrameTest, RefusesFieldsThatWouldCutOrForgeAFrame) {
  struct Case {
    QString command, option, data;
    bool carried;
  };
  const Case cases[] = {
      {"AddSyncData", "LOCK", "line1/ov2ld/line2", true},
      {"RequestData", "pc1(2)pc3", "LOCK/ov2rd/12/ov2rd/x", true},
      {"SetClientInfo", "NodeDescription", "Main/ov2cd/SetSleep/ov2od//ov2od/", false},
      {"SetClientInfo", "NodeDescription", "Main/ov2od/extra", false},
      {"SetClientInfo", "NodeDescription", "Main/ov2cd",
       false},  // ends a frame with the next token
      {"SetClientInfo", "NodeDescription", "ov2od/Main", false},
      {"SetClientInfo", "NodeDescription", "ov2cd", false},  // a slash lent at both edges
      {"SetClientInfo", "NodeDescription", "ov2cd/", false},
      {"SetClientInfo", "NodeDescription", "ov2c", true},
      {"SetClientInfo", "NodeDescription", "x/ov2dcd/y", false},
      {"SetClientInfo", "Name/ov2rd/", "value", false},
      {"SetClientInfo", "Name\r\n", "value", false},
      {"Set/ov2od/Sleep", "", "", false},
      {"SetClientInfo", "NodeDescription", "/ov2 is not a token", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanCarry(c.command, c.option, c.data), c.carried)
        << c.command.toStdString() << " " << c.option.toStdString() << " " << c.data.toStdString();
}

// A token is found wherever it stands in a long text, in the middle of a
// walk that passes over the units between slashes in blocks; a text with
// slashes but no token passes.
TEST(LanMessageFrameTest, ATokenIsFoundAtEveryPlaceOfALongText) {
  const struct {
    QString inside;
    bool inFrame, asLine;
  } cases[] = {
      {"/ov2od/", false, false},     {"/ov2cd/", false, false}, {"/ov2dcd/", false, false},
      {"/ov2ld/", true, false},      {"/ov2/od/", true, true},  {"2026/12/17 09:05", true, true},
      {"/ov2rd/x/ov2wd/", true, true},
      // Units that differ from a slash only in their high bits are none.
      {QString(5, QChar(0x012F)) + QChar(0x812F), true, true},
      {QChar(0x812F) + QStringLiteral("/ov2ld/") + QChar(0x012F), true, false},
  };
  for (const auto& c : cases) {
    for (qsizetype shift = 0; shift <= 40; ++shift) {
      const QString text = QString(shift, u'x') + c.inside + QString(40 - shift, u'y');
      EXPECT_EQ(CanCarryInFrame(text), c.inFrame) << c.inside.toStdString() << " after " << shift;
      EXPECT_EQ(CanCarryAsLine(text), c.asLine) << c.inside.toStdString() << " after " << shift;
    }
  }
}

// Frames mixing ASCII, Japanese and a character outside the basic plane, so
// that odd cuts fall inside code units and inside a surrogate pair.
QByteArray SampleStream(QStringList* bodies) {
  *bodies = {QString::fromUtf8("AddSyncData/ov2od/RUNNER/ov2od/山田/ov2ld/𠀋x"),
             QStringLiteral("KeepConnect/ov2od//ov2od/"),
             QString::fromUtf8("AnswerData/ov2od/pc1/ov2od/ミ/ov2rd/Ω")};
  QByteArray stream;
  for (const QString& body : *bodies) stream += ToWireBytes(body + "/ov2cd/");
  return stream;
}

TEST(Utf16FrameBufferTest, StreamCutAtEveryByteOffsetGivesTheSameFrames) {
  QStringList bodies;
  const QByteArray stream = SampleStream(&bodies);
  for (qsizetype cut = 1; cut < stream.size(); ++cut) {
    Utf16FrameBuffer buffer;
    QStringList frames;
    ASSERT_TRUE(buffer.Append(stream.left(cut)));
    frames << buffer.TakeFrames();
    ASSERT_TRUE(buffer.Append(stream.mid(cut)));
    frames << buffer.TakeFrames();
    EXPECT_EQ(frames, bodies) << "cut at byte " << cut;
    EXPECT_EQ(buffer.ByteCount(), 0);
  }
}

TEST(Utf16FrameBufferTest, ByteByByteArrivalGivesEachFrameOnceComplete) {
  QStringList bodies;
  const QByteArray stream = SampleStream(&bodies);
  Utf16FrameBuffer buffer;
  QStringList frames;
  for (const char byte : stream) {
    ASSERT_TRUE(buffer.Append(QByteArray(1, byte)));
    frames << buffer.TakeFrames();
  }
  EXPECT_EQ(frames, bodies);
}

TEST(Utf16FrameBufferTest, CompleteFramesGoOutAndTheStartedOneWaits) {
  Utf16FrameBuffer buffer;
  ASSERT_TRUE(
      buffer.Append(ToWireBytes("A/ov2od//ov2od//ov2cd//ov2cd/B/ov2od//ov2od//ov2cd/C/ov2")));
  EXPECT_EQ(buffer.TakeFrames(), QStringList({"A/ov2od//ov2od/", "B/ov2od//ov2od/"}));
  EXPECT_EQ(buffer.ByteCount(), 10);
  EXPECT_TRUE(buffer.TakeFrames().isEmpty());
  ASSERT_TRUE(buffer.Append(ToWireBytes("od//ov2od//ov2cd/")));
  EXPECT_EQ(buffer.TakeFrames(), QStringList({"C/ov2od//ov2od/"}));
}

TEST(Utf16FrameBufferTest, TailPastTheLimitIsRefusedAndDropped) {
  Utf16FrameBuffer buffer(100);
  // Complete frames do not count against the limit, only the unfinished tail.
  ASSERT_TRUE(buffer.Append(ToWireBytes(QString(60, u'x') + "/ov2cd/" + QString(50, u'y'))));
  EXPECT_EQ(buffer.TakeFrames(), QStringList({QString(60, u'x')}));
  EXPECT_FALSE(buffer.Append(QByteArray(1, 'z')));
  EXPECT_EQ(buffer.ByteCount(), 0);
  EXPECT_TRUE(buffer.TakeFrames().isEmpty());
  // An odd byte counts too.
  Utf16FrameBuffer odd(4);
  EXPECT_TRUE(odd.Append(QByteArray(4, 'a')));
  EXPECT_FALSE(odd.Append(QByteArray(1, 'a')));
}

}  // namespace
}  // namespace OrvikClient2
