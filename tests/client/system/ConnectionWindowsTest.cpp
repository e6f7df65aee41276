/*
 * Checks that a client system with a main window opens the real connection windows when its
 * network, data and journal objects ask for them. The tests emit the signals themselves, so no
 * root or connection is needed, and then look at which windows are open. The fixture sets up the
 * client system before each test and closes leftover windows after it, because open windows are
 * looked up across the whole program and would be counted by the next test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/NetworkSystemTestSupport.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmDisconnect.h"
#include "client/network/frmPassword.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmInitData.h"
#include "client/system/frmRetry.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using TestSupport::OpenWindows;

// A window that deletes itself on closing does so through deleteLater(). No event loop runs
// between tests, so the pending deletions are carried out here.
template <typename T>
void CloseAll() {
  for (T* window : OpenWindows<T>()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A program with a widget main window and no windows of its own installed:
// the client system opens the real connection windows.
class ConnectionWindowsTest : public ::testing::Test {
 protected:
  // Passing a main window is what gets the real windows installed; with nullptr none are, as the
  // last test shows.
  void SetUp() override {
    clientSystem->Init(&mainWindow, QStringLiteral("Desk"), true, true, false, false, false,
                       false, false, false);
  }
  // Does not touch clientSystem, since some tests have already destroyed it by now.
  void TearDown() override {
    CloseAll<frmPassword>();
    CloseAll<frmDisconnect>();
    CloseAll<frmRetry>();
    CloseAll<frmInitData>();
  }
  // Dereferences clientSystem, so it must not be used after reset().
  clsNetworkSystem& Network() { return *clientSystem->NetworkSystemObject(); }

  // Members are destroyed in reverse order, so the client system goes first, while its main
  // window, the texts and the temporary home still exist.
  TemporaryHome home;
  InstalledTexts texts;
  QWidget mainWindow;
  std::unique_ptr<clsClientSystem> clientSystem = std::make_unique<clsClientSystem>();
};

TEST_F(ConnectionWindowsTest, TheRealWindowsAreInstalledOnlyWhileTheClientSystemLives) {
  EXPECT_TRUE(NetworkSystemWindows::IsInstalled());
  clientSystem.reset();
  EXPECT_FALSE(NetworkSystemWindows::IsInstalled());
}

TEST_F(ConnectionWindowsTest, APasswordRequestOpensThePasswordWindow) {
  // Qt signals are public, so the test can raise the request in place of a root that asks for a
  // password.
  emit Network().NetworkDataObject()->PasswordRequested(QStringLiteral("10.0.0.5"), 2035);
  EXPECT_EQ(OpenWindows<frmPassword>().size(), 1);
}

TEST_F(ConnectionWindowsTest, ALinkLostUnexpectedlyOpensTheDisconnectNotice) {
  emit Network().Disconnected();
  EXPECT_EQ(OpenWindows<frmDisconnect>().size(), 1);
}

// The notice says how many changes made here the root has not confirmed.
TEST_F(ConnectionWindowsTest, TheDisconnectNoticeCountsTheChangesNotConfirmed) {
  clsChangesData* journal = clientSystem->DataSystemObject()->ChangesDataObject();
  // No root is connected to confirm anything, so the three records stay open and the notice must
  // say "3".
  for (const char* runner : {"R7", "R8", "R9"})
    journal->AddStock(QStringLiteral("RUNNER"), QStringLiteral("EDIT"),
                      QString::fromLatin1(runner));
  // Hands the collected records on to the journal.
  journal->FlashStock();
  emit Network().Disconnected();
  const QList<frmDisconnect*> notices = OpenWindows<frmDisconnect>();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices.first()->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
            GetResourceText("RES_CLIENT_DISCONNECTED") + u'\n' +
                Common::basCommonFunction::FormatResourceText(
                    QStringLiteral("RES_CLIENT_UNCONFIRMED_RECORDS"), QStringLiteral("3")));
  SaveWindowScreenshot(*notices.first(), QStringLiteral("frmDisconnect-unconfirmed"));
}

TEST_F(ConnectionWindowsTest, AConnectionOpensTheInitialDataWindow) {
  emit clientSystem->DataSystemObject()->InitDataWindowRequested();
  EXPECT_EQ(OpenWindows<frmInitData>().size(), 1);
}

TEST_F(ConnectionWindowsTest, TheJournalsRetryRequestListsTheWaitingRecord) {
  clsChangesData* journal = clientSystem->DataSystemObject()->ChangesDataObject();
  journal->AddStock(QStringLiteral("RUNNER"), QStringLiteral("EDIT"), QStringLiteral("R7"));
  journal->FlashStock();
  emit journal->RetryRequested();

  const QList<frmRetry*> windows = OpenWindows<frmRetry>();
  ASSERT_EQ(windows.size(), 1);
  // The window lists a record with its fields joined by commas. contains() leaves room for other
  // text around it.
  EXPECT_TRUE(windows.first()
                  ->findChild<QPlainTextEdit*>(QStringLiteral("txtRecords"))
                  ->toPlainText()
                  .contains(QStringLiteral("RUNNER,EDIT,R7")));
}

TEST_F(ConnectionWindowsTest, TheRetryWindowGoesWithItsJournal) {
  emit clientSystem->DataSystemObject()->ChangesDataObject()->RetryRequested();
  ASSERT_EQ(OpenWindows<frmRetry>().size(), 1);
  clientSystem.reset();
  // Checked straight after reset() without running posted events, so the window may not wait for
  // an event loop to disappear.
  EXPECT_TRUE(OpenWindows<frmRetry>().isEmpty());
}

// Windows a host installed itself stay; a program without a main window gets none.
TEST(ConnectionWindowsInstallTest, AnotherSetOrNoMainWindowKeepsTheRealWindowsOut) {
  // This test does not use the fixture and needs a temporary home of its own.
  TemporaryHome home;
  {
    // The inner block ends the life of this client system before the host installs its windows.
    clsClientSystem headless;
    headless.Init(nullptr, QStringLiteral("Desk"), true, true, false, false, false, false, false,
                  false);
    EXPECT_FALSE(NetworkSystemWindows::IsInstalled());
  }
  // Installed before the next client system is set up, which must then find the place taken.
  NetworkSystemTest::RecordingNetworkWindows host;
  QWidget mainWindow;
  {
    clsClientSystem clientSystem;
    clientSystem.Init(&mainWindow, QStringLiteral("Desk"), true, true, false, false, false, false,
                      false, false);
    // Compares addresses: the very object of the host has to stay current, not one of the same
    // kind.
    EXPECT_EQ(&NetworkSystemWindows::Current(), &host);
  }
  // The client system is gone here. Its destruction must not remove windows it did not install.
  EXPECT_EQ(&NetworkSystemWindows::Current(), &host);
}

}  // namespace
}  // namespace OrvikClient2
