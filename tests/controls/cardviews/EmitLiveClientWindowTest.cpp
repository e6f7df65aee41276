/*
 * Drives the live emit window through its tabs, slots, menu and shutdown against a punch server on
 * loopback. The fixture starts the event, points the service at the server's port and opens the
 * window through its normal opener, so a test begins with a live window. Slots are connected
 * through the service rather than the panels, and the tests then read back what the window made of
 * it. The window is held in a QPointer, because the client system's Terminating signal may destroy
 * it before the fixture does.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>

#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "controls/cardviews/ctlEmitLiveClient.h"
#include "controls/cardviews/frmEmitLiveClient.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::ClientSystemTest::WaitFor;

// Dark grey is both the fill of the selected tab and the caption of an idle one; light grey fills
// the tabs that are not selected.
const QColor kDarkGrey(96, 96, 96);
const QColor kLightGrey(192, 192, 192);

// The window opened by its opener on the root of the demo event, with a
// punch server on loopback for the slots to connect to.
class EmitLiveClientWindowTest : public OrvikClient2::EmitRadioTest::RadioFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEvent());
    service = clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    service->setServerPort(server.Port());
    basClientControl::ShowEmitLiveClientWindow(&clientSystem);
    window = qobject_cast<frmEmitLiveClient*>(
        OpenWindowList::First(QStringLiteral("frmEmitLiveClient")));
    ASSERT_NE(window, nullptr);
  }
  // Deleting through the QPointer is harmless when a test has already seen the window go: the
  // pointer is then null and delete does nothing.
  void TearDown() override { delete window.data(); }
  bool ConnectSlot(int slot) {
    service->Connect(slot, QStringLiteral("127.0.0.1"));
    // The link comes up asynchronously, so the status is polled; callers assert the result before
    // looking at the window.
    return WaitFor([&] { return service->ConnectionStatus(slot) == OrvikClient2::oelsConnect; });
  }
  // Caption colour, bold face and fill of every tab.
  struct TabLook {
    QColor caption;
    bool bold;
    QColor fill;
    // Compares all three members, which lets whole lists of looks be compared in one step.
    bool operator==(const TabLook&) const = default;
  };
  QList<TabLook> TabLooks() const {
    QList<TabLook> looks;
    for (int index = 0; index < frmEmitLiveClient::kSlotCount; ++index) {
      const ctlFloatButton& tab = *window->Tab(index);
      // The hover font must be bold exactly when the normal font is, or a tab would change weight
      // under the mouse.
      EXPECT_EQ(tab.Font1().bold(), tab.FontOnMouse1().bold()) << index;
      looks << TabLook{tab.ForeColor1(), tab.Font1().bold(), tab.FillColor()};
    }
    return looks;
  }
  QList<bool> ShownPanels() const {
    QList<bool> shown;
    for (int index = 0; index < frmEmitLiveClient::kSlotCount; ++index)
      shown << !window->Panel(index)->isHidden();
    return shown;
  }

  OrvikClient2::EmitRadioTest::FakePunchServer server;
  OrvikClient2::clsEmitLiveService* service = nullptr;
  QPointer<frmEmitLiveClient> window;
};

TEST_F(EmitLiveClientWindowTest, TabsShowTheSelectedPanelAndWhichSlotsAreConnected) {
  const TabLook selected{Qt::white, false, kDarkGrey};
  const TabLook idle{kDarkGrey, false, kLightGrey};
  // Selection decides the fill and connection decides the bold face. A tab that is both selected
  // and connected is white, bold and dark grey, and is written out in the steps below.
  const TabLook connected{Qt::black, true, kLightGrey};
  // Each panel serves its own slot.
  for (int index = 0; index < frmEmitLiveClient::kSlotCount; ++index) {
    EXPECT_EQ(window->Panel(index)->SocketIndex(), index);
    EXPECT_EQ(window->Tab(index)->Caption1(), QString::number(index + 1));
  }
  struct Step {
    const char* what;
    std::function<bool()> act;
    QList<TabLook> tabs;
    QList<bool> panels;
  };
  // The steps build on each other and must stay in order. Slot 2, once connected, stays bold to
  // the end, and clicking tab 4 turns tab 1 from white bold on dark grey to black bold on light
  // grey, since slot 0 is still connected.
  const std::vector<Step> steps{
      {"opened", [] { return true; }, {selected, idle, idle, idle, idle},
       {true, false, false, false, false}},
      {"slot 2 connects behind tab 1", [&] { return ConnectSlot(2); },
       {selected, idle, connected, idle, idle}, {true, false, false, false, false}},
      {"the selected slot connects", [&] { return ConnectSlot(0); },
       {{Qt::white, true, kDarkGrey}, idle, connected, idle, idle},
       {true, false, false, false, false}},
      {"tab 4 clicked",
       [&] {
         emit window->Tab(3)->Click();
         return true;
       },
       {connected, idle, connected, selected, idle}, {false, false, false, true, false}},
      {"tab 1 clicked back",
       [&] {
         emit window->Tab(0)->Click();
         return true;
       },
       {{Qt::white, true, kDarkGrey}, idle, connected, idle, idle},
       {true, false, false, false, false}},
      {"the selected slot disconnects",
       [&] {
         service->Disconnect(0);
         // Disconnecting may take a while too; any status other than oelsConnect ends the wait.
         return WaitFor([&] { return service->ConnectionStatus(0) != OrvikClient2::oelsConnect; });
       },
       {selected, idle, connected, idle, idle}, {true, false, false, false, false}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // A step that fails stops the test, as the expected looks of later steps assume it succeeded.
    ASSERT_TRUE(step.act());
    EXPECT_TRUE(TabLooks() == step.tabs);
    EXPECT_EQ(ShownPanels(), step.panels);
  }
}

TEST_F(EmitLiveClientWindowTest, OpensOnceOffersTheClearDialogAndClosesWithTheSystem) {
  basClientControl::ShowEmitLiveClientWindow(&clientSystem);
  // SetUp has already opened the window, so this second request must leave the count at one.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmEmitLiveClient")).size(), 1);
  ASSERT_TRUE(ConnectSlot(0));
  window->Panel(0)->txtRemoteHost()->setText(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(ConnectSlot(2));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmEmitLiveClient")));

  // The menu opens the clear-online-data dialog, owned by this window.
  window->ClearOnlineAction()->trigger();
  const QList<QWidget*> dialogs = OpenWindowList::Windows(QStringLiteral("frmClearOnlineData"));
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs.first()->parentWidget(), window.data());
  EXPECT_TRUE(dialogs.first()->isVisible());

  emit clientSystem.Terminating();
  // The QPointer turns null only when the window is really destroyed, so this proves more than a
  // hidden window would.
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
