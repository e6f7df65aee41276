// Joining an event whose initial data is larger than the link's usual
// receive limit, on loopback: the limit is set small here so that a small
// journal stands for a large one.
#include <gtest/gtest.h>

#include <cmath>

#include "LanTestSupport.h"
#include "client/network/LanLoadWriter.h"
#include "common/basCommonFunctionResources.h"
#include "platform/PhysicalMemory.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;

const QString kChanges = QStringLiteral("CHANGES");
constexpr qint64 kReceiveLimit = 64 * 1024;

// Journal lines joined by the line token, about `bytes` on the wire.
QString Journal(qint64 bytes) {
  QStringList lines;
  const QString line = QStringLiteral("2026/05/17 14:05:09,10Key%1,MAIN,RUNNER_MEMO_EDIT,RUNNER_%1");
  qint64 chars = 0;
  for (int index = 0; chars * 2 < bytes; ++index) {
    lines << line.arg(index, 6, 10, QLatin1Char('0'));
    chars += lines.last().size() + Common::DelimiterTokens::kLineDelimiter.size();
  }
  return lines.join(Common::DelimiterTokens::kLineDelimiter);
}

class LanLargeLoadTest : public ::testing::Test {
 protected:
  LanLargeLoadTest() { root_.Listen(); }

  LanTest::Environment env_;
  InstalledTexts texts_;
  Node root_{QStringLiteral("pcroot"), true};
};

