/*
 * Checks how the event manager starts, in two ways. The first test launches the built program as
 * separate processes and uses its lock file to see that a second copy for the same user gives way.
 * The parameterised test calls basEventManager::Main() inside the test process and reads the
 * window title to tell which texts were loaded. That second part works on process-wide state, the
 * resource command line and the loaded texts, which it has to put back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "common/basCommonFunctionResources.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/startup/basEventManager.h"
#include "platform/SpecialFolders.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;

// An unset ORVIK_BUILD_DIR leaves the path starting at "/launcher", and the first test then stops
// at waitForStarted.
QString ProgramPath() {
  return qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/OrvikEventManager2");
}

// The real program for one user: a home and a temporary folder of its own.
std::unique_ptr<QProcess> StartProgram(const QString& user) {
  // `user` is the path of a folder that stands for the user. The process is returned without
  // waiting, so callers must wait for the state they need.
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), user);
  environment.insert(QStringLiteral("TMPDIR"), user + QStringLiteral("/tmp"));
  // These variables would take precedence over HOME and lead the program to the real user's
  // folders.
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    environment.remove(QString::fromLatin1(variable));
  // Lets the program show its windows without a display.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process->setProcessEnvironment(environment);
  process->start(ProgramPath(), {});
  return process;
}

TEST(EventManagerProgramTest, ASecondStartByTheSameUserEndsAtOnceAndSilently) {
  QTemporaryDir user;
  // TMPDIR points here, so the folder must exist before the program starts.
  QDir().mkpath(user.path() + QStringLiteral("/tmp"));
  auto first = StartProgram(user.path());
  ASSERT_TRUE(first->waitForStarted(10000));
  // The folder name carries the effective user id, for example Orvik2-1000 for id 1000.
  const QString lock = user.path() + QStringLiteral("/tmp/Orvik2-%1/OrvikEventManager2.lock")
                                         .arg(QString::number(::geteuid()));
  // Without waiting for the lock, the second copy could get there first and the roles would be
  // swapped.
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(lock); }, 30000))
      << first->readAllStandardError().toStdString();

  auto second = StartProgram(user.path());
  ASSERT_TRUE(second->waitForFinished(30000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
  EXPECT_EQ(first->state(), QProcess::Running) << "the first copy goes on";

  // Another user is not held back by it.
  QTemporaryDir otherUser;
  // Both "users" run under the same user id; only the home and temporary folders differ, and with
  // them the place of the lock.
  QDir().mkpath(otherUser.path() + QStringLiteral("/tmp"));
  auto other = StartProgram(otherUser.path());
  // False is the wanted result: the copy is still running after 1.5 seconds.
  EXPECT_FALSE(other->waitForFinished(1500)) << "another user's copy runs";
  // Both processes are ended and waited for before their folders are removed.
  for (QProcess* process : {first.get(), other.get()}) {
    process->kill();
    process->waitForFinished(10000);
  }
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `userTexts` says whether the title is expected from the user's file.
struct CommandLineCase {
  const char* name;
  QString commandLine;
  bool userTexts;
};

class DeveloperTextsTest : public EventManagerTest::EventManagerFixture,
                           public ::testing::WithParamInterface<CommandLineCase> {};

// Only the whole command line "/d", letter for letter, reads the user's texts.
TEST_P(DeveloperTextsTest, TheUserTextsReplaceTheNormalOnesOnlyForExactlySlashD) {
  const QString userFolder = Platform::SpecialFolders::ApplicationData();
  QDir().mkpath(userFolder);
  QFile file(userFolder + QStringLiteral("/resource-en.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // One text per line: the key, a tab, the text.
  file.write("RES_EVENT_MANAGER\tManager (user text)\r\n");
  file.close();
  Common::basCommonFunction::SetResourceCommandLine(GetParam().commandLine);
  // Comes after the file and the command line are in place, so that the texts are loaded anew
  // under both when Main() builds the window.
  Common::basCommonFunction::ResetResourceTexts();
  QPointer<QWidget> window = basEventManager::Main();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(),
            GetParam().userTexts ? "Manager (user text)" : "Event manager");
  window->close();
  // Puts the normal texts back for the tests that follow in this process.
  Common::basCommonFunction::SetResourceCommandLine(QString());
  Common::basCommonFunction::ResetResourceTexts();
}

// The false cases are near misses of "/d": other case, a further argument, a leading blank,
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DeveloperTextsTest,
                         ::testing::Values(CommandLineCase{"SlashD", "/d", true},
                                           CommandLineCase{"UpperCase", "/D", false},
                                           CommandLineCase{"WithAnother", "/d /n", false},
                                           CommandLineCase{"LeadingBlank", " /d", false},
                                           CommandLineCase{"None", "", false}),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace OrvikEventManager2
