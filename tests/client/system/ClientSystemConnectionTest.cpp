/*
 * Follows a root node through connecting, failing to connect, disconnecting and ending, and checks
 * the signals it raises on the way. SetUp logs the names of five signals in `events`, so a test
 * can compare their whole sequence. Connect and Disconnect take effect later, so each test waits
 * for a state, a signal or a file before it checks the outcome. Two tests also look at what a
 * connected root does with its data: the identity of the event and the lines of the node log.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "support/DemoEventCopy.h"
#include "support/SignalLog.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

// A root node: the client system relays the network system's events and
// connects or disconnects only from the matching state.
class ClientSystemConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    // Logging begins before Init, so signals raised from the first moment on are in the list. The
    // names at the right are the texts the tests compare with.
    TestSupport::LogSignals(clientSystem, events,
                            {{&clsClientSystem::Connecting, "Connecting"},
                             {&clsClientSystem::Connected, "Connected"},
                             {&clsClientSystem::Disconnected, "Disconnected"},
                             {&clsClientSystem::ConnectFailed, "ConnectFailed"},
                             {&clsClientSystem::Terminating, "Terminating"}});
    clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false,
                      false, false);
  }
  bool Is(OrvikNetworkStatus status) const { return clientSystem.NetworkStatus() == status; }

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  QStringList events;
};

TEST_F(ClientSystemConnectionTest, TableLinesThatFailToLoadOpenTheDataErrorWindow) {
  // A start list whose classes the event does not have.
  const QString startList = folder.filePath(QStringLiteral("Startlist.dat"));
  // The old list has to go first, as QFile::copy does not replace an existing file.
  ASSERT_TRUE(QFile::remove(startList));
  // The environment variable ORVIK_FIXTURES must name the fixtures folder; without it the path
  // starts at "/maindata" and the copy ends the test here.
  ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                              QStringLiteral("/maindata/many-errors/Startlist.dat"),
                          startList));
  clientSystem.Connect(folder.path());
  // The lines that fail do not stop the connection: the node still gets connected, and the window
  // is an addition to that.
  ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsConnect); }));
  EXPECT_TRUE(windows.shown.contains(QStringLiteral("data error window")));
}

TEST_F(ClientSystemConnectionTest, ConnectsOnlyWhileDisconnectedAndDisconnectsOnlyWhileConnected) {
  // Not connected yet, so the call must pass without a signal.
  clientSystem.Disconnect();
  EXPECT_TRUE(events.isEmpty());

  clientSystem.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsConnect); }));
  // Neither the same folder nor an empty one starts anything while connected, so the list keeps
  // its two entries.
  clientSystem.Connect(folder.path());
  clientSystem.Connect(QString());
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));

  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsDisconnect); }));
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Disconnected"}));
  EXPECT_FALSE(windows.shown.contains(QStringLiteral("disconnect notice")))
      << "a root never gets the notice";
}

TEST_F(ClientSystemConnectionTest, PrepareTerminateDisconnectsNormallyThenRaisesTerminating) {
  clientSystem.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsConnect); }));
  clientSystem.PrepareTerminate();
  // Waits for the last signal of the sequence, so the comparison after it sees the complete list,
  // with Disconnected ahead of Terminating.
  ASSERT_TRUE(WaitFor([this] { return events.contains(QStringLiteral("Terminating")); }));
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Disconnected", "Terminating"}));
  EXPECT_TRUE(Is(OrvikNetworkStatus::onsDisconnect));
}

// The root gives an event of 2015 or later an identity that begins with its
// date; one that does already is kept.
TEST_F(ClientSystemConnectionTest, TheRootKeepsTheEventIdentityInShape) {
  // The event date is 2026/04/19, so an identity has to begin with 20260419. The first stored one
  // does and must come back unchanged; "OLD1" does not and is replaced by the date and six digits,
  // fourteen in all.
  const struct {
    const char* storedId;
    const char* expectedPattern;
  } cases[] = {{"20260419482913", "^20260419482913$"}, {"OLD1", "^20260419\\d{6}$"}};
  for (const auto& c : cases) {
    const QString text = QStringLiteral("EVENT_NAME_1 = Spring\r\nEVENT_DATE = 2026/04/19\r\nEVENT_ID = ") +
                         QString::fromLatin1(c.storedId) + QStringLiteral("\r\n");
    QFile eventFile(folder.filePath(QStringLiteral("Event.dat")));
    ASSERT_TRUE(eventFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The event file is UTF-16 with the mark FF FE in front, and each unit takes two bytes.
    eventFile.write(QByteArrayLiteral("\xFF\xFE") +
                    QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    // Closed before connecting, so that the text is on disk when the root reads the event.
    eventFile.close();

    clientSystem.Connect(folder.path());
    ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsConnect); }));
    const QRegularExpression expected(QString::fromLatin1(c.expectedPattern));
    const clsEventData* eventData = clientSystem.DataSystemObject()->EventDataObject();
    // The new identity may come after the connected state, so it is waited for. An EXPECT lets the
    // pass go on to disconnect even when the identity is wrong.
    EXPECT_TRUE(WaitFor([&] { return expected.match(eventData->EventId()).hasMatch(); }))
        << eventData->EventId().toStdString();
    // The next pass could not connect otherwise, since Connect does nothing unless the node is
    // disconnected.
    clientSystem.Disconnect();
    ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsDisconnect); }));
  }
}

TEST_F(ClientSystemConnectionTest, FunctionsOfThisNodeAreWrittenToTheNodeLog) {
  clientSystem.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return Is(OrvikNetworkStatus::onsConnect); }));
  clientSystem.AddFunctionStartLog(QStringLiteral("CardReader"), 2);
  clientSystem.AddFunctionConditionChangeLog(QStringLiteral("CardReader"), QStringLiteral("COM3"));
  clientSystem.AddFunctionStopLog(QStringLiteral("CardReader"), 2);

  QStringList log;
  ASSERT_TRUE(WaitFor([&] {
    // Read anew at each try. A file that cannot be read yet counts as empty, and the wait goes on.
    log = Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Network.log")))
              .value_or(QStringList());
    // The stop is logged last, so once it is in the file the two lines before it are expected
    // there as well.
    return log.join(u'\n').contains(QStringLiteral("FunctionStopped"));
  }));
  const QString text = log.join(u'\n');
  EXPECT_TRUE(text.contains(QStringLiteral(",FunctionStarted,CardReader,2")));
  // A change of condition has 0 where the start and the stop have their number 2, followed by the
  // condition itself. The leading comma in these texts leaves the fields before it unchecked.
  EXPECT_TRUE(text.contains(QStringLiteral(",FunctionConditionChanged,CardReader,0,COM3")));
  EXPECT_TRUE(text.contains(QStringLiteral(",FunctionStopped,CardReader,2")));
}

TEST_F(ClientSystemConnectionTest, AFolderThatCannotBeOpenedIsRelayedAsConnectFailed) {
  clientSystem.Connect(folder.path() + QStringLiteral("/missing"));
  // Waits for the signal and not for the state: the node is disconnected before the attempt too,
  // so a wait for that state could end at once and prove nothing.
  ASSERT_TRUE(WaitFor([this] { return events.contains(QStringLiteral("ConnectFailed")); }));
  EXPECT_TRUE(Is(OrvikNetworkStatus::onsDisconnect));
}

}  // namespace
}  // namespace OrvikClient2
