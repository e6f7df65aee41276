/*
 * Runs a ctlCloudUploader against a fake cloud control port and a fake relay on loopback, and
 * checks how each hand-over ends, what it logs and what it sends. Start builds a listening root,
 * connects the uploader's signals and moves the root into Upload. From then on the event loop
 * carries the exchange: the fakes answer from a table, and a test sends notices or late answers by
 * hand. Each Done or Failed becomes an Ending in `endings`, which the tests wait for. An answer
 * must be in the table before its request arrives, because the fake looks it up only at that
 * moment.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "eventmanager/cloud/CloudServiceFake.h"
#include "eventmanager/cloud/ctlCloudUploader.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using CloudTest::FakeCloudControl;
using CloudTest::FakeCloudRelay;
using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsClientSystem;
using TestSupport::WaitFor;

// How a hand-over ended, noted inside the uploader's own report.
struct Ending {
  QString event;  // "Done" or "Failed"
  // True when the root had both left the network and stopped listening by the time the signal
  // came.
  bool stoppedBefore = false;
  // Filled only by Done; a Failed ending leaves it empty, which the failing cases check.
  QString dataKey;
  // The hours as Done reports them, not as Start was given them: 0 goes in and 48 comes back.
  qint32 hours = 0;
};

// A listening root on a copy of the sample event, the uploader, and the
// cloud's control port and relay on loopback.
class CloudUploaderTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder = parent.filePath(QStringLiteral("Demo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  }

  // A fresh uploader on a fresh root, handed over with `hours`.
  void Start(qint32 hours = 24, qint32 controlPort = 0, qint32 relayPort = 0) {
    // The table test calls Start once per case, and a leftover ending would make Ended return at
    // once.
    endings.clear();
    uploader = std::make_unique<ctlCloudUploader>();
    // A port of 0 means the fake's own. Tests pass a port with no listener to make that link fail.
    uploader->setControlPort(controlPort ? controlPort : control.Port());
    uploader->PasvPort()->setRelayPort(relayPort ? relayPort : relay.RelayPort());
    // The signals are connected before Upload, so an ending reported from within that call would
    // be noted too.
    QObject::connect(uploader.get(), &ctlCloudUploader::Failed, [this] { Note("Failed"); });
    QObject::connect(uploader.get(), &ctlCloudUploader::Done,
                     [this](const QString&, const QString&, const QString&, qint32 workingHours,
                            const QString& key) {
                       // Note must run first, since it appends the entry that endings.last() then
                       // fills in.
                       Note("Done");
                       endings.last().dataKey = key;
                       endings.last().hours = workingHours;
                     });
    auto system = std::make_unique<clsClientSystem>();
    system->Init(nullptr, QStringLiteral("EventManager"), true, true, true, true, false, false,
                 false, false);
    // Address and ports go in before Connect, after which the root is expected to be listening.
    system->NetworkSystemObject()->NetworkDataObject()->setListenAddress(
        QHostAddress(QHostAddress::LocalHost));
    system->NetworkSystemObject()->NetworkDataObject()->setDefaultPort(0);
    system->NetworkSystemObject()->setListenerPort(0);
    system->Connect(folder);
    ASSERT_TRUE(system->NetworkSystemObject()->NetworkDataObject()->IsListen());
    // Taken before the move, which leaves `system` empty. Note reads the root through this
    // pointer, so it has to be set before Upload can report anything.
    root = system.get();
    uploader->Upload(std::move(system), QStringLiteral("127.0.0.1"), QStringLiteral("org42"),
                     QStringLiteral("333"), hours);
  }
  // Runs directly inside the uploader's signal, so it sees the root's state at the moment of the
  // report and not some time later. The root must still exist then.
  void Note(const char* event) {
    Ending ending;
    ending.event = QString::fromLatin1(event);
    // Both halves count: a root that shows as disconnected but still has its listener open is not
    // stopped.
    ending.stoppedBefore =
        root->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect &&
        !root->NetworkSystemObject()->NetworkDataObject()->IsListen();
    endings << ending;
  }
  // Returns at the first ending and does not look for a second; a test that cares lets the loop
  // settle and then checks the size.
  bool Ended() {
    return WaitFor([&] { return !endings.isEmpty(); });
  }
  // Rows come top down and the newest line is on top, so first() is the latest text.
  QStringList LogTexts() const {
    QStringList texts;
    // The first six characters of each row are cut off, so the rest can be compared with a
    // resource text.
    for (int row = 0; row < uploader->LogList()->count(); ++row)
      texts << uploader->LogList()->item(row)->text().mid(6);
    return texts;
  }
  // Compares whole lines: a line with an option after its resource text matches only if the option
  // is given too.
  bool LogHas(const QString& text) const { return LogTexts().contains(text); }
  bool LogHasKey(const char* key) const { return LogHas(GetResourceText(key)); }
  // Up to the free cloud node: the relay has sent its opening.
  void UntilRelayed() {
    // Called after Start and still in time, as long as the event loop has not yet delivered the
    // NodeStatus request to the fake.
    control.answers[QStringLiteral("NodeStatus")] = QStringLiteral("NodeStatus:Disconnect");
    // Counts the relay's "Cloud::" frames, so a second run on the same fixture must clear
    // openingFrames first or this would pass on the old ones.
    ASSERT_TRUE(WaitFor([&] { return relay.openingFrames.size() >= 6; }));
  }

  TemporaryHome home;
  TemporaryTempFolder temp;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Has to follow `prompt`, which it is built on.
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir parent;
  QString folder;
  FakeCloudControl control;
  FakeCloudRelay relay;
  // Declared after the two fakes, so it is destroyed before them.
  std::unique_ptr<ctlCloudUploader> uploader;
  clsClientSystem* root = nullptr;  // only while the hand-over holds it
  QList<Ending> endings;
};

// Each case scripts one hand-over: the table answers the early requests, `drive` supplies what
// comes later, and the other fields say what must be seen. All cases share one fixture and its
// fakes, so the loop resets what the previous case left.
TEST_F(CloudUploaderTest, EveryAnswerAndNoticeLeadsToItsEnding) {
  const QString ack = QStringLiteral("SetUserId:ACK");
  struct Case {
    const char* name;
    const char* userIdAnswer;
    const char* nodeStatusAnswer;  // nullptr: not answered at once
    // Null when the table's answers alone bring the ending.
    std::function<void(CloudUploaderTest&)> drive;
    const char* ending;
    // Lines that must be present; others may be there as well.
    QStringList logKeys;
    bool nodeStatusSent;
    // Whether this case made a new connection to the relay.
    bool relayOpened;
    QString dataKey;
  };
  // Makes a drive for the cases that get as far as server mode. The answer goes into the table
  // first, because the Connected notice is what makes the uploader ask for StartServerMode.
  const auto startWith = [](const char* answer) {
    return [answer](CloudUploaderTest& test) {
      test.control.answers[QStringLiteral("StartServerMode")] = QString::fromUtf8(answer);
      test.UntilRelayed();
      test.control.Notice(QStringLiteral("Connected"), QStringLiteral("cloudpc"));
    };
  };
  // Answers are split at the first colon and the value is trimmed: "StartServerMode:
  // folder7:pass:9 " gives the key "folder7:pass:9". The acknowledgement is case-sensitive, so
  // "ack" is a refusal. Connect, Connecting and Error all count as a busy node, an unknown word
  // such as "Maybe" decides nothing, and only Disconnect frees the node. A key with a carriage
  // return is refused like an empty one.
  const Case cases[] = {
      {"user id refused",
       "SetUserId:NG",
       nullptr,
       nullptr,
       "Failed",
       {"RES_CLOUD_LOG_STATUS_NG"},
       false,
       false,
       {}},
      {"acknowledgement in the wrong case",
       "SetUserId : ack",
       nullptr,
       nullptr,
       "Failed",
       {"RES_CLOUD_LOG_STATUS_NG"},
       false,
       false,
       {}},
      {"cloud node linked elsewhere",
       "SetUserId:ACK",
       "NodeStatus:Connect",
       nullptr,
       "Failed",
       {"RES_CLOUD_LOG_STATUS_BUSY"},
       true,
       false,
       {}},
      {"cloud node connecting",
       "SetUserId:ACK",
       "NodeStatus: Connecting",
       nullptr,
       "Failed",
       {"RES_CLOUD_LOG_STATUS_BUSY"},
       true,
       false,
       {}},
      {"cloud node in error",
       "SetUserId:ACK",
       "NodeStatus:Error",
       nullptr,
       "Failed",
       {"RES_CLOUD_LOG_STATUS_BUSY"},
       true,
       false,
       {}},
      {"unknown node status keeps waiting until a disconnect notice",
       "SetUserId:ACK",
       "NodeStatus:Maybe",
       [](CloudUploaderTest& test) {
         ASSERT_TRUE(test.control.WaitForRequest(QStringLiteral("NodeStatus")));
         // That nothing happens cannot be waited for, so the loop runs for 50 ms to let the
         // unknown answer reach the uploader.
         CloudTest::Settle(50);
         EXPECT_TRUE(test.endings.isEmpty()) << "still waiting";
         // Once an answer has come, even an unknown one, this notice ends the hand-over; the next
         // case sends it before any answer.
         test.control.Notice(QStringLiteral("Disconnected"));
       },
       "Failed",
       {"RES_NODE_MONITOR_DISCONNECT"},
       true,
       false,
       {}},
      {"a disconnect notice while the node status is awaited is ignored",
       "SetUserId:ACK",
       nullptr,
       [](CloudUploaderTest& test) {
         ASSERT_TRUE(test.control.WaitForRequest(QStringLiteral("NodeStatus")));
         test.control.Notice(QStringLiteral("Disconnected"));
         // Sent after Disconnected on the same connection, so once its line is in the log the
         // earlier notice has been handled too, and the two checks below mean something.
         test.control.Notice(QStringLiteral("Initializing"), QStringLiteral("step 1"));
         ASSERT_TRUE(WaitFor(
             [&] { return test.LogHas(GetResourceText("RES_CLOUD_INITIALIZING") + " step 1"); }));
         EXPECT_FALSE(test.LogHasKey("RES_NODE_MONITOR_DISCONNECT"));
         EXPECT_TRUE(test.endings.isEmpty());
         // Sent by hand, because the table had no entry when the request came in.
         test.control.Answer(QStringLiteral("NodeStatus:Disconnect"));
         ASSERT_TRUE(WaitFor([&] { return test.relay.openingFrames.size() >= 6; }));
         // The same notice that was ignored above now ends the hand-over, as the node status is
         // settled.
         test.control.Notice(QStringLiteral("Disconnected"));
       },
       "Failed",
       {"RES_CLOUD_LOG_STATUS_OK", "RES_NODE_MONITOR_DISCONNECT"},
       true,
       true,
       {}},
      {"the cloud node failed",
       "SetUserId:ACK",
       nullptr,
       [](CloudUploaderTest& test) {
         test.UntilRelayed();
         test.control.Notice(QStringLiteral("ConnectFailed"), QStringLiteral("no room"));
       },
       "Failed",
       {},
       true,
       true,
       {}},
      {"server mode with a key keeps its further colons",
       "SetUserId:ACK",
       nullptr,
       startWith("StartServerMode: folder7:pass:9 "),
       "Done",
       {"RES_CLOUD_LOG_STATUS_OK", "RES_MESSAGE_STARTING_SERVER_ON_CLOUD",
        "RES_MESSAGE_STARTED_SERVER_ON_CLOUD"},
       true,
       true,
       QStringLiteral("folder7:pass:9")},
      {"server mode refused",
       "SetUserId:ACK",
       nullptr,
       startWith("StartServerMode:Error"),
       "Failed",
       {"RES_CLOUD_LOG_STATUS_NG"},
       true,
       true,
       {}},
      {"server mode with nothing after the colon",
       "SetUserId:ACK",
       nullptr,
       startWith("StartServerMode:"),
       "Failed",
       {"RES_CLOUD_LOG_STATUS_NG"},
       true,
       true,
       {}},
      {"a key that would break the hand-over file's line",
       "SetUserId:ACK",
       nullptr,
       startWith("StartServerMode:abc\rserverDomain = elsewhere"),
       "Failed",
       {"RES_CLOUD_LOG_STATUS_NG"},
       true,
       true,
       {}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    // OptionOf and HasRequest search from the oldest request, so entries from the previous case
    // would answer for this one.
    control.requests.clear();
    control.answers.clear();
    control.answers[QStringLiteral("SetClientVersion")] = QStringLiteral("SetClientVersion:OK");
    control.answers[QStringLiteral("SetUserId")] = QString::fromUtf8(entry.userIdAnswer);
    // Without an entry the fake records the request but stays silent.
    if (entry.nodeStatusAnswer)
      control.answers[QStringLiteral("NodeStatus")] = QString::fromUtf8(entry.nodeStatusAnswer);
    relay.openingFrames.clear();
    // The fake's counter runs on over all cases, so only its growth is compared.
    const int relaysBefore = relay.relayConnections;
    Start();
    if (entry.drive) entry.drive(*this);
    ASSERT_TRUE(Ended());
    // Gives a second, unwanted ending time to show up before the count is checked.
    CloudTest::Settle(20);
    ASSERT_EQ(endings.size(), 1) << "one ending only";
    EXPECT_EQ(endings[0].event, QString::fromLatin1(entry.ending));
    EXPECT_TRUE(endings[0].stoppedBefore) << "the root stopped before the report";
    EXPECT_EQ(endings[0].dataKey, entry.dataKey);
    EXPECT_TRUE(LogHasKey("RES_CLOUD_LOG_REQUEST_STATUS"));
    for (const QString& key : entry.logKeys)
      EXPECT_TRUE(LogHas(GetResourceText(key))) << key.toStdString();
    EXPECT_EQ(control.HasRequest(QStringLiteral("NodeStatus")), entry.nodeStatusSent);
    EXPECT_EQ(relay.relayConnections > relaysBefore, entry.relayOpened);
    EXPECT_EQ(control.OptionOf(QStringLiteral("SetClientVersion")),
              QStringLiteral("Ver.2.29/sd0hvct/1"));
    EXPECT_EQ(control.OptionOf(QStringLiteral("SetUserId")), QStringLiteral("org42"));
    if (entry.nodeStatusSent) {
      // Only the account and the comma are fixed here; what follows is left open.
      EXPECT_TRUE(
          control.OptionOf(QStringLiteral("NodeStatus")).startsWith(QStringLiteral("org42,")));
    }
    EXPECT_FALSE(uploader->IsUploading());
    // The fake keeps just its latest socket, so the next case starts only after this link is down.
    ASSERT_TRUE(WaitFor([&] { return !control.IsConnected(); })) << "the control link is closed";
  }
}

TEST_F(CloudUploaderTest, TheRelayOpensWithTheAccountAndEventPasswordAndNoticesAreLogged) {
  // SetClientVersion gets no answer in this test, and the hand-over goes on without one.
  control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  control.answers[QStringLiteral("StartServerMode")] = QStringLiteral("StartServerMode:k1");
  Start(0);
  UntilRelayed();
  // The order of the opening frames matters: the account comes first, the event password third.
  EXPECT_EQ(relay.openingFrames[0], QStringLiteral("Cloud::SetUserId/ov2od//ov2od/org42"));
  EXPECT_EQ(relay.openingFrames[2],
            QStringLiteral("Cloud::CloudParameter/ov2od/Password/ov2od/333"));
  const struct {
    const char* target;
    const char* line;
  } notices[] = {
      {"Initializing", "RES_CLOUD_INITIALIZING"},
      {"ClientConnecting", "RES_NODE_MONITOR_CLIENT_CONNECTING"},
      {"ClientConnected", "RES_NODE_MONITOR_CLIENT_CONNECTED"},
      {"ClientDisconnected", "RES_NODE_MONITOR_CLIENT_DISCONNECTED"},
  };
  for (const auto& notice : notices)
    control.Notice(QString::fromLatin1(notice.target), QStringLiteral("<b>node</b>"));
  // An error towards the remote side is logged with "(R)" before its text, one towards the client
  // without it.
  control.Notice(QStringLiteral("SocketErrorToRemote"), QStringLiteral("reset"));
  control.Notice(QStringLiteral("SocketErrorToClient"), QStringLiteral("timeout"));
  control.Notice(QStringLiteral("SomethingNew"), QStringLiteral("ignored"));
  // Notices arrive in the order sent, so when this line is there, those sent before it have been
  // logged.
  ASSERT_TRUE(WaitFor([&] {
    return LogHas(GetResourceText("RES_NODE_MONITOR_ERROR") + QStringLiteral(" timeout"));
  }));
  for (const auto& notice : notices)
    EXPECT_TRUE(LogHas(GetResourceText(notice.line) + QStringLiteral(" <b>node</b>")))
        << notice.target;
  EXPECT_TRUE(LogHas(GetResourceText("RES_NODE_MONITOR_ERROR") + QStringLiteral(" (R) reset")));
  EXPECT_FALSE(LogTexts().join(u'|').contains(QStringLiteral("ignored")));
  // The tip shows the cloud's text as it came, not as markup.
  uploader->LogList()->setCurrentRow(0);
  EXPECT_EQ(uploader->LogList()->toolTip(),
            Qt::convertFromPlainText(uploader->LogList()->item(0)->text()));
  // None of these notices ends the hand-over; the root is still with the uploader.
  EXPECT_TRUE(endings.isEmpty());

  // Working hours of 0 ask for 48, and the end is reported once.
  control.Notice(QStringLiteral("Connected"), QStringLiteral("cloudpc"));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(control.OptionOf(QStringLiteral("StartServerMode")), QStringLiteral("48"));
  EXPECT_EQ(endings[0].event, QStringLiteral("Done"));
  EXPECT_EQ(endings[0].hours, 48);
  EXPECT_TRUE(LogHas(GetResourceText("RES_NODE_MONITOR_CONNECT") + QStringLiteral(" cloudpc")));
  // After Done, neither a Disconnect call nor the server closing the link may add an ending.
  uploader->Disconnect();
  control.CloseConnection();
  CloudTest::Settle(50);
  EXPECT_EQ(endings.size(), 1);
}

TEST_F(CloudUploaderTest, NegativeHoursAlsoAskForFortyEight) {
  control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  control.answers[QStringLiteral("StartServerMode")] = QStringLiteral("StartServerMode:k2");
  Start(-5);
  UntilRelayed();
  // The notice carries no option here, and server mode is still requested.
  control.Notice(QStringLiteral("Connected"));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(control.OptionOf(QStringLiteral("StartServerMode")), QStringLiteral("48"));
  EXPECT_EQ(endings[0].hours, 48);
}

TEST_F(CloudUploaderTest, AnUnreachableServerOrRelayFails) {
  // No control port: Failed and not a line of the uploader's own.
  Start(24, TestSupport::FreeLoopbackPort());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(endings[0].event, QStringLiteral("Failed"));
  EXPECT_TRUE(endings[0].stoppedBefore);
  EXPECT_EQ(uploader->LogList()->count(), 0);

  // No relay: the relay's failure closes the control link.
  control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  // The node has to be reported free, or the uploader would never try the relay.
  control.answers[QStringLiteral("NodeStatus")] = QStringLiteral("NodeStatus:Disconnect");
  Start(24, 0, TestSupport::FreeLoopbackPort());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(endings[0].event, QStringLiteral("Failed"));
  EXPECT_TRUE(endings[0].stoppedBefore);
  // Both lines appear: OK for the free node, then NG when the relay cannot be reached.
  EXPECT_TRUE(LogHasKey("RES_CLOUD_LOG_STATUS_OK"));
  EXPECT_TRUE(LogHasKey("RES_CLOUD_LOG_STATUS_NG"));
}

TEST_F(CloudUploaderTest, TheLogKeepsTheNewestFiftyOnTop) {
  control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
  Start();
  // NodeStatus stays unanswered, which holds the hand-over open while the notices fill the log.
  ASSERT_TRUE(control.WaitForRequest(QStringLiteral("NodeStatus")));
  for (int i = 1; i <= 60; ++i)
    control.Notice(QStringLiteral("Initializing"), QStringLiteral("step %1").arg(i));
  const QString newest = GetResourceText("RES_CLOUD_INITIALIZING") + QStringLiteral(" step 60");
  ASSERT_TRUE(WaitFor([&] { return LogHas(newest); }));
  EXPECT_EQ(uploader->LogList()->count(), ctlCloudUploader::kMaxLogLines);
  EXPECT_EQ(LogTexts().first(), newest);
  // Of steps 1 to 60 the newest fifty stay, 60 down to 11; the lines written before the notices
  // have dropped off as well.
  EXPECT_EQ(LogTexts().last(),
            GetResourceText("RES_CLOUD_INITIALIZING") + QStringLiteral(" step 11"));
  EXPECT_EQ(uploader->LogList()->currentRow(), 0);
  uploader->resize(520, 300);
  uploader->show();
  SaveWindowScreenshot(*uploader, QStringLiteral("ctlCloudUploader_fifty_lines"));
  // The hand-over is still waiting, so stopping it by hand must also be reported as an ending.
  uploader->Disconnect();
  ASSERT_TRUE(Ended());
}

TEST(CloudDataKeyTest, OnlyOneLineOfPrintableTextWithinTheBoundIsTaken) {
  // A key of exactly the maximum length passes and one character more does not. "Error" is the
  // cloud's word for a refusal and so cannot be a key. U+2028 is Unicode's line separator, which
  // breaks a line just as "\n" does.
  const struct {
    QString key;
    bool accepted;
  } cases[] = {
      {QStringLiteral("folder7:pass:9"), true},
      {QStringLiteral("鍵-1"), true},
      {QString(ctlCloudUploader::kMaxDataKeyLength, u'k'), true},
      {QString(ctlCloudUploader::kMaxDataKeyLength + 1, u'k'), false},
      {QString(), false},
      {QStringLiteral("Error"), false},
      {QStringLiteral("a\nb"), false},
      {QStringLiteral("a\tb"), false},
      {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), false},
      {QStringLiteral("a/ov2ld/b"), false},
  };
  // Cut to 20 characters so that the keys at the length limit do not flood a failure message.
  for (const auto& entry : cases)
    EXPECT_EQ(ctlCloudUploader::IsAcceptableDataKey(entry.key), entry.accepted)
        << entry.key.left(20).toStdString();
}

}  // namespace
}  // namespace OrvikEventManager2
