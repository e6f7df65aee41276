#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpSocket>

#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/clsEmitLiveService.h"
#include "support/EventLoopWait.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "tests/client/readers/EmitUnitHeader.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/services/ServicesTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitRadioTest;
using ClientSystemTest::WaitFor;
using Testing::Hms;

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

// The SILive program as a child process on a free loopback port, a scripted
// station on its first port, and the root's live punch client linked to it.
class LiveServerProgramTest : public RadioFixture {
 protected:
  void SetUp() override {
    StartEvent();
    service = clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    port = static_cast<quint16>(TestSupport::FreeLoopbackPort());
    service->setServerPort(port);
  }
  void TearDown() override {
    if (program) {
      program->terminate();
      if (!program->waitForFinished(5000)) program->kill();
      program->waitForFinished(2000);
    }
  }
  bool StartProgram(const QString& name) {
    program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_LIVE_SERVER_PORT"), QString::number(port));
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    program->start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/") + name);
    if (!program->waitForStarted(5000)) return false;
    return WaitFor([&] {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port);
      const bool up = probe.waitForConnected(100);
      probe.abort();
      return up;
    }, 30000);
  }
  bool ConnectSlot() {
    service->Connect(0, QStringLiteral("127.0.0.1"), QStringLiteral("Radio"));
    return WaitFor([&] { return service->ConnectionStatus(0) == oelsConnect; });
  }

  clsEmitLiveService* service = nullptr;
  quint16 port = 0;
  std::unique_ptr<QProcess> program;
};

TEST_F(LiveServerProgramTest, AStationPunchBecomesAnIntermediateTimeAndAReconnectDoublesNothing) {
  SITest::SIStationOnPty station(1);
  if (!station.Start()) GTEST_SKIP() << "socat is not installed";
  station.station.protocol = 0x03;
  const clsInterPointData* radio = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"));
  ASSERT_NE(radio, nullptr);
  service->setPointObjectId(0, 0, radio->ObjectId());
  ASSERT_TRUE(StartProgram(QStringLiteral("SILive")));
  ASSERT_TRUE(ConnectSlot());
  // The unit beeps the station once it has checked it.
  ASSERT_TRUE(WaitFor([&] { return station.station.heard.contains(QStringLiteral("F9")); }, 20000));

  station.Send(StationPunch(8001092, 10 * 3600 + 20 * 60, 31));
  clsRunnerData* runner = Runner("RUNNER_104");
  ASSERT_TRUE(WaitFor([&] { return runner->IntermediateTime(radio->PointIndex()) > 0.0; }, 20000));
  EXPECT_NEAR(runner->IntermediateTime(radio->PointIndex()), Hms(10, 20, 0), 1e-9);
  ASSERT_NE(service->ItemList(0), nullptr);
  EXPECT_EQ(service->ItemList(0)->size(), 1);

  // A new link gets the punch again in InitData; the time stays one time.
  service->Disconnect(0);
  ASSERT_TRUE(ConnectSlot());
  ASSERT_TRUE(WaitFor([&] { return service->ItemList(0) && service->ItemList(0)->size() == 1; }));
  EXPECT_NEAR(runner->IntermediateTime(radio->PointIndex()), Hms(10, 20, 0), 1e-9);
}

// The same through EmitLive: a reading unit on its first port sends a card's
// header (each byte XOR-ed with 0xDF), stamped with the server's own clock.
TEST_F(LiveServerProgramTest, AnEmitCardReadByEmitLiveBecomesAnIntermediateTime) {
  Testing::DeviceOnPty unit(1, [](const QByteArray&) { return QByteArray(); });
  if (!unit.Start()) GTEST_SKIP() << "socat is not installed";
  const clsInterPointData* radio = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"));
  ASSERT_NE(radio, nullptr);
  service->setPointObjectId(0, 0, radio->ObjectId());
  ASSERT_TRUE(StartProgram(QStringLiteral("EmitLive")));
  ASSERT_TRUE(ConnectSlot());

  unit.Send(Testing::EmitUnitWire(Testing::EmitUnitHeader(8001092)));

  clsRunnerData* runner = Runner("RUNNER_104");
  ASSERT_TRUE(WaitFor([&] { return runner->IntermediateTime(radio->PointIndex()) > 0.0; }, 20000));
  const double time = runner->IntermediateTime(radio->PointIndex());
  service->Disconnect(0);
  ASSERT_TRUE(ConnectSlot());
  ASSERT_TRUE(WaitFor([&] { return service->ItemList(0) && service->ItemList(0)->size() == 1; }));
  EXPECT_EQ(runner->IntermediateTime(radio->PointIndex()), time);
}

}  // namespace
}  // namespace OrvikClient2
