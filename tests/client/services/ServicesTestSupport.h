#pragma once

#include <QString>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/clsConditionData.h"
#include "client/services/clsWarningData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CclsSplit.h"
#include "support/DemoEventCopy.h"

namespace OrvikClient2::ServicesTest {

// A record line split at its commas as the journal hands it on: stamp, key,
// data class, command and the fields.
inline Common::CclsSplit Record(const QString& line) {
  Common::CclsSplit split;
  split.setExpression(QStringLiteral(","), line);
  return split;
}

inline clsWarningData* WarningData(const clsClientSystem& node) {
  return dynamic_cast<clsWarningData*>(
      node.DataSystemObject()->DataObject(DataObjectRole::Warning));
}

inline clsConditionData* ConditionData(const clsClientSystem& node) {
  return dynamic_cast<clsConditionData*>(
      node.DataSystemObject()->DataObject(DataObjectRole::Condition));
}

// A root that listens on a free loopback port and a desk that joins it, both
// client systems of this process, on a copy of the demo event.
struct RootAndDesk {
  RootAndDesk() {
    root.Init(nullptr, QStringLiteral("Root"), true, true, true, false, false, false, false, false);
    desk.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false, false,
              false);
  }
  // Copies the demo event, opens it at the root and connects the desk.
  bool Start() {
    return !TestSupport::CopyDemoEvent(folder.path()).isEmpty() && OpenRoot() && ConnectDesk();
  }
  bool OpenRoot() {
    root.NetworkSystemObject()->OnConnectDialogSelected(folder.path(), true, port, false, false);
    return ClientSystemTest::WaitFor([&] {
      return root.NetworkStatus() == OrvikNetworkStatus::onsConnect &&
             root.NetworkSystemObject()->NetworkDataObject()->IsListen();
    });
  }
  bool ConnectDesk() {
    desk.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    return ClientSystemTest::WaitFor(
        [&] { return desk.NetworkStatus() == OrvikNetworkStatus::onsConnect; });
  }
  bool DisconnectDesk() {
    desk.Disconnect();
    return ClientSystemTest::WaitFor(
        [&] { return desk.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; });
  }

  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  const qint32 port = ClientSystemTest::FreePort();
  clsClientSystem root;
  clsClientSystem desk;
};

}  // namespace OrvikClient2::ServicesTest
