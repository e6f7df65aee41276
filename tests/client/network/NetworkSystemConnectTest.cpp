#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "NetworkDataTestSupport.h"
#include "NetworkSystemTestSupport.h"
#include "client/network/HostExpression.h"
#include "client/network/clsNetworkSystem.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using NetworkSystemTest::RecordingNetworkWindows;

const QString kConnect = QStringLiteral("CONNECT");

class NetworkSystemConnectTest : public ::testing::Test {
 protected:
  QString Setting(const QString& item) { return network->ConfigDataObject()->Value(kConnect, item); }
  void Store(const QString& item, const QString& value) {
    network->ConfigDataObject()->setValue(kConnect, item, value);
  }

  TemporaryHome home;
  // The refusals name the text in the installed language texts.
  InstalledTexts texts;
  RecordingNetworkWindows windows;
  std::unique_ptr<clsNetworkSystem> network = std::make_unique<clsNetworkSystem>();
};

TEST_F(NetworkSystemConnectTest, AnEmptyExpressionOpensOneConnectDialog) {
  network->Init(nullptr, QStringLiteral("Node"), true, true, true, true, false, false, false);
  network->Connect(QString());
  network->Connect(QString());

  ASSERT_EQ(windows.shown, QStringList{"connect dialog"});
  const ConnectDialogSettings& settings = windows.dialogSettings.first();
  EXPECT_EQ(settings.LastType, QStringLiteral("SERVER"));
  EXPECT_EQ(settings.LastHost, QStringLiteral("localhost"));
  EXPECT_EQ(settings.DataName, QStringLiteral("EVENT"));
  EXPECT_EQ(settings.DefaultPort, 2035);
  EXPECT_EQ(settings.ListenerPort, 2035);
  EXPECT_TRUE(settings.IsAllowListen);
  EXPECT_TRUE(settings.IsLoadListener);
  EXPECT_FALSE(settings.IsStartBackup);
}

// A listener of this user on this computer is offered first.
TEST_F(NetworkSystemConnectTest, TheConnectDialogOffersARunningListenerFirst) {
  Store(QStringLiteral("LAST_HOST"), QStringLiteral("h1,localhost,h2"));
  Store(QStringLiteral("LISTENING"), QStringLiteral("2035"));
  network->Connect(QString());

  ASSERT_EQ(windows.dialogSettings.size(), 1);
  EXPECT_EQ(windows.dialogSettings.first().LastType, QStringLiteral("CLIENT"));
  EXPECT_EQ(windows.dialogSettings.first().LastHost, QStringLiteral("localhost,h1,h2"));
}

TEST_F(NetworkSystemConnectTest, HostsAreRememberedNewestFirstUpToFive) {
  const struct {
    const char* stored;  // nullptr: nothing stored yet
    const char* expression;
    const char* expected;
  } cases[] = {
      {"h2,h1,h3,h4,h5,h6", "h1", "h1,h2,h3,h4,h5"},
      {"h2,h3", "localhost", "h2,h3"},
      {nullptr, "h1:2040", "h1:2040,localhost"},
  };
  for (const auto& c : cases) {
    network = std::make_unique<clsNetworkSystem>();
    network->ConfigDataObject()->setValue(kConnect, QStringLiteral("LAST_HOST"),
                                          QString::fromLatin1(c.stored));
    if (c.stored == nullptr) QFile::remove(network->ConfigDataObject()->FilePath());
    network->Connect(QString::fromLatin1(c.expression));
    EXPECT_EQ(Setting(QStringLiteral("LAST_HOST")), QString::fromLatin1(c.expected))
        << c.expression;
    EXPECT_EQ(Setting(QStringLiteral("LAST_TYPE")), QStringLiteral("CLIENT"));
  }
}

// A desk names its root as other network programs do: an IPv6 address with
// a port stands in brackets, a bare one is the whole host.
TEST_F(NetworkSystemConnectTest, AnExpressionNamesTheHostAndPerhapsAPort) {
  const struct {
    const char* expression;
    const char* host;
    int port;  // 0: none given
  } cases[] = {
      {"pc1", "pc1", 0},
      {"pc1:2040", "pc1", 2040},
      {"192.168.1.5:2040", "192.168.1.5", 2040},
      {"fd42:d6:10::2", "fd42:d6:10::2", 0},
      {"fd42:d6:10::2:2035", "fd42:d6:10::2:2035", 0},
      {"[fd42:d6:10::2]:2040", "fd42:d6:10::2", 2040},
      {"[fd42:d6:10::2]", "fd42:d6:10::2", 0},
      {"[fe80::1%eth0]:2035", "fe80::1%eth0", 2035},
      {"[fd42:d6:10::2", "[fd42:d6:10::2", 0},
  };
  for (const auto& c : cases) {
    const HostExpression::Target target = HostExpression::Parse(QString::fromLatin1(c.expression));
    EXPECT_EQ(target.host, QString::fromLatin1(c.host)) << c.expression;
    EXPECT_EQ(target.port.value_or(0), c.port) << c.expression;
  }
  EXPECT_EQ(HostExpression::WithPort(QStringLiteral("pc1"), 2040), QStringLiteral("pc1:2040"));
  EXPECT_EQ(HostExpression::WithPort(QStringLiteral("fd42:d6:10::2"), 2040),
            QStringLiteral("[fd42:d6:10::2]:2040"));
}

