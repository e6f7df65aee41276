#pragma once

#include <QString>
#include <functional>

#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"

namespace OrvikClientCtrl2::ShellTest {

// One step of a test of a change button that follows the link and a
// record's lock: what the test does, what it waits for, and how the button
// shows then.
struct ChangeButtonStep {
  const char* step;
  std::function<void()> act;
  std::function<bool()> settled;
  bool visible;
  bool enabled;
};

// Settled once the node's lock table holds the object's lock, or no longer
// holds it.
inline std::function<bool()> LockSettledOn(NetViewsTest::Program& node, const QString& objectId,
                                           bool locked) {
  return [&node, objectId, locked] {
    return NetViewsTest::WaitFor([&] {
      return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(objectId) ==
             locked;
    });
  };
}

}  // namespace OrvikClientCtrl2::ShellTest
