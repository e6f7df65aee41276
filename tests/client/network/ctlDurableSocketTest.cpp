#include <gtest/gtest.h>

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>

#include "CloudServiceStandIn.h"
#include "NetworkTestSupport.h"
#include "StreamProxy.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/ctlDurableSocket.h"
#include "platform/TestClock.h"

namespace OrvikClient2 {
namespace {

using NetworkTest::CloudServiceStandIn;
using NetworkTest::StreamProxy;
using NetworkTest::WaitFor;

qint64 ReConnectDelayMs(int attempt) {
  return attempt <= 5 ? 100 : attempt <= 10 ? 1000 : 5000;
}

// A durable link to the cloud stand-in, on the test clock, with every event
// written down in order.
class DurableSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&link_, &ctlDurableSocket::Connected, &link_,
                     [this] { events_ << "Connected"; });
    QObject::connect(&link_, &ctlDurableSocket::ConnectFailed, &link_,
                     [this](const QString& text) { events_ << "ConnectFailed:" + text; });
    QObject::connect(&link_, &ctlDurableSocket::Disconnected, &link_,
                     [this](const QString& text) { events_ << "Disconnected:" + text; });
    QObject::connect(&link_, &ctlDurableSocket::ConnectionInterrupted, &link_,
                     [this](const QString& text) { events_ << "Interrupted:" + text; });
    QObject::connect(&link_, &ctlDurableSocket::ReConnecting, &link_, [this](int count) {
      events_ << QStringLiteral("ReConnecting:%1").arg(count);
      reConnectingTicks_ << clock_.TickCount();
    });
    QObject::connect(&link_, &ctlDurableSocket::ReConnected, &link_,
                     [this](int count) { events_ << QStringLiteral("ReConnected:%1").arg(count); });
    QObject::connect(&link_, &ctlDurableSocket::DataBodyArrived, &link_,
                     [this](const QString& body) { bodies_ << body; });
    QObject::connect(&link_, &ctlDurableSocket::DataArriving, &link_,
                     [this](qint64 arrival, qint64) { arrivedBytes_ += arrival; });
    link_.setUseDurableMode(true);
  }

  void ConnectTo(quint16 port) {
    link_.Connect("127.0.0.1", port);
    ASSERT_TRUE(WaitFor([&] { return events_.contains("Connected"); }));
  }

  bool WaitForEvent(const QString& event) {
    return WaitFor([&] { return events_.contains(event); });
  }

  bool NodeSent(const QString& frame) {
    return WaitFor([&] { return cloud_.FramesFromNode().contains(frame); });
  }

  Platform::TestClock clock_;
  Platform::ScopedClock scopedClock_{clock_};
  CloudServiceStandIn cloud_;
  ctlDurableSocket link_;
  QStringList events_;
  QStringList bodies_;
  QList<qint64> reConnectingTicks_;
  qint64 arrivedBytes_ = 0;
};

TEST_F(DurableSocketTest, GrantedLinkCarriesNumberedMessagesBothWays) {
  ConnectTo(cloud_.Port());
  EXPECT_EQ(cloud_.FramesFromNode().first(),
            "Cloud::RequestDurableConnection/ov2od//ov2od/0/ov2dcd/");
  EXPECT_EQ(events_, QStringList({"Connected"}));

  ASSERT_TRUE(link_.SendData(LanMessageFrame::Build("AddSyncData", "LOCK", "a")));
  ASSERT_TRUE(link_.SendData(LanMessageFrame::Build("AddSyncData", "LOCK", "b")));
  ASSERT_TRUE(WaitFor([&] { return cloud_.Delivered().size() == 2; }));
  EXPECT_EQ(cloud_.Delivered(),
            QStringList({"AddSyncData/ov2od/LOCK/ov2od/a", "AddSyncData/ov2od/LOCK/ov2od/b"}));
  EXPECT_TRUE(
      cloud_.FramesFromNode().contains("Data/ov2od/2/ov2dcd/AddSyncData/ov2od/LOCK/ov2od/b"));

  cloud_.SendBody("AnswerData/ov2od/pc1/ov2od/x");
  ASSERT_TRUE(WaitFor([&] { return !bodies_.isEmpty(); }));
  EXPECT_EQ(bodies_, QStringList({"AnswerData/ov2od/pc1/ov2od/x"}));
  EXPECT_TRUE(NodeSent("Accepted/ov2od/1/ov2dcd/"));
  // A body that would cut the durable frame is refused before it is numbered.
  EXPECT_FALSE(link_.SendData("SetClientInfo/ov2od/x/ov2od/a/ov2dcd/b/ov2cd/"));
}

