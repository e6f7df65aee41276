#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/frmForkRelayMain.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "forkrelay/views/ctlForkRelaySmartView.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/controls/netviews/NetViewsTestSupport.h"

namespace OrvikForkRelay2::ForkRelayViewerTestSupport {

using OrvikClientCtrl2::NetViewsTest::Program;
using TestSupport::WaitFor;

inline constexpr double kSecond = 1.0 / 86400.0;

inline OrvikClient2::clsChangesData& Journal(Program& node) {
  return *node.clientSystem.DataSystemObject()->ChangesDataObject();
}

// The viewer's real main window joined to a root that opened a copy of the
// sample event, with its forked relay: FR-A (two stages of 3 and 2, seven
// teams of runners 101 to 135) and FR-B (three stages of 2, 2 and 1, six
// teams of runners 136 to 165).
class ForkRelayViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = events.path() + QStringLiteral("/DemoEvent");
    QDir().mkpath(folder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  }
  void StartRoot() { ASSERT_TRUE(root.OpenRoot(folder, port)); }
  void OpenViewer() {
    viewer = std::make_unique<frmForkRelayMain>(QStringList{QStringLiteral("/n")});
    viewer->show();
    viewer->Init();
  }
  void Connect() {
    viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port), false);
    ASSERT_TRUE(WaitFor([this] { return Data().ForkRelayTeamCount() == 13 && viewer->SmartView()->isVisible(); }));
  }
  clsForkRelayData& Data() { return *viewer->ForkRelaySystem()->ForkRelayDataObject(); }
  const ForkRelayGridTable& Grid() { return viewer->ResultView()->Table(); }

  // The per-user settings, the workspace layout among them, of this test alone.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir events;
  QString folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  std::unique_ptr<frmForkRelayMain> viewer;
};

}  // namespace OrvikForkRelay2::ForkRelayViewerTestSupport
