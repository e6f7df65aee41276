#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlDialog.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/controls/shell/OpenerStandInWindow.h"

namespace OrvikClientCtrl2::DialogHostTest {

// A host program on the root "hq" of the sample event, with the desk "desk2"
// joined to it: its main window carries a ctlDialog made by the control
// factory and handed the root's client system. `place` is the caller's
// window of the windows of one object.
class DialogHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    OpenerStandInWindow::RegisterFor(
        {"frmRunnerClassEdit", "frmTestCardInfo", "frmRunnerInfo", "frmRelayTeamInfo",
         "frmTeamInfo", "frmClassInfo", "frmRelayClassInfo", "frmCourseInfo", "frmTeamClassInfo",
         "frmEventInfo", "frmEmitRtrSessionView", "frmCompetitorCardInfo", "frmSearchResult"});
  }
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    mainWindow.setObjectName(QStringLiteral("main"));
    place.setObjectName(QStringLiteral("place"));
    root.clientSystem.ChangeMainForm(&mainWindow);
    dialog = qobject_cast<ctlDialog*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDialog"), &mainWindow));
    ASSERT_NE(dialog, nullptr);
    dialog->setClientSystemObject(&root.clientSystem);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  NetViewsTest::Program root{QStringLiteral("hq"), true};
  NetViewsTest::Program desk{QStringLiteral("desk2"), false};
  // Declared after the client systems: the windows they own go first.
  QWidget place;
  QWidget mainWindow;
  ctlDialog* dialog = nullptr;
};

}  // namespace OrvikClientCtrl2::DialogHostTest