TEST_F(LanLargeLoadTest, DeskJoinsAnEventLargerThanItsReceiveLimitUpToWhatItCanHold) {
  const struct Case {
    const char* name;
    qint64 journalBytes;
    qint64 initDataLimit;  // zero: the node's default
    bool joins;
  } cases[] = {
      {"just under the receive limit", kReceiveLimit - 2048, 0, true},
      {"just over the receive limit", kReceiveLimit + 2048, 0, true},
      {"four times the receive limit", 4 * kReceiveLimit, 0, true},
      {"the load as large as the node can hold", 2 * kReceiveLimit, -1, true},
      {"the load just over what the node can hold", 2 * kReceiveLimit, -2, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const QString journal = Journal(test.journalBytes);
    root_.folder.SetJoinedData(kChanges, journal);
    Node desk(QStringLiteral("desk"), false);
    desk.form.setReceiveLimitBytes(kReceiveLimit);
    // -1 and -2 stand for the announced size and one byte less, known once
    // the root announced it; the root is asked for it the way a desk asks.
    const qint64 announced = [&] {
      Node probe(QStringLiteral("probe"), false);
      EXPECT_TRUE(probe.Join(root_));
      return probe.announcedSizes.value(0);
    }();
    if (test.initDataLimit == -1) desk.form.setInitDataLimitBytes(announced);
    if (test.initDataLimit == -2) desk.form.setInitDataLimitBytes(announced - 1);
    QString failure;
    QObject::connect(&desk.form, &frmWinsock::ConnectFailed, &desk.form,
                     [&](const QString& text) { failure = text; });

    EXPECT_EQ(desk.Join(root_), test.joins);
    if (test.joins) {
      EXPECT_EQ(desk.Joined(kChanges), journal);
      EXPECT_TRUE(failure.isEmpty());
    } else {
      EXPECT_EQ(failure, Common::basCommonFunction::FormatResourceText(
                             QStringLiteral("RES_NETWORK_INIT_DATA_TOO_LARGE"),
                             QString::number(announced / 1048576.0, 'f', 1),
                             QString::number((announced - 1) / 1048576.0, 'f', 1)));
      EXPECT_TRUE(desk.Joined(kChanges).isEmpty());
      EXPECT_FALSE(desk.form.IsLinkConnected());
    }
  }
  // The root served every desk and goes on serving.
  Node last(QStringLiteral("last"), false);
  EXPECT_TRUE(last.Join(root_));
}

// A desk takes a load only when the memory it has can hold it as often over
// as a load is held at a join's peak; a larger one is refused with its size
// and the bound, once the root announced the size and before any of the
// load is asked for. The memory is set small so that a small journal stands
// for a large one.
TEST_F(LanLargeLoadTest, DeskRefusesBeforeTheLoadALoadItsMemoryCouldNotHold) {
  const QString journal = Journal(3 * kReceiveLimit);
  root_.folder.SetJoinedData(kChanges, journal);
  const qint64 announced = [&] {
    Node probe(QStringLiteral("probe"), false);
    EXPECT_TRUE(probe.Join(root_));
    return probe.announcedSizes.value(0);
  }();
  const auto holding = [](qint64 load) {
    return static_cast<qint64>(std::ceil(static_cast<double>(load) * frmWinsock::kLoadHeldTimes));
  };
  const struct Case {
    const char* name;
    qint64 memory;
    bool joins;
  } cases[] = {
      {"memory that holds the load at its peak", holding(announced), true},
      {"memory a little short of that", holding(announced) - 64, false},
      {"a tenth of it", holding(announced) / 10, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Node desk(QStringLiteral("desk"), false);
    desk.form.setReceiveLimitBytes(kReceiveLimit);
    desk.form.setLoadMemoryBytes(test.memory);
    QString failure;
    QObject::connect(&desk.form, &frmWinsock::ConnectFailed, &desk.form,
                     [&](const QString& text) { failure = text; });

    EXPECT_EQ(desk.Join(root_), test.joins);
    EXPECT_EQ(desk.announcedSizes, QList<qint64>{announced}) << "the size came first";
    if (test.joins) {
      EXPECT_EQ(desk.Joined(kChanges), journal);
      continue;
    }
    EXPECT_EQ(failure, Common::basCommonFunction::FormatResourceText(
                           QStringLiteral("RES_NETWORK_INIT_DATA_TOO_LARGE"),
                           QString::number(announced / 1048576.0, 'f', 1),
                           QString::number(desk.form.InitDataLimitBytes() / 1048576.0, 'f', 1)));
    EXPECT_LT(desk.form.InitDataLimitBytes(), announced);
    EXPECT_TRUE(desk.Joined(kChanges).isEmpty()) << "none of the load was taken in";
    EXPECT_FALSE(desk.form.IsLinkConnected());
  }
  // Unless set, the bound is what the computer's memory holds.
  frmWinsock form;
  EXPECT_GT(form.InitDataLimitBytes(), 0);
  EXPECT_LE(form.InitDataLimitBytes(),
            static_cast<qint64>(Platform::PhysicalMemoryBytes() / frmWinsock::kLoadHeldTimes));
}

TEST(LanLoadWriterTest, HandsOutTheFramesInBoundedPiecesThenWhatWaitedBehindThem) {
  const QString big = Journal(5 * LanLoadWriter::kPieceChars);
  // The data in pieces as a node keeps them: one large, some small, one empty.
  const LanInitialData::Messages messages = {
      {QStringLiteral("AnswerSyncDataVersion"), kChanges, {QStringLiteral("3")}},
      {QStringLiteral("AnswerInitData"), kChanges,
       {big.left(3 * LanLoadWriter::kPieceChars + 5), big.mid(3 * LanLoadWriter::kPieceChars + 5, 9),
        QString(), big.mid(3 * LanLoadWriter::kPieceChars + 14)}},
      {QStringLiteral("AnswerInitDataComplete"), QString(), {}}};
  QByteArray expected;
  for (const LanInitialData::LoadMessage& message : messages)
    expected += LanMessageFrame::ToWireBytes(
        LanMessageFrame::Build(message.command, message.option, message.JoinedData()));
  LanLoadWriter writer(messages);
  writer.Hold("relayed");

  QByteArray out;
  LanLoadWriter::Step step = LanLoadWriter::Step::kMore;
  while (step == LanLoadWriter::Step::kMore) {
    QByteArray piece;
    step = writer.Next(piece);
    EXPECT_LE(piece.size(), 2 * LanLoadWriter::kPieceChars);
    if (writer.IsChecking()) {
      EXPECT_TRUE(piece.isEmpty());
    }
    out += piece;
  }
  EXPECT_EQ(step, LanLoadWriter::Step::kDone);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(writer.TakeHeld(), QList<QByteArray>{"relayed"});
}

TEST(LanLoadWriterTest, TokenAnywhereInTheLoadStopsItBeforeAnyByteIsHandedOut) {
  const QString big = Journal(3 * LanLoadWriter::kPieceChars);
  // A token inside a later piece, across the boundary of two of the pieces
  // the check takes, across two pieces of the data, and at the data's end
  // where the delimiter after it lends the slash.
  const qsizetype across = 2 * LanLoadWriter::kPieceChars - 3;
  const QStringList cases[] = {
      {big + QStringLiteral("x/ov2cd/y") + big},
      {big.left(across) + QStringLiteral("/ov2od/") + big.mid(across)},
      {big + QStringLiteral("/ov2"), QStringLiteral("dcd/") + big},
      {big, QStringLiteral("/ov2od")}};
  for (const QStringList& data : cases) {
    LanLoadWriter writer({{QStringLiteral("AnswerInitData"), kChanges, data},
                          {QStringLiteral("AnswerInitDataComplete"), QString(), {}}});
    QByteArray out;
    LanLoadWriter::Step step = LanLoadWriter::Step::kMore;
    while (step == LanLoadWriter::Step::kMore) step = writer.Next(out);
    EXPECT_EQ(step, LanLoadWriter::Step::kCannotCarry);
    EXPECT_TRUE(out.isEmpty());
  }
}

TEST_F(LanLargeLoadTest, ChangesMadeWhileADeskLoadsReachItOnceAfterItsLoad) {
  root_.folder.SetJoinedData(kChanges, Journal(40 * LanLoadWriter::kPieceChars));
  Node resident(QStringLiteral("resident"), false);
  ASSERT_TRUE(resident.Join(root_));
  Node desk(QStringLiteral("desk"), false);
  bool loading = false;
  QObject::connect(&desk.form, &frmWinsock::GotInitDataSize, &desk.form, [&] { loading = true; });
  desk.form.Connect(QStringLiteral("127.0.0.1"), root_.form.ListeningPort(), QString(), QString());
  // The resident goes on making changes while the desk's load is on its way.
  int madeDuringLoad = 0;
  ASSERT_TRUE(NetworkTest::WaitFor(
      [&] {
        if (loading && desk.connectedCount == 0) {
          resident.form.AddSyncData(
              kChanges, QStringLiteral("2026/05/17 15:00:00,20Late%1,MAIN,X,RUNNER_1").arg(madeDuringLoad),
              false);
          ++madeDuringLoad;
        }
        return desk.connectedCount > 0 || desk.failedCount > 0;
      },
      30000));
  ASSERT_EQ(desk.connectedCount, 1);
  EXPECT_GT(madeDuringLoad, 1);
  // Every change stored at the root reaches the desk, each once and in order.
  EXPECT_TRUE(NetworkTest::WaitFor([&] { return desk.Joined(kChanges) == root_.Joined(kChanges); }));
  EXPECT_EQ(desk.Joined(kChanges), root_.Joined(kChanges));
  EXPECT_TRUE(root_.Joined(kChanges).endsWith(QStringLiteral("20Late%1,MAIN,X,RUNNER_1").arg(madeDuringLoad - 1)));
}

}  // namespace
}  // namespace OrvikClient2
