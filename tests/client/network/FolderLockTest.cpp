/*
 * Tests what opening a data folder does when its lock file is left over, or when another root
 * already holds the lock. For the second root, most tests start this same test executable again as
 * a child process. The folder, the scripted answer and a hold flag reach the child through
 * environment variables, and it writes back one marked line that the parent compares as text. A
 * child told to hold keeps the folder until the parent ends its input, which fixes the order of
 * events without sleeps. The last test uses two folder objects in one process instead.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <string>

#include "client/network/FolderLockFile.h"
#include "client/network/OrvikEncodeType.h"
#include "client/network/clsFolderData.h"
#include "common/basCommonFunctionResources.h"
#include "platform/ScriptedPrompt.h"

namespace {

using OrvikClient2::clsFolderData;
using OrvikClient2::FolderLockFile;
using Platform::Prompt;

const QString kChildMarker = QStringLiteral("LOCK-CHILD ");

// Runs in a second process started by the tests below: opens the folder named
// in the environment as a root, answering the locked-folder question as told,
// reports what happened and, when asked to, holds the folder until its input ends.
TEST(FolderLockChild, DISABLED_OpenFolder) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  // Any value but "Yes", an unset variable included, means No. The answer is queued even if no
  // question comes; the reported prompt count tells the cases apart.
  prompt.QueueAnswer(qEnvironmentVariable("ORVIK_LOCK_ANSWER") == "Yes" ? Prompt::Answer::Yes
                                                                        : Prompt::Answer::No);
  clsFolderData folder;
  folder.OpenFolder(qEnvironmentVariable("ORVIK_LOCK_FOLDER"), false);
  // The flush by std::endl matters: a holding child blocks on its input next, and the parent waits
  // for this line before it goes on.
  std::cout << kChildMarker.toStdString() << "prompts=" << prompt.Records().size()
            << " open=" << folder.IsOpen() << std::endl;
  if (qEnvironmentVariableIsSet("ORVIK_LOCK_HOLD")) {
    std::string line;
    std::getline(std::cin, line);
  }
  folder.CloseFolder();
}

class FolderLockTest : public ::testing::Test {
 protected:
  FolderLockTest() : scopedPrompt_(prompt_) {}

  void StartChild(QProcess& child, const QString& answer, bool hold) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_LOCK_FOLDER", dir_.path());
    environment.insert("ORVIK_LOCK_ANSWER", answer);
    if (hold) environment.insert("ORVIK_LOCK_HOLD", "1");
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=FolderLockChild.DISABLED_OpenFolder", "--gtest_also_run_disabled_tests"});
    // A failed ASSERT returns from the enclosing function and so needs a void one, which is why
    // the caller passes the process in.
    ASSERT_TRUE(child.waitForStarted(30000));
  }

  // The child's report line, read as soon as it is written.
  static QString ReadReport(QProcess& child) {
    QByteArray output;
    // Output may arrive in pieces and includes Google Test's own lines, so reading goes on until
    // the marker is there and the data ends a line. A timeout or an ended child breaks the loop.
    while (!output.contains(kChildMarker.toUtf8()) || !output.endsWith('\n')) {
      if (!child.waitForReadyRead(60000)) break;
      output += child.readAllStandardOutput();
    }
    const qsizetype start = output.indexOf(kChildMarker.toUtf8());
    if (start < 0) return QString();
    // The marker is plain ASCII, so its length in characters is also its length in bytes.
    // "LOCK-CHILD prompts=1 open=0" gives "prompts=1 open=0".
    return QString::fromUtf8(output.mid(start + kChildMarker.size()).split('\n').first());
  }

  // Returns only after the child has exited, so its CloseFolder has already run when the caller
  // looks at the lock.
  QString RunChild(const QString& answer) {
    QProcess child;
    StartChild(child, answer, false);
    const QString report = ReadReport(child);
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
    return report;
  }

  QString LockPath() const { return dir_.filePath("lock.tmp"); }

  QTemporaryDir dir_;
  Platform::ScriptedPrompt prompt_;
  // Declared after prompt_, which it refers to, and before folder_, so the scripted prompt is
  // still installed while folder_ is destroyed.
  Platform::ScopedPrompt scopedPrompt_;
  clsFolderData folder_;
};

TEST_F(FolderLockTest, ALockFileLeftBehindIsTakenWithoutAsking) {
  // The temporary QFile closes at the end of this statement: the file exists, but nobody holds it.
  QFile(LockPath()).open(QIODevice::WriteOnly);
  folder_.OpenFolder(dir_.path(), false);
  EXPECT_TRUE(folder_.IsOpen());
  EXPECT_TRUE(prompt_.Records().isEmpty());
  EXPECT_TRUE(FolderLockFile::IsLocked(dir_.path()));
  folder_.CloseFolder();
  EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(FolderLockTest, ASecondProcessIsAskedAndDecliningLeavesTheLock) {
  folder_.OpenFolder(dir_.path(), false);
  EXPECT_EQ(RunChild("No"), "prompts=1 open=0");
  // The child calls CloseFolder even after declining, so this also covers a close without an open.
  EXPECT_TRUE(QFile::exists(LockPath()));
  EXPECT_TRUE(FolderLockFile::IsLocked(dir_.path()));
}

TEST_F(FolderLockTest, ASecondProcessThatGoesOnNeverRemovesTheFirstOnesLock) {
  folder_.OpenFolder(dir_.path(), false);
  EXPECT_EQ(RunChild("Yes"), "prompts=1 open=1");
  EXPECT_TRUE(FolderLockFile::IsLocked(dir_.path())) << "the child closed without removing it";
  folder_.CloseFolder();
  EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(FolderLockTest, ThisProcessAsksWhileAnotherProcessHoldsTheFolder) {
  QProcess child;
  StartChild(child, "No", true);
  // Waiting for the report ensures the child holds the folder before this process tries it.
  ASSERT_EQ(ReadReport(child), "prompts=0 open=1");
  QStringList failures;
  QObject::connect(&folder_, &clsFolderData::ConnectFailed,
                   [&](const QString& text) { failures << text; });
  prompt_.QueueAnswer(Prompt::Answer::No);

  folder_.OpenFolder(dir_.path(), false);

  ASSERT_EQ(prompt_.Records().size(), 1);
  const Prompt::Message& asked = prompt_.Records().first().message;
  EXPECT_EQ(asked.buttons, Prompt::Buttons::YesNo);
  EXPECT_EQ(asked.icon, Prompt::Icon::Exclamation);
  EXPECT_EQ(asked.defaultButton, 2) << "No is the default";
  EXPECT_EQ(asked.text, Common::basCommonFunction::GetResourceText("RES_FOLDER_LOCKED_CONFIRM"));
  EXPECT_EQ(asked.title, Common::basCommonFunction::GetResourceText("RES_DIALOG_CONFIRM"));
  EXPECT_EQ(failures,
            QStringList(Common::basCommonFunction::GetResourceText("RES_FOLDER_LOCKED_MESSAGE")));
  EXPECT_FALSE(folder_.IsOpen());

  // The line ends the child's wait; its exit must come before the checks that the lock is gone.
  child.write("\n");
  child.closeWriteChannel();
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_FALSE(FolderLockFile::IsLocked(dir_.path()));
  EXPECT_FALSE(QFile::exists(LockPath()));
}

// A second root started while the first still reads the folder (an
// operator's double click, a second computer on a shared folder, a long
// journal): the first holds the lock from before its first file is read, so
// the second is asked, at any gap between their starts.
TEST_F(FolderLockTest, ASecondRootStartedWhileTheFirstReadsTheFolderIsAsked) {
  QFile journal(dir_.filePath("Changes.dat"));
  ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
  // A UTF-16 little-endian mark and "d1" with its line end: 2 + 4 * 2 = 10 bytes, given explicitly
  // because of the zero bytes. The split literals keep "d" and "1" out of the escapes before them.
  journal.write(QByteArray("\xff\xfe" "d\0" "1\0" "\r\0" "\n\0", 10));
  journal.close();
  folder_.AddFile("CHANGES", "Changes.dat", true, OrvikClient2::OrvikEncodeType::oecUnicode, false);
  clsFolderData second;
  second.AddFile("CHANGES", "Changes.dat", true, OrvikClient2::OrvikEncodeType::oecUnicode, false);
  // Both start at values the checks below reject, so the test also fails if the signal never
  // comes.
  int asked = -1;
  bool secondOpen = true;
  QObject::connect(&folder_, &clsFolderData::ReadingFile, [&] {
    if (asked >= 0) return;
    prompt_.QueueAnswer(Prompt::Answer::No);
    const qsizetype before = prompt_.Records().size();
    second.OpenFolder(dir_.path(), false);
    asked = static_cast<int>(prompt_.Records().size() - before);
    secondOpen = second.IsOpen();
  });
  folder_.OpenFolder(dir_.path(), false);
  EXPECT_TRUE(folder_.IsOpen());
  EXPECT_EQ(asked, 1) << "the second root is asked";
  EXPECT_FALSE(secondOpen);
  folder_.CloseFolder();
  EXPECT_FALSE(QFile::exists(LockPath()));
}

}  // namespace
