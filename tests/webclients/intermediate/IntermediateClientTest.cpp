#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "platform/Format.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/NetbookDesktop.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "webclients/intermediate/ctlIntermediateClient.h"
#include "webclients/intermediate/ctlNetInter.h"
#include "webclients/intermediate/frmIntermediateClientMain.h"

namespace OrvikIntermediateClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::NetViewsTest::Program;
using TestSupport::WaitFor;

QByteArray TlsFixture(const QString& name) {
  QFile file(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/tls/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The web service on loopback over https, with the test certificate for
// localhost: answers every GET with the body of the test (in the system's
// code page) and records the request lines.
class IntermediateServiceStandIn {
 public:
  IntermediateServiceStandIn() {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl.setLocalCertificate(Certificate());
    ssl.setPrivateKey(QSslKey(TlsFixture(QStringLiteral("localhost.key")), QSsl::Rsa));
    server.setSslConfiguration(ssl);
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
          const QByteArray bytes = body.toLocal8Bit();
          socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                        QByteArray::number(bytes.size()) + "\r\nConnection: close\r\n\r\n" + bytes);
          socket->disconnectFromHost();
        });
      }
    });
    server.listen(QHostAddress::LocalHost, 0);
  }
  static QSslCertificate Certificate() { return QSslCertificate(TlsFixture(QStringLiteral("localhost.crt"))); }
  QString Host() const { return QStringLiteral("https://localhost:%1").arg(server.serverPort()); }

  QSslServer server;
  QString body;
  QByteArray status = "200 OK";
  QStringList requests;
};

// A root on the sample event and a second client node; the client program
// joins the root with "/a:" and its first panel downloads from the stand-in.
class IntermediateClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    window.emplace(QStringList{QStringLiteral("/a:127.0.0.1:%1").arg(port)});
    window->show();
    window->Init();
    panel = window->Panel(0);
    ASSERT_TRUE(WaitFor([&] { return panel->MainPanel()->isVisible(); }));
    for (int index = 0; index < frmIntermediateClientMain::kPanelCount; ++index) {
      window->Panel(index)->Download()->setServiceHost(service.Host());
      window->Panel(index)->Download()->setTrustedCertificates({IntermediateServiceStandIn::Certificate()});
    }
    panel->PointCombo()->setInterPointObjectId(QStringLiteral("POINT_Radio 1"));
    pointIndex = MainOf(window->ClientSystem())
                     .IntermediatePointData(QStringLiteral("POINT_Radio 1"))
                     ->PointIndex();
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }
  static OrvikClient2::clsMainData& MainOf(OrvikClient2::clsClientSystem* system) {
    return *system->DataSystemObject()->MainDataObject();
  }
  QString TimeAt(OrvikClient2::clsClientSystem* system, const QString& runnerId) const {
    return MainOf(system).RunnerData(runnerId)->IntermediateTimeToString(pointIndex);
  }
  // Starts the panel on a code and waits for its first list.
  void StartWith(const QString& code) {
    panel->EventCodeBox()->setText(code);
    panel->StartButton()->click();
    ASSERT_TRUE(WaitFor([&] { return panel->Download()->PendingPointCode() == 0 && !service.requests.isEmpty(); }));
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  Program desk{QStringLiteral("desk2"), false};
  IntermediateServiceStandIn service;
  std::optional<frmIntermediateClientMain> window;
  ctlIntermediateClient* panel = nullptr;
  int pointIndex = 0;
};

// The same on a netbook's screen (1024 x 600, a panel leaving 570 pixels),
// set before the window opens.
class IntermediateClientOnANetbookTest : public IntermediateClientTest {
 protected:
  void SetUp() override {
    netbook.emplace();
    IntermediateClientTest::SetUp();
  }
  void TearDown() override {
    IntermediateClientTest::TearDown();
    netbook.reset();
  }

  std::optional<TestSupport::NetbookDesktop> netbook;
};

// The window stands whole on the work area: what it holds, higher than the
// area, scrolls, and the network band at its foot is in reach.
TEST_F(IntermediateClientOnANetbookTest, TheWindowStandsWholeOnTheWorkAreaItsBandInReach) {
  QCoreApplication::processEvents();
  const QRect frame = Common::WindowPlace::Frame(*window);
  EXPECT_TRUE(netbook->Fits(*window)) << frame.width() << "x" << frame.height();
  EXPECT_TRUE(netbook->HoldsWhole(*window)) << frame.x() << "," << frame.y();
  const QWidget* band = window->findChild<OrvikClientCtrl2::ctlNetworkLabel*>()->parentWidget();
  EXPECT_TRUE(netbook->InReach(*window, *band));
  const QStringList unreachable = netbook->UnreachableButtons(*window);
  EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(u',').toStdString();
  SaveWindowScreenshot(*window, QStringLiteral("frmIntermediateClientMain-netbook"));
}

