/*
 * Exercises the services that depend on the user's environment: standard folders, the computer's
 * name, and starting programs and documents. Environment variables and the current launcher are
 * shared by the whole process, so the tests that change them put them back before they end. The
 * launcher tests first use a recorder in place of the system, then start real processes and judge
 * them by the files they leave behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "platform/ComputerName.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/SpecialFolders.h"
#include "platform/SystemProcessLauncher.h"
#include "support/TemporaryHome.h"

namespace Platform {
namespace {

TEST(SpecialFoldersTest, FollowHomeAndXdgFolders) {
  TemporaryHome home;
  EXPECT_EQ(SpecialFolders::Documents(), home.Documents());
  EXPECT_EQ(SpecialFolders::ConfigFolder(), home.Config());
  EXPECT_EQ(SpecialFolders::ApplicationData(), home.Config());
  EXPECT_EQ(SpecialFolders::SettingsFolder(), home.Config() + "/Orvik2");
  EXPECT_EQ(SpecialFolders::SystemSettingsFolder(), home.Path() + "/etc/xdg/Orvik2");
  // The temporary folder's place isn't fixed by this test, so only its form is checked: not empty,
  // and no slash at the end, so that callers can add one.
  EXPECT_FALSE(SpecialFolders::Temp().isEmpty());
  EXPECT_FALSE(SpecialFolders::Temp().endsWith('/'));
}

TEST(ComputerNameTest, EnvironmentOverridesTheHostName) {
  // An unset variable reads as empty here, and the restore at the end then leaves it unset. The
  // checks between are EXPECTs, which don't return, so the restore is reached even when one fails.
  const QByteArray saved = qgetenv("ORVIK_COMPUTER_NAME");
  qputenv("ORVIK_COMPUTER_NAME", "node-b");
  EXPECT_EQ(ComputerName(), QStringLiteral("node-b"));
  qunsetenv("ORVIK_COMPUTER_NAME");
  EXPECT_FALSE(ComputerName().isEmpty());
  EXPECT_NE(ComputerName(), QStringLiteral("node-b"));
  if (!saved.isEmpty()) qputenv("ORVIK_COMPUTER_NAME", saved);
}

TEST(ProcessLauncherTest, RecordingLauncherStandsInForTheSystem) {
  RecordingProcessLauncher recording;
  ProcessLauncher::SetCurrent(&recording);
  EXPECT_TRUE(ProcessLauncher::Current().StartProgram("editor", {"a b.txt"}, "/tmp"));
  // A launch that reports failure is recorded too, which is why two launches are counted below.
  recording.SetResult(false);
  EXPECT_FALSE(ProcessLauncher::Current().OpenDocument("/tmp/x.htm"));
  // The current launcher is held by address, so it must be reset before the local recorder goes
  // out of scope.
  ProcessLauncher::SetCurrent(nullptr);
  ASSERT_EQ(recording.Launches().size(), 2);
  EXPECT_EQ(recording.Launches()[0].arguments, QStringList({"a b.txt"}));
  EXPECT_EQ(recording.Launches()[1].kind, RecordingProcessLauncher::Kind::Open);
  EXPECT_NE(&ProcessLauncher::Current(), &recording);
}

// Waits a little for a file that a started process writes.
bool AppearsSoon(const QString& path) {
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(path) && waited.elapsed() < 5000) QThread::msleep(10);
  // Looks once more after the loop, so a file that appears just as the time runs out still counts.
  return QFile::exists(path);
}

TEST(ProcessLauncherTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  QTemporaryDir dir;
  // A shell would split this at the semicolon and create a file named "injected". Passed as one
  // argument, the whole text becomes the name of a single file.
  const QString name = QStringLiteral("a; touch injected $(id) 'q'");
  SystemProcessLauncher launcher;
  ASSERT_TRUE(launcher.StartProgram("touch", {name}, dir.path()));
  EXPECT_TRUE(AppearsSoon(dir.filePath(name)));
  // Looked at after the expected file has appeared; earlier, its absence would prove nothing.
  EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
  EXPECT_FALSE(launcher.StartProgram(dir.filePath("no-such-program"), {}, dir.path()));
}

// A document goes to the desktop's opener as one argument; even a document
// that may be executed never runs itself.
TEST(ProcessLauncherTest, DocumentsGoToTheDesktopOpenerAndNeverRun) {
  QTemporaryDir dir;
  const QString opened = dir.filePath("opened.txt");
  const QString opener = dir.filePath("bin/xdg-open");
  QDir().mkpath(dir.filePath("bin"));
  // Stands in for the desktop's opener and prints each argument followed by a bar, so a document
  // split into several arguments would show several bars.
  QFile script(opener);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // Written aside and renamed, so the file appears whole.
  script.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\" && mv \"$0.out\" \"" +
               QFile::encodeName(opened) + "\"\n");
  // Closed before it is run: the text must be on disk, and Linux refuses to execute a file that is
  // still open for writing.
  script.close();
  ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const QString document = dir.filePath("-list $(id).htm");
  QFile hostile(document);
  ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
  hostile.write("#!/bin/sh\ntouch \"" + QFile::encodeName(dir.filePath("ran")) + "\"\n");
  hostile.close();
  ASSERT_TRUE(hostile.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  const QByteArray savedPath = qgetenv("PATH");
  // Put in front, so this opener is found before an installed one; the rest of the path stays
  // because the script needs mv.
  qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + savedPath);
  const bool started = SystemProcessLauncher().OpenDocument(document);
  // Restored before the ASSERTs, which could leave the test early with the changed path in place.
  qputenv("PATH", savedPath);

  ASSERT_TRUE(started);
  ASSERT_TRUE(AppearsSoon(opened));
  QFile result(opened);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(QFile::decodeName(result.readAll()), document + QLatin1Char('|'));
  EXPECT_FALSE(QFile::exists(dir.filePath("ran")));
}

}  // namespace
}  // namespace Platform
