#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlDialog.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2 {

// A host program's main window on one node: it carries a dialog launcher
// made by the control factory and handed the node's client system, and owns
// the windows the launcher opens.
class DialogHostWindow {
 public:
  explicit DialogHostWindow(NetViewsTest::Program& program)
      : dialog_(qobject_cast<ctlDialog*>(
            ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDialog"), &mainWindow_))) {
    program.clientSystem.ChangeMainForm(&mainWindow_);
    dialog_->setClientSystemObject(&program.clientSystem);
  }
  ctlDialog& Dialog() { return *dialog_; }

 private:
  QWidget mainWindow_;
  ctlDialog* dialog_;
};

// The root "hq" (node A) on a copy of the sample event and the desk "desk2"
// (node B) joined to it, each a real client system on loopback; a test
// starts once the desk holds the event's settings. Prompts are scripted.
// Each node has a host window with a dialog launcher; the hosts go before
// the client systems, and so do the windows they own.
class SampleEventNetworkTest : public ::testing::Test {
 protected:
  SampleEventNetworkTest() = default;
  // The desk searches its name database on first use.
  explicit SampleEventNetworkTest(bool deskLoadsNameData)
      : desk{QStringLiteral("desk2"), false, deskLoadsNameData} {}

  void SetUp() override {
    ASSERT_FALSE((raceDayJournal ? TestSupport::CopyDemoEvent(folder.path())
                                 : TestSupport::CopyDemoEventBeforeRace(folder.path()))
                     .isEmpty());
    ASSERT_NO_FATAL_FAILURE(ChangeEvent());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(NetViewsTest::WaitFor([this] { return !Settings(desk).EventId().isEmpty(); }));
  }
  // A test's own change to the copied event's files, before the root opens it.
  virtual void ChangeEvent() {}
  static OrvikClient2::clsEventData& Settings(NetViewsTest::Program& program) {
    return *program.clientSystem.DataSystemObject()->EventDataObject();
  }

  // The sample's race-day journal (results of some relay legs) comes only to
  // the tests that set this; the others see the event before its race.
  bool raceDayJournal = false;
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  qint32 port = NetViewsTest::FreePort();
  NetViewsTest::Program root{QStringLiteral("hq"), true};
  NetViewsTest::Program desk{QStringLiteral("desk2"), false};
  DialogHostWindow hostA{root};
  DialogHostWindow hostB{desk};
};

}  // namespace OrvikClientCtrl2