// The panels and the network band below them, grown for the font in use,
// fill the window: the band is whole at its bottom, with no room left below.
TEST_F(IntermediateClientTest, TheWindowEndsWithItsNetworkBandWhole) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QWidget* band = window->findChild<OrvikClientCtrl2::ctlNetworkLabel*>()->parentWidget();
  const QRect place(band->mapTo(&*window, QPoint(0, 0)), band->size());
  EXPECT_EQ(place.y() + place.height(), window->height());
  EXPECT_EQ(window->centralWidget()->geometry().bottom(), window->rect().bottom());
  for (int index = 0; index < frmIntermediateClientMain::kPanelCount; ++index)
    EXPECT_LE(window->Panel(index)->geometry().bottom(), band->y()) << "panel " << index;
}

TEST_F(IntermediateClientTest, DownloadedTimesReachEveryNodeAndAreNotRecordedTwice) {
  const double eventDate = MainOf(window->ClientSystem()).EventDataObject()->EventDate();
  for (int index = 0; index < frmIntermediateClientMain::kPanelCount; ++index)
    EXPECT_EQ(window->Panel(index)->EventCodeBox()->text(),
              Platform::Format::Value(eventDate, QStringLiteral("yyyymmdd")) +
                  QStringLiteral("0%1").arg(index + 1));
  SaveWindowScreenshot(*window, QStringLiteral("frmIntermediateClientMain-stopped"));

  service.body = QStringLiteral("101,9:05:03\r\n102,10:05:03\r\n999,10:06:00\r\n");
  StartWith(QStringLiteral("4711"));
  EXPECT_EQ(service.requests.first(),
            QStringLiteral("GET /intermediate/data.jsp?pointCode=4711 HTTP/1.1"));
  // Recorded through the journal: the root and the second node hold them.
  for (OrvikClient2::clsClientSystem* node : {&root.clientSystem, &desk.clientSystem}) {
    ASSERT_TRUE(WaitFor([&] { return TimeAt(node, QStringLiteral("RUNNER_101")) == QStringLiteral("9:05:03"); }));
    ASSERT_TRUE(WaitFor([&] { return TimeAt(node, QStringLiteral("RUNNER_102")) == QStringLiteral("10:05:03"); }));
  }
  // The refreshed data shows them beside the web times.
  ASSERT_TRUE(WaitFor([&] {
    return panel->Grid()->Text(2, 4) == panel->Grid()->Text(2, 3) &&
           panel->Grid()->Text(3, 4) == panel->Grid()->Text(3, 3);
  }));
  OrvikClientCtrl2::ViewGrid& grid = *panel->Grid();
  EXPECT_EQ(grid.Text(1, 2), QStringLiteral("(999)")) << "the last line on top";
  EXPECT_EQ(grid.Text(1, 4), QString()) << "an unknown start number is never recorded";
  EXPECT_EQ(grid.Text(3, 3), QStringLiteral("9:05:03"));
  EXPECT_EQ(panel->LastCondition(), QStringLiteral("3"));
  SaveWindowScreenshot(*window, QStringLiteral("frmIntermediateClientMain-running"));

  // The next download finds both columns in agreement: nothing goes out.
  int refreshes = 0;
  QObject::connect(&MainOf(&root.clientSystem), &OrvikClient2::clsMainData::Refreshed,
                   [&] { ++refreshes; });
  panel->Download()->GetData(4711);
  ASSERT_TRUE(WaitFor([&] { return service.requests.size() == 2 && panel->Download()->PendingPointCode() == 0; }));
  OrvikClientCtrl2::NetViewsTest::WaitFor([] { return false; }, 300);
  EXPECT_EQ(refreshes, 0);

  // Stop hides the list; Enter in the code box starts again.
  panel->StopButton()->click();
  EXPECT_TRUE(panel->Grid()->isHidden());
  EXPECT_TRUE(panel->SyncButton()->isHidden());
  PressKeyOn(panel->EventCodeBox(), Qt::Key_Return);
  EXPECT_TRUE(panel->StartButton()->isHidden());
}

