#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2::NetViewsTest {

using TestSupport::WaitFor;
inline qint32 FreePort() {
  return TestSupport::FreeLoopbackPort();
}

inline bool IsConnected(const OrvikClient2::clsNetworkSystem& system) {
  return system.NetworkDataObject()->NetworkStatus() ==
         OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// A root that opened a copy of the sample event and listens on a free port,
// and a client joined to it, each a bare network system in this process.
class RootAndClient {
 public:
  RootAndClient() {
    eventFolder = eventParent.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    TestSupport::CopyDemoEvent(eventFolder);
    root = std::make_unique<OrvikClient2::clsNetworkSystem>();
    root->Init(nullptr, QStringLiteral("Manager"), true, true, true, true, false, false, false);
    root->setListenerPort(port);
    client = std::make_unique<OrvikClient2::clsNetworkSystem>();
    client->Init(nullptr, QStringLiteral("Screen"), true, false, false, false, false, false, false);
  }

  bool OpenRoot() {
    root->Connect(eventFolder);
    return WaitFor([this] { return IsConnected(*root) && root->NetworkDataObject()->IsListen(); });
  }
  bool JoinClient() {
    client->Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    return WaitFor([this] { return IsConnected(*client); });
  }

  TemporaryHome home;
  QTemporaryDir eventParent;
  QString eventFolder;
  qint32 port = FreePort();
  std::unique_ptr<OrvikClient2::clsNetworkSystem> root;
  std::unique_ptr<OrvikClient2::clsNetworkSystem> client;
};

}  // namespace OrvikClientCtrl2::NetViewsTest
