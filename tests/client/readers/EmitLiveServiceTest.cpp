#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/frmEmitLivePswd.h"
#include "client/readers/frmEmitLiveSelect.h"
#include "support/CutTexts.h"
#include "support/OpenWindows.h"
#include "tests/client/base/EmitCardTestSupport.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "tests/client/services/ServicesTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitRadioTest;
using ClientSystemTest::WaitFor;

using Testing::Hms;

class EmitLiveServiceTest : public RadioFixture {
 protected:
  void SetUp() override {
    StartEvent();
    service = clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    service->setServerPort(server.Port());
    auto slotEvent = [this](const char* name) {
      return [this, name](int index) { events << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(index); };
    };
    QObject::connect(service, &clsEmitLiveService::Connecting, slotEvent("Connecting"));
    QObject::connect(service, &clsEmitLiveService::Connected, slotEvent("Connected"));
    QObject::connect(service, &clsEmitLiveService::Disconnected, slotEvent("Disconnected"));
    QObject::connect(service, &clsEmitLiveService::KeepRetryConnect, slotEvent("KeepRetryConnect"));
    QObject::connect(service, &clsEmitLiveService::ConnectFailed,
                     [this](int index, const QString&) { events << QStringLiteral("ConnectFailed %1").arg(index); });
    QObject::connect(service, &clsEmitLiveService::UnknownCardError,
                     [this](int, int32_t card, double) { events << QStringLiteral("Unknown %1").arg(card); });
    QObject::connect(service, &clsEmitLiveService::GotNewCard,
                     [this](int, int32_t card, const clsRunnerData* runner, const QString& point, double) {
                       events << QStringLiteral("Got %1 %2 %3").arg(card).arg(runner->ObjectId(), point);
                     });
  }
  bool ConnectSlot(int index, const QString& point = QString()) {
    service->Connect(index, QStringLiteral("127.0.0.1"), point);
    return WaitFor([&] { return service->ConnectionStatus(index) == oelsConnect; });
  }

  FakePunchServer server;
  clsEmitLiveService* service = nullptr;
  QStringList events;
};

// Start gate first, then the radio control: a punch more than 120 s after
// the recorded pass goes to the next entry, the last used entry is replaced
// by a punch more than 120 s away, nearer punches change nothing.
TEST_F(EmitLiveServiceTest, PunchesOfTheDayAndNewOnesBecomeTimesByThePassRules) {
  const clsInterPointData* radio = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"));
  ASSERT_NE(radio, nullptr);
  service->setPointObjectId(0, 0, QStringLiteral("START_GATE_TIMING"));
  service->setPointObjectId(0, 1, radio->ObjectId());
  server.connectAnswer =
      QStringLiteral("ServerName:emit1|InitData:10:11:58,8001092;10:12:30,8001092; ;10:20:00,8001092;10:05:00,1234567;");
  ASSERT_TRUE(ConnectSlot(0));
  EXPECT_EQ(events, (QStringList{"Connecting 0", "Got 8001092 RUNNER_104 START_GATE_TIMING",
                                 "Got 8001092 RUNNER_104 START_GATE_TIMING",
                                 "Got 8001092 RUNNER_104 POINT_Radio 1", "Unknown 1234567", "Connected 0"}));
  clsRunnerData* runner = Runner("RUNNER_104");
  ASSERT_TRUE(WaitFor([&] { return runner->IntermediateTime(radio->PointIndex()) > 0.0; }));
  EXPECT_NEAR(runner->StartGateStartTime(), Hms(10, 11, 58), 1e-9);
  EXPECT_NEAR(runner->IntermediateTime(radio->PointIndex()), Hms(10, 20, 0), 1e-9);
  EXPECT_EQ(service->OnlineServerName(0), QStringLiteral("emit1"));
  ASSERT_NE(service->ItemList(0), nullptr);
  EXPECT_EQ(service->ItemList(0)->size(), 4);
  EXPECT_TRUE(service->ItemList(0)->last()->UnknownCardErrorFlag);
  ASSERT_TRUE(WaitFor([&] { return server.heard.contains(QStringLiteral("RequestBatteryInfo:")); }));

  // A record out of range and one too near the last pass change nothing;
  // one far enough replaces the radio time.
  events.clear();
  server.Send(QStringLiteral("NewData:10:21:00,abc|NewData:10:21:00,8001092|NewData:10:25:00,8001092|"));
  ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (QStringList{"Got 8001092 RUNNER_104 POINT_Radio 1", "Got 8001092 RUNNER_104 POINT_Radio 1"}));
  ASSERT_TRUE(WaitFor([&] { return runner->IntermediateTime(radio->PointIndex()) > Hms(10, 21, 0); }));
  EXPECT_NEAR(runner->IntermediateTime(radio->PointIndex()), Hms(10, 25, 0), 1e-9);
  EXPECT_EQ(service->ItemList(0)->size(), 6);
}

