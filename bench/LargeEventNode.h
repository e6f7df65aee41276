#pragma once
// A root node of the client system opened on the large event, in a home of
// its own, for benchmarks that measure through the client system.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>

#include "bench/LargeEvent.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"

namespace LargeEvent {

// A home of its own for the client systems of a benchmark: HOME and the XDG
// folders lie in a temporary folder, and there is no desktop session bus.
class BenchHome {
 public:
  BenchHome() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path() + QStringLiteral("/.local/share")));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QDir(home_.path()).mkpath(QStringLiteral("Documents"));
  }

 private:
  QTemporaryDir home_;
};

// Waits for a client system to connect, to its folder or to a parent; a
// failed connection ends the wait at once rather than after the whole time.
class ConnectionWatch {
 public:
  explicit ConnectionWatch(clsClientSystem& client) : client_(client) {
    QObject::connect(&client, &clsClientSystem::ConnectFailed, &context_, [this] { failed_ = true; });
  }
  // True when the client is connected within `timeoutMs`.
  bool Wait(int timeoutMs = 600000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!Connected() && !failed_ && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return Connected();
  }

 private:
  bool Connected() const { return client_.NetworkStatus() == OrvikNetworkStatus::onsConnect; }

  clsClientSystem& client_;
  QObject context_;
  bool failed_ = false;
};

class RootNode {
 public:
  // `addFiles` may write more files (a journal) into the event folder before it opens.
  explicit RootNode(int clubs = kClubs, const std::function<void(const QDir&)>& addFiles = {}) {
    const QDir dir(folder_.path());
    WriteEvent(dir, clubs);
    if (addFiles) addFiles(dir);
    // Allowed to listen, so that desks can join it; it listens only when asked.
    client_.Init(nullptr, QStringLiteral("Bench"), true, true, true, false, false, false, false,
                 false);
    ConnectionWatch opened(client_);
    client_.Connect(folder_.path());
    connected_ = opened.Wait();
  }
  bool Connected() const { return connected_; }
  // Starts listening on a free loopback port: the port, or 0 when the root
  // does not listen (a root that is not connected never does).
  quint16 Listen() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    clsNetworkData& link = *client_.NetworkSystemObject()->NetworkDataObject();
    link.StartListen(port);
    return link.IsListen() ? port : 0;
  }
  clsClientSystem& ClientSystem() { return client_; }

 private:
  BenchHome home_;
  QTemporaryDir folder_;
  clsClientSystem client_;
  bool connected_ = false;
};

}  // namespace LargeEvent
