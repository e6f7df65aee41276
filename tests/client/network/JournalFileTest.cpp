// The root's journal file under what backup and sync tools, a pulled drive
// and the operator do to it while the event runs: a record is either in the
// file at the journal's path or refused, never acknowledged and lost; and
// whatever is on its way into the file is settled before the folder closes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

#include "DataFolderTestSupport.h"
#include "LanTestSupport.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using Common::DelimiterTokens::kLineDelimiter;
using LanTest::Node;

const QString kJournalName = QStringLiteral("CHANGES");

// The lines of the journal file at the path, as a root opening it reads them.
QStringList FileLines(const QString& folder) {
  clsFileData reread;
  reread.setFileName(QStringLiteral("Changes.dat"));
  reread.setIsLoad(true);
  reread.OpenFile(folder, true);
  QStringList lines = reread.InitData();
  lines.removeAll(QString());
  return lines;
}

QStringList LinesOf(const QString& joined) {
  return joined.split(kLineDelimiter, Qt::SkipEmptyParts);
}

// A root with its journal in a folder of its own, and a desk joined to it.
class JournalFileTest : public ::testing::Test {
 protected:
  JournalFileTest() {
    clsFileData* journal = root.folder.FileData(kJournalName);
    journal->setFileName(QStringLiteral("Changes.dat"));
    journal->setIsLoad(true);
    journal->OpenFile(folder, false);
    root.Listen();
    EXPECT_TRUE(desk.Join(root));
    QObject::connect(&root.form, &frmWinsock::ClientSyncDataRefused, &root.form,
                     [this] { ++refused; });
  }

  QString Path() const { return folder + QStringLiteral("/Changes.dat"); }
  // Writes one record as the desk or the root makes it; true once it is
  // stored and relayed, false once it is refused.
  bool Stored(const QString& line, bool fromRoot = false) {
    const int refusedBefore = refused;
    (fromRoot ? root : desk).form.AddSyncData(kJournalName, line, false);
    NetworkTest::WaitFor([&] {
      return desk.Joined(kJournalName).endsWith(line) || refused > refusedBefore || fromRoot;
    });
    return fromRoot ? root.Joined(kJournalName).endsWith(line)
                    : desk.Joined(kJournalName).endsWith(line);
  }
  // Every record the desk holds, and so every record acknowledged, is in
  // the file at the path, in the order the network holds them.
  void ExpectEveryRecordHeldInTheFile() {
    ASSERT_TRUE(NetworkTest::WaitFor(
        [&] { return desk.Joined(kJournalName) == root.Joined(kJournalName); }));
    EXPECT_EQ(FileLines(folder), LinesOf(root.Joined(kJournalName)));
  }

  LanTest::Environment env;
  InstalledTexts texts;
  QTemporaryDir dir;
  QString folder = dir.path() + QStringLiteral("/event");
  bool made = QDir().mkpath(folder);
  Node root{QStringLiteral("pcroot"), true};
  Node desk{QStringLiteral("pcdesk"), false};
  int refused = 0;
};

// The file replaced by a copy (a backup tool's "cp -p Changes.dat x && mv x
// Changes.dat") or deleted: the batch whose sync finds another file at the
// path, or none, is refused, and the file is written again from what the
// root holds; the records after it go into that file. The operator is told
// once.
TEST_F(JournalFileTest, AReplacedOrDeletedFileIsWrittenAgainAndLosesNoAcknowledgedRecord) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> touch;
    bool fromRoot;
    int oldCopies;
  };
  const auto replaceByCopy = [](const QString& path) {
    QFile::copy(path, path + QStringLiteral(".x"));
    std::rename(QFile::encodeName(path + QStringLiteral(".x")).constData(),
                QFile::encodeName(path).constData());
  };
  const Case cases[] = {
      {"replaced by a copy", replaceByCopy, false, 1},
      {"deleted", [](const QString& path) { QFile::remove(path); }, false, 1},
      {"replaced, the root writing", replaceByCopy, true, 2},
  };
  int record = 0;
  const auto next = [&](const char* from) {
    return QStringLiteral("%1-%2").arg(from).arg(++record);
  };
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(Stored(next("desk")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.clock.Advance(1000);  // the copies kept in "Old" are named by the second
    c.touch(Path());
    // The write that finds the file gone is refused...
    EXPECT_FALSE(Stored(next(c.fromRoot ? "root" : "desk"), c.fromRoot));
    // ...and the next ones go into the file written again.
    EXPECT_TRUE(Stored(next("desk")));
    EXPECT_TRUE(Stored(next("root"), true));
    ExpectEveryRecordHeldInTheFile();
    EXPECT_EQ(QDir(folder + QStringLiteral("/Old")).entryList(QDir::Files).size(), c.oldCopies)
        << "the file found in its place is kept";
  }
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)).size(), 9);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return !env.prompt.MessageTexts().isEmpty(); }));
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(), QStringList{Common::basCommonFunction::FormatResourceText(
                                           QStringLiteral("RES_STORE_FILE_RESTORED"),
                                           root.folder.FileData(kJournalName)->FilePath())});
}

