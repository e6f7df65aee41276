#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "NetworkTestSupport.h"
#include "client/network/clsNetworkData.h"
#include "client/network/frmWinsock.h"
#include "platform/ScriptedPrompt.h"
#include "support/TemporaryHome.h"

namespace NetworkDataTest {

using OrvikClient2::clsNetworkData;
using OrvikClient2::frmWinsock;
using OrvikClient2::OrvikNetworkConnectionType;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClient2::NetworkTest::Settle;
using OrvikClient2::NetworkTest::WaitFor;

// The socket form that a network data owns, to name its computer or to play
// one of its notices.
inline frmWinsock& FormOf(clsNetworkData& data) {
  return *data.findChild<frmWinsock*>();
}

// One node of a test network in this process: its own computer name, the
// protocol name of the system, listening allowed and any free port.
class Node {
 public:
  explicit Node(const QString& computerName) {
    FormOf(data).setThisComputerName(computerName);
    data.setProtocolName(QStringLiteral("Orvik 2.0"));
    data.setIsAllowListen(true);
    data.setDefaultPort(0);
  }

  // Opens a fresh data folder as the root and listens.
  void OpenAsRoot() {
    data.ConnectFolder(folder.path(), false);
    ASSERT_EQ(data.NetworkStatus(), OrvikNetworkStatus::onsConnect);
    Listen();
  }
  void Listen() {
    data.StartListen();
    ASSERT_TRUE(data.IsListen());
  }

  // Connects to `parent` on loopback and, when `listen`, listens in turn.
  void ConnectTo(Node& parent, bool listen = false) {
    data.ConnectHost(QStringLiteral("127.0.0.1"), parent.data.ListenerPort(), QString(), QString());
    ASSERT_TRUE(WaitFor([&] { return data.NetworkStatus() == OrvikNetworkStatus::onsConnect; }));
    if (listen) Listen();
  }

  clsNetworkData data;
  QTemporaryDir folder;
};

// Test base: a private home, scripted prompts, and a record of the events a
// network data raised by name.
class NetworkDataFixture : public ::testing::Test {
 protected:
  // The socket form reports a failure it caught through a message box.
  void TearDown() override { EXPECT_EQ(prompt.MessageTexts(), QStringList()); }

  // Records the argument-free events of `data` as "<prefix>Event".
  void Record(clsNetworkData& data, const QString& prefix = QString()) {
    const auto note = [this, prefix](const char* name) {
      return [this, prefix, name] { events << prefix + QLatin1String(name); };
    };
    QObject::connect(&data, &clsNetworkData::Connecting, note("Connecting"));
    QObject::connect(&data, &clsNetworkData::SavedInitData, note("SavedInitData"));
    QObject::connect(&data, &clsNetworkData::GotInitData, note("GotInitData"));
    QObject::connect(&data, &clsNetworkData::Connected, note("Connected"));
    QObject::connect(&data, &clsNetworkData::Disconnected, note("Disconnected"));
    QObject::connect(&data, &clsNetworkData::ConnectFailed, note("ConnectFailed"));
    QObject::connect(&data, &clsNetworkData::ListenStarting, note("ListenStarting"));
    QObject::connect(&data, &clsNetworkData::ListenStarted, note("ListenStarted"));
    QObject::connect(&data, &clsNetworkData::ListenStopped, note("ListenStopped"));
    QObject::connect(&data, &clsNetworkData::ListenFailed, note("ListenFailed"));
    QObject::connect(&data, &clsNetworkData::ListenSlept, note("ListenSlept"));
  }

  TemporaryHome home;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  QStringList events;
};

}  // namespace NetworkDataTest
