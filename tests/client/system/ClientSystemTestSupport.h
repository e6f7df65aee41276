#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientComponent.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionDebugLog.h"
#include "support/EventLoopWait.h"

namespace OrvikClient2::ClientSystemTest {

using TestSupport::WaitFor;

inline constexpr double kMinute = 60.0 / 86400.0;

// Everything the debug log holds so far, its files one after the other.
inline QString DebugLogText() {
  QString text;
  QDirIterator files(Common::basCommonFunction::DebugLogFolder(), QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
  }
  return text;
}

// A loopback port no one listens on at the moment.
inline qint32 FreePort() { return TestSupport::FreeLoopbackPort(); }

// Connects the client system to the event folder as the root node; false
// when the connection was not made in time.
inline bool ConnectToFolder(clsClientSystem& clientSystem, const QString& folder) {
  clientSystem.Connect(folder);
  return WaitFor([&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect; });
}

// Copies the files of a fixture event (a folder below tests/fixtures, such
// as "relay/event") into `folder`; false when one could not be copied.
inline bool CopyFixtureEvent(const QString& fixture, const QString& folder) {
  const QDir source(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) + u'/' + fixture);
  for (const QString& name : source.entryList(QDir::Files))
    if (!QFile::copy(source.filePath(name), folder + u'/' + name)) return false;
  return true;
}

// A root node without start logo, listener or backup, connected to the event folder.
inline bool StartRoot(clsClientSystem& clientSystem, const QString& folder) {
  clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false, false,
                    false);
  return ConnectToFolder(clientSystem, folder);
}

// A root node without start logo or backup, listening on loopback at `port`,
// connected to the event folder; false when it was not listening in time.
inline bool StartListeningRoot(clsClientSystem& root, const QString& folder, qint32 port) {
  root.Init(nullptr, QStringLiteral("Root"), true, true, true, false, false, false, false, false);
  root.NetworkSystemObject()->OnConnectDialogSelected(folder, true, port, false, false);
  return WaitFor([&] {
    return root.NetworkStatus() == OrvikNetworkStatus::onsConnect &&
           root.NetworkSystemObject()->NetworkDataObject()->IsListen();
  });
}

// A client named `name` joined to the root listening on loopback at `port`;
// `beforeJoining` is called once the client system is set up, before it
// connects. False when it did not connect in time.
inline bool JoinClient(clsClientSystem& client, const QString& name, qint32 port,
                       const std::function<void()>& beforeJoining = {}) {
  client.Init(nullptr, name, true, false, false, false, false, false, false, false);
  if (beforeJoining) beforeJoining();
  client.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  return WaitFor([&] { return client.NetworkStatus() == OrvikNetworkStatus::onsConnect; });
}

// A listening root on the event folder and a "Main" client joined to it on
// loopback; false when either did not connect in time.
inline bool StartRootWithClient(clsClientSystem& root, clsClientSystem& client,
                                const QString& folder) {
  const qint32 port = FreePort();
  return StartListeningRoot(root, folder, port) && JoinClient(client, QStringLiteral("Main"), port);
}

// Records the windows the client system opens, in order, as "loading shown",
// "loading closed", "disconnect notice", "init data window" and "data error
// window", and installs itself while it lives. The loading window is the real
// one, so its own timer ends the logo.
class RecordingClientWindows : public ClientSystemWindows {
 public:
  RecordingClientWindows() { SetCurrent(this); }
  ~RecordingClientWindows() override { SetCurrent(nullptr); }

  void ShowLoadingWindow(QWidget* owner, clsLocalSystem& localSystem) override {
    shown.append(QStringLiteral("loading shown"));
    ClientSystemWindows::ShowLoadingWindow(owner, localSystem);
  }
  void CloseLoadingWindow() override {
    shown.append(QStringLiteral("loading closed"));
    ClientSystemWindows::CloseLoadingWindow();
  }
  // The real window, which follows the search.
  void ShowLoadNameDataWindow(QWidget* owner, clsLocalSystem& localSystem) override {
    shown.append(QStringLiteral("name data window"));
    ClientSystemWindows::ShowLoadNameDataWindow(owner, localSystem);
  }
  void ShowDisconnectNotice(clsClientSystem&) override {
    shown.append(QStringLiteral("disconnect notice"));
  }
  void ShowInitDataWindow(QWidget*, clsDataSystem&, clsNetworkSystem&) override {
    shown.append(QStringLiteral("init data window"));
  }
  void ShowDataErrorWindow(QWidget*, const QStringList&, clsNetworkSystem&) override {
    shown.append(QStringLiteral("data error window"));
  }

  QStringList shown;
};

// A component that writes what happens to it into a shared log as
// "<name> <what>".
class RecordingComponent : public ClientComponent {
 public:
  RecordingComponent(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

  void Init(clsClientSystem&) override { log_.append(name_ + QStringLiteral(" init")); }
  void setDebugMode(bool value) override {
    log_.append(name_ + (value ? QStringLiteral(" debug on") : QStringLiteral(" debug off")));
  }
  void PrepareTerminate() override { log_.append(name_ + QStringLiteral(" terminate")); }

 private:
  QString name_;
  QStringList& log_;
};

inline ClientComponentFactory RecordingFactory(const QString& name, QStringList& log) {
  return [name, &log] { return std::make_unique<RecordingComponent>(name, log); };
}

}  // namespace OrvikClient2::ClientSystemTest