TEST_F(DurableSocketTest, DroppedAndDelayedConnectionsLoseAndRepeatNothing) {
  StreamProxy proxy(cloud_.Port());
  ConnectTo(proxy.Port());
  QStringList fromNode;
  QStringList fromCloud;
  int reconnections = 0;
  for (int round = 0; round < 6; ++round) {
    const bool drop = round % 2 == 1;
    if (drop) proxy.setHeld(true);  // what is sent now is delayed, then lost with the cut
    for (int i = 0; i < 4; ++i) {
      fromNode << QStringLiteral("AddSyncData/ov2od/RUNNER/ov2od/node %1.%2").arg(round).arg(i);
      ASSERT_TRUE(link_.SendData(fromNode.last() + "/ov2cd/"));
      fromCloud << QStringLiteral("AddSyncData/ov2od/RUNNER/ov2od/cloud %1.%2").arg(round).arg(i);
      cloud_.SendBody(fromCloud.last());
    }
    NetworkTest::Settle();
    if (!drop) continue;
    proxy.CutAll();
    proxy.setHeld(false);
    // Attempts count on across resumptions that follow each other closely.
    ++reconnections;
    ASSERT_TRUE(WaitForEvent(QStringLiteral("ReConnecting:%1").arg(reconnections)));
    // Sent while the socket is down: held and delivered after the resumption.
    fromNode << QStringLiteral("SetConnect/ov2od//ov2od/%1").arg(round);
    ASSERT_TRUE(link_.SendData(fromNode.last() + "/ov2cd/"));
    EXPECT_TRUE(link_.IsConnected());
    clock_.Advance(ReConnectDelayMs(reconnections));
    ASSERT_TRUE(WaitForEvent(QStringLiteral("ReConnected:%1").arg(reconnections)));
    events_.clear();
  }
  ASSERT_TRUE(WaitFor([&] { return cloud_.Delivered().size() >= fromNode.size(); }));
  ASSERT_TRUE(WaitFor([&] { return bodies_.size() >= fromCloud.size(); }));
  NetworkTest::Settle(50);
  EXPECT_EQ(cloud_.Delivered(), fromNode);
  EXPECT_EQ(bodies_, fromCloud);
  EXPECT_EQ(reconnections, 3);
  EXPECT_EQ(cloud_.Grants(), 1);
  EXPECT_EQ(cloud_.Resumptions(), 3);
}

TEST_F(DurableSocketTest, ReconnectionFollowsItsScheduleThenTimesOut) {
  StreamProxy proxy(cloud_.Port());
  ConnectTo(proxy.Port());
  proxy.setRefusing(true);
  proxy.CutAll();
  ASSERT_TRUE(WaitForEvent("ReConnecting:1"));
  for (int attempt = 1; attempt <= ctlDurableSocket::kMaxReConnectAttempts; ++attempt) {
    const qint64 delay = ReConnectDelayMs(attempt);
    clock_.Advance(delay - 1);
    NetworkTest::Settle(5);
    ASSERT_EQ(reConnectingTicks_.size(), attempt)
        << "attempt " << attempt << " came early: " << events_.join(",").toStdString();
    clock_.Advance(1);
    const QString next = attempt < ctlDurableSocket::kMaxReConnectAttempts
                             ? QStringLiteral("ReConnecting:%1").arg(attempt + 1)
                             : QStringLiteral("Disconnected:Re-connection timed out.");
    ASSERT_TRUE(WaitForEvent(next)) << next.toStdString();
  }
  EXPECT_EQ(reConnectingTicks_.last() - reConnectingTicks_.first(), 55500 - 5000);
  EXPECT_FALSE(link_.IsConnected());
  EXPECT_EQ(events_.count("Disconnected:Re-connection timed out."), 1);
  // The first cut and each of the 20 failed attempts.
  EXPECT_EQ(events_.filter("Interrupted:").size(), 21);
}