TEST_F(IntermediateClientTest, FailuresAndWrongCodes) {
  // A code that is no number is refused.
  panel->EventCodeBox()->setText(QStringLiteral("12a"));
  panel->StartButton()->click();
  EXPECT_FALSE(panel->StartButton()->isHidden());
  EXPECT_TRUE(service.requests.isEmpty());

  service.status = "500 Internal Server Error";
  StartWith(QStringLiteral("4711"));
  ASSERT_TRUE(WaitFor([&] { return panel->StatusLabel()->text() == GetResourceText("RES_FAILED"); }));
  EXPECT_EQ(panel->LastCondition(), QStringLiteral("FAILED"));
  // The root's tree shows the function of panel 0 and its condition.
  const QString address =
      window->ClientSystem()->NetworkSystemObject()->NetworkDataObject()->ThisNodeAddress();
  const auto conditionAtRoot = [&]() -> std::optional<QString> {
    const auto& items = root.clientSystem.NetworkSystemObject()->NetworkTreeDataObject()->NetworkTreeItemSet();
    if (!items.HasKey(address)) return std::nullopt;
    auto& set = items.Item(address)->GetFunctionWorkingSet(QStringLiteral("INTERMEDIATE_CLINET"));
    if (!set.HasKey(QStringLiteral("0"))) return std::nullopt;
    return set.Item(QStringLiteral("0"));
  };
  ASSERT_TRUE(WaitFor([&] { return conditionAtRoot() == QStringLiteral("FAILED"); }));


  // The service's certificate is checked: one the system does not trust fails.
  service.status = "200 OK";
  service.body = QStringLiteral("1,10:00:00");
  ctlNetInter& untrusting = *window->Panel(1)->Download();
  untrusting.setTrustedCertificates({});
  QList<int> untrustedStatuses;
  QObject::connect(&untrusting, &ctlNetInter::GotData,
                   [&](int status, qint32, const QString&) { untrustedStatuses << status; });
  untrusting.GetData(4711);
  ASSERT_TRUE(WaitFor([&] { return !untrustedStatuses.isEmpty(); }));
  EXPECT_EQ(untrustedStatuses, QList<int>{0});

  service.body = QStringLiteral("<SELECT>\r\nUnknown point 4711\r\n");
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->Download()->GetData(4711);
  ASSERT_TRUE(WaitFor([&] { return prompt.MessageTexts().size() == 1; }));
  EXPECT_EQ(prompt.MessageTexts().first(),
            GetResourceText("RES_WRONG_CODE") + QStringLiteral("\r\nUnknown point 4711"));
  SaveWindowScreenshot(*window, QStringLiteral("frmIntermediateClientMain-wrongcode"));

  panel->StopButton()->click();
  ASSERT_TRUE(WaitFor([&] { return !conditionAtRoot(); })) << "stopped";

  window->ClientSystem()->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return panel->MainPanel()->isHidden(); }));
  EXPECT_TRUE(window->ConnectAction()->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmIntermediateClientMain-offline"));
}

TEST_F(IntermediateClientTest, SyncByHandAsksAndADoubleClickSetsATime) {
  service.body = QStringLiteral("103,11:00:00\r\n");
  panel->AutoSyncBox()->setChecked(false);
  StartWith(QStringLiteral("4711"));
  ASSERT_TRUE(WaitFor([&] { return panel->Grid()->isVisible(); }));
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  panel->SyncButton()->click();
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_SYNC_CONFIRM")});
  OrvikClientCtrl2::NetViewsTest::WaitFor([] { return false; }, 200);
  EXPECT_EQ(TimeAt(&root.clientSystem, QStringLiteral("RUNNER_103")), QString()) << "Cancel records nothing";

  prompt.QueueText(QStringLiteral("11:00:05"));
  panel->SetManualTime(1);
  ASSERT_TRUE(WaitFor([&] { return TimeAt(&root.clientSystem, QStringLiteral("RUNNER_103")) == QStringLiteral("11:00:05"); }));
}