// A port is 1 to 65535 in digits alone; any other text after the colon, or
// after an address's closing bracket, is refused with a message naming it,
// where it would have dialled a port never typed (the number cut to sixteen
// bits, or the default port).
TEST_F(NetworkSystemConnectTest, AHostWhosePortIsNoPortIsRefusedByName) {
  const char* const refused[] = {
      "desk:70000",  "localhost:-1", "[::1]:65536", "localhost:2O35", "host:",
      "[::1]:",      "desk:0",       "desk: 2035",  "desk:+2035",     "desk:2035 ",
      "desk:12345678901234567890",
      "desk:\u0662\u0660\u0663\u0665",  // digits of another script
      "[::1]x",      "[::1] :2035",  "[::1]2035",
  };
  for (const char* text : refused) {
    const QString expression = QString::fromUtf8(text);
    const HostExpression::Target target = HostExpression::Parse(expression);
    EXPECT_TRUE(target.refusal.contains(u'"' + expression + u'"')) << text;
    EXPECT_FALSE(target.port.has_value()) << text;
  }
  const struct {
    const char* expression;
    const char* host;
    int port;  // 0: the default port
  } dialled[] = {
      {"2O35", "2O35", 0},  // a host name
      {"pc1:1", "pc1", 1},
      {"pc1:65535", "pc1", 65535},
      {"pc1:02035", "pc1", 2035},
      {"[fe80::1%eth0]:2035", "fe80::1%eth0", 2035},
      {"[::ffff:127.0.0.1]:2035", "::ffff:127.0.0.1", 2035},
      {"::ffff:127.0.0.1", "::ffff:127.0.0.1", 0},
  };
  for (const auto& c : dialled) {
    const HostExpression::Target target = HostExpression::Parse(QString::fromLatin1(c.expression));
    EXPECT_EQ(target.refusal, QString()) << c.expression;
    EXPECT_EQ(target.host, QString::fromLatin1(c.host)) << c.expression;
    EXPECT_EQ(target.port.value_or(0), c.port) << c.expression;
  }
}

// The port beyond sixteen bits that once reached the root listening on its
// lower sixteen bits is refused before anything is dialled, and so is a
// number handed on without a text.
TEST_F(NetworkSystemConnectTest, ARootIsNeverReachedOnAPortNotTyped) {
  NetworkDataTest::Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  const qint32 port = root.data.ListenerPort();
  network->Init(nullptr, QStringLiteral("Node"), true, false, false, false, false, false, false);
  QStringList failures;
  QObject::connect(network->NetworkDataObject(), &clsNetworkData::ConnectFailed,
                   [&](const QString& description) { failures << description; });
  const QString beyond = QStringLiteral("127.0.0.1:%1").arg(port + 65536);
  network->Connect(beyond);
  NetworkTest::Settle();
  EXPECT_NE(network->NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsConnect);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].contains(u'"' + beyond + u'"')) << failures[0].toStdString();
  // A refused host is not offered at the next start.
  EXPECT_FALSE(Setting(QStringLiteral("LAST_HOST")).contains(beyond)) << Setting(QStringLiteral("LAST_HOST")).toStdString();

  network->NetworkDataObject()->ConnectHost(QStringLiteral("127.0.0.1"), port + 65536, QString(),
                                            QString());
  NetworkTest::Settle();
  EXPECT_NE(network->NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsConnect);
  ASSERT_EQ(failures.size(), 2);
  EXPECT_TRUE(failures[1].contains(QString::number(port + 65536))) << failures[1].toStdString();

  // As typed, the root is reached.
  network->Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  EXPECT_TRUE(NetworkTest::WaitFor([&] {
    return network->NetworkDataObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }));
}

