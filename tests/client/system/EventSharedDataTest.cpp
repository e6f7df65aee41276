/*
 * Runs two client systems in one process, a listening root and a client joined over loopback, and
 * checks what they share: settings, chat, log entries, optional data blocks and locks. What the
 * client writes goes to the root, which accepts or refuses it, and accepted lines show up on both
 * nodes and in the root's files. The answers arrive through the event loop, so the tests wait for
 * a visible result before they compare. The refusal tests send one acceptable line last and wait
 * for it, so that the lines before it have had their turn. Each test works on its own copy of the
 * event.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "client/system/ChatComponent.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"
#include "support/EventLoopWait.h"

namespace OrvikClient2 {
namespace {

// Ends a record that a test writes straight into a channel.
const QString kLine = Common::DelimiterTokens::kLineDelimiter;

using TestSupport::WaitFor;

// One program of the event network: a real client system under a computer
// name of its own.
struct Program {
  // Both programs run on one machine, so each gets a computer name of its own before it connects.
  // Settings are kept by that name, and with a shared one the root would count as the same
  // computer as the client.
  Program(const QString& computerName, bool isRoot) {
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, isRoot, isRoot, false, false, false,
                      false, false);
    Link().findChild<frmWinsock*>()->setThisComputerName(computerName);
  }
  clsNetworkData& Link() { return *clientSystem.NetworkSystemObject()->NetworkDataObject(); }
  bool IsConnected() { return Link().NetworkStatus() == OrvikNetworkStatus::onsConnect; }
  clsPersonalData& Personal() {
    // The reference is taken from an unchecked cast, so the Personal role must hold a
    // clsPersonalData.
    return *dynamic_cast<clsPersonalData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Personal));
  }
  clsChatData& Chat() { return *clientSystem.Component<ChatComponent>()->ChatData(); }
  // Gives direct access to a shared channel by its name, so that a test can write raw lines
  // without going through the chat, settings or log objects.
  clsSyncData& Channel(const char* dataName) {
    return *clientSystem.NetworkSystemObject()->SyncDataObject(QString::fromLatin1(dataName));
  }
  clsOperationData& Log() { return *clientSystem.OperationDataObject(); }
  QStringList LogDescriptions() {
    QStringList texts;
    for (const clsOperationItem& item : Log().LogList()) texts << item.Description;
    return texts;
  }
  // Lists the messages as "author:text" in their stored order, so comparing two lists checks the
  // order as well as the content.
  QStringList Messages() {
    QStringList messages;
    for (const clsChatItem& item : Chat().MessageList())
      messages << item.AuthorName + u':' + item.Message;
    return messages;
  }

  clsClientSystem clientSystem;
};

// The demo event opened by the root "hq", which listens, and the client
// "desk2" joined to it on loopback.
class EventSharedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    OpenRoot();
    JoinClient();
  }
  // Opens the folder first and listens only once the root is connected, so that the client never
  // joins a root without an event. Tests call it again after a disconnect, with the same port.
  void OpenRoot() {
    root.clientSystem.Connect(folder.path());
    ASSERT_TRUE(WaitFor([this] { return root.IsConnected(); }));
    root.Link().StartListen(port);
    ASSERT_TRUE(root.Link().IsListen());
  }
  void JoinClient() {
    client.clientSystem.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    ASSERT_TRUE(WaitFor([this] { return client.IsConnected(); }));
  }
  // A file that cannot be read counts as one without lines.
  QStringList FileLines(const char* fileName) const {
    return Common::CbasGeneral::ReadTextLines(folder.filePath(QString::fromLatin1(fileName)))
        .value_or(QStringList());
  }
  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  // Members are built in this order: the temporary home exists before either program is created,
  // and the port is chosen before SetUp uses it. On the way out the client is destroyed before the
  // root.
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  Program client{QStringLiteral("desk2"), false};
};

TEST_F(EventSharedDataTest, ADesksSettingsAndMessagesReachEveryNodeAndComeBackAfterAReconnect) {
  // The comma is there on purpose: it also separates the fields of a stored line, so the name and
  // the message below must be encoded and decoded to come back whole.
  client.Personal().setItemValue(QStringLiteral("CHAT_NAME"), QString(), QStringLiteral("Desk, two"));
  client.Personal().setItemValue(QStringLiteral("RUNNER_NAME_DEFAULT"), QString(),
                                 QStringLiteral("2"));
  client.Chat().SendMessage(QString(), QStringLiteral("Desk, two"), QStringLiteral("Hello, HQ"), 0);
  root.Chat().SendMessage(QString(), QStringLiteral("HQ"), QStringLiteral("Welcome"), 0);

  ASSERT_TRUE(WaitFor([this] { return client.Messages().size() == 2; }));
  // The root's own message is applied at once; the client's comes later.
  EXPECT_EQ(client.Messages(), (QStringList{"HQ:Welcome", "Desk, two:Hello, HQ"}));
  EXPECT_EQ(root.Messages(), client.Messages());
  EXPECT_TRUE(root.Chat().IsNotChecked());
  EXPECT_TRUE(client.Chat().IsNotChecked());
  // The message carries the address of the node that sent it, not that of the root which passed it
  // on.
  EXPECT_EQ(client.Chat().MessageList().last().FromNodeAddress, client.Link().ThisNodeAddress());

  EXPECT_EQ(client.Personal().ItemValue(QStringLiteral("CHAT_NAME"), QString()),
            QStringLiteral("Desk, two"));
  EXPECT_EQ(client.clientSystem.DataSystemObject()->MainDataObject()->RunnerNameDefault(), 2)
      << "the main data follows this computer's own settings";
  EXPECT_EQ(root.Personal().ItemValue(QStringLiteral("CHAT_NAME"), QStringLiteral("none")),
            QStringLiteral("none"))
      << "the root is another computer";
  // The file is the root's, yet the key holds the name of the client's computer in capitals: desk2
  // becomes DESK2::CHAT_NAME.
  EXPECT_TRUE(FileLines("Personal.dat").contains(QStringLiteral("DESK2::CHAT_NAME = Desk, two")));
  // The comma of "Hello, HQ" is stored as /ov2ec/. A count of one also shows that the message was
  // not written twice.
  EXPECT_EQ(FileLines("Chat.log").filter(QStringLiteral("Hello/ov2ec/ HQ")).size(), 1);

  // Both messages are marked as read before the disconnect, so a later unread mark could only come
  // from the history that is loaded on joining.
  client.Chat().RaiseChecked();
  client.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !client.IsConnected(); }));
  JoinClient();
  ASSERT_TRUE(WaitFor([this] { return client.Messages().size() == 2; }));
  EXPECT_FALSE(client.Chat().IsNotChecked()) << "the history of a connection is not unread";
  EXPECT_EQ(client.Personal().ItemValue(QStringLiteral("CHAT_NAME"), QString()),
            QStringLiteral("Desk, two"));
}

TEST_F(EventSharedDataTest, TheRootRefusesLinesThatNameAnotherSender) {
  // A node that writes its channels itself, past the chat's and the
  // settings' own checks.
  client.Channel("CHAT-LOG").AddData("2026/05/17 14:00:00,hq,,HQ,Forged,0" + kLine);
  // One string with two lines in it: the first gives the client's own address, the second names
  // hq. Nothing of either may be kept, so a correct first line does not carry the second one in.
  client.Channel("CHAT-LOG").AddData("2026/05/17 14:00:00," + client.Link().ThisNodeAddress() +
                                     ",,Desk,Broken\r\n2026/05/17 14:00:00,hq,,HQ,Forged,0" + kLine);
  client.Channel("PERSONAL").AddData("HQ::CHAT_NAME = Mallory" + kLine);
  client.Channel("CHAT-LOG").RenewData(QString());
  // Sent last as a marker. Once it is back, the lines written before it have been handled, and the
  // checks for their absence do not run too early.
  client.Chat().SendMessage(QString(), QStringLiteral("Desk"), QStringLiteral("Genuine"), 0);

  ASSERT_TRUE(WaitFor([this] { return client.Messages().contains(QStringLiteral("Desk:Genuine")); }));
  EXPECT_EQ(client.Messages(), QStringList{"Desk:Genuine"});
  EXPECT_EQ(root.Messages(), QStringList{"Desk:Genuine"});
  EXPECT_EQ(FileLines("Chat.log").filter(QStringLiteral("Forged")), QStringList());
  EXPECT_EQ(root.Personal().ItemValue(QStringLiteral("CHAT_NAME"), QStringLiteral("none")),
            QStringLiteral("none"));
  EXPECT_EQ(FileLines("Personal.dat").filter(QStringLiteral("Mallory")), QStringList());
}

TEST_F(EventSharedDataTest, EveryNodeListsTheSameLogEntriesAndTheRootKeepsThemInItsFile) {
  client.Log().AddStock(ooltChangeEvent, QStringLiteral("EVENT"), QStringLiteral("Desk, edit"));
  client.Log().FlashStock();
  // A system entry goes to the root's log file but not into the shared list, which is why the wait
  // below expects two entries and not three.
  root.Log().AddSystemLog(QStringLiteral("SI"), QStringLiteral("Port opened"));
  root.Log().AddStock(ooltOther, QString(), QStringLiteral("Root export"));
  root.Log().FlashStock();

  ASSERT_TRUE(WaitFor([this] { return client.LogDescriptions().size() == 2; }));
  // The root's own entry is stored at once; the client's comes later.
  EXPECT_EQ(client.LogDescriptions(), (QStringList{"Root export", "Desk, edit"}));
  EXPECT_EQ(root.LogDescriptions(), client.LogDescriptions());
  const clsOperationItem& deskEntry = client.Log().LogList().last();
  // The client never passes its address, computer name or type text to the channel itself; the log
  // object adds them to the entry made by AddStock.
  EXPECT_EQ(deskEntry.NodeAddress, client.Link().ThisNodeAddress());
  EXPECT_EQ(deskEntry.ComputerName, QStringLiteral("desk2"));
  EXPECT_EQ(deskEntry.LogType, ooltChangeEvent);
  const QStringList file = FileLines("Operations.log");
  EXPECT_EQ(file.filter(QStringLiteral("Desk/ov2ec/ edit")).size(), 1);
  EXPECT_EQ(file.filter(QStringLiteral("[SI] Port opened")).size(), 1)
      << "system entries reach the file";
}

TEST_F(EventSharedDataTest, TheRootRefusesLogLinesThatNameAnotherNode) {
  // A node that writes the channel itself, past the log's own stamp.
  client.Channel("OPERATIONS-LOG")
      .AddData("2026/05/17 14:00:00,LOG_TYPE_OTHER_OPERATION," + root.Link().ThisNodeAddress() +
               ",hq,,Forged");
  // An ordinary entry through the log object, used as the marker that the line before it has been
  // dealt with.
  client.Log().AddStock(ooltOther, QString(), QStringLiteral("Genuine"));
  client.Log().FlashStock();

  ASSERT_TRUE(
      WaitFor([this] { return client.LogDescriptions().contains(QStringLiteral("Genuine")); }));
  EXPECT_EQ(client.LogDescriptions(), QStringList{"Genuine"});
  EXPECT_EQ(root.LogDescriptions(), QStringList{"Genuine"});
  EXPECT_EQ(FileLines("Operations.log").filter(QStringLiteral("Forged")), QStringList());
}

TEST_F(EventSharedDataTest, AnOptionalBlockAddedAtTheRootIsOpenedWithTheFolderAndOfferedToClients) {
  clsOptionsData& options = *root.clientSystem.OptionsDataObject();
  options.AddOptionData(QStringLiteral("EXTRA"), QStringLiteral("Extra.dat"));
  // The option is in the file as soon as AddOptionData returns, without a wait.
  EXPECT_TRUE(FileLines("Options.dat").contains(QStringLiteral("EXTRA = Extra.dat")));

  // The folder's list of files is checked after a fresh opening, so both nodes disconnect and the
  // root opens the folder again before the client joins.
  client.clientSystem.Disconnect();
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !root.IsConnected() && !client.IsConnected(); }));
  OpenRoot();
  clsFolderData& rootFolder = *root.Link().FolderDataObject();
  EXPECT_TRUE(rootFolder.HasFile(QStringLiteral("EXTRA")));
  EXPECT_EQ(rootFolder.FileName(QStringLiteral("EXTRA")), QStringLiteral("Extra.dat"));
  EXPECT_TRUE(root.clientSystem.OptionsDataObject()->IsDataExists(QStringLiteral("EXTRA")));

  JoinClient();
  // The client is joined by address and has no folder path, so it can know of the block only
  // through the root.
  EXPECT_TRUE(client.Link().FolderDataObject()->HasFile(QStringLiteral("EXTRA")));
}

// The root grants locks on the event's records only: a class or a course the
// event holds, a runner by any start number (an entry of the day takes its
// number before the runner exists), a named area, and the records of kinds
// it keeps no table of; never a class, a course or a card it does not hold.
TEST_F(EventSharedDataTest, TheRootLocksOnlyRecordsTheEventHolds) {
  // The prefix alone does not decide: RELAY_TEAM_ATTRIBUTE is granted and RELAY_TEAM_999 refused.
  // For runners the number need not be known, so RUNNER_9999 is granted, but it must be a number,
  // so RUNNER_x is not.
  const struct {
    const char* objectId;
    bool granted;
  } cases[] = {
      {"CLASS_M21E", true},        {"COURSE_A", true},     {"RUNNER_101", true},
      {"RUNNER_9999", true},       {"EVENT", true},        {"RELAY_TEAM_ATTRIBUTE", true},
      {"FORK_RELAY_TEAM_1", true}, {"CLASS_NOPE", false},  {"COURSE_ZZ", false},
      {"RUNNER_x", false},         {"CARD_S1_2_3", false}, {"RELAY_TEAM_999", false},
  };
  clsLockData& locks = *client.clientSystem.NetworkSystemObject()->LockDataObject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.objectId);
    // Each case has a request of its own, destroyed at the end of the round.
    const std::unique_ptr<clsLockRequest> request = locks.LockRequestObject();
    QString outcome;
    // Both signals are connected before TryLock, so an immediate answer is not missed. Either one
    // ends the wait, which keeps a refusal apart from no answer at all.
    QObject::connect(request.get(), &clsLockRequest::LockSucceeded, [&] { outcome = "granted"; });
    QObject::connect(request.get(), &clsLockRequest::LockFailed, [&] { outcome = "refused"; });
    request->TryLock(QString::fromLatin1(c.objectId));
    ASSERT_TRUE(WaitFor([&] { return !outcome.isEmpty(); }));
    EXPECT_EQ(outcome, c.granted ? "granted" : "refused");
  }
}

}  // namespace
}  // namespace OrvikClient2
