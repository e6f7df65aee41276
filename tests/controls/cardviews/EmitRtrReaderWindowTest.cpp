/*
 * Follows two reader windows, one on the root and one on the desk, through a whole recording. The
 * root creates a session, the desk picks it up over the network and connects to a fake recorder on
 * a pseudo-terminal, and both session views must then list the same packages. Finally the desk
 * loses its network and its client system ends, while the root's window has to stay open. The
 * steps form one long chain, so whatever crosses the network or the serial line is waited for
 * before the next step relies on it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "client/readers/clsEmitRtrService.h"
#include "controls/cardviews/ctlEmitRtrReader.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/cardviews/frmEmitRtrReader.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ModelGridTable.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/RtrRecorderOnPty.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

class EmitRtrReaderWindowTest : public SampleEventNetworkTest {
 protected:
  // The desk's window beside the root's: the opener keeps one per process.
  static std::unique_ptr<frmEmitRtrReader> MakeReader(NetViewsTest::Program& program) {
    std::unique_ptr<frmEmitRtrReader> made(qobject_cast<frmEmitRtrReader*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmEmitRtrReader"), nullptr)));
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice,
    // and tests could not look at it after it closed.
    made->setAttribute(Qt::WA_DeleteOnClose, false);
    made->DataSet(&program.clientSystem);
    made->show();
    return made;
  }
  static OrvikClient2::clsEmitRtrService& Service(NetViewsTest::Program& program) {
    return *program.clientSystem.ServiceSystemObject()->EmitRtrServiceObject();
  }
};

// The root creates its session; the desk chooses it and reads a recorder on
// a serial line into it; both windows' session views follow their panels
// and show the packages; the desk's network loss hides its panel and closes
// the recorder link, and the desk system ending closes its window.
TEST_F(EmitRtrReaderWindowTest, TheWindowsFollowTheirPanelsThroughARecordingOnTwoNodes) {
  auto* windowA = TestSupport::NewOpenWindow<frmEmitRtrReader>([this] { hostA.Dialog().ShowEmitRtrReaderWindow(); });
  ASSERT_NE(windowA, nullptr);
  EXPECT_EQ(windowA->windowTitle(), GetResourceText("RES_WINDOW_RTR2"));
  // A new window stands on the new-session entry, so its session view has no object yet.
  EXPECT_EQ(windowA->SessionView()->ObjectId(), QString());
  EXPECT_TRUE(SaveWindowScreenshot(*windowA, QStringLiteral("frmEmitRtrReader-new-session")));
  hostA.Dialog().ShowEmitRtrReaderWindow();
  // Asking the opener again must reuse the window already open.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmEmitRtrReader")).size(), 1);

  windowA->Reader()->cmdCreate()->click();
  const QString id = QStringLiteral("EMIT_RTR_SESSION_HQ");
  ASSERT_TRUE(WaitFor([&] { return windowA->SessionView()->ObjectId() == id; }));

  const auto ownedB = MakeReader(desk);
  frmEmitRtrReader* windowB = ownedB.get();
  // Index 1 is the first place after the new-session entry, so the root's session is the only one
  // before it in the list.
  ASSERT_TRUE(WaitFor([&] { return windowB->Reader()->cboSession()->findText(QStringLiteral("HQ")) == 1; }));
  EXPECT_EQ(windowB->SessionView()->ObjectId(), QString());
  windowB->Reader()->cboSession()->setCurrentIndex(1);
  // Choosing a session updates the view at once; nothing has to cross the network, hence no wait.
  EXPECT_EQ(windowB->SessionView()->ObjectId(), id);
  EXPECT_TRUE(SaveWindowScreenshot(*windowB, QStringLiteral("frmEmitRtrReader-disconnected")));

  // Number 9 is the port that the panel selects below as COM9.
  OrvikClient2::EmitRadioTest::RtrRecorderOnPty pty(9);
  ASSERT_TRUE(pty.Start()) << "no pseudo-terminal for the fake device";
  // The packages are loaded before connecting, so the recorder has them ready for the first poll.
  pty.recorder.packages = {OrvikClient2::EmitRadioTest::Record('A', '0', 101, 650, 4, 250, 0),
                           OrvikClient2::EmitRadioTest::Record('A', '0', 102, 651, 10, 0, 1)};
  ctlEmitRtrReader& panelB = *windowB->Reader();
  panelB.cboComPort()->setCurrentIndex(panelB.cboComPort()->findText(QStringLiteral("COM9")));
  panelB.cboTimer()->setCurrentIndex(panelB.cboTimer()->findData(500));
  panelB.cmdMode()->click();
  ASSERT_TRUE(WaitFor([&] { return panelB.lblInfo()->text() == GetResourceText("RES_RTR2_ONLINE"); }));
  // The desk's window shows what its own recorder delivers, while the root's gets the packages
  // only over the network; both are held to the same result.
  for (frmEmitRtrReader* window : {windowA, windowB}) {
    const ModelGridTable& packages = window->SessionView()->Table(ctlEmitRtrSessionView::kPackages);
    ASSERT_TRUE(WaitFor([&] { return packages.rowCount() == 3; }));
    // Three rows are the header and two packages, with the later one on top: row 1 shows 2 and row
    // 2 shows 1.
    EXPECT_EQ(packages.Text(1, 0), QStringLiteral("2"));
    EXPECT_EQ(packages.Text(2, 0), QStringLiteral("1"));
  }
  EXPECT_TRUE(SaveWindowScreenshot(*windowB, QStringLiteral("frmEmitRtrReader-connected")));

  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return panelB.picMain()->isHidden(); }));
  // By the time the panel is hidden the recorder link must be closed too, so the status is read
  // without another wait.
  EXPECT_EQ(Service(desk).ConnectionStatus(), OrvikClient2::oersDisconnect);
  EXPECT_EQ(windowB->SessionView()->ObjectId(), QString());

  // The window goes with its client system.
  desk.clientSystem.PrepareTerminate();
  // The window object still exists because MakeReader turned off deletion on close, so its
  // visibility can be read here.
  EXPECT_FALSE(windowB->isVisible());
  EXPECT_TRUE(windowA->isVisible());
}

}  // namespace
}  // namespace OrvikClientCtrl2
