#pragma once

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "client/network/LanMessageFrame.h"
#include "client/network/Utf16FrameBuffer.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "platform/SoundPlayer.h"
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

// One program of the event network: a real client system under a computer
// name of its own; the root opens a folder and may listen. With
// `loadLocalNameData` its name database is searched on first use.
struct Program {
  Program(const QString& computerName, bool isRoot, bool loadLocalNameData = false) {
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, isRoot, isRoot, false, false,
                      loadLocalNameData, false, false);
    Link().findChild<OrvikClient2::frmWinsock*>()->setThisComputerName(computerName);
  }
  OrvikClient2::clsNetworkData& Link() {
    return *clientSystem.NetworkSystemObject()->NetworkDataObject();
  }
  bool IsConnected() {
    return Link().NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  }
  // Opens the event folder as the root and listens on the port.
  bool OpenRoot(const QString& folder, qint32 port) {
    clientSystem.Connect(folder);
    if (!WaitFor([this] { return IsConnected(); })) return false;
    Link().StartListen(port);
    return Link().IsListen();
  }
  bool Join(qint32 port) {
    clientSystem.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    return WaitFor([this] { return IsConnected(); });
  }

  OrvikClient2::clsClientSystem clientSystem;
};

// A relay on loopback that refuses the durable mode (so the bridge's link
// stays plain) and records every message the bridge sends it.
class RelayStandIn {
 public:
  RelayStandIn() {
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      socket = server.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this] {
        buffer.Append(socket->readAll());
        for (const QString& frame : buffer.TakeFrames()) {
          if (frame.startsWith(QStringLiteral("Cloud::RequestDurableConnection"))) {
            Send(QStringLiteral("DurableConnectionNotSupported/ov2dcd//ov2od//ov2od/"));
            continue;
          }
          frames << frame;
        }
      });
    });
    server.listen(QHostAddress::LocalHost, 0);
  }
  void Send(const QString& message) {
    socket->write(OrvikClient2::LanMessageFrame::ToWireBytes(message + QStringLiteral("/ov2cd/")));
  }

  QTcpServer server;
  QTcpSocket* socket = nullptr;
  OrvikClient2::Utf16FrameBuffer buffer;
  QStringList frames;
};

// Counts the beeps of the program while it lives.
class RecordedBeeps : public Platform::SoundPlayer {
 public:
  RecordedBeeps() { SetCurrent(this); }
  ~RecordedBeeps() override { SetCurrent(nullptr); }
  void Beep(int) override { ++count; }
  void PlayFile(const QString&) override {}
  int count = 0;
};

}  // namespace OrvikClientCtrl2::NetViewsTest
