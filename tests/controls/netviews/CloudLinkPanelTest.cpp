#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsEventData.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/CloudServiceStandIn.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/LanRequestFields.h"
#include "client/network/clsCloudData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlCloudManager.h"
#include "controls/netviews/frmCloudConfig.h"
#include "controls/netviews/frmRemoteMessage.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

namespace Frame = OrvikClient2::LanMessageFrame;
namespace Fields = OrvikClient2::LanRequestFields;
using LinkState = ctlCloudManager::LinkState;
using NetViewsTest::WaitFor;
using OrvikClient2::NetworkTest::CloudServiceStandIn;

using Common::basCommonFunction::GetResourceText;

// The result has the form that SendBody takes and Frame::Parse reads. The 7 is the length of the
// end token, so the two must change together.
QString BodyOf(const QString& command, const QString& option, const QString& data) {
  return Frame::Build(command, option, data).chopped(7);  // without the end token
}

// The cloud server's control port: the node link carried over the stand-in's
// durable connection. It answers the link's handshake, records each request
// and answers it from a table (command, ":", value), and sends notices.
class CloudControl {
 public:
  quint16 Port() const { return server.Port(); }

  // Handles what the panel sent since the last call.
  void Pump() {
    // The size is read again on each round, so a body delivered while another is being handled
    // would be taken in the same call.
    const QStringList& delivered = server.Delivered();
    for (; seen_ < delivered.size(); ++seen_) Handle(delivered[seen_]);
  }
  // Pumping inside the condition is what answers the panel; a plain wait would leave the handshake
  // standing. A request recorded earlier also counts, so clear `requests` before waiting for the
  // same target a second time.
  bool WaitForRequest(const QString& target) {
    return WaitFor([&] {
      Pump();
      return std::any_of(requests.begin(), requests.end(),
                         [&](const QStringList& request) { return request[0] == target; });
    });
  }
  QString OptionOf(const QString& target) const {
    for (const QStringList& request : requests)
      if (request[0] == target) return request[1];
    return QStringLiteral("<none>");
  }
  // An answer the panel did not ask for; it goes by the command, not the request id.
  void Answer(const QString& text) {
    server.SendBody(BodyOf(QStringLiteral("AnswerData"), QStringLiteral("0"),
                           Fields::Build(Fields::Answer{1, text})));
  }
  void Notice(const QString& target, const QString& option = QString()) {
    server.SendBody(
        BodyOf(QStringLiteral("RequestData"), QStringLiteral("0"),
               Fields::Build(Fields::Request{++noticeId_, target, option, QStringLiteral("-1")})));
  }

  CloudServiceStandIn server;
  QList<QStringList> requests;  // target and option of each request
  // Keyed by target. A target without an entry is recorded but gets no reply, while an entry with
  // an empty value still sends an answer, one with an empty text.
  QMap<QString, QString> answers;

 private:
  void Handle(const QString& body) {
    const std::optional<Frame::Message> message = Frame::Parse(body);
    if (!message) return;
    if (message->command == QStringLiteral("RequestRemoteInfo")) {
      server.SendBody(BodyOf(QStringLiteral("AnswerRemoteInfo"), QStringLiteral("ComputerName"),
                             QStringLiteral("cloudsrv")));
    } else if (message->command == QStringLiteral("RequestData")) {
      const std::optional<Fields::Request> request = Fields::ParseRequest(message->data);
      if (!request) return;
      // Recorded before the table is looked up, so a test can also wait for a request that is left
      // without an answer.
      requests.append({request->targetValue, request->optionValue});
      if (!answers.contains(request->targetValue)) return;
      // The request's own id goes back with the answer, and the text carries the command in front
      // of its value, as in "SetUserId:ACK".
      server.SendBody(
          BodyOf(QStringLiteral("AnswerData"), QStringLiteral("0"),
                 Fields::Build(Fields::Answer{request->requestId, answers[request->targetValue]})));
    }
  }

  // Index of the first delivered body not yet handled; it keeps a body from being answered twice.
  qsizetype seen_ = 0;
  qint32 noticeId_ = 0;
};