// After a drop the slot tries again three times, 20 s apart on the clock;
// the fourth failure only reports.
TEST_F(EmitLiveServiceTest, ALostLinkIsTriedAgainThreeTimesTwentySecondsApart) {
  ASSERT_TRUE(ConnectSlot(2));
  ASSERT_TRUE(WaitFor([&] { return server.heard.contains(QStringLiteral("RequestBatteryInfo:")); }));
  server.TakeHeard();
  clock.Advance(clsEmitLiveService::kLinkInterval);
  ASSERT_TRUE(WaitFor([&] { return server.heard.size() >= 2; }));
  EXPECT_EQ(server.TakeHeard(), (QStringList{"RequestBatteryInfo:", "Link:"}));

  events.clear();
  server.server.close();
  server.client->close();
  ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (QStringList{"Disconnected 2", "KeepRetryConnect 2"}));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    events.clear();
    clock.Advance(clsEmitLiveService::kRetryInterval - 1);
    EXPECT_EQ(events, QStringList());
    clock.Advance(1);
    const qsizetype expected = attempt < 3 ? 3 : 2;
    ASSERT_TRUE(WaitFor([&] { return events.size() == expected; }));
    QStringList wanted{"Connecting 2", "ConnectFailed 2"};
    if (attempt < 3) wanted << "KeepRetryConnect 2";
    EXPECT_EQ(events, wanted);
  }
  events.clear();
  clock.Advance(3 * clsEmitLiveService::kRetryInterval);
  EXPECT_EQ(events, QStringList());
  EXPECT_EQ(service->ConnectionStatus(2), oelsDisconnect);
}

// A server that asks for a password gets it through the password window,
// which says the link is not encrypted; the password rests only in the
// secret store, and the panels never see it.
TEST_F(EmitLiveServiceTest, APasswordTravelsOnlyToTheServerAndRestsInTheSecretStore) {
  server.connectAnswer = QStringLiteral("PointList:<RequestPassword>|");
  service->Connect(1, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(WaitFor([&] { return !TestSupport::OpenWindows<frmEmitLivePswd>().isEmpty(); }));
  EXPECT_EQ(service->ConnectionStatus(1), oelsDisconnect);
  frmEmitLivePswd* window = TestSupport::OpenWindows<frmEmitLivePswd>().first();
  const QLabel* notice = window->findChild<QLabel*>(QStringLiteral("lblNotEncrypted"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().contains(QStringLiteral("not encrypted")));
  EXPECT_EQ(window->PasswordBox()->echoMode(), QLineEdit::Password);
  EXPECT_THAT(TestSupport::CutTexts(*window), ::testing::IsEmpty());
  window->PasswordBox()->setText(QStringLiteral("  "));
  window->Confirm();
  EXPECT_TRUE(window->isVisible());

  server.connectAnswer = QStringLiteral("PointList:<Password>s3cret!,North,South|");
  server.TakeHeard();
  window->PasswordBox()->setText(QStringLiteral(" s3cret! "));
  window->Confirm();
  ASSERT_TRUE(WaitFor([&] { return !TestSupport::OpenWindows<frmEmitLiveSelect>().isEmpty(); }));
  EXPECT_EQ(server.TakeHeard(), QStringList{"Connect:<Password>s3cret!"});
  EXPECT_EQ(service->RemotePointName(1), QString());

  frmEmitLiveSelect* select = TestSupport::OpenWindows<frmEmitLiveSelect>().first();
  ASSERT_EQ(select->PointList()->count(), 2);
  EXPECT_NE(select->findChild<QLabel*>(QStringLiteral("lblNotEncrypted")), nullptr);
  EXPECT_THAT(TestSupport::CutTexts(*select), ::testing::IsEmpty());
  select->Confirm();
  EXPECT_TRUE(select->isVisible());
  server.connectAnswer = QStringLiteral("InitData:");
  select->PointList()->setCurrentRow(1);
  select->Confirm();
  ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(1) == oelsConnect; }));
  EXPECT_EQ(server.TakeHeard().first(), QStringLiteral("Connect:<Password>s3cret!<Point>South"));
  EXPECT_EQ(service->RemotePointName(1), QStringLiteral("South"));

  // Remembered for the next time, but not in any settings file.
  auto* again = new frmEmitLivePswd();
  again->DataSet(&clientSystem, 1, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(again->PasswordBox()->text(), QStringLiteral("s3cret!"));
  delete again;
  QFile settings(clientSystem.ConfigDataObject()->FilePath());
  if (settings.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(settings.readAll().contains("s3cret"));
  }
}