// With its folder gone (a drive pulled out) the file cannot be written again:
// every record is refused, none is acknowledged, until the folder is back;
// then the next write after a few seconds writes the file again.
TEST_F(JournalFileTest, AFileThatCannotBeWrittenAgainTakesNothingUntilItCan) {
  ASSERT_TRUE(Stored(QStringLiteral("desk-1")));
  ASSERT_TRUE(QDir(folder).removeRecursively());
  EXPECT_FALSE(Stored(QStringLiteral("desk-2")));
  EXPECT_FALSE(Stored(QStringLiteral("desk-3")));
  EXPECT_FALSE(Stored(QStringLiteral("root-4"), true));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return env.prompt.MessageTexts().size() == 1; }));
  EXPECT_TRUE(env.prompt.MessageTexts().first().startsWith(
      Common::basCommonFunction::FormatResourceText(QStringLiteral("RES_STORE_FILE_LOST"),
                                                    root.folder.FileData(kJournalName)->FilePath())
          .section(u'(', 0, 0)));

  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_FALSE(Stored(QStringLiteral("desk-5"))) << "tried again only after a while";
  env.clock.Advance(clsFileData::kRestoreRetryMs);
  EXPECT_TRUE(Stored(QStringLiteral("desk-6")));
  EXPECT_TRUE(Stored(QStringLiteral("root-7"), true));
  ExpectEveryRecordHeldInTheFile();
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)), QStringList({"desk-1", "desk-6", "root-7"}));
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts().size(), 1) << "told once";
}

// A sync still running when the folder closes is settled first: its records
// never reach the next event, whether it passes or fails, and taking a failed
// one back never cuts the next event's journal.
TEST_F(JournalFileTest, ClosingTheFolderSettlesTheSyncsBeforeAnotherEventOpens) {
  for (const bool passes : {true, false}) {
    SCOPED_TRACE(passes ? "the sync passes" : "the sync fails");
    QTemporaryDir oldDir;
    QTemporaryDir newDir;
    QFile newJournal(newDir.filePath(QStringLiteral("Changes.dat")));
    ASSERT_TRUE(newJournal.open(QIODevice::WriteOnly));
    newJournal.write(DataFolderTest::Utf16File({"new-1", "new-2"}));
    newJournal.close();
    root.folder.OpenFolder(oldDir.path(), false);
    ASSERT_TRUE(root.folder.IsOpen());
    // The disk holds the sync until the test lets it go, or for a while.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started = 0;
    root.form.setDataSyncs([&](std::vector<Platform::FileSyncJob>& jobs) {
      ++started;
      released.wait_for(std::chrono::milliseconds(300));
      bool synced = passes;
      for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
      return synced;
    });
    const int refusedBefore = refused;
    desk.form.AddSyncData(kJournalName, QStringLiteral("old"), false);
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return started.load() == 1; }));

    root.folder.CloseFolder();
    root.folder.OpenFolder(newDir.path(), false);
    release.set_value();
    ASSERT_TRUE(NetworkTest::WaitFor([&] {
      return refused > refusedBefore || desk.Joined(kJournalName).endsWith(QStringLiteral("old"));
    }));
    NetworkTest::Settle(50);
    EXPECT_EQ(FileLines(newDir.path()), QStringList({"new-1", "new-2"}));
    EXPECT_EQ(LinesOf(root.Joined(kJournalName)), QStringList({"new-1", "new-2"}));
    EXPECT_EQ(FileLines(oldDir.path()), passes ? QStringList{"old"} : QStringList());
    root.form.setDataSyncs([](std::vector<Platform::FileSyncJob>& jobs) {
      bool synced = true;
      for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
      return synced;
    });
    root.folder.CloseFolder();
  }
}

}  // namespace
}  // namespace OrvikClient2
