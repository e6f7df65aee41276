/*
 * Clicks through the start menu and the list of other programs as real windows, while a recording
 * launcher notes program starts and a scripted prompt notes messages. The fixture makes its
 * launcher the current one for the process before a test builds a window; the test then emits
 * clicks or picks rows and reads back targets, arguments and messages. Windows that close
 * themselves go away through posted deferred deletes, so tests hold them in QPointer and flush
 * those events before expecting null. A derived fixture adds a temporary program folder, because
 * the list depends on the program files found there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>

#include "client/network/clsConfigData.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/ProgramCommandLines.h"
#include "launcher/frmMenu.h"
#include "launcher/frmOtherMenu.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SpecialFolders.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {
namespace {

class LauncherWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::ProcessLauncher::SetCurrent(&launcher); }
  void TearDown() override {
    // The current launcher is a process-wide pointer to a member of this fixture, so it is cleared
    // before the member is destroyed; otherwise it would dangle into the next test.
    Platform::ProcessLauncher::SetCurrent(nullptr);
    // No event loop runs between tests, so deferred deletes wait until they are flushed here,
    // while the fixture's members still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::RecordingProcessLauncher launcher;
  LauncherTest::RecordingClientWindows clientWindows;
  QString programFolder = QStringLiteral("/opt/orvik");
};

TEST_F(LauncherWindowsTest, StartMenuChecksTheVersionRecordsTheDayAndShowsItsEntries) {
  // A fixed clock makes the stored launch date predictable: 19 April 2026 has to read back as
  // 2026/04/19. The scope must be in place before the menu is built, since its constructor records
  // the day.
  Platform::TestClock clock(QDateTime(QDate(2026, 4, 19), QTime(7, 30)));
  Platform::ScopedClock clockScope(clock);
  QPointer<frmMenu> menu = new frmMenu({}, programFolder);
  EXPECT_EQ(clientWindows.setupWindows, 1) << "a first start needs the set-up";
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
  EXPECT_EQ(settings.Value(QStringLiteral("MENU"), QStringLiteral("LAST_LAUNCH_DATE")),
            QStringLiteral("2026/04/19"));
  EXPECT_EQ(menu->windowTitle(), QStringLiteral("Start menu - Orvik 2"));
  EXPECT_EQ(menu->MenuButton(0)->Caption1(), QStringLiteral("Server console"));
  EXPECT_EQ(menu->MenuButton(1)->Caption2(),
            QStringLiteral("Run the race: read cards, follow results,\r\nedit competitors."));
  menu->show();
  SaveWindowScreenshot(*menu, QStringLiteral("frmMenu"));

  // The other-programs entry leaves the menu open; the server console closes it.
  emit menu->MenuButton(2)->Click();
  ASSERT_FALSE(menu.isNull());
  EXPECT_TRUE(menu->isVisible());
  emit menu->MenuButton(0)->Click();
  ASSERT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(launcher.Launches()[0].arguments, QStringList{"/pgmd:othermenu"});
  EXPECT_EQ(launcher.Launches()[1].target,
            ProgramPath(programFolder, QStringLiteral("OrvikMenu2")));
  EXPECT_EQ(launcher.Launches()[1].arguments, QStringList{"/pgmd:server"});
  EXPECT_EQ(launcher.Launches()[1].workingFolder, programFolder);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu.isNull());
}

TEST_F(LauncherWindowsTest, AStartThatFailsKeepsTheMenuOpenAndSaysSo) {
  // The launcher now reports failure but still records the attempt, so the arguments can be
  // checked through Launches()[0] below.
  launcher.SetResult(false);
  QPointer<frmMenu> menu = new frmMenu({QStringLiteral("/d")}, programFolder);
  menu->show();
  emit menu->MenuButton(1)->Click();
  ASSERT_FALSE(menu.isNull());
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(
      prompt.MessageTexts()[0].startsWith(QStringLiteral("The program could not be started.\r\n")));
  EXPECT_EQ(prompt.Records().last().message.icon, Platform::Prompt::Icon::Critical);
  // The menu's own argument /d travels along behind the mode switch.
  EXPECT_EQ(launcher.Launches()[0].arguments, (QStringList{"/pgmd:main", "/d"}));
  delete menu;
}

TEST_F(LauncherWindowsTest, LogoReloadsTheTextsOnlyForAWholeCommandLineOfD) {
  const QString userFolder = Platform::SpecialFolders::ApplicationData();
  QDir().mkpath(userFolder);
  QFile file(userFolder + QStringLiteral("/resource-en.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("RES_MENU_SERVER\tConsole (user text)\r\n");
  file.close();
  // The first pass has two arguments and must keep the installed text; the second has /d alone and
  // must take the user's. The expected value comes from arguments.size() == 1, which is false for
  // 2 and true for 1.
  for (const QStringList& arguments : {QStringList{"/d", "/n"}, QStringList{"/d"}}) {
    frmMenu menu(arguments, programFolder);
    menu.ReloadResourceOnLogoClick();
    const bool reloaded = menu.MenuButton(0)->Caption1() == u"Console (user text)";
    EXPECT_EQ(reloaded, arguments.size() == 1) << arguments.join(u' ').toStdString();
    // Drops the loaded texts, which outlive the menu; without this the user text could reach the
    // tests that run later.
    Common::basCommonFunction::ResetResourceTexts();
  }
}

class OtherMenuTest : public LauncherWindowsTest {
 protected:
  void SetUp() override {
    LauncherWindowsTest::SetUp();
    programFolder = installation.path();
    for (const char* name : {"OrvikMenu2", "OrvikScreen2"}) {
      // Opening for writing creates an empty file, and that is enough: the programs are looked up
      // here but are not run.
      QFile program(ProgramPath(programFolder, QString::fromLatin1(name)));
      ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }
  }
  QTemporaryDir installation;
};

TEST_F(OtherMenuTest, OffersTheInstalledProgramsAndStartsTheChosenOneJoined) {
  QPointer<frmOtherMenu> list = new frmOtherMenu(
      {QStringLiteral("/pgmd:othermenu"), QStringLiteral("/a:localhost:2040")}, programFolder);
  QStringList texts;
  for (int row = 0; row < list->List()->count(); ++row) texts << list->List()->item(row)->text();
  EXPECT_EQ(texts,
            (QStringList{"Change-log transfer", "Timed print and export", "Change-log replay",
                         "Result screen", "Result screen controller", "Lap-file import"}));
  list->show();
  SaveWindowScreenshot(*list, QStringLiteral("frmOtherMenu"));

  list->OpenSelected();
  EXPECT_TRUE(launcher.Launches().isEmpty()) << "nothing chosen, nothing started";
  list->List()->setCurrentRow(3);
  launcher.SetResult(false);
  list->OpenSelected();
  ASSERT_FALSE(list.isNull());
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"The program could not be started."});
  launcher.SetResult(true);
  list->OpenSelected();
  // The failed attempt was recorded too, so the successful start is entry 1.
  ASSERT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(launcher.Launches()[1].target,
            ProgramPath(programFolder, QStringLiteral("OrvikScreen2")));
  // The mode switch of the list itself is replaced by that of the chosen program, while the host
  // argument is handed on.
  EXPECT_EQ(launcher.Launches()[1].arguments, (QStringList{"/pgmd:screen", "/a:localhost:2040"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull()) << "the list closes after a start";
}

TEST_F(LauncherWindowsTest, TheBuildFolderOffersTheResultScreenAndTheIntermediateClient) {
  // ORVIK_BUILD_DIR has to be set for this test: when it is unset, the path shrinks to /launcher.
  frmOtherMenu list({}, qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher"));
  QStringList texts;
  for (int row = 0; row < list.List()->count(); ++row) texts << list.List()->item(row)->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Result screen"))) << texts.join(u',').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Result screen controller"))) << texts.join(u',').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Intermediate-time client")))
      << texts.join(u',').toStdString();
}

TEST_F(LauncherWindowsTest, AnEmptyOtherProgramsListOpensNothing) {
  QTemporaryDir empty;
  frmOtherMenu list({}, empty.path());
  EXPECT_EQ(list.List()->count(), 0);
  list.OpenSelected();
  EXPECT_TRUE(launcher.Launches().isEmpty());
}

}  // namespace
}  // namespace OrvikMenu2