// A server that takes the link but never sends the day's punches fails the
// attempt after a while, and the slot tries again.
TEST_F(EmitLiveServiceTest, AServerThatNeverAnswersFailsTheAttempt) {
  server.connectAnswer = QString();
  service->Connect(3, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(WaitFor([&] { return server.heard.contains(QStringLiteral("Connect:")); }));
  clock.Advance(clsEmitLiveService::kHandshakeTimeout - 1);
  EXPECT_EQ(service->ConnectionStatus(3), oelsConnecting);
  clock.Advance(1);
  EXPECT_EQ(service->ConnectionStatus(3), oelsDisconnect);
  EXPECT_EQ(events, (QStringList{"Connecting 3", "ConnectFailed 3"}));
}

// The password window connects again once the user answers: meanwhile the
// slot does not try again, which would only bring one window after another.
TEST_F(EmitLiveServiceTest, AServerAskingForAPasswordIsNotTriedAgainBehindTheWindow) {
  server.connectAnswer = QStringLiteral("InitData:|PointList:<RequestPassword>|");
  service->Connect(1, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(WaitFor([&] { return !TestSupport::OpenWindows<frmEmitLivePswd>().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(1) == oelsDisconnect; }));
  clock.Advance(3 * clsEmitLiveService::kRetryInterval);
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitLivePswd>().size(), 1);
  EXPECT_FALSE(events.contains(QStringLiteral("KeepRetryConnect 1")));
  for (frmEmitLivePswd* window : TestSupport::OpenWindows<frmEmitLivePswd>()) delete window;
}

// A server's name and battery report reach every node's network log: one that
// could cut a line there is not taken.
TEST_F(EmitLiveServiceTest, ServerTextsThatCouldCutALogLineAreNotTaken) {
  server.connectAnswer = QStringLiteral("ServerName:x/ov2ld/2026/05/17,1(2)X,ClientDisconnected,|InitData:|");
  ASSERT_TRUE(ConnectSlot(0));
  EXPECT_EQ(service->OnlineServerName(0), QString());
  QStringList batteries;
  QObject::connect(service, &clsEmitLiveService::GotBatteryStatus,
                   [&](int, const QString& battery) { batteries << battery; });
  server.Send(QStringLiteral("BatteryInfo:") + QString(300, QLatin1Char('9')) +
              QStringLiteral("|BatteryInfo:a\r\nb|BatteryInfo:85%|"));
  ASSERT_TRUE(WaitFor([&] { return !batteries.isEmpty(); }));
  EXPECT_EQ(batteries, QStringList{QStringLiteral("85%")});
}

TEST_F(EmitLiveServiceTest, SlotAndPassIndexesOutsideTheFiveFail) {
  EXPECT_THROW(service->ConnectionStatus(5), Platform::RuntimeError);
  EXPECT_THROW(service->setPointObjectId(0, -1, QString()), Platform::RuntimeError);
  EXPECT_THROW(service->setUseMsec(0, QStringLiteral("maybe")), Platform::RuntimeError);
  service->setUseMsec(0, QStringLiteral("tRUE"));
  EXPECT_EQ(service->UseMsec(0), QStringLiteral("True"));
  service->setUseMsec(0, QStringLiteral("0"));
  EXPECT_EQ(service->UseMsec(0), QStringLiteral("False"));
}

// On a desk a time reaches the runner only once it came back through the
// root: two punches of one runner, each in a message of its own, must not
// both land on the first entry meanwhile.
TEST(EmitLiveDeskTest, ASecondPunchGoesToTheNextEntryBeforeTheFirstHasComeBack) {
  TemporaryHome home;
  InstalledTexts texts;
  ServicesTest::RootAndDesk net;
  ASSERT_TRUE(net.Start());
  FakePunchServer server;
  clsEmitLiveService* service = net.desk.ServiceSystemObject()->EmitLiveServiceObject();
  service->setServerPort(server.Port());
  service->setPointObjectId(0, 0, QStringLiteral("PRIMARY_TIMING"));
  service->setPointObjectId(0, 1, QStringLiteral("SECONDARY_TIMING"));
  service->Connect(0, QStringLiteral("127.0.0.1"), QString());
  ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(0) == oelsConnect; }));

  server.Send(QStringLiteral("NewData:11:00:00,8001092|NewData:11:05:00,8001092|"));
  const clsRunnerData* runner =
      net.desk.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_104"));
  ASSERT_NE(runner, nullptr);
  ASSERT_TRUE(WaitFor([&] { return runner->SecondaryFinishTime() > 0.0; }));
  EXPECT_NEAR(runner->PrimaryFinishTime(), Hms(11, 0, 0), 1e-9);
  EXPECT_NEAR(runner->SecondaryFinishTime(), Hms(11, 5, 0), 1e-9);
}

}  // namespace
}  // namespace OrvikClient2
