/*
 * Starts a client system and checks that its local system hands out one and the same print
 * manager, which follows the client's debug mode and uses the client's style table.
 */
#include <gtest/gtest.h>

#include "client/journal/clsLocalSystem.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// The home, clock and windows are declared before the client system, so they are destroyed after
// it and outlast its use of them.
TEST(PrintManagerWiring, TheLocalSystemHoldsTheProcesssPrintManager) {
  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  // Set before Init on purpose: the manager must take over a value that was already there, not
  // just later changes.
  clientSystem.setDebugMode(true);
  clientSystem.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false, false,
                    false);
  clsPrintManager* manager = clientSystem.LocalSystemObject()->PrintManagerObject();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager, clientSystem.LocalSystemObject()->PrintManagerObject());
  EXPECT_TRUE(manager->DebugMode()) << "set before Init";
  clientSystem.setDebugMode(false);
  EXPECT_FALSE(manager->DebugMode()) << "every later change is passed on";
  // The pictures of print documents are looked up in the process's style table.
  EXPECT_EQ(manager->StyleDataObject(), clientSystem.Component<StyleDataComponent>()->StyleData());
}

}  // namespace
}  // namespace OrvikClient2
