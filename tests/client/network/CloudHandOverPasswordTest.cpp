#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CloudServiceStandIn.h"
#include "NetworkSystemTestSupport.h"
#include "NetworkTestSupport.h"
#include "client/network/CloudSavedInfoFile.h"
#include "client/network/clsNetworkSystem.h"
#include "platform/ScriptedPrompt.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using NetworkSystemTest::RecordingNetworkWindows;
using NetworkTest::CloudServiceStandIn;
using NetworkTest::WaitFor;

// Joining a handed-over event in the cloud logs in with the password kept in
// the secret store; the cloud option answer itself carries none.
TEST(CloudHandOverPasswordTest, TheCloudConnectLogsInWithTheStoredPassword) {
  TemporaryHome home;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt usePrompt(prompt);
  RecordingNetworkWindows windows;
  CloudServiceStandIn cloud;
  QTemporaryDir folder;
  CloudSavedInfo info;
  info.ServerDomain = QStringLiteral("127.0.0.1");
  info.UserId = QStringLiteral("user1");
  info.Password = QStringLiteral("stored-secret");
  // Has to be written before Connect, which is handed nothing but the folder path.
  ASSERT_TRUE(CloudSavedInfoFile(folder.path()).Write(info));
  // Road, address and user id, parted by tabs. The port is known only at run time, hence the arg
  // call.
  windows.cloudOptionAnswer =
      QStringLiteral("Client\t127.0.0.1:%1\tuser1").arg(cloud.Port());

  clsNetworkSystem network;
  network.Connect(folder.path());

  // Searches the delivered messages afresh on each call, as they arrive while WaitFor is polling;
  // an empty string means that no login has come yet.
  auto loginFrame = [&] {
    for (const QString& message : cloud.Delivered())
      if (message.contains(QStringLiteral("Cloud::RequestNodeService"))) return message;
    return QString();
  };
  ASSERT_TRUE(WaitFor([&] { return !loginFrame().isEmpty(); }));
  EXPECT_TRUE(loginFrame().contains(QStringLiteral("user1")));
  EXPECT_TRUE(loginFrame().contains(QStringLiteral("stored-secret")));
}

}  // namespace
}  // namespace OrvikClient2
