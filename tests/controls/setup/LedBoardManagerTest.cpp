/*
 * Checks the window that connects and disconnects an LED board, against a fake board at the far
 * end of a pseudo-terminal. The fixture maps two port numbers to device paths, starts the sample
 * network and takes the root's board service; tests then press the control's button and compare
 * its whole look with an expected one. The connection belongs to the service and not to the
 * window, so it outlives a closed window and has to be ended in the teardown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "client/services/FakeLedBoard.h"
#include "client/services/OrvikLedBoardStatus.h"
#include "client/services/clsLedBoardService.h"
#include "client/services/clsServiceSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/setup/ctlLedBoardManager.h"
#include "controls/setup/frmLedBoardManager.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/SerialPortDevices.h"
#include "support/PseudoTerminalPair.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsLedBoardService;

// These are the service's port numbers, which match the list's names: 7 is chosen as "COM7" and
// sits at index 6.
constexpr int kBoardPort = 7;
constexpr int kMissingPort = 8;

// What the board control shows: button, status text, its colour, whether
// the port list is enabled and the port chosen.
struct BoardLook {
  std::string button;
  std::string status;
  QRgb color;
  bool portsEnabled;
  std::string port;
  // One comparison covers all five fields, so a check of the status text cannot pass over a wrong
  // colour or a port list left enabled.
  bool operator==(const BoardLook&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The mask
// drops the alpha byte, so qRgb(255, 0, 0) prints as ff0000; std::hex stays set on a stream, hence
// the std::dec.
void PrintTo(const BoardLook& look, std::ostream* out) {
  *out << look.button << " / " << look.status << " / " << std::hex << (look.color & 0xFFFFFF)
       << std::dec << " / ports " << (look.portsEnabled ? "enabled" : "disabled") << " / "
       << look.port;
}

// Takes resource keys instead of texts, so the expectation follows the installed resource texts.
BoardLook Expected(const char* buttonKey, const char* statusKey, QRgb color, bool portsEnabled,
                   const char* port) {
  return {GetResourceText(buttonKey).toStdString(), GetResourceText(statusKey).toStdString(), color,
          portsEnabled, port};
}

// The root "hq" drives board 1 on the device end of a pseudo-terminal pair,
// set as its serial port 7; a fake board answers at the far end. Port 8
// names a device that is not there.
class LedBoardManagerTest : public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    // A failed assertion here ends the setup with the service still null, and GoogleTest runs
    // TearDown all the same.
    ASSERT_TRUE(terminals.IsReady());
    Platform::SerialPortDevices::SetDevicePath(kBoardPort, terminals.DevicePath());
    Platform::SerialPortDevices::SetDevicePath(kMissingPort,
                                               folder.filePath(QStringLiteral("missing")));
    board = std::make_unique<OrvikClient2::ServicesTest::FakeLedBoard>(terminals.PeerPath());
    ASSERT_TRUE(board->IsOpen());
    SampleEventNetworkTest::SetUp();
    // Taken last, after the base class has set up the network the root belongs to.
    service = root.clientSystem.ServiceSystemObject()->LedBoardService();
  }
  void TearDown() override {
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmLedBoardManager")))
      delete window;
    // The pointer is null when the setup stopped early. Board 1 is disconnected here because
    // closing its window leaves it connected.
    if (service) service->Disconnect(1);
    // The port mapping is static and outlasts the fixture, so both entries are reset; otherwise a
    // later test in this process would find the path of a terminal pair that is gone.
    Platform::SerialPortDevices::SetDevicePath(kBoardPort, QString());
    Platform::SerialPortDevices::SetDevicePath(kMissingPort, QString());
  }
  // The window the root's launcher opened, once it shows its board.
  frmLedBoardManager* Open() {
    hostA.Dialog().ShowLedBoardManagerWindow();
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmLedBoardManager"));
    if (windows.size() != 1) return nullptr;
    auto* window = qobject_cast<frmLedBoardManager*>(windows.first());
    if (!window) return nullptr;
    // A filled port list is the sign that the control has received its data; reading its look
    // earlier would compare an unfinished control. A timeout gives nullptr.
    return WaitFor([window] { return window->BoardControl()->PortList()->count() > 0; }) ? window
                                                                                         : nullptr;
  }
  static BoardLook LookOf(const ctlLedBoardManager& control) {
    // The colour is read from the palette's text role, and rgb() returns it opaque, as qRgb()
    // builds the expected one.
    return {control.ModeButton()->text().toStdString(), control.StatusLabel()->text().toStdString(),
            control.StatusLabel()->palette().color(QPalette::WindowText).rgb(),
            control.PortList()->isEnabled(), control.PortList()->currentText().toStdString()};
  }
  static void Press(const ctlLedBoardManager& control, const char* port) {
    // The port has to be chosen before the click, because the click connects at once with whatever
    // the list shows.
    control.PortList()->setCurrentText(QString::fromLatin1(port));
    control.ModeButton()->click();
  }

  // The pair is declared before the board that opens its peer end, so the board is destroyed
  // first.
  TestSupport::PseudoTerminalPair terminals;
  std::unique_ptr<OrvikClient2::ServicesTest::FakeLedBoard> board;
  // A QPointer turns null if the service is destroyed before the fixture, so the teardown never
  // calls a dead object.
  QPointer<clsLedBoardService> service;
  const BoardLook disconnected =
      Expected("RES_BUTTON_CONNECT", "RES_MESSAGE_DISCONNECTED", qRgb(255, 0, 0), true, "COM7");
};

TEST_F(LedBoardManagerTest, AFreshWindowShowsBoardOneDisconnectedAndKeepsItsSize) {
  // Set before the window opens and different from the fixture's port 7, so that "COM3" in the
  // list can only come from the service.
  service->setComPort(1, 3);
  for (const char* className : {"frmLedBoardManager", "ctlLedBoardManager"}) {
    std::unique_ptr<QWidget> made(
        ControlFactory::Create(QStringLiteral("OrvikControl2.") + className, nullptr));
    EXPECT_NE(made, nullptr) << className;
  }
  frmLedBoardManager* window = Open();
  ASSERT_NE(window, nullptr);
  ctlLedBoardManager& control = *window->BoardControl();
  EXPECT_EQ(control.BoardLabel()->text(), QStringLiteral("Board No.1"));
  ASSERT_EQ(control.PortList()->count(), ctlLedBoardManager::kPortCount);
  EXPECT_EQ(control.PortList()->itemText(0), QStringLiteral("COM1"));
  // Index n holds port n + 1, so the last of 32 entries is at index 31.
  EXPECT_EQ(control.PortList()->itemText(31), QStringLiteral("COM32"));
  BoardLook fresh = disconnected;
  fresh.port = "COM3";
  EXPECT_EQ(LookOf(control), fresh) << "the port the service holds";
  SaveWindowScreenshot(*window, QStringLiteral("frmLedBoardManager-disconnected"));

  const QSize size = control.size();
  // Asks for less width and more height at once, so the size has to hold against both shrinking
  // and growing.
  control.resize(size.width() / 2, size.height() * 3);
  EXPECT_EQ(control.size(), size);

  window->showMinimized();
  hostA.Dialog().ShowLedBoardManagerWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmLedBoardManager")), QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
}

// The button stores the chosen port, then connects; the connecting state
// shows while the port opens. The board stays connected when the window
// closes, and a new window shows it so; the button then disconnects.
TEST_F(LedBoardManagerTest, ConnectsDisconnectsAndAReopenedWindowShowsTheBoard) {
  frmLedBoardManager* window = Open();
  ASSERT_NE(window, nullptr);
  // Stays empty if the signal never comes, and an empty optional equals no look, so the comparison
  // below then fails.
  std::optional<BoardLook> whileOpening;
  // The connecting state is over by the time the click returns, so it has to be captured inside
  // the signal. Qt calls directly connected slots in the order of connection, and the window was
  // opened before this one was added. Using the window as context ends the connection with it.
  QObject::connect(service, &clsLedBoardService::Connecting, window, [&] {
    whileOpening = LookOf(*window->BoardControl());
    SaveWindowScreenshot(*window, QStringLiteral("frmLedBoardManager-connecting"));
  });
  Press(*window->BoardControl(), "COM7");
  EXPECT_EQ(service->ComPort(1), kBoardPort);
  EXPECT_EQ(whileOpening, Expected("RES_BUTTON_DISCONNECT", "RES_MESSAGE_CONNECTING",
                                   qRgb(128, 128, 128), false, "COM7"));
  const BoardLook connected =
      Expected("RES_BUTTON_DISCONNECT", "RES_MESSAGE_CONNECTED", qRgb(0, 0, 255), false, "COM7");
  // No wait is needed: the connection is complete when the click returns.
  EXPECT_EQ(LookOf(*window->BoardControl()), connected);
  // The command travels through the pseudo-terminal, so it can reach the fake board later than the
  // status changes.
  ASSERT_TRUE(WaitFor([&] { return board->commands.contains(QStringLiteral("lm_on")); }));
  SaveWindowScreenshot(*window, QStringLiteral("frmLedBoardManager-connected"));

  window->close();
  // The old window has to leave the list before Open runs again, since Open accepts exactly one.
  ASSERT_TRUE(WaitFor(
      [] { return OpenWindowList::Windows(QStringLiteral("frmLedBoardManager")).isEmpty(); }));
  EXPECT_EQ(service->ConnectionStatus(1), OrvikClient2::olbsConnect);
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LookOf(*window->BoardControl()), connected);

  window->BoardControl()->ModeButton()->click();
  EXPECT_EQ(service->ConnectionStatus(1), OrvikClient2::olbsDisconnect);
  EXPECT_EQ(LookOf(*window->BoardControl()), disconnected);
}

// A port that cannot be opened leaves the board disconnected, says so and
// offers the port list again; another board's events change nothing.
TEST_F(LedBoardManagerTest, AFailedConnectionSaysSoAndOtherBoardsChangeNothing) {
  frmLedBoardManager* window = Open();
  ASSERT_NE(window, nullptr);
  ctlLedBoardManager& control = *window->BoardControl();
  // The device path behind port 8 does not exist, so opening it fails during the click.
  Press(control, "COM8");
  EXPECT_EQ(service->ConnectionStatus(1), OrvikClient2::olbsDisconnect);
  const BoardLook failed = Expected("RES_BUTTON_CONNECT", "RES_MESSAGE_COULD_NOT_CONNECT",
                                    qRgb(255, 0, 0), true, "COM8");
  // The refused port stays chosen, ready for another try or a change.
  EXPECT_EQ(LookOf(control), failed);
  SaveWindowScreenshot(*window, QStringLiteral("frmLedBoardManager-failed"));

  // Board 2 gets the port that works, so its connecting and disconnecting raise real events while
  // the control shows board 1. If the control ignored the board number, the failure message would
  // give way to "connected" or "disconnected".
  service->setComPort(2, kBoardPort);
  service->Connect(2);
  ASSERT_EQ(service->ConnectionStatus(2), OrvikClient2::olbsConnect);
  // Emitted by hand, so a failure of a third board needs no device of its own.
  emit service->ConnectFailed(3);
  // Also needed as cleanup, since the teardown disconnects board 1 alone.
  service->Disconnect(2);
  EXPECT_EQ(LookOf(control), failed);
}

}  // namespace
}  // namespace OrvikClientCtrl2
