#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/relayviews/RelayViewsTestSupport.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/ScriptedPrompt.h"

namespace OrvikClientCtrl2::RelayViewsTest {

using NetViewsTest::WaitFor;

inline QString TeamId(int team) {
  return QStringLiteral("RELAY_TEAM_%1").arg(team);
}
inline QString RunnerId(int team, int leg) {
  return QStringLiteral("RUNNER_%1").arg(RunnerNumber(team, leg));
}

// The nodes of `Nodes` (a root and a desk on an event) with their dialog
// launchers, prompts scripted and beeps counted; what a node has sent and
// not yet seen back is read from its journal's wait list.
template <class Nodes>
class RaceDayNodesOn : public Nodes {
 protected:
  using Nodes::desk;
  using Nodes::root;
  using Nodes::window;
  using Nodes::Journal;

  void SetUp() override {
    Nodes::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    // Every record the desk sends, in sending order, however soon it comes back.
    QObject::connect(&Journal(desk), &OrvikClient2::clsChangesData::RefreshNetworkWaitList, [this] {
      for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
        if (!sentBodies_.contains(entry.Body)) sentBodies_ << entry.Body;
    });
  }
  // The records the desk sent since the last call: command and fields.
  QStringList Sent() {
    QStringList records;
    for (const QString& body : sentBodies_) records << body.section(QLatin1Char(','), 1);
    sentBodies_.clear();
    return records;
  }
  void TearDown() override {
    // Owned windows go with their owners.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->testAttribute(Qt::WA_DeleteOnClose) && widget != &window) windows << widget;
    for (const QPointer<QWidget>& widget : windows) delete widget.data();
  }
  static bool Locked(Program& node, const QString& id) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  // A lock the root takes; the desk has seen it when this returns.
  std::unique_ptr<OrvikClient2::clsLockRequest> RootLocks(const QString& id) {
    auto request = root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
    request->TryLock(id);
    EXPECT_TRUE(WaitFor([&] { return Locked(desk, id) && Locked(root, id); }));
    return request;
  }
  void RootUnlocks(OrvikClient2::clsLockRequest& request, const QString& id) {
    request.TryUnlock(id);
    EXPECT_TRUE(WaitFor([&] { return !Locked(desk, id); }));
  }
  // Command and fields of every record the node waits to see back.
  static QStringList Waiting(Program& node) {
    QStringList records;
    for (const auto& entry : Journal(node).NetworkWaitList().Entries())
      records << entry.Body.section(QLatin1Char(','), 1);
    return records;
  }
  static QStringList Commands(const QStringList& records) {
    QStringList commands;
    for (const QString& record : records) commands << record.section(QLatin1Char(','), 0, 0);
    return commands;
  }
  static int LogLines(Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  static OrvikClient2::clsRunnerData& Runner(Program& node, int team, int leg) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(RunnerId(team, leg));
  }
  // The open windows of a kind, however they were opened.
  template <class Window>
  static QList<Window*> Open() {
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) windows << window;
    return windows;
  }

  QStringList sentBodies_;
  NetViewsTest::RecordedBeeps beeps;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  DialogHostWindow hostA{root};
  DialogHostWindow hostB{desk};
};

// The generated relay event on a race day.
using RaceDayNodes = RaceDayNodesOn<RelayNodes>;

}  // namespace OrvikClientCtrl2::RelayViewsTest
