/*
 * Checks when the service host of a client system makes, announces and releases its services. The
 * fixture starts a root on a copied event and collects the announced names in a list, which the
 * tests compare whole, so that a missing, repeated or misplaced announcement fails. Releases are
 * watched from outside the host, through QPointer and QObject::destroyed. The last test builds a
 * host of its own, because it has to destroy it at a chosen moment.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include "client/readers/clsSIReadingService.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsLedBoardService.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemCheckService.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// A root on a copy of the demo event; the names its service host announced.
class ServiceHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps googletest from running the test body, so no test gets to use
    // services while it is still null.
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    services = clientSystem.ServiceSystemObject();
    QObject::connect(services, &clsServiceSystem::ServiceInitialized,
                     [this](const QString& name) { announced << name; });
  }

  // The order of declaration matters: members are destroyed in reverse, so clientSystem goes while
  // its windows, its folder, the clock and the home still exist.
  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  clsServiceSystem* services = nullptr;
  QStringList announced;
};

TEST_F(ServiceHostTest, EachServiceIsMadeOnceOnFirstUseAndAnnounced) {
  // Debug mode covers the first two requests only. All three services are announced, but the log
  // must hold lines for just these two.
  clientSystem.setDebugMode(true);
  clsAutoPrintService* autoPrint = services->AutoPrintServiceObject();
  ASSERT_NE(autoPrint, nullptr);
  EXPECT_EQ(services->AutoPrintServiceObject(), autoPrint);
  clsScoreAutoPrint* scorePrint = services->ScoreAutoPrintServiceObject();
  ASSERT_NE(scorePrint, nullptr);
  EXPECT_EQ(services->ScoreAutoPrintServiceObject(), scorePrint);
  clientSystem.setDebugMode(false);
  clsLedBoardService* board = services->LedBoardService();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(services->LedBoardService(), board);
  EXPECT_EQ(announced,
            (QStringList{"AutoPrintService", "ScoreAutoPrintService", "LedBoardService"}));

  const QString log = ClientSystemTest::DebugLogText();
  EXPECT_TRUE(log.contains(QStringLiteral("clsServiceSystem AutoPrintService Initialized")));
  EXPECT_TRUE(log.contains(QStringLiteral("clsServiceSystem ScoreAutoPrintService Initialized")));
  EXPECT_FALSE(log.contains(QStringLiteral("clsServiceSystem LedBoardService Initialized")))
      << "debug lines only in debug mode";
}

TEST_F(ServiceHostTest, AListenerAskingAgainGetsTheServiceBeingAnnounced) {
  clsAutoPrintService* fromListener = nullptr;
  // This listener calls the getter while the announcement is still under way. The host must have
  // stored the service before it emits; otherwise the nested request would make and announce
  // another one.
  QObject::connect(services, &clsServiceSystem::ServiceInitialized, [&](const QString& name) {
    if (name == QLatin1String("AutoPrintService"))
      fromListener = services->AutoPrintServiceObject();
  });
  clsAutoPrintService* autoPrint = services->AutoPrintServiceObject();
  EXPECT_EQ(fromListener, autoPrint);
  EXPECT_EQ(announced, QStringList{"AutoPrintService"});
}

TEST_F(ServiceHostTest, PrepareTerminateReleasesTheAutomaticPrintersAndALaterRequestMakesThemAnew) {
  // With no service made yet, the call must not create one merely to release it; that would show
  // up as an announcement.
  services->PrepareTerminate();
  EXPECT_TRUE(announced.isEmpty()) << "nothing to release, nothing made";

  QStringList released;
  // A QPointer turns null when its object is destroyed, so the checks below never touch a dead
  // service.
  QPointer<clsAutoPrintService> autoPrint = services->AutoPrintServiceObject();
  QPointer<clsScoreAutoPrint> scorePrint = services->ScoreAutoPrintServiceObject();
  QPointer<clsLedBoardService> board = services->LedBoardService();
  QObject::connect(autoPrint, &QObject::destroyed, [&] { released << QStringLiteral("auto"); });
  QObject::connect(scorePrint, &QObject::destroyed, [&] { released << QStringLiteral("score"); });
  services->PrepareTerminate();
  EXPECT_EQ(released, (QStringList{"auto", "score"}));
  EXPECT_TRUE(board) << "the other services stay";
  services->PrepareTerminate();
  EXPECT_EQ(released.size(), 2);

  // The released service is gone for good, so this request makes a new one and its name is
  // announced a second time, as the fourth entry.
  clsAutoPrintService* fresh = services->AutoPrintServiceObject();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(announced, (QStringList{"AutoPrintService", "ScoreAutoPrintService", "LedBoardService",
                                    "AutoPrintService"}));

  // The end of the program releases them through the client system.
  QPointer<clsAutoPrintService> last = fresh;
  clientSystem.PrepareTerminate();
  EXPECT_FALSE(last);
}

TEST_F(ServiceHostTest, ADestroyedHostReleasesItsServicesInItsOrder) {
  QStringList released;
  auto host = std::make_unique<clsServiceSystem>();
  host->Init(&clientSystem);
  // The name is captured as a bare pointer, which holds because string literals are passed. The
  // list is declared before the host and so outlives it.
  const auto watch = [&](QObject* service, const char* name) {
    QObject::connect(service, &QObject::destroyed,
                     [&released, name] { released << QString::fromLatin1(name); });
  };
  // Score print is requested before auto print here and after it in the test above, yet auto print
  // is released first in both. The order between these two therefore does not come from the order
  // of creation.
  watch(host->SIReadingServiceObject(), "si reading");
  watch(host->SystemCheckServiceObject(), "system check");
  watch(host->LedBoardService(), "led board");
  watch(host->ScoreAutoPrintServiceObject(), "score print");
  watch(host->AutoPrintServiceObject(), "auto print");
  host.reset();
  EXPECT_EQ(released,
            (QStringList{"auto print", "score print", "led board", "system check", "si reading"}));
}

}  // namespace
}  // namespace OrvikClient2
