#pragma once
// A root node of the client system opened on the large event, in a home of
// its own, for benchmarks that measure through the client system.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bench/LargeEvent.h"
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

class RootNode {
 public:
  // `addFiles` may write more files (a journal) into the event folder before it opens.
  explicit RootNode(int clubs = kClubs, const std::function<void(const QDir&)>& addFiles = {}) {
    const QDir dir(folder_.path());
    WriteEvent(dir, clubs);
    if (addFiles) addFiles(dir);
    client_.Init(nullptr, QStringLiteral("Bench"), true, true, false, false, false, false, false,
                 false);
    client_.Connect(folder_.path());
    const QDeadlineTimer deadline(600000);
    while (client_.NetworkStatus() != OrvikNetworkStatus::onsConnect && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    connected_ = client_.NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }
  bool Connected() const { return connected_; }
  clsClientSystem& ClientSystem() { return client_; }

 private:
  BenchHome home_;
  QTemporaryDir folder_;
  clsClientSystem client_;
  bool connected_ = false;
};

}  // namespace LargeEvent