TEST_F(DurableSocketTest, AttemptsCountAcrossResumptionsUntilTheLinkHasHeld) {
  StreamProxy proxy(cloud_.Port());
  ConnectTo(proxy.Port());
  for (int attempt = 1; attempt <= 2; ++attempt) {
    proxy.CutAll();
    ASSERT_TRUE(WaitForEvent(QStringLiteral("ReConnecting:%1").arg(attempt)));
    clock_.Advance(100);
    ASSERT_TRUE(WaitForEvent(QStringLiteral("ReConnected:%1").arg(attempt)));
  }
  // Twenty seconds without a failure start the count again.
  cloud_.setKeepAlive(true);
  for (int step = 0; step < 5; ++step) {
    clock_.Advance(5000);
    NetworkTest::Settle(10);
  }
  events_.clear();
  proxy.CutAll();
  EXPECT_TRUE(WaitForEvent("ReConnecting:1"));
}

TEST_F(DurableSocketTest, ServerThatKeepsAskingForUnheldMessagesGetsNewConnectionsThenTheEnd) {
  int restarts = 0;
  QObject::connect(&link_, &ctlDurableSocket::SessionRestarted, &link_, [&] { ++restarts; });
  ConnectTo(cloud_.Port());
  cloud_.setAskingForUnheld(true);
  cloud_.SendRawFrame("RequestData/ov2od/1/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitForEvent("Interrupted:Requested data is no longer held."));
  for (int attempt = 1; attempt <= ctlDurableSocket::kMaxReConnectAttempts; ++attempt) {
    ASSERT_TRUE(WaitForEvent(QStringLiteral("ReConnecting:%1").arg(attempt)))
        << events_.join(",").toStdString();
    clock_.Advance(ReConnectDelayMs(attempt));
  }
  ASSERT_TRUE(WaitForEvent("Disconnected:Re-connection timed out."));
  EXPECT_FALSE(link_.IsConnected());
  // Each attempt asked for a new durable connection rather than the old one.
  EXPECT_EQ(cloud_.Resumptions(), 0);
  EXPECT_EQ(cloud_.Grants(), 1 + ctlDurableSocket::kMaxReConnectAttempts);
  EXPECT_EQ(restarts, ctlDurableSocket::kMaxReConnectAttempts);
  EXPECT_EQ(events_.count("Connected"), 1) << "the host hears of new connections, not a first one";
}

TEST_F(DurableSocketTest, SilentServerGivesAPlainLinkAndSilentResumptionAnotherAttempt) {
  cloud_.setAnswering(false);
  link_.Connect("127.0.0.1", cloud_.Port());
  ASSERT_TRUE(WaitFor([&] { return !cloud_.FramesFromNode().isEmpty(); }));
  clock_.Advance(4999);
  EXPECT_TRUE(events_.isEmpty());
  clock_.Advance(1);
  EXPECT_EQ(events_, QStringList({"Connected"}));
  link_.Disconnect();
  events_.clear();

  cloud_.setAnswering(true);
  StreamProxy proxy(cloud_.Port());
  ConnectTo(proxy.Port());
  cloud_.setAnswering(false);
  proxy.CutAll();
  ASSERT_TRUE(WaitForEvent("ReConnecting:1"));
  const qsizetype requestsBefore = cloud_.FramesFromNode().size();
  clock_.Advance(100);
  ASSERT_TRUE(WaitFor([&] { return cloud_.FramesFromNode().size() > requestsBefore; }));
  EXPECT_TRUE(cloud_.FramesFromNode().last().startsWith("Cloud::RequestDurableConnection/ov2od/" +
                                                        cloud_.DurableConnectionId() + "/ov2od/"));
  clock_.Advance(9999);
  EXPECT_FALSE(events_.contains("Interrupted:Protocol check timeout."));
  clock_.Advance(1);
  EXPECT_TRUE(events_.contains("Interrupted:Protocol check timeout."));
  EXPECT_EQ(events_.last(), "ReConnecting:2");
}

TEST_F(DurableSocketTest, RepeatsGapsAndAcknowledgementsFollowTheNumbers) {
  ConnectTo(cloud_.Port());
  cloud_.SendRawFrame("Data/ov2od/1/ov2dcd/x/ov2cd/Data/ov2od/1/ov2dcd/x/ov2cd/");
  ASSERT_TRUE(
      WaitFor([&] { return cloud_.FramesFromNode().count("Accepted/ov2od/1/ov2dcd/") == 2; }));
  EXPECT_EQ(bodies_, QStringList({"x"}));

  // All nine go out at once; the server then asks for 4 again, so 5 to 9
  // count as unsent and follow one acknowledgement at a time.
  cloud_.setAcknowledging(false);
  for (int i = 1; i <= 9; ++i) link_.SendData(QStringLiteral("M/ov2od//ov2od/%1/ov2cd/").arg(i));
  ASSERT_TRUE(NodeSent("Data/ov2od/9/ov2dcd/M/ov2od//ov2od/9"));
  cloud_.SendRawFrame("RequestData/ov2od/4/ov2dcd//ov2cd/Accepted/ov2od/4/ov2dcd//ov2cd/");
  ASSERT_TRUE(NodeSent("Data/ov2od/5/ov2dcd/M/ov2od//ov2od/5"));
  cloud_.SendRawFrame("Accepted/ov2od/7/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitFor([&] { return cloud_.FramesFromNode().last().startsWith("Data/ov2od/8/"); }));
  const QStringList sent = cloud_.FramesFromNode().filter(QRegularExpression("^Data/"));
  ASSERT_EQ(sent.size(), 12);
  EXPECT_TRUE(sent[9].startsWith("Data/ov2od/4/") && sent[10].startsWith("Data/ov2od/5/"));

  // A request for a released message is a protocol error, never an empty body.
  cloud_.SendRawFrame("RequestData/ov2od/3/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitForEvent("Interrupted:Requested data is no longer held."));
  EXPECT_EQ(events_.last(), "ReConnecting:1");
  EXPECT_FALSE(cloud_.FramesFromNode().contains("Data/ov2od/3/ov2dcd/"));
  clock_.Advance(100);
  ASSERT_TRUE(WaitForEvent("ReConnected:1"));

  cloud_.SendRawFrame("Data/ov2od/4/ov2dcd/y/ov2cd/");  // 2 and 3 never came
  ASSERT_TRUE(WaitForEvent("Interrupted:Data was lost."));
  EXPECT_EQ(bodies_, QStringList({"x"}));
}

TEST_F(DurableSocketTest, AcknowledgementOfAMessageNeverSentGivesANewConnection) {
  ConnectTo(cloud_.Port());
  cloud_.setAcknowledging(false);
  link_.SendData(QStringLiteral("M/ov2od//ov2od/1/ov2cd/"));
  ASSERT_TRUE(NodeSent("Data/ov2od/1/ov2dcd/M/ov2od//ov2od/1"));
  cloud_.SendRawFrame("Accepted/ov2od/999999999999/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitForEvent("Interrupted:Accepted data was never sent."));
  EXPECT_EQ(events_.last(), "ReConnecting:1");
  clock_.Advance(100);
  ASSERT_TRUE(WaitForEvent("ReConnected:1"));
  EXPECT_EQ(cloud_.Resumptions(), 0) << "the old numbers are not resumed";
  EXPECT_EQ(cloud_.Grants(), 2);

  cloud_.setAcknowledging(true);
  link_.SendData(QStringLiteral("M/ov2od//ov2od/2/ov2cd/"));
  EXPECT_TRUE(WaitFor([&] {
    return !cloud_.FramesFromNode().filter(QRegularExpression("^Data/.*M/ov2od//ov2od/2$")).isEmpty();
  })) << "the link carries messages again";
}

TEST_F(DurableSocketTest, APlainLinkAskedToResumeEndsInsteadOfHanging) {
  cloud_.setAnswering(false);
  link_.Connect("127.0.0.1", cloud_.Port());
  ASSERT_TRUE(WaitFor([&] { return !cloud_.FramesFromNode().isEmpty(); }));
  clock_.Advance(5000);
  ASSERT_EQ(events_, QStringList({"Connected"}));
  cloud_.SendRawFrameToNewest("ReConnect/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitForEvent("Disconnected:Re-connect requested by remote."));
  EXPECT_FALSE(link_.IsConnected());
  EXPECT_FALSE(events_.contains("ReConnecting:1")) << "there is no session to resume";
}

TEST_F(DurableSocketTest, AStartUnderAnotherIdOrNoneIsNoResumption) {
  int restarts = 0;
  QObject::connect(&link_, &ctlDurableSocket::SessionRestarted, &link_, [&] { ++restarts; });
  ConnectTo(cloud_.Port());
  // A server that lost the session answers with a new one: the numbers start afresh.
  cloud_.SendRawFrame("StartDurableConnection/ov2od/another/ov2od/0/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitFor([&] { return restarts == 1; }));
  EXPECT_TRUE(link_.IsConnected());

  ctlDurableSocket fresh;
  fresh.setUseDurableMode(true);
  QStringList failures;
  QObject::connect(&fresh, &ctlDurableSocket::ConnectFailed, &fresh,
                   [&](const QString& text) { failures << text; });
  cloud_.setAnswering(false);
  const qsizetype framesBefore = cloud_.FramesFromNode().size();
  fresh.Connect("127.0.0.1", cloud_.Port());
  ASSERT_TRUE(WaitFor([&] {
    return cloud_.FramesFromNode().size() > framesBefore &&
           cloud_.FramesFromNode().last().startsWith("Cloud::RequestDurableConnection");
  }));
  cloud_.SendRawFrameToNewest("StartDurableConnection/ov2od//ov2od/0/ov2dcd//ov2cd/");
  ASSERT_TRUE(WaitFor([&] { return !failures.isEmpty(); }));
  EXPECT_EQ(failures, QStringList({"Durable connection started without an id."}));
  EXPECT_FALSE(fresh.IsConnected());
}

TEST_F(DurableSocketTest, LinkThatFallsSilentIsReplaced) {
  cloud_.setKeepAlive(true);
  ConnectTo(cloud_.Port());
  for (int step = 0; step < 12; ++step) {
    clock_.Advance(5000);
    NetworkTest::Settle(10);
  }
  EXPECT_EQ(events_, QStringList({"Connected"}));
  cloud_.setKeepAlive(false);
  for (int step = 0; step < 5 && !events_.contains("Interrupted:Replace connection."); ++step) {
    clock_.Advance(5000);
    NetworkTest::Settle(10);
  }
  EXPECT_TRUE(events_.contains("Interrupted:Replace connection."));
  EXPECT_TRUE(link_.IsConnected());
}

TEST_F(DurableSocketTest, DisconnectEndsTheDurableConnectionAtTheServerFirst) {
  ConnectTo(cloud_.Port());
  link_.Disconnect();
  EXPECT_EQ(events_, QStringList({"Connected", "Disconnected:"}));
  EXPECT_TRUE(NodeSent("Disconnect/ov2dcd/"));
  EXPECT_FALSE(link_.IsConnected());
  link_.Disconnect();
  EXPECT_EQ(events_.last(), "ConnectFailed:Disconnected by manual.");
}

TEST_F(DurableSocketTest, ServerSendingPastTheLimitEndsTheLinkForGood) {
  link_.setReceiveLimitBytes(64 * 1024);
  ConnectTo(cloud_.Port());
  cloud_.SendRawBytes(QByteArray(2 * 1024 * 1024, 'x'));
  ASSERT_TRUE(WaitFor([&] { return events_.size() > 1; }));
  ASSERT_EQ(events_.size(), 2);
  EXPECT_TRUE(events_[1].startsWith("Disconnected:"));
  EXPECT_TRUE(events_[1].contains("limit"));
  clock_.Advance(60000);
  EXPECT_EQ(events_.size(), 2);
  EXPECT_FALSE(link_.IsConnected());
}

TEST_F(DurableSocketTest, MessagesCutInsideCodeUnitsArriveIntact) {
  link_.setUseDurableMode(false);
  QTcpServer parent;
  ASSERT_TRUE(parent.listen(QHostAddress::LocalHost, 0));
  link_.Connect("127.0.0.1", parent.serverPort());
  ASSERT_TRUE(WaitFor([&] { return parent.hasPendingConnections(); }));
  std::unique_ptr<QTcpSocket> server(parent.nextPendingConnection());
  ASSERT_TRUE(WaitForEvent("Connected"));

  const QString body = QString::fromUtf8("AnswerInitData/ov2od/RUNNER/ov2od/山田𠀋/ov2ld/Ω");
  const QByteArray stream = LanMessageFrame::ToWireBytes(body + "/ov2cd/");
  for (qsizetype cut = 1; cut < stream.size(); ++cut) {
    bodies_.clear();
    for (const QByteArray& part : {stream.left(cut), stream.mid(cut)}) {
      const qint64 target = arrivedBytes_ + part.size();
      server->write(part);
      ASSERT_TRUE(WaitFor([&] { return arrivedBytes_ >= target; }));
    }
    ASSERT_EQ(bodies_, QStringList({body})) << "cut at byte " << cut;
  }
}

}  // namespace
}  // namespace OrvikClient2