// A root on the demo event with the panel bound to it; the cloud's control
// port and its relay are two stand-ins on loopback.
class CloudLinkPanelTest : public ::testing::Test {
 protected:
  // The root must be open before Bind hands it to the panel. The two answers let a link pass its
  // version and account steps, so a test has to settle just the node status.
  void SetUp() override {
    ASSERT_TRUE(network.OpenRoot());
    Bind(panel);
    control.answers[QStringLiteral("SetClientVersion")] = QStringLiteral("SetClientVersion:OK");
    control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  }
  void TearDown() override {
    // The notices can open message windows that the panel does not close itself; left open, they
    // would be counted by the next test that looks for such windows.
    for (frmRemoteMessage* window : TestSupport::OpenWindows<frmRemoteMessage>()) window->close();
  }

  // Takes the panel as an argument so that a test can bind one it made itself, such as a panel
  // created under the test clock.
  void Bind(ctlCloudManager& bound) {
    bound.setControlPort(control.Port());
    bound.PasvPort()->setRelayPort(relay.Port());
    bound.Init(network.root.get());
    bound.setCloudUserId(QStringLiteral("org42"));
    bound.ServerBox()->setEditText(QStringLiteral("127.0.0.1"));
  }
  // Connect, and the node status answered with `status`.
  void ConnectUntilNodeStatus(const QString& status, ctlCloudManager* connecting = nullptr) {
    // The answer is put in the table before the click, so it is ready when the request arrives.
    // Without a second argument the fixture's own panel connects.
    control.answers[QStringLiteral("NodeStatus")] = status;
    (connecting ? connecting : &panel)->ConnectButton()->click();
    ASSERT_TRUE(control.WaitForRequest(QStringLiteral("NodeStatus")));
  }
  // "Disconnect" as node status means that the cloud's node is free. The panel then opens the
  // relay, and the test waits for six bodies there before the cloud reports the node as connected.
  void ConnectOnline(ctlCloudManager& connecting) {
    ConnectUntilNodeStatus(QStringLiteral("NodeStatus: Disconnect"), &connecting);
    ASSERT_TRUE(WaitFor([&] { return relay.Delivered().size() >= 6; }));
    control.Notice(QStringLiteral("Connected"), QStringLiteral("cloudpc"));
    ASSERT_TRUE(WaitFor([&] { return connecting.State() == LinkState::LinkOnline; }));
  }
  // Log entries have a prefix in front of their text, so just the end is compared. This looks at
  // the fixture's panel; a test with its own panel must search that one's list.
  bool LogHas(const QString& text) const {
    return !panel.LogList()->findItems(text, Qt::MatchEndsWith).isEmpty();
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  NetViewsTest::RecordedBeeps beeps;
  // Made before the nodes so that it outlives every timer started on it.
  Platform::TestClock clock;
  // Declared before the panel, so the root is still there when the panel bound to it is destroyed.
  NetViewsTest::RootAndClient network;
  CloudControl control;
  CloudServiceStandIn relay;
  ctlCloudManager panel;
};

TEST_F(CloudLinkPanelTest, ConnectBringsTheCloudInAsANodeAndDisconnectEndsItOffline) {
  EXPECT_FALSE(panel.MainArea()->isHidden()) << "the root is connected";
  EXPECT_EQ(panel.CloudUrlBox()->text(),
            QStringLiteral("https://127.0.0.1/cloud/index.jsp?id=org42"));
  OrvikClient2::clsEventData event;
  event.setEventSyncDataObject(network.root->SyncDataObject(QStringLiteral("EVENT")));
  event.Init();
  // The password is not typed in anywhere: it follows from the event id, so an event object
  // reading the same root must lead to the same one.
  EXPECT_EQ(panel.EventPassword(), OrvikClient2::CloudEventPassword::FromEventId(event.EventId()));

  ConnectUntilNodeStatus(QStringLiteral("NodeStatus: Disconnect"));
  EXPECT_EQ(control.OptionOf(QStringLiteral("SetClientVersion")),
            QStringLiteral("Ver.2.29/sd0hvct/1"));
  EXPECT_EQ(control.OptionOf(QStringLiteral("SetUserId")), QStringLiteral("org42"));
  // The account and this computer's name, joined by a comma, tell the cloud whose node is asked
  // about.
  EXPECT_EQ(control.OptionOf(QStringLiteral("NodeStatus")),
            QStringLiteral("org42,") + network.root->NetworkDataObject()->ThisComputerName());
  // The answer that the node is free has been sent, yet the panel counts as connecting until the
  // "Connected" notice comes.
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CLIENT_CONNECTING"));
  EXPECT_EQ(panel.State(), LinkState::LinkConnecting);
  EXPECT_TRUE(panel.ConnectButton()->isHidden());
  EXPECT_FALSE(panel.ServerBox()->isEnabled());

  // The free cloud node gets the passive port's opening, with the event password.
  ASSERT_TRUE(WaitFor([&] { return relay.Delivered().size() >= 6; }));
  // Relay bodies are fields around one separator: the command, an option and the data. The option
  // is empty for the account and "Password" for the event password.
  EXPECT_EQ(relay.Delivered()[0], QStringLiteral("Cloud::SetUserId/ov2od//ov2od/org42"));
  EXPECT_EQ(relay.Delivered()[2],
            QStringLiteral("Cloud::CloudParameter/ov2od/Password/ov2od/") + panel.EventPassword());
  EXPECT_TRUE(LogHas(GetResourceText("RES_CLOUD_LOG_STATUS_OK")));

  control.Notice(QStringLiteral("Connected"), QStringLiteral("cloudpc"));
  ASSERT_TRUE(WaitFor([&] { return panel.State() == LinkState::LinkOnline; }));
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CLOUD_ONLINE"));
  EXPECT_EQ(panel.StatusLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(LogHas(GetResourceText("RES_NODE_MONITOR_CONNECT") + QStringLiteral(" cloudpc")));
  ASSERT_EQ(TestSupport::OpenWindows<frmRemoteMessage>().size(), 1);
  EXPECT_EQ(TestSupport::OpenWindows<frmRemoteMessage>()[0]->MessageText(),
            GetResourceText("RES_CLOUD_CONNECTED"));
  EXPECT_EQ(beeps.count, 1);
  panel.show();
  SaveWindowScreenshot(panel, QStringLiteral("ctlCloudManager_online"));

  // Disconnect ends the relay; the cloud's notice then closes the control link.
  panel.DisconnectButton()->click();
  // Checked before the notice goes out, because this state lasts just until the cloud confirms the
  // end of the connection.
  EXPECT_EQ(panel.State(), LinkState::LinkClosing);
  control.Notice(QStringLiteral("Disconnected"));
  ASSERT_TRUE(WaitFor([&] { return panel.State() == LinkState::LinkIdle; }));
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CLOUD_OFFLINE"));
  EXPECT_FALSE(panel.ConnectButton()->isHidden());
  EXPECT_TRUE(panel.RetryStopButton()->isHidden()) << "a close on request brings no retry";
  EXPECT_TRUE(panel.ServerBox()->isEnabled());
}

// The account answer must match in case, since "ack" is refused, and an answer without a value is
// refused too. Spaces around the colon of a node status do not hide it: "NodeStatus : Connecting"
// counts as busy.
TEST_F(CloudLinkPanelTest, AnswersThatAreNoAcknowledgementOrABusyNodeCloseTheLink) {
  const struct {
    const char* target;
    const char* answer;
    const char* logKey;
  } cases[] = {
      {"SetUserId", "SetUserId:ack", "RES_CLOUD_LOG_STATUS_NG"},
      {"SetUserId", "SetUserId", "RES_CLOUD_LOG_STATUS_NG"},
      {"NodeStatus", "NodeStatus:Connect", "RES_CLOUD_LOG_STATUS_BUSY"},
      {"NodeStatus", "NodeStatus : Connecting", "RES_CLOUD_LOG_STATUS_BUSY"},
      {"NodeStatus", "NodeStatus:Error", "RES_CLOUD_LOG_STATUS_BUSY"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.answer);
    panel.LogList()->clear();
    control.requests.clear();
    // Set before the case's own answer, so a NodeStatus case replaces it and a SetUserId case does
    // not pick up the status of an earlier round.
    control.answers[QStringLiteral("NodeStatus")] = QString();
    control.answers[QString::fromLatin1(entry.target)] = QString::fromLatin1(entry.answer);
    panel.ConnectButton()->click();
    ASSERT_TRUE(WaitFor([&] {
      control.Pump();
      return panel.State() == LinkState::LinkIdle;
    }));
    EXPECT_TRUE(LogHas(GetResourceText(entry.logKey)));
    EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CLOUD_OFFLINE"));
    EXPECT_TRUE(panel.RetryStopButton()->isHidden());
    // The relay is opened only for a free node, so a refused link must leave it untouched.
    EXPECT_TRUE(relay.Delivered().isEmpty());
    // A SetUserId case has replaced the good answer; without this the NodeStatus cases would fail
    // at the account and not reach the status.
    control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  }
}

TEST_F(CloudLinkPanelTest, AnUnknownNodeStatusChangesNothingAndNoticesWaitForIt) {
  ConnectUntilNodeStatus(QString());  // no answer: the node status stays awaited
  // While the node status is awaited these notices are neither logged nor acted on.
  control.Notice(QStringLiteral("ConnectionRequestedFromOther"));
  control.Notice(QStringLiteral("Disconnected"));
  control.Notice(QStringLiteral("Initializing"), QStringLiteral("node 1"));
  // The notices share one connection and this one was sent last, so once it is logged the two
  // before it have been handled. That makes the checks that they are absent meaningful.
  ASSERT_TRUE(WaitFor([&] { return LogHas(QStringLiteral("node 1")); }));
  EXPECT_EQ(panel.State(), LinkState::LinkConnecting);
  EXPECT_FALSE(LogHas(GetResourceText("RES_NODE_MONITOR_REQUESTED_FROM_OTHER")));
  EXPECT_FALSE(LogHas(GetResourceText("RES_NODE_MONITOR_DISCONNECT")));
  // mid(6) drops the six characters that stand in front of the entry's text.
  EXPECT_EQ(panel.LogList()->item(0)->text().mid(6),
            GetResourceText("RES_CLOUD_INITIALIZING") + QStringLiteral(" node 1"));

  // A node status the panel does not know ends the wait and changes nothing else.
  control.Answer(QStringLiteral("NodeStatus:Maybe"));
  control.Notice(QStringLiteral("ConnectionRequestedFromOther"));
  // The same notice that was ignored above is logged now, which shows that the unknown status
  // ended the wait.
  ASSERT_TRUE(
      WaitFor([&] { return LogHas(GetResourceText("RES_NODE_MONITOR_REQUESTED_FROM_OTHER")); }));
  EXPECT_EQ(panel.State(), LinkState::LinkConnecting);
  EXPECT_TRUE(relay.Delivered().isEmpty());
}

TEST_F(CloudLinkPanelTest, TheLogKeepsTheNewestFiftyOnTop) {
  ConnectUntilNodeStatus(QString());
  // 51 notices are one more than the log holds, so numbers 2 to 51 remain and both notice 1 and
  // the entries made while connecting drop out.
  for (int i = 1; i <= 51; ++i)
    control.Notice(QStringLiteral("SocketErrorToRemote"), QString::number(i));
  ASSERT_TRUE(WaitFor([&] { return LogHas(QStringLiteral(" (R) 51")); }));
  EXPECT_EQ(panel.LogList()->count(), ctlCloudManager::kMaxLogEntries);
  EXPECT_TRUE(panel.LogList()->item(0)->text().endsWith(QStringLiteral(" (R) 51")));
  // The selection and the tool tip move to the newest entry, so it can be read in full even when
  // the list is narrow.
  EXPECT_EQ(panel.LogList()->currentRow(), 0);
  EXPECT_EQ(panel.LogList()->toolTip(), panel.LogList()->item(0)->text());
  EXPECT_FALSE(LogHas(GetResourceText("RES_CLOUD_LOG_REQUEST_STATUS"))) << "the oldest went out";
}

TEST_F(CloudLinkPanelTest, ADropNotAskedForCountsDownAndConnectsAgainUntilStopped) {
  // The countdown runs on the test clock: a panel made under it.
  Platform::ScopedClock clockScope{clock};
  ctlCloudManager retrying;
  Bind(retrying);
  ConnectOnline(retrying);
  // Coming online has already beeped once; the count starts again so that it covers the drop
  // alone.
  beeps.count = 0;
  control.Notice(QStringLiteral("Disconnected"));
  ASSERT_TRUE(WaitFor([&] { return !retrying.RetryStopButton()->isHidden(); }));
  EXPECT_EQ(retrying.State(), LinkState::LinkIdle);
  EXPECT_TRUE(!retrying.LogList()
                   ->findItems(GetResourceText("RES_CLOUD_DISCONNECTED"), Qt::MatchEndsWith)
                   .isEmpty());
  EXPECT_EQ(beeps.count, 1);
  // The label shows 5 before any time has passed and 1 after four ticks; the fifth advance of 1000
  // ms ends the countdown and starts the connection.
  for (int left = 5; left >= 1; --left) {
    EXPECT_EQ(retrying.StatusLabel()->text(),
              GetResourceText("RES_CLOUD_RETRY_CONNECT")
                  .replace(QStringLiteral("$1"), QString::number(left)));
    EXPECT_TRUE(retrying.DisconnectButton()->isHidden());
    EXPECT_TRUE(retrying.ConnectButton()->isHidden());
    clock.Advance(1000);
  }
  EXPECT_EQ(retrying.State(), LinkState::LinkConnecting) << "connects again on the fifth tick";
  // The first connection left a NodeStatus request in the list, which would satisfy the wait below
  // at once.
  control.requests.clear();
  // An unknown status ends the wait for the node status without moving the state, so the next
  // "Disconnected" is acted on. With an empty answer it would be ignored.
  control.answers[QStringLiteral("NodeStatus")] = QStringLiteral("NodeStatus:Maybe");
  ASSERT_TRUE(control.WaitForRequest(QStringLiteral("NodeStatus")));

  // Idle during a countdown, the Disconnect operation does nothing; Stop ends the retries.
  control.Notice(QStringLiteral("Disconnected"));
  ASSERT_TRUE(WaitFor([&] { return !retrying.RetryStopButton()->isHidden(); }));
  // One tick takes the label from 5 to 4, so an unchanged 4 after Disconnect() shows that the
  // countdown was neither stopped nor begun anew.
  clock.Advance(1000);
  retrying.Disconnect();
  EXPECT_EQ(retrying.StatusLabel()->text(),
            GetResourceText("RES_CLOUD_RETRY_CONNECT")
                .replace(QStringLiteral("$1"), QStringLiteral("4")));
  retrying.RetryStopButton()->click();
  EXPECT_FALSE(retrying.ConnectButton()->isHidden());
  EXPECT_TRUE(retrying.RetryStopButton()->isHidden());
  EXPECT_EQ(retrying.StatusLabel()->text(), GetResourceText("RES_CLOUD_OFFLINE"));
  // Ten seconds are twice the countdown, so a timer that was still running would have connected by
  // now.
  clock.Advance(10000);
  EXPECT_EQ(retrying.State(), LinkState::LinkIdle);
}

TEST_F(CloudLinkPanelTest, ConnectAsksOnceForTheCloudAccountWhileThereIsNone) {
  panel.setCloudUserId(QString());
  // An empty optional plays the prompt being dismissed without an entry.
  prompt.QueueText(std::nullopt);
  panel.ConnectButton()->click();
  EXPECT_EQ(panel.State(), LinkState::LinkIdle) << "no account, no link";

  // The spaces around the account are to be trimmed before it is sent, kept and put into the
  // address.
  prompt.QueueText(QStringLiteral(" org7 "));
  control.answers[QStringLiteral("NodeStatus")] = QString();
  panel.ConnectButton()->click();
  ASSERT_TRUE(control.WaitForRequest(QStringLiteral("SetUserId")));
  EXPECT_EQ(control.OptionOf(QStringLiteral("SetUserId")), QStringLiteral("org7"));
  EXPECT_EQ(panel.CloudUserId(), QStringLiteral("org7"));
  EXPECT_TRUE(panel.CloudUrlBox()->text().endsWith(QStringLiteral("?id=org7")));
  // One prompt for each click: the first was dismissed and left no account, so the second click
  // had to ask again.
  EXPECT_EQ(prompt.Records().size(), 2);
}

TEST_F(CloudLinkPanelTest, AFirstConnectionThatFailsIsNotRetried) {
  panel.setControlPort(TestSupport::FreeLoopbackPort());
  panel.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return panel.State() == LinkState::LinkIdle; }));
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CLIENT_CONNECT_FAILED"));
  EXPECT_EQ(panel.StatusLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(panel.RetryStopButton()->isHidden());
  EXPECT_FALSE(panel.ConnectButton()->isHidden());

  // An empty server box sends nothing.
  panel.ServerBox()->setEditText(QString());
  EXPECT_EQ(panel.CloudUrlBox()->text(), QString());
  // Beeps from the failed connection are left out, so the one counted below belongs to the empty
  // server box.
  beeps.count = 0;
  panel.ConnectButton()->click();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(panel.State(), LinkState::LinkIdle);
}

