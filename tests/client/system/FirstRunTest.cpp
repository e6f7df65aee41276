/*
 * Runs the set-up of a new or updated installation in a temporary home and checks which folders,
 * files and settings it leaves for the user. SetUp builds a small installation with a program
 * folder, the sample event and the style package, and points the folder settings at the user's own
 * places. Each test then changes the installation or the settings and runs SetupEnvironment,
 * either directly or through its window. FakeClientSystem stands between the two: the set-up reads
 * and changes folders and settings through it, and the test reads the outcome from the same
 * object. The program folder is process-wide state, so SetUp sets it anew for each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPointer>

#include "client/network/clsConfigData.h"
#include "client/system/SetupEnvironment.h"
#include "client/system/frmSetupEnv.h"
#include "common/CbasCabinet.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace {

using namespace OrvikClient2;

const QString kMenu = QStringLiteral("MENU");

// Creates the parent folders first, since opening a file for writing does not. The default content
// serves tests that look only at whether the file exists.
void WriteFile(const QString& path, const QByteArray& bytes = "x") {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Copies a folder with its subfolders. NoDotAndDotDot is essential, because following "." or ".."
// would never end. QFile::copy does not overwrite, so a file already at the target stays as it is.
void CopyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry :
       QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.isDir())
      CopyTree(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
    else
      QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
  }
}

bool Exists(const QString& path) {
  return QFileInfo::exists(path);
}

// The client system as the set-up sees it: folder settings held here, the
// client settings store of the temporary home, and the default styles
// unpacked from the installation's style package.
class FakeClientSystem : public SetupEnvironmentTarget {
 public:
  FakeClientSystem() { settings.setKeyName(QStringLiteral("Orvik\\2.0\\Client")); }
  clsConfigData& ClientSettings() override { return settings; }
  // A folder that was never set gives an empty path.
  QString Folder(SetupFolder folder) override { return folders.value(folder); }
  void setFolder(SetupFolder folder, const QString& path) override { folders[folder] = path; }
  void UnpackDefaultStyle() override {
    // The client system has loaded the program settings since its construction.
    Common::basCommonFunction::LoadCommonSettings();
    const QString target = Folder(SetupFolder::DefaultStyle);
    // The old folder is removed before unpacking, so that no style file from an earlier run
    // survives beside the new ones.
    QDir(target).removeRecursively();
    Common::CbasGeneral::CreateFolders(target);
    Common::CbasCabinet::ExtractCabinet(
        0, Common::basCommonFunction::GetAppBaseFolder() + QStringLiteral("Style.cab"), target,
        QStringLiteral("*.*"), QStringLiteral("-i"));
  }

  clsConfigData settings;
  QMap<SetupFolder, QString> folders;
};

class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base folder already ends with a separator, so the name is appended directly.
    program = texts.Folder() + QStringLiteral("bin");
    // The installation: settings file and texts one folder above the
    // program, the sample event and the style package the build makes of
    // the delivered styles.
    QDir().mkpath(program);
    CopyTree(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/DemoEvent"),
             program + QStringLiteral("/Data/Sample"));
    // UnpackDefaultStyle reads this package, so a test cannot go on without it.
    ASSERT_TRUE(texts.InstallStylePackage());
    Common::basCommonFunction::SetProgramFolder(program);
    Common::basCommonFunction::ResetResourceTexts();

    userBase = home.Documents() + QStringLiteral("/Orvik2");
    // These are the settings of a user whose folders already lie outside the program. The closing
    // slash of some paths matters to the tests: a folder that is not moved keeps its setting to
    // the letter, while a moved one is set without the slash.
    const struct {
      SetupFolder folder;
      QString path;
    } defaults[] = {
        {SetupFolder::Data, userBase + QStringLiteral("/Data/")},
        {SetupFolder::Backup, userBase + QStringLiteral("/AutoBackup/")},
        {SetupFolder::LocalLog, userBase + QStringLiteral("/Local")},
        {SetupFolder::Style, userBase + QStringLiteral("/Style")},
        {SetupFolder::Database, userBase + QStringLiteral("/Orienteer")},
        {SetupFolder::DefaultStyle, home.Config() + QStringLiteral("/Orvik2/DefaultStyle")},
    };
    for (const auto& entry : defaults) client.setFolder(entry.folder, entry.path);
  }

  // Runs the set-up window as CheckVersionUp does, through its two timer steps.
  void RunWindow() {
    // The test clock is in place before the window is created, so its timers run only when the
    // clock is advanced and no real time passes.
    Platform::TestClock clock;
    Platform::ScopedClock clockScope(clock);
    // The window deletes itself when it is done. The QPointer turns null at that moment, which
    // lets the test see the deletion without touching a dead object.
    QPointer<frmSetupEnv> window = new frmSetupEnv;
    window->show();
    window->setClientSystemObject(&client, program);
    SaveWindowScreenshot(*window, QStringLiteral("frmSetupEnv"));
    EXPECT_FALSE(window->close()) << "closing is refused while it works";
    // The first step does the work and leaves the window standing; the second one closes it.
    clock.Advance(frmSetupEnv::kStepMs);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->SetupFinished());
    clock.Advance(frmSetupEnv::kStepMs);
    // A deferred deletion waits for an event loop, and none is running here, so the event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
  QString Menu(const char* item) { return client.settings.Value(kMenu, QString::fromLatin1(item)); }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Declared after the prompt it installs, so it is undone before that prompt is destroyed.
  Platform::ScopedPrompt promptScope{prompt};
  FakeClientSystem client;
  QString program;
  QString userBase;
};

TEST_F(FirstRunTest, FreshInstallationGetsSampleStylesSettingsAndVersion) {
  // The folder settings from SetUp need no move, so this run has nothing to tell the user: the
  // sample, styles, settings file and version are put in place, and no prompt appears.
  RunWindow();
  EXPECT_TRUE(Exists(userBase));
  EXPECT_TRUE(Exists(userBase + QStringLiteral("/Data/Sample/Event.dat")));
  EXPECT_TRUE(Exists(userBase + QStringLiteral("/Data/Sample/Startlist.dat")));
  const QString defaultStyle = client.Folder(SetupFolder::DefaultStyle);
  EXPECT_TRUE(Exists(defaultStyle + QStringLiteral("/ResultList.xml")));
  EXPECT_TRUE(Exists(defaultStyle + QStringLiteral("/Print/ResultList.xsl")));
  EXPECT_TRUE(Exists(home.Config() + QStringLiteral("/Orvik2/Orvik2.ini")));
  EXPECT_EQ(Menu("VERSION"), Common::basCommonFunction::GetVersionText());
  EXPECT_EQ(Menu("LANGUAGE"), QStringLiteral("en"));
  EXPECT_EQ(client.Folder(SetupFolder::Data), userBase + QStringLiteral("/Data/"));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(FirstRunTest, DataFolderInsideTheProgramMovesAndReturningUsersAreTold) {
  struct Case {
    const char* lastLaunch;
    bool told;
  };
  // Both rounds use the same installation and home, so in the second one the target folder is
  // already filled. The set-up must still change the setting and, for a user with a recorded
  // launch, show the message.
  for (const Case& c : {Case{"", false}, Case{"2026/01/01", true}}) {
    SCOPED_TRACE(c.lastLaunch);
    const QString oldData = program + QStringLiteral("/Data");
    WriteFile(oldData + QStringLiteral("/Cup2025/Event.dat"));
    client.setFolder(SetupFolder::Data, oldData + QLatin1Char('/'));
    client.settings.setValue(kMenu, QStringLiteral("LAST_LAUNCH_DATE"),
                             QString::fromLatin1(c.lastLaunch), QStringLiteral(""));
    // The prompt keeps the records of earlier rounds, so only the growth in this round is
    // compared.
    const int shownBefore = prompt.Records().size();
    RunWindow();
    const QString newData = userBase + QStringLiteral("/Data");
    // The old setting ended with a slash; the new one does not.
    EXPECT_EQ(client.Folder(SetupFolder::Data), newData);
    EXPECT_TRUE(Exists(newData + QStringLiteral("/Cup2025/Event.dat")));
    EXPECT_TRUE(Exists(newData + QStringLiteral("/Sample/Event.dat")));
    EXPECT_TRUE(Exists(oldData + QStringLiteral("/Cup2025/Event.dat"))) << "a copy, not a move";
    ASSERT_EQ(prompt.Records().size(), shownBefore + (c.told ? 1 : 0));
    if (c.told) {
      const Platform::Prompt::Message& told = prompt.Records().last().message;
      // The expected text is built from the same resource with the new folder filled in. The next
      // check makes sure that the folder really appears in it.
      EXPECT_EQ(told.text, Common::basCommonFunction::FormatResourceText(
                               QStringLiteral("RES_MESSAGE_CHANGE_DATA_FOLDER"), newData));
      EXPECT_TRUE(told.text.contains(newData));
      EXPECT_EQ(told.title, QStringLiteral("Orvik 2"));
      EXPECT_EQ(told.icon, Platform::Prompt::Icon::Information);
    }
  }
}

TEST_F(FirstRunTest, WorkingFoldersInsideTheProgramMoveToTheUserBase) {
  struct Case {
    SetupFolder folder;
    const char* oldName;
    const char* newName;
  };
  // Log is the one folder that changes its name on the way: program/Log becomes Local under the
  // user base. The others keep theirs.
  const Case cases[] = {{SetupFolder::Backup, "AutoBackup", "AutoBackup"},
                        {SetupFolder::LocalLog, "Log", "Local"},
                        {SetupFolder::Style, "Style", "Style"},
                        {SetupFolder::Database, "Orienteer", "Orienteer"}};
  for (const Case& c : cases) {
    const QString old = program + QLatin1Char('/') + QString::fromLatin1(c.oldName);
    WriteFile(old + QStringLiteral("/kept.txt"));
    client.setFolder(c.folder, old);
  }
  // A folder that no longer exists moves its setting all the same.
  client.setFolder(SetupFolder::Database, program + QStringLiteral("/Gone"));
  // Two subfolders of Style with different fates: Default is left behind, while Mine, a user's own
  // style, is copied.
  WriteFile(program + QStringLiteral("/Style/Default/old.xsl"));
  WriteFile(program + QStringLiteral("/Style/Mine/my.xsl"));
  SetupEnvironment setup(client, program);
  setup.Run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newName);
    const QString moved = userBase + QLatin1Char('/') + QString::fromLatin1(c.newName);
    EXPECT_EQ(client.Folder(c.folder), moved);
    // The Database setting was changed to a folder that does not exist, so there the setting moves
    // but no file can come with it.
    if (c.folder != SetupFolder::Database) {
      EXPECT_TRUE(Exists(moved + QStringLiteral("/kept.txt")));
    }
  }
  EXPECT_TRUE(Exists(userBase + QStringLiteral("/Style/Mine/my.xsl")));
  EXPECT_FALSE(Exists(userBase + QStringLiteral("/Style/Default")));
  // Only the data folder counts for this flag, and its setting lay outside the program from the
  // start.
  EXPECT_FALSE(setup.DataFolderMoved());
}

TEST_F(FirstRunTest, DefaultStylesInsideTheProgramGoToTheUsersApplicationData) {
  client.setFolder(SetupFolder::DefaultStyle, program + QStringLiteral("/DefaultStyle"));
  SetupEnvironment(client, program).Run();
  const QString expected = home.Config() + QStringLiteral("/Orvik2/DefaultStyle");
  EXPECT_EQ(client.Folder(SetupFolder::DefaultStyle), expected);
  // The test puts no files into the old folder, so this one can come only from unpacking the style
  // package at the new place.
  EXPECT_TRUE(Exists(expected + QStringLiteral("/StartList.xml")));
}

TEST_F(FirstRunTest, SettingsFileComesFromTheProgramFolderOrItsParent) {
  struct Case {
    const char* name;
    bool inProgram;
    bool inParent;
    QByteArray expected;  // empty: nothing copied
  };
  const QString userFile = home.Config() + QStringLiteral("/Orvik2/Orvik2.ini");
  // In the first case both files exist and the one in the program folder wins; the parent's file
  // is used only when that one is missing.
  for (const Case& c : {Case{"program", true, true, "PROGRAM"},
                        Case{"parent", false, true, "PARENT"}, Case{"none", false, false, ""}}) {
    SCOPED_TRACE(c.name);
    // Each round begins without any of the three files. A user file left from the round before
    // would stop the copy and hide which source was chosen.
    QFile::remove(userFile);
    QFile::remove(program + QStringLiteral("/Orvik2.ini"));
    QFile::remove(texts.Folder() + QStringLiteral("Orvik2.ini"));
    if (c.inProgram) WriteFile(program + QStringLiteral("/Orvik2.ini"), "PROGRAM");
    if (c.inParent) WriteFile(texts.Folder() + QStringLiteral("Orvik2.ini"), "PARENT");
    SetupEnvironment(client, program).Run();
    QFile copied(userFile);
    // If nothing was copied the file does not open, and the empty array then matches the case
    // "none".
    EXPECT_EQ(copied.open(QIODevice::ReadOnly) ? copied.readAll() : QByteArray(), c.expected);
    // The version is recorded even when there was no settings file to copy.
    EXPECT_EQ(Menu("VERSION"), Common::basCommonFunction::GetVersionText());
  }
  // A user's own file is never replaced.
  WriteFile(userFile, "MINE");
  WriteFile(program + QStringLiteral("/Orvik2.ini"), "PROGRAM");
  SetupEnvironment(client, program).Run();
  QFile kept(userFile);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("MINE"));
}

TEST_F(FirstRunTest, CopiedNamesStayInsideTheNewFolder) {
  const QString oldData = program + QStringLiteral("/Data");
  // Where the backslash is an ordinary character in file names, this is a single file directly in
  // the data folder. Read as a separator, the same name would lead one level up.
  WriteFile(oldData + QStringLiteral("/..\\escape.dat"));
  client.setFolder(SetupFolder::Data, oldData);
  SetupEnvironment(client, program).Run();
  // The backslash becomes an underscore in the copy, so ..\escape.dat arrives as .._escape.dat
  // inside the new folder and not beside it.
  EXPECT_TRUE(Exists(userBase + QStringLiteral("/Data/.._escape.dat")));
  EXPECT_FALSE(Exists(userBase + QStringLiteral("/escape.dat")));
  EXPECT_FALSE(Exists(userBase + QStringLiteral("/Data/..\\escape.dat")));
}

TEST_F(FirstRunTest, InstallationWithoutSampleLeavesNoEmptySampleFolder) {
  // SetUp installs the sample for every test, so it has to be taken away here before the run.
  ASSERT_TRUE(QDir(program + QStringLiteral("/Data/Sample")).removeRecursively());
  SetupEnvironment(client, program).Run();
  EXPECT_FALSE(Exists(userBase + QStringLiteral("/Data/Sample")));
  // The steps that do not need the sample still take place.
  EXPECT_EQ(Menu("LANGUAGE"), QStringLiteral("en"));
}

}  // namespace