// A host that takes the connection, reads the request and never says a word,
// on the test clock. What it heard is counted by request, not by connection:
// a request given up before its connection was ready never goes out, and the
// next one may then take that connection.
class SilentServiceTest : public ::testing::Test {
 protected:
  SilentServiceTest() {
    QObject::connect(&silent, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = silent.nextPendingConnection()) {
        heard.insert(socket, QByteArray());  // a connection that has heard nothing yet
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { heard[socket] += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, [this, socket] { letGo << socket; });
      }
    });
    silent.listen(QHostAddress::LocalHost, 0);
    panel.Download()->setServiceHost(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    QObject::connect(panel.Download(), &ctlNetInter::GotData,
                     [this](int status, qint32 code, const QString&) { reports << qMakePair(status, code); });
  }
  static QByteArray RequestFor(qint32 pointCode) {
    return "GET /intermediate/data.jsp?pointCode=" + QByteArray::number(pointCode) + " HTTP/1.1";
  }
  int TimesHeard(qint32 pointCode) const {
    int times = 0;
    for (const QByteArray& bytes : heard) times += bytes.count(RequestFor(pointCode));
    return times;
  }
  // Whether every connection that carried a request for the point is closed.
  bool LetGo(qint32 pointCode) const {
    for (auto connection = heard.cbegin(); connection != heard.cend(); ++connection)
      if (connection.value().contains(RequestFor(pointCode)) && !letGo.contains(connection.key())) return false;
    return true;
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  // Before the server: its connections tell of their closing as they go.
  QMap<const QTcpSocket*, QByteArray> heard;
  QSet<const QTcpSocket*> letGo;
  QTcpServer silent;
  QList<QPair<int, qint32>> reports;
  ctlIntermediateClient panel;
};

// The download gives up after its time limit and the panel says that the
// service does not answer; the next poll reaches the host again.
TEST_F(SilentServiceTest, ADownloadGivesUpAfterItsTimeLimitAndThePanelSaysSo) {
  panel.EventCodeBox()->setText(QStringLiteral("4711"));
  panel.StartButton()->click();
  ASSERT_TRUE(WaitFor([&] { return TimesHeard(4711) == 1; }));
  clock.Advance(ctlNetInter::kTransferLimitMs - 1);
  WaitFor([] { return false; }, 100);
  EXPECT_TRUE(reports.isEmpty());
  clock.Advance(1);
  EXPECT_EQ(reports, (QList<QPair<int, qint32>>{{ctlNetInter::kNoAnswer, 4711}}));
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_SERVICE_NO_ANSWER"));
  EXPECT_EQ(panel.LastCondition(), QStringLiteral("FAILED"));
  // As a connected panel shows it.
  panel.show();
  panel.MainPanel()->show();
  SaveWindowScreenshot(panel, QStringLiteral("ctlIntermediateClient-noanswer"));
  ASSERT_TRUE(WaitFor([&] { return LetGo(4711); })) << "the connection is let go";

  clock.Advance(ctlIntermediateClient::kDownloadMs - ctlNetInter::kTransferLimitMs);
  ASSERT_TRUE(WaitFor([&] { return TimesHeard(4711) == 2; })) << "the next poll goes to the host";
  EXPECT_EQ(panel.StatusLabel()->text(), GetResourceText("RES_CONNECTING_INTERNET"));
}

// A download still pending when the next one is asked for is given up, and
// the next one reaches the host instead of failing at once, however far the
// pending one had gone.
enum class PendingDownload { NotYetSent, ConnectionTaken, RequestHeard };

class SilentServiceOrderTest : public SilentServiceTest, public ::testing::WithParamInterface<PendingDownload> {};

TEST_P(SilentServiceOrderTest, TheNextDownloadGivesUpThePendingOneAndReachesTheHost) {
  ctlNetInter& download = *panel.Download();
  download.GetData(1);
  if (GetParam() == PendingDownload::ConnectionTaken) {
    ASSERT_TRUE(WaitFor([&] { return !heard.isEmpty(); }));
  } else if (GetParam() == PendingDownload::RequestHeard) {
    ASSERT_TRUE(WaitFor([&] { return TimesHeard(1) == 1; }));
  }
  download.GetData(2);
  EXPECT_EQ(reports, (QList<QPair<int, qint32>>{{ctlNetInter::kNoAnswer, 1}}));
  EXPECT_EQ(download.PendingPointCode(), 2);
  ASSERT_TRUE(WaitFor([&] { return TimesHeard(2) == 1 && LetGo(1); }));
  EXPECT_LE(TimesHeard(1), 1);
  clock.Advance(ctlNetInter::kTransferLimitMs);
  EXPECT_EQ(reports.size(), 2);
  EXPECT_EQ(reports.last(), qMakePair(static_cast<int>(ctlNetInter::kNoAnswer), 2));
}

INSTANTIATE_TEST_SUITE_P(WhenTheNextIsAskedFor, SilentServiceOrderTest,
                         ::testing::Values(PendingDownload::NotYetSent, PendingDownload::ConnectionTaken,
                                           PendingDownload::RequestHeard));

}  // namespace
}  // namespace OrvikIntermediateClient2