TEST_F(CloudLinkPanelTest, ACloudNodeAlreadyInTheTreeIsShownAndConnectAsksFirst) {
  // The cloud's node is known by its name, "CloudService_" followed by the server as entered. The
  // ordinary client joins under that name to play it.
  network.client->Init(nullptr, QStringLiteral("CloudService_127.0.0.1"), true, false, false, false,
                       false, false, false);
  ASSERT_TRUE(network.JoinClient());
  ASSERT_TRUE(WaitFor([&] {
    return panel.StatusLabel()->text() == GetResourceText("RES_CLOUD_ALREADY_CONNECTED_LABEL");
  }));
  EXPECT_EQ(panel.StatusLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // Queued before the click, because the question is asked while click() is still running. Cancel
  // must leave the panel idle.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  panel.ConnectButton()->click();
  ASSERT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_CLOUD_ALREADY_CONNECTED")});
  EXPECT_EQ(panel.State(), LinkState::LinkIdle);
  // Another server's cloud node is not this one.
  panel.ServerBox()->setEditText(QStringLiteral("localhost"));
  ASSERT_TRUE(
      WaitFor([&] { return panel.StatusLabel()->text() == GetResourceText("RES_CLOUD_OFFLINE"); }));
}

TEST_F(CloudLinkPanelTest, ReleaseSettingsFollowTheCloudDataAndOpenTheReleaseDialog) {
  EXPECT_EQ(panel.ReleaseResultLabel()->text(), GetResourceText("RES_NO"));
  EXPECT_TRUE(panel.ReleaseCourseLabel()->isHidden());
  OrvikClient2::clsCloudData* cloud = network.root->CloudDataObject();
  // The arguments are the result's release, the course's release and the key. Here -2 reads as
  // released and -1 as not released; a released result with an empty key is general, one with a
  // key limited.
  cloud->ChangeCloudResultRelease(-2, -2, QString());
  // The change is not shown at once, so the label's appearance is awaited before the others are
  // read.
  ASSERT_TRUE(WaitFor([&] { return !panel.ReleaseCourseLabel()->isHidden(); }));
  EXPECT_EQ(panel.ReleaseResultLabel()->text(), GetResourceText("RES_LABEL_LIVE_RESULT_GENERAL"));
  EXPECT_EQ(panel.ReleaseResultLabel()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(panel.ReleaseCourseLabel()->text(), GetResourceText("RES_YES"));
  cloud->ChangeCloudResultRelease(-2, -1, QStringLiteral("k3y"));
  ASSERT_TRUE(WaitFor([&] {
    return panel.ReleaseResultLabel()->text() == GetResourceText("RES_LABEL_LIVE_RESULT_LIMITED");
  }));
  EXPECT_EQ(panel.ReleaseCourseLabel()->text(), GetResourceText("RES_NO"));

  panel.show();
  panel.LiveSettingButton()->click();
  const QList<frmCloudConfig*> dialogs = TestSupport::OpenWindows<frmCloudConfig>();
  ASSERT_EQ(dialogs.size(), 1);
  // The live address has no query of its own, so the key is joined with a question mark.
  EXPECT_EQ(dialogs[0]->LiveUrlBox()->text(),
            QStringLiteral("https://127.0.0.1/cloud/live?key=k3y"));
  dialogs[0]->close();

  // Without a connected network only the title shows.
  network.root->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return panel.MainArea()->isHidden(); }));
  EXPECT_TRUE(panel.LiveSettingButton()->isHidden());
}

TEST(CloudEventPasswordTest, ThreeDigitsFromTheEventId) {
  // Ids that are empty, not numeric or too large for a 64-bit integer must still give a password.
  // A remainder of 900 lies between 0 and 899, so adding 100 keeps the result between 100 and 999,
  // without a leading zero.
  for (const char* eventId : {"20260517123456", "", "x", "99999999999999999999"}) {
    const QString password =
        OrvikClient2::CloudEventPassword::FromEventId(QString::fromLatin1(eventId));
    EXPECT_EQ(password.size(), 3) << eventId;
    EXPECT_GE(password.toInt(), 100) << eventId;
  }
  // Groups 2026, 0517, 1234 and 56 make 3833: 100 + 3833 mod 900.
  EXPECT_EQ(OrvikClient2::CloudEventPassword::FromEventId(QStringLiteral("20260517123456")),
            QStringLiteral("333"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
