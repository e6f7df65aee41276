/*
 * Starts a console and several screens as separate programs and steers one screen from a
 * controller window living in the test process. SetUp copies an event and starts the console on a
 * free loopback port; the test then brings up the screens in a fixed order and joins the
 * controller to the same port. Remote state is observed in two ways: through the controller's own
 * widgets, and by asking a screen directly with a request. Because the programs run on their own,
 * the test waits in the event loop for a change to arrive before it reads what depends on it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsRequest.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/ScreenProcess.h"
#include "screen/basScreen.h"
#include "screen/ctlScreenMode.h"
#include "screen/frmScreenControl.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenProcessTest {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;
using OrvikMenu2::LauncherTest::ScreenProcess;
using TestSupport::WaitFor;

// Separates the fields of a mode text. Empty fields keep their place, so an unset class list still
// leaves two separators side by side.
const QString kTo = QStringLiteral("/ov2smpd/");

// One string carries the number, names and order of the rows, so a single comparison covers all
// three.
QString Rows(const frmScreenControl& controller) {
  QStringList rows;
  for (int i = 0; i < controller.cboScreen->count(); ++i) rows << controller.cboScreen->itemText(i);
  return rows.join(u' ');
}

bool Connected(const frmScreenControl& controller) {
  return controller.ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// The server console and the screens run as the built programs; the
// controller is the real window in this process, joined to the console.
class ScreenControlProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = events.path() + QStringLiteral("/DemoEvent");
    QDir().mkpath(folder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    root = std::make_unique<ConsoleProcess>(home.Path(), QStringLiteral("rootpc"), port,
                                            QStringList{QStringLiteral("/a:") + folder});
    // Nothing may connect before the console listens. The closing $ ties the port to the end of
    // the line, so port 4000 would not be found in 40001.
    ASSERT_TRUE(root->WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
        << root->Output().toStdString();
  }
  std::unique_ptr<ScreenProcess> StartScreen(const QString& name) {
    return std::make_unique<ScreenProcess>(
        home.Path(), name, QStringList{QStringLiteral("/pgmd:screen"), QStringLiteral("/a:localhost:%1").arg(port)});
  }
  QString Host() const { return QStringLiteral("localhost:%1").arg(port); }
  // The answer of a screen to a request of the controller's node.
  QString Ask(frmScreenControl& controller, const QString& address, const QString& target) {
    std::unique_ptr<OrvikClient2::clsRequest> request =
        controller.ClientSystem()->NetworkSystemObject()->NetworkDataObject()->RequestObject();
    // Stays unset until an answer comes, which keeps an empty answer apart from a missing one. The
    // handler is connected before the request is sent, so the answer cannot slip past it.
    std::optional<QString> answer;
    QObject::connect(request.get(), &OrvikClient2::clsRequest::Answered, [&](const QString& value) { answer = value; });
    request->SendRequest(target, QString(), address);
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); })) << target.toStdString();
    // The placeholder lets the caller's comparison fail with a readable text after a timeout.
    return answer.value_or(QStringLiteral("<no answer>"));
  }

  TemporaryHome home;
  InstalledTexts texts;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir events;
  // Chosen while the fixture is constructed, so SetUp, StartScreen and Host all use the same
  // number.
  qint32 port = TestSupport::FreeLoopbackPort();
  // Declared last and so destroyed first, while the home and the event folder handed to the
  // console still exist.
  std::unique_ptr<ConsoleProcess> root;
};

TEST_F(ScreenControlProcessTest, TheControllerSteersOneOfTwoScreenProgramsOverTheConsole) {
  // Each screen must appear in the console's node list before the next is started. That fixes the
  // joining order, on which row 0 being screen1 depends.
  auto screen1 = StartScreen(QStringLiteral("screen1"));
  ASSERT_TRUE(root->WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[screen1[^\]]*\] Screen)")))
      << root->Output().toStdString();
  auto screen2 = StartScreen(QStringLiteral("screen2"));
  ASSERT_TRUE(root->WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[screen2[^\]]*\] Screen)")))
      << root->Output().toStdString();

  frmScreenControl controller(QStringList{QStringLiteral("/a:") + Host()});
  controller.show();
  controller.Init(QString());
  controller.ClientSystem()->NetworkSystemObject()->NetworkDataObject()->findChild<OrvikClient2::frmWinsock*>()
      ->setThisComputerName(QStringLiteral("control1"));
  ctlScreenMode& editor = *controller.pnlMode;
  ASSERT_TRUE(WaitFor([&] { return Rows(controller) == QStringLiteral("screen1 screen2") && editor.picMain->isVisible(); }, 60000))
      << Rows(controller).toStdString();
  // Taken once and compared again after the reconnect, to show that the choice falls on the same
  // node.
  const QStringList addresses = controller.NodeAddresses();
  EXPECT_EQ(controller.ChosenNodeAddress(), addresses[0]);
  EXPECT_EQ(editor.lblCurrentMode->text(),
            basScreen::GetScreenModeDescription(controller.ClientSystem(), 1, 10, 6, std::nullopt, std::nullopt, QString()));
  EXPECT_FALSE(editor.chkSelectClass->isEnabled());

  editor.optRealTime->click();
  editor.txtInterval->setText(QStringLiteral("15"));
  editor.txtLineSize->setText(QStringLiteral("8"));
  editor.cmdChange->click();
  // Mode, classes, points, interval, lines and file name stand at positions 1, 3, 4, 5, 6 and 7.
  // No box was ticked, so the lists are empty.
  const QString sent = QStringList({QStringLiteral("REALTIME"), QString(), QString(), QString(), QStringLiteral("15"),
                                    QStringLiteral("8"), QString(), QStringLiteral("false")})
                           .join(kTo);
  const QString realTime =
      basScreen::GetScreenModeDescription(controller.ClientSystem(), 3, 15, 8, std::nullopt, std::nullopt, QString());
  ASSERT_TRUE(WaitFor([&] { return editor.lblCurrentMode->text() == realTime; }))
      << editor.lblCurrentMode->text().toStdString();
  EXPECT_EQ(Ask(controller, addresses[0], QStringLiteral("ScreenCurrentMode2")), sent);
  // The second screen still answers with its defaults: result list, 10 seconds, 6 lines.
  EXPECT_EQ(Ask(controller, addresses[1], QStringLiteral("ScreenCurrentMode2")),
            QStringList({QStringLiteral("RESULT_LIST"), QString(), QString(), QString(), QStringLiteral("10"),
                         QStringLiteral("6"), QString(), QStringLiteral("false")})
                .join(kTo));

  // A third program joins and leaves; the choice stays.
  auto screen3 = StartScreen(QStringLiteral("screen3"));
  ASSERT_TRUE(WaitFor([&] { return Rows(controller) == QStringLiteral("screen1 screen2 screen3"); }, 60000));
  EXPECT_EQ(controller.cboScreen->currentIndex(), 0);
  // A killed program cannot sign off, so its row has to go because the connection broke.
  screen3->process.kill();
  ASSERT_TRUE(screen3->process.waitForFinished(10000));
  ASSERT_TRUE(WaitFor([&] { return Rows(controller) == QStringLiteral("screen1 screen2"); }, 60000));
  EXPECT_EQ(controller.ChosenNodeAddress(), addresses[0]);

  // Disconnected and joined again: the same screen, still real time.
  controller.mnuNetworkDisconnect->trigger();
  // The panel must be seen hidden before joining again. Otherwise the old rows could satisfy the
  // next wait at once.
  ASSERT_TRUE(WaitFor([&] { return !Connected(controller) && !controller.picMain->isVisible(); }));
  controller.ClientSystem()->Connect(Host());
  ASSERT_TRUE(WaitFor([&] { return Rows(controller) == QStringLiteral("screen1 screen2") && editor.picMain->isVisible(); }, 60000));
  EXPECT_EQ(controller.cboScreen->currentIndex(), 0);
  // The screen program kept running with its settings while the controller was away, so the label
  // must show real time again.
  EXPECT_EQ(editor.lblCurrentMode->text(), realTime);
  controller.close();
}

}  // namespace
}  // namespace OrvikScreen2::ScreenProcessTest
