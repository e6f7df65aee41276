/*
 * Finds the event manager's entry in the start menu table, builds its command line for the
 * launcher folder of the build and runs that program offscreen in a temporary home. The lock file
 * that the program creates there shows that it came up, not merely that a process was launched.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "launcher/LauncherTestSupport.h"
#include "launcher/ProgramCommandLines.h"

namespace OrvikMenu2 {
namespace {

// The start menu's event manager entry starts the real program from the
// launcher's own folder, where the build puts it.
TEST(EventManagerEntryTest, TheStartMenuEntryStartsTheEventManagerBesideTheLauncher) {
  // Found by title key, so the table may be reordered. -1 stands for no match and has to be ruled
  // out before MenuCommandLine gets the index.
  int entry = -1;
  for (int i = 0; i < kMenuEntryCount; ++i)
    if (QLatin1String(MenuEntryAt(i).titleKey) == u"RES_MENU_EVENT_MANAGER") entry = i;
  ASSERT_GE(entry, 0);
  const QString launcherFolder = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher");
  const std::optional<ProgramStart> start = MenuCommandLine(entry, launcherFolder, {});
  ASSERT_TRUE(start.has_value());
  ASSERT_TRUE(QFile::exists(start->program)) << start->program.toStdString();

  QTemporaryDir user;
  QDir().mkpath(user.path() + QStringLiteral("/tmp"));
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), user.path());
  // TMPDIR decides where the lock appears; the folder is made beforehand so that it exists when
  // the program starts.
  environment.insert(QStringLiteral("TMPDIR"), user.path() + QStringLiteral("/tmp"));
  environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(start->program, start->arguments);
  ASSERT_TRUE(program.waitForStarted(10000));
  // Running, it holds its single-copy lock in the user's temporary folder.
  const QString lock = user.path() + QStringLiteral("/tmp/Orvik2-%1/OrvikEventManager2.lock")
                                         .arg(QString::number(::geteuid()));
  EXPECT_TRUE(LauncherTest::WaitFor([&] { return QFile::exists(lock); }, 30000))
      << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
  // Waiting after the kill lets the process end before its home is deleted.
  program.kill();
  program.waitForFinished(10000);
}

}  // namespace
}  // namespace OrvikMenu2