TEST_F(NetworkSystemConnectTest, ADeskJoinsARootNamedByItsTypedIPv6Address) {
  {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHostIPv6))
      GTEST_SKIP() << "this machine has no IPv6 loopback (::1) to listen on";
  }
  NetworkDataTest::Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  const qint32 port = root.data.ListenerPort();
  // The bare address goes to the default port, here the root's.
  for (const QString& expression : {QStringLiteral("[::1]:%1").arg(port), QStringLiteral("::1")}) {
    network = std::make_unique<clsNetworkSystem>();
    network->Init(nullptr, QStringLiteral("Node"), true, false, false, false, false, false, false);
    network->NetworkDataObject()->setDefaultPort(port);
    network->Connect(expression);
    EXPECT_TRUE(NetworkTest::WaitFor([&] {
      return network->NetworkDataObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect;
    })) << expression.toStdString();
    EXPECT_EQ(network->NetworkDataObject()->RemoteIP(), QStringLiteral("::1"))
        << expression.toStdString();
  }
}

// Whichever system wrote it, a separator of either kind marks a folder, as
// long as folders may be opened.
TEST_F(NetworkSystemConnectTest, ASeparatorOfEitherKindMarksAFolder) {
  const struct {
    const char* expression;
    bool allowFolder;
    const char* type;
  } cases[] = {
      {"C:\\Events\\Day1", true, "SERVER"},
      {"/srv/events/day1", true, "SERVER"},
      {"events/day1", true, "SERVER"},
      {"srv1", true, "CLIENT"},
      {"C:\\Events\\Day1", false, "CLIENT"},
  };
  for (const auto& c : cases) {
    network = std::make_unique<clsNetworkSystem>();
    network->Init(nullptr, QString(), true, c.allowFolder, false, false, false, false, false);
    Store(QStringLiteral("LAST_FOLDER"), QString());
    network->Connect(QString::fromLatin1(c.expression));
    EXPECT_EQ(Setting(QStringLiteral("LAST_TYPE")), QString::fromLatin1(c.type)) << c.expression;
    const bool isFolder = QByteArray(c.type) == "SERVER";
    EXPECT_EQ(Setting(QStringLiteral("LAST_FOLDER")),
              isFolder ? QString::fromLatin1(c.expression) : QString())
        << c.expression;
  }
}

TEST_F(NetworkSystemConnectTest, AFolderInTheTemporaryFolderIsNotRemembered) {
  QTemporaryDir temp;
  const QByteArray savedTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  Store(QStringLiteral("LAST_FOLDER"), QStringLiteral("/events/before"));
  network->Connect(temp.path() + QStringLiteral("/unpacked"));
  EXPECT_EQ(Setting(QStringLiteral("LAST_FOLDER")), QStringLiteral("/events/before"));
  EXPECT_EQ(Setting(QStringLiteral("LAST_TYPE")), QStringLiteral("SERVER"));
  if (savedTemp.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", savedTemp);
}

TEST_F(NetworkSystemConnectTest, NoFolderIsRememberedWhenTheProgramSaysSo) {
  Store(QStringLiteral("LAST_FOLDER"), QStringLiteral("/events/before"));
  network->setNoRefreshLastFolder(true);
  network->Connect(QStringLiteral("/events/other"));
  EXPECT_EQ(Setting(QStringLiteral("LAST_FOLDER")), QStringLiteral("/events/before"));
}

// A folder handed over to the cloud asks the cloud option window; its answer
// joins the cloud as a client, moves the data home, or ends the connection.
TEST_F(NetworkSystemConnectTest, AFolderHandedToTheCloudFollowsTheCloudOptionAnswer) {
  QTemporaryDir folder;
  QFile info(folder.path() + QStringLiteral("/CloudSavedInfo.ini"));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.close();
  const struct {
    const char* answer;
    const char* type;  // LAST_TYPE afterwards; "" when the connection ended at once
    bool movedFromCloud;
  } cases[] = {
      {"", "", false},
      {"Client\tcloud.example:2040\tuser1", "CLIENT", false},
      {"Server\t", "SERVER", true},
      {"Other\tx", "", false},
  };
  for (const auto& c : cases) {
    QFile::remove(network->ConfigDataObject()->FilePath());
    network = std::make_unique<clsNetworkSystem>();
    int movedEvents = 0;
    QObject::connect(network.get(), &clsNetworkSystem::DataMovedFromCloud,
                     [&movedEvents] { ++movedEvents; });
    windows.cloudOptionAnswer = QString::fromLatin1(c.answer);
    windows.shown.clear();
    network->Connect(folder.path());

    EXPECT_EQ(windows.shown, QStringList{"cloud option " + folder.path()}) << c.answer;
    EXPECT_EQ(Setting(QStringLiteral("LAST_TYPE")), QString::fromLatin1(c.type)) << c.answer;
    EXPECT_EQ(network->IsDataMovedFromCloud(), c.movedFromCloud) << c.answer;
    EXPECT_EQ(movedEvents, c.movedFromCloud ? 1 : 0) << c.answer;
  }
}

}  // namespace
}  // namespace OrvikClient2
