#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "platform/SpecialFolders.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/base/EmitCardTestSupport.h"
#include "tests/client/readers/EmitUnitHeader.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/system/ClientSystemTestSupport.h"
#include "tests/launcher/ConsoleProcess.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;


// A punch of the auto-send protocol at station `code`: card, time of day.
QByteArray StationPunch(int32_t card, int seconds, int code) {
  QByteArray data(13, '\0');
  data[1] = static_cast<char>(code);
  data[3] = static_cast<char>(card >> 16);
  data[4] = static_cast<char>(card >> 8);
  data[5] = static_cast<char>(card);
  data[6] = static_cast<char>(seconds >= 43200 ? 1 : 0);
  data[7] = static_cast<char>((seconds % 43200) >> 8);
  data[8] = static_cast<char>(seconds % 43200);
  return SITest::Reply(0xD3, data);
}

// A node of this process joined to the root under a computer name of its own.
struct Node {
  explicit Node(const QString& computerName) {
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false,
                      false, false);
    clientSystem.NetworkSystemObject()->NetworkDataObject()->findChild<frmWinsock*>()
        ->setThisComputerName(computerName);
  }
  bool Join(qint32 port) {
    clientSystem.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    return WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect; },
                   30000);
  }
  clsMainData& Main() { return *clientSystem.DataSystemObject()->MainDataObject(); }
  clsRunnerData* Runner() { return Main().RunnerData(QStringLiteral("RUNNER_104")); }
  int RadioIndex() {
    const clsInterPointData* radio = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"));
    return radio ? radio->PointIndex() : -1;
  }
  double RadioTime() {
    clsRunnerData* runner = Runner();
    const int index = RadioIndex();
    return runner && index >= 0 ? runner->IntermediateTime(index) : 0.0;
  }

  clsClientSystem clientSystem;
};

// The whole road of a radio punch, every program but the radio unit real:
// the server console as the root on a copy of the sample event, a punch
// server program on a free port (its settings file names the port), a desk
// whose live punch client links to that server, and a second desk that only
// watches. Each node keeps its own home.
class LiveServerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString eventFolder = events.path() + QStringLiteral("/DemoEvent");
    QDir().mkpath(eventFolder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(eventFolder).isEmpty());
    root = std::make_unique<OrvikMenu2::LauncherTest::ConsoleProcess>(
        rootHome.path(), QStringLiteral("rootpc"), rootPort, QStringList{QStringLiteral("/a:") + eventFolder});
    ASSERT_TRUE(root->WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
        << root->Output().toStdString();
    ASSERT_TRUE(desk.Join(rootPort));
    ASSERT_TRUE(watcher.Join(rootPort));
    ASSERT_GE(desk.RadioIndex(), 0);
    ASSERT_NE(desk.Runner(), nullptr);
    service = desk.clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    service->setServerPort(serverPort);
    service->setPointObjectId(0, 0, desk.Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"))->ObjectId());
  }
  void TearDown() override {
    if (program) {
      program->terminate();
      if (!program->waitForFinished(5000)) program->kill();
      program->waitForFinished(2000);
    }
  }
  // The server program listens on the port its settings file names.
  bool StartProgram(const QString& name) {
    QSettings settings(QDir(Platform::SpecialFolders::SettingsFolder()).filePath(QStringLiteral("LiveServers.ini")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("SERVER_PORT"), serverPort);
    settings.sync();
    program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("ORVIK_LIVE_SERVER_PORT"));
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    program->start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/") + name);
    if (!program->waitForStarted(5000)) return false;
    return WaitFor([&] {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, serverPort);
      const bool up = probe.waitForConnected(100);
      probe.abort();
      return up;
    }, 30000);
  }
  bool ConnectSlot() {
    service->Connect(0, QStringLiteral("127.0.0.1"), QStringLiteral("Radio"));
    return WaitFor([&] { return service->ConnectionStatus(0) == oelsConnect; }, 30000);
  }
  // The time reached both desks; it travelled through the root, which the
  // watcher's only link is.
  void ExpectOneTimeEverywhere(double time) {
    ASSERT_TRUE(WaitFor([&] { return desk.RadioTime() > 0.0 && watcher.RadioTime() > 0.0; }, 30000));
    EXPECT_NEAR(desk.RadioTime(), time, 1e-9);
    EXPECT_NEAR(watcher.RadioTime(), time, 1e-9);
  }
  // A new link gets the punches again in InitData; the time stays one time
  // on every node.
  void ReconnectDoublesNothing(double time) {
    service->Disconnect(0);
    ASSERT_TRUE(ConnectSlot());
    ASSERT_TRUE(WaitFor([&] { return service->ItemList(0) && service->ItemList(0)->size() == 1; }));
    EXPECT_EQ(service->ItemList(0)->size(), 1);
    EXPECT_NEAR(desk.RadioTime(), time, 1e-9);
    EXPECT_NEAR(watcher.RadioTime(), time, 1e-9);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir rootHome;
  QTemporaryDir events;
  const qint32 rootPort = TestSupport::FreeLoopbackPort();
  const quint16 serverPort = static_cast<quint16>(TestSupport::FreeLoopbackPort());
  std::unique_ptr<OrvikMenu2::LauncherTest::ConsoleProcess> root;
  ClientSystemTest::RecordingClientWindows windows;
  Node desk{QStringLiteral("desk1")};
  Node watcher{QStringLiteral("desk2")};
  clsEmitLiveService* service = nullptr;
  std::unique_ptr<QProcess> program;
};

TEST_F(LiveServerProgramTest, AStationPunchAtSILiveReachesEveryNodeAndAReconnectDoublesNothing) {
  SITest::SIStationOnPty station(1);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  station.station.protocol = 0x03;
  ASSERT_TRUE(StartProgram(QStringLiteral("SILive")));
  ASSERT_TRUE(ConnectSlot());
  // The unit beeps the station once it has checked it.
  ASSERT_TRUE(WaitFor([&] { return station.station.heard.contains(QStringLiteral("F9")); }, 20000));

  station.Send(StationPunch(8001092, 10 * 3600 + 20 * 60, 31));
  const double time = Testing::Hms(10, 20, 0);
  ExpectOneTimeEverywhere(time);
  ReconnectDoublesNothing(time);
}

// The same through EmitLive: a reading unit on its first port sends a card's
// header (each byte XOR-ed with 0xDF), stamped with the server's own clock.
TEST_F(LiveServerProgramTest, AnEmitCardAtEmitLiveReachesEveryNodeAndAReconnectDoublesNothing) {
  Testing::DeviceOnPty unit(1, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(StartProgram(QStringLiteral("EmitLive")));
  ASSERT_TRUE(ConnectSlot());

  unit.Send(Testing::EmitUnitWire(Testing::EmitUnitHeader(8001092)));
  ASSERT_TRUE(WaitFor([&] { return desk.RadioTime() > 0.0; }, 30000));
  const double time = desk.RadioTime();
  ExpectOneTimeEverywhere(time);
  ReconnectDoublesNothing(time);
}

}  // namespace
}  // namespace OrvikClient2
