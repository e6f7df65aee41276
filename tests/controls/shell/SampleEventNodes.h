#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "support/InstalledTexts.h"

namespace OrvikClientCtrl2::ShellTest {

using NetViewsTest::Program;

inline constexpr double kSecond = 1.0 / 86400.0;

// The sample event without its relays and its Emit class (the views here
// follow its individual SPORTident classes) opened by a root node ("hq"),
// and a second node ("desk2") that joins it over loopback when a test needs
// one.
class SampleEventNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    const QStringList names = TestSupport::WithoutEmitClass(
        folder.path(), TestSupport::CopyDemoEventWithoutRelays(folder.path()));
    ASSERT_FALSE((withoutTeams ? TestSupport::WithoutTeams(folder.path(), names) : names).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    root.clientSystem.ChangeMainForm(&mainWindow);
  }

  // Set before SetUp by a fixture whose rows count the sample's own classes
  // only: the event is then copied without its team classes and teams.
  bool withoutTeams = false;

  void JoinDesk() {
    desk = std::make_unique<Program>(QStringLiteral("desk2"), false);
    ASSERT_TRUE(desk->Join(port));
  }
  static OrvikClient2::clsChangesData& Journal(Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static OrvikClient2::clsMainData& Main(Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  // Sends the stocked records of a node and waits until the root's replay
  // of them has reached this node.
  static void SendAndWait(Program& node, const std::function<bool()>& arrived) {
    ASSERT_TRUE(Journal(node).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor(arrived));
  }
  // Sends the stocked records of a node and waits until the node has
  // replayed them in a batch of the root: the root relays them once they are
  // on its disk, perhaps after the echo of records sent before.
  static void SendAndWaitForBatch(Program& node) {
    int batches = 0;
    const QMetaObject::Connection counting =
        QObject::connect(node.clientSystem.DataSystemObject(),
                         &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { ++batches; });
    SendAndWait(node, [&] {
      return batches > 0 && Journal(node).NetworkWaitList().Entries().isEmpty();
    });
    QObject::disconnect(counting);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  std::unique_ptr<Program> desk;
  // Owns the windows the root opens, so none outlives the test; declared
  // after the client systems, so it goes first.
  QWidget mainWindow;
};

}  // namespace OrvikClientCtrl2::ShellTest
