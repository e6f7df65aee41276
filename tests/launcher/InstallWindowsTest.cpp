/*
 * Drives the install windows with small package files built on the spot, once from the
 * installation window, once directly and once through the launcher's install mode. A package goes
 * from the chosen path to an installer window, which unpacks it, reports through the prompt and
 * then closes itself. The tests follow this with QPointers, which turn null when the window is
 * destroyed, and read the messages afterwards. The fixture's prompt and window recorder gather
 * their records over a whole test, so later checks build on what earlier steps left there.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "client/network/clsNetworkData.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/LauncherEntry.h"
#include "launcher/OptionPackageFixtures.h"
#include "launcher/frmInstall.h"
#include "launcher/frmOptionInstall.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

using namespace OptionPackageFixtures;
using OrvikClientCtrl2::ControlFactory;

class InstallWindowsTest : public OptionInstallTestBase {
 protected:
  QString ClubsPackage() {
    return Package(
        QStringLiteral("clubs.oom"),
        {{"Meta.xml", MetaXml("orienteer", "Clubs", "Clubs", "1")}, {"Club.txt", "clubs"}});
  }
  // Follows the links from the client system to its network data without checking them, so the
  // system must exist with its network part already made.
  static QString NodeDescription(OrvikClient2::clsClientSystem* system) {
    return system->NetworkSystemObject()->NetworkDataObject()->ThisNodeDescription();
  }
};

TEST_F(InstallWindowsTest, TheInstallationWindowInstallsEachChosenPackageInAnInstallerWindow) {
  QPointer<frmInstall> window =
      qobject_cast<frmInstall*>(ControlFactory::Create(QStringLiteral("OrvikControl2.frmInstall")));
  // The cast gives null both when the factory makes nothing and when it makes another type, so the
  // test stops here before any use.
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Option packages - Orvik 2"));
  EXPECT_EQ(NodeDescription(window->ClientSystemObject()), QStringLiteral("Install"));
  EXPECT_EQ(clientWindows_.setupWindows, 1) << "the first-run check ran";
  window->show();
  SaveWindowScreenshot(*window, QStringLiteral("frmInstall"));

  // A cancelled dialog does nothing.
  prompt_.QueueFiles({});
  EXPECT_EQ(window->OptionFromLocal(), nullptr);
  const Platform::ScriptedPrompt::Record& dialog = prompt_.Records().last();
  // Compared with the window's own label instead of a literal: dialog title and label have to
  // carry the same text.
  EXPECT_EQ(dialog.files.title, window->findChild<QLabel*>(QStringLiteral("lblOption"))->text());
  EXPECT_TRUE(dialog.files.filter.contains(QStringLiteral("*.oom")))
      << dialog.files.filter.toStdString();

  const QString package = ClubsPackage();
  prompt_.QueueFiles({package});
  QPointer<frmOptionInstall> installer = window->OptionFromLocal();
  ASSERT_FALSE(installer.isNull());
  // An installer opened from the installation window works on that window's client system, unlike
  // one given a null system in the next test.
  EXPECT_EQ(installer->ClientSystemObject(), window->ClientSystemObject());
  EXPECT_TRUE(installer->isVisible());
  // The wait lets the installation run, and the installer's destruction marks its end. The message
  // and the unpacked file are looked at only after it.
  ASSERT_TRUE(LauncherTest::WaitFor([&] { return installer.isNull(); }));
  EXPECT_EQ(prompt_.MessageTexts().last(), QStringLiteral("The installation has finished."));
  EXPECT_EQ(prompt_.Records().last().message.title,
            QStringLiteral("Installing option packages - Orvik 2"));
  EXPECT_EQ(ReadAll(DatabaseFolder(*window->ClientSystemObject()) + QStringLiteral("/Club.txt")),
            "clubs");

  // The window and its client system stay for the next package, until closed.
  ASSERT_FALSE(window.isNull());
  window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
  // Deferred deletions wait for an event loop, and none is running here, so they are delivered by
  // hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(InstallWindowsTest, TheInstallerWindowShowsItsWaitTextWithAClientSystemOfItsOwn) {
  QPointer<frmOptionInstall> installer = qobject_cast<frmOptionInstall*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmOptionInstall")));
  ASSERT_FALSE(installer.isNull());
  // Given null, the installer ends up with a client system of its own, which has to go when the
  // window goes.
  installer->DataSet(nullptr);
  QPointer<OrvikClient2::clsClientSystem> own = installer->ClientSystemObject();
  ASSERT_FALSE(own.isNull());
  EXPECT_EQ(NodeDescription(own), QStringLiteral("Install"));
  EXPECT_EQ(clientWindows_.setupWindows, 1);
  EXPECT_EQ(installer->windowTitle(), QStringLiteral("Installing option packages - Orvik 2"));
  EXPECT_EQ(installer->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Installing the option package. Please wait..."));
  installer->show();
  SaveWindowScreenshot(*installer, QStringLiteral("frmOptionInstall"));

  installer->CheckFile(ClubsPackage());
  // No wait is needed: the installation has finished when CheckFile returns, and only the deletion
  // of the window is still pending. Comparing the whole list also proves that nothing else was
  // said.
  EXPECT_EQ(prompt_.MessageTexts(), QStringList{"The installation has finished."});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(installer.isNull());
  EXPECT_TRUE(own.isNull()) << "closing the window drops its client system";
}

TEST_F(InstallWindowsTest, TheInstallModeOpensTheInstallationWindowOrInstallsThePackageGiven) {
  // An extra argument such as -V or /v names no package, so these lists still open the
  // installation window.
  for (const QStringList& arguments :
       {QStringList{"/pgmd:install"}, QStringList{"/pgmd:install", "-V"},
        QStringList{"-pgmd:Install", "/v"}}) {
    QPointer<QWidget> window = OpenModeWindow(arguments, texts_.Folder());
    EXPECT_NE(qobject_cast<frmInstall*>(window.data()), nullptr)
        << arguments.join(u' ').toStdString();
    delete window;
  }
  // With no record left by the loop, the message lists below start from empty.
  EXPECT_TRUE(prompt_.Records().isEmpty());

  // The path goes to the installer with its quotes.
  QPointer<QWidget> window = OpenModeWindow(
      {QStringLiteral("/pgmd:install"), "\"" + ClubsPackage() + "\""}, texts_.Folder());
  ASSERT_NE(qobject_cast<frmOptionInstall*>(window.data()), nullptr);
  EXPECT_TRUE(window->isVisible());
  QList<int> statuses;
  // Connected before the wait below runs the event loop, so that the status is caught when the
  // installation ends.
  QObject::connect(qobject_cast<frmOptionInstall*>(window.data()), &frmOptionInstall::Ended,
                   [&statuses](int status) { statuses << status; });
  ASSERT_TRUE(LauncherTest::WaitFor([&] { return window.isNull(); }));
  EXPECT_EQ(prompt_.MessageTexts(), QStringList{"The installation has finished."});
  EXPECT_EQ(statuses, QList<int>{0});

  // A package cut in half says so, and the installation ends with a failing status.
  QFile cut(ClubsPackage());
  // Shortens the file on disk without opening it, so 600 bytes would become 300 and the tail is
  // lost.
  ASSERT_TRUE(cut.resize(cut.size() / 2));
  window = OpenModeWindow({QStringLiteral("/pgmd:install"), cut.fileName()}, texts_.Folder());
  ASSERT_NE(qobject_cast<frmOptionInstall*>(window.data()), nullptr);
  QObject::connect(qobject_cast<frmOptionInstall*>(window.data()), &frmOptionInstall::Ended,
                   [&statuses](int status) { statuses << status; });
  ASSERT_TRUE(LauncherTest::WaitFor([&] { return window.isNull(); }));
  // The first message is the success of the package before, so it is skipped.
  EXPECT_EQ(prompt_.MessageTexts().mid(1),
            QStringList{"The option package \"clubs.oom\" was not installed: it cannot be read "
                        "whole. It may be damaged or cut short, or be no option package."});
  // Both installations wrote to the same list: 0 for the whole package, then 1 for the cut one.
  // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(statuses, (QList<int>{0, 1}));
}

}  // namespace
}  // namespace OrvikMenu2
