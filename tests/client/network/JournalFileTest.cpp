// The root's journal file under what backup and sync tools, a pulled drive
// and the operator do to it while the event runs: a record is either in the
// file at the journal's path or refused, never acknowledged and lost; and
// whatever is on its way into the file is settled before the folder closes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStorageInfo>
#include <QThread>
#include <QTimeZone>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>
#include <utility>

#include "DataFolderTestSupport.h"
#include "LanTestSupport.h"
#include "client/network/KeptCopies.h"
#include "client/network/StoreTroubleNotice.h"
#include "platform/FileAppend.h"
#include "support/ScratchFileSystem.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using Common::DelimiterTokens::kLineDelimiter;
using LanTest::Node;

const QString kJournalName = QStringLiteral("CHANGES");

// The lines of the journal file (or of the data `dataName` in `fileName`) at
// the path, as a root opening it reads them.
QStringList FileLines(const QString& folder, const QString& dataName = kJournalName,
                      const QString& fileName = QStringLiteral("Changes.dat")) {
  clsFileData reread;
  reread.setDataName(dataName);
  reread.setFileName(fileName);
  reread.setIsLoad(true);
  reread.OpenFile(folder, true);
  QStringList lines = reread.InitData();
  lines.removeAll(QString());
  return lines;
}

QStringList LinesOf(const QString& joined) {
  return joined.split(kLineDelimiter, Qt::SkipEmptyParts);
}

// Writes `bytes` into the file that is at `path`, keeping its device and
// inode: cut to nothing first ("cp -p", an editor's save), or written over
// from its start and then cut to their length ("rsync --inplace").
void WriteInPlace(const QString& path, const QByteArray& bytes, bool cutFirst) {
  QFile file(path);
  ASSERT_TRUE(file.open(cutFirst ? QIODevice::WriteOnly | QIODevice::Truncate
                                 : QIODevice::ReadWrite));
  ASSERT_EQ(file.write(bytes), bytes.size());
  ASSERT_TRUE(file.resize(bytes.size()));
}

// While it lives, no file of this process grows past `bytes`: a write beyond
// fails as on a full disk, part of it written when it begins below. A limit
// of the system, so even a device's own buffer meets it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(qint64 bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  bool IsSet() const { return set_; }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
  bool set_ = false;
};

// A root with its journal in an event folder of its own, and a desk joined to it.
class JournalFileTest : public ::testing::Test {
 protected:
  explicit JournalFileTest(std::unique_ptr<clsFolderData> rootFolder = std::make_unique<clsFolderData>())
      : root(QStringLiteral("pcroot"), true, std::move(rootFolder)) {
    clsFileData* journal = root.folder.FileData(kJournalName);
    journal->setFileName(QStringLiteral("Changes.dat"));
    journal->setIsLoad(true);
    journal->setIsJournal(true);
    root.folder.OpenFolder(folder, false);
    root.Listen();
    EXPECT_TRUE(desk.Join(root));
    QObject::connect(&root.form, &frmWinsock::ClientSyncDataRefused, &root.form,
                     [this] { ++refused; });
  }

  QString Path() const { return folder + QStringLiteral("/Changes.dat"); }
  // Writes one record as the desk or the root makes it; true once it is
  // stored and relayed, false once it is refused.
  bool Stored(const QString& line, bool fromRoot = false) {
    return fromRoot ? StoredBy(root, line) : StoredBy(desk, line);
  }
  // The same for a record that `node` makes.
  bool StoredBy(Node& node, const QString& line) {
    const int refusedBefore = refused;
    node.form.AddSyncData(kJournalName, line, false);
    NetworkTest::WaitFor([&] {
      return node.Joined(kJournalName).endsWith(line) || refused > refusedBefore || &node == &root;
    });
    return node.Joined(kJournalName).endsWith(line);
  }
  // Every record the desk holds, and so every record acknowledged, is in
  // the file at the path, in the order the network holds them.
  void ExpectEveryRecordHeldInTheFile() { ExpectEveryRecordHeldIn(desk, folder); }
  void ExpectEveryRecordHeldIn(const Node& node, const QString& eventFolder) {
    ASSERT_TRUE(NetworkTest::WaitFor(
        [&] { return node.Joined(kJournalName) == root.Joined(kJournalName); }));
    EXPECT_EQ(FileLines(eventFolder).join(u'\n').toStdString(),
              LinesOf(root.Joined(kJournalName)).join(u'\n').toStdString());
  }

  LanTest::Environment env;
  InstalledTexts texts;
  QTemporaryDir dir;
  QString folder = dir.path() + QStringLiteral("/event");
  bool made = QDir().mkpath(folder);
  Node root;
  Node desk{QStringLiteral("pcdesk"), false};
  int refused = 0;
};

// The text the operator is shown about the journal file.
QString StoreNotice(const char* key, const QString& path, const QString& detail = QString()) {
  return Common::basCommonFunction::FormatResourceText(QString::fromLatin1(key), path, detail);
}

// The file replaced by a copy (a backup tool's "cp -p Changes.dat x && mv x
// Changes.dat") or deleted: the file is written again from what the root
// holds before the next batch goes into it, so no desk waits for its
// records. The operator is told once.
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
    // The write that finds the file gone goes into the file written again.
    EXPECT_TRUE(Stored(next(c.fromRoot ? "root" : "desk"), c.fromRoot));
    EXPECT_TRUE(Stored(next("desk")));
    EXPECT_TRUE(Stored(next("root"), true));
    ExpectEveryRecordHeldInTheFile();
    EXPECT_EQ(QDir(folder + QStringLiteral("/Old")).entryList(QDir::Files).size(), c.oldCopies)
        << "the file found in its place is kept";
  }
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)).size(), 12);
  EXPECT_EQ(refused, 0);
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

// The file overwritten where it lies: an older copy written over it ("cp -p"
// and "rsync --inplace" write into the file that is there), cut to nothing
// ("truncate -s 0"), saved in place by an editor that changed a line, or
// one character of an older record changed where it lies, alone or as
// "rsync --inplace --no-whole-file" writes an edited copy (only the block
// that differs), the length and end of the file kept. Its device and inode
// stay. The batch that finds it goes into the file written again from what
// the root holds, so no desk waits; the file found is kept in "Old", the
// file read again after a restart holds every record and no other line, and
// the operator is told once.
TEST_F(JournalFileTest, AFileOverwrittenInPlaceIsWrittenAgainAndLosesNoAcknowledgedRecord) {
  struct Case {
    const char* name;
    std::function<void(const QString& path, const QByteArray& older)> touch;
    bool fromRoot;
  };
  const auto copyOver = [](const QString& path, const QByteArray& older) {
    WriteInPlace(path, older, true);
  };
  const Case cases[] = {
      {"cp -p of an older copy", copyOver, false},
      {"rsync --inplace of an older copy",
       [](const QString& path, const QByteArray& older) { WriteInPlace(path, older, false); },
       false},
      {"truncate -s 0", [](const QString& path, const QByteArray&) { QFile::resize(path, 0); },
       false},
      {"an editor's save in place, one letter changed",
       [](const QString& path, const QByteArray&) {
         QByteArray bytes = DataFolderTest::ReadBytes(path);
         bytes[bytes.size() - 6] = 'X';  // the last record's number, same length
         WriteInPlace(path, bytes, true);
       },
       false},
      {"one character of an older record changed where it lies",
       [](const QString& path, const QByteArray&) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.seek(2));  // the first letter of the first record
         ASSERT_EQ(file.write(QByteArray("X\0", 2)), 2);
       },
       false},
      {"rsync --inplace --no-whole-file of a copy with an older record edited",
       [](const QString& path, const QByteArray&) {
         QByteArray edited = DataFolderTest::ReadBytes(path);
         const QByteArray record = DataFolderTest::Utf16File({QStringLiteral("desk-2")}).mid(2);
         const qsizetype at = edited.indexOf(record);
         ASSERT_GT(at, 0);
         edited.replace(at, 8, DataFolderTest::Utf16File({QStringLiteral("fake")}).mid(2, 8));
         // Only the block that differs is written, at its place.
         constexpr qsizetype kBlock = 64;
         const qsizetype blockStart = at / kBlock * kBlock;
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.seek(blockStart));
         const QByteArray block = edited.mid(blockStart, kBlock);
         ASSERT_EQ(file.write(block), block.size());
       },
       false},
      {"cp -p of an older copy, the root writing", copyOver, true},
  };
  int record = 0;
  const auto next = [&](const char* from) {
    return QStringLiteral("%1-%2").arg(from).arg(++record);
  };
  ASSERT_TRUE(Stored(next("desk")));
  int oldCopies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray older = DataFolderTest::ReadBytes(Path());
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(Stored(next("desk")));
    env.clock.Advance(1000);  // the copies kept in "Old" are named by the second
    c.touch(Path(), older);
    EXPECT_TRUE(Stored(next(c.fromRoot ? "root" : "desk"), c.fromRoot));
    EXPECT_TRUE(Stored(next("desk")));
    EXPECT_TRUE(Stored(next("root"), true));
    ExpectEveryRecordHeldInTheFile();
    EXPECT_EQ(QDir(folder + QStringLiteral("/Old")).entryList(QDir::Files).size(), ++oldCopies)
        << "the file found in its place is kept";
  }
  EXPECT_EQ(refused, 0);
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(), QStringList{StoreNotice("RES_STORE_FILE_RESTORED", Path())});
}

// Moved away, deleted or cut while no record arrives: within half a second
// the file is at its path again with every record acknowledged, so that a
// root stopped a moment later loses none of them. A file moved away is left
// where it went.
TEST_F(JournalFileTest, AFileMovedDeletedOrCutWhileIdleIsWrittenAgainWithinHalfASecond) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> touch;
  };
  const Case cases[] = {
      {"mv Changes.dat x",
       [](const QString& path) { QFile::rename(path, path + QStringLiteral(".moved")); }},
      {"rm Changes.dat", [](const QString& path) { QFile::remove(path); }},
      {"truncate -s 0", [](const QString& path) { QFile::resize(path, 0); }},
  };
  int record = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
    ASSERT_TRUE(Stored(QStringLiteral("root-%1").arg(++record), true));
    env.clock.Advance(1000);
    c.touch(Path());
    env.clock.Advance(500);
    EXPECT_EQ(FileLines(folder), LinesOf(root.Joined(kJournalName)));
  }
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)).size(), 9);
  EXPECT_TRUE(QFile::exists(Path() + QStringLiteral(".moved")));
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(), QStringList{StoreNotice("RES_STORE_FILE_RESTORED", Path())});
}

// A disk that fills during a batch: the write takes part of it, or none. The
// batch is refused with nothing of it left in the file, so that when there
// is room again and its records are sent again each is stored once. The
// operator is told once that the file's disk has no room.
TEST_F(JournalFileTest, AFullDiskStoresEachRecordOnceWhenThereIsRoomAgain) {
  struct Case {
    const char* name;
    qint64 room;  // bytes the disk still takes
  };
  const Case cases[] = {{"the batch cut short", 10}, {"no byte of it taken", 0}};
  int record = 0;
  ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray before = DataFolderTest::ReadBytes(Path());
    const QStringList batch{QStringLiteral("desk-%1-aaaaaaaaaaaa").arg(++record),
                            QStringLiteral("desk-%1-bbbbbbbbbbbb").arg(++record)};
    {
      FileSizeLimit full(before.size() + c.room);
      ASSERT_TRUE(full.IsSet());
      const int refusedBefore = refused;
      for (const QString& line : batch) desk.form.AddSyncData(kJournalName, line, false);
      ASSERT_TRUE(NetworkTest::WaitFor([&] { return refused == refusedBefore + 2; }));
      EXPECT_EQ(DataFolderTest::ReadBytes(Path()), before) << "nothing of the batch is left";
    }
    for (const QString& line : batch) EXPECT_TRUE(Stored(line)) << "sent again once there is room";
    ExpectEveryRecordHeldInTheFile();
  }
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)).size(), 5);
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(),
            QStringList{StoreNotice("RES_STORE_NO_ROOM", Path(),
                                    QString::fromLocal8Bit(std::strerror(EFBIG)))});
}

// The journal's entry whose cuts fail while `cutsFail` is set, as a file
// the system will not cut.
class UncuttableFileData : public clsFileData {
 public:
  using clsFileData::clsFileData;
  static inline std::atomic<bool> cutsFail = false;

 protected:
  bool CutFile(QFile& file, qint64 size) override {
    return !cutsFail && clsFileData::CutFile(file, size);
  }
};

class UncuttableFolder : public clsFolderData {
 protected:
  clsFileData* NewFileData() override { return new UncuttableFileData(this); }
};

class JournalCutTest : public JournalFileTest {
 protected:
  JournalCutTest() : JournalFileTest(std::make_unique<UncuttableFolder>()) {}
  ~JournalCutTest() override { UncuttableFileData::cutsFail = false; }
};

// A batch whose sync fails and whose bytes cannot be cut off the file: a
// root stopped now would find its records in the file, so they are neither
// stored nor refused (their senders would send them again beside them), and
// nothing is written after them. Once the cut is done, on the next check,
// they are refused, sent again and stored once.
TEST_F(JournalCutTest, RecordsLeftInTheFileByAFailedCutAreNeitherStoredNorRefusedUntilItIsDone) {
  ASSERT_TRUE(Stored(QStringLiteral("desk-1")));
  const QByteArray before = DataFolderTest::ReadBytes(Path());
  root.form.setDataSyncs([](std::vector<Platform::FileSyncJob>&) { return false; });
  UncuttableFileData::cutsFail = true;
  const int refusedBefore = refused;
  desk.form.AddSyncData(kJournalName, QStringLiteral("desk-2"), false);
  ASSERT_TRUE(NetworkTest::WaitFor(
      [&] { return DataFolderTest::ReadBytes(Path()).size() > before.size(); }));
  NetworkTest::Settle(50);
  EXPECT_EQ(refused, refusedBefore) << "not refused while it may be read from the file";
  EXPECT_FALSE(desk.Joined(kJournalName).endsWith(QStringLiteral("desk-2")));
  root.form.setDataSyncs([](std::vector<Platform::FileSyncJob>& jobs) {
    bool synced = true;
    for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
    return synced;
  });
  EXPECT_FALSE(Stored(QStringLiteral("desk-3"))) << "nothing goes after it";
  env.clock.Advance(500);
  EXPECT_EQ(refused, refusedBefore + 1) << "still there, still not refused";

  UncuttableFileData::cutsFail = false;
  env.clock.Advance(500);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return refused == refusedBefore + 2; }));
  EXPECT_EQ(DataFolderTest::ReadBytes(Path()), before);
  EXPECT_TRUE(Stored(QStringLiteral("desk-2")));
  EXPECT_TRUE(Stored(QStringLiteral("desk-3")));
  ExpectEveryRecordHeldInTheFile();
  EXPECT_EQ(LinesOf(root.Joined(kJournalName)), QStringList({"desk-1", "desk-2", "desk-3"}));
}

// The journal's entry whose syncs of its own file are each followed, while
// `touches` is above zero, by a tool's write over the file: a sync tool that
// writes again just after the root put the file back.
class TouchedAfterSyncFileData : public clsFileData {
 public:
  using clsFileData::clsFileData;
  static inline int touches = 0;

 protected:
  bool SyncFile(QFile& file) override {
    const bool synced = clsFileData::SyncFile(file);
    if (touches > 0 && file.fileName() == FilePath()) {
      --touches;
      QFile tool(FilePath());
      if (tool.open(QIODevice::ReadWrite) && tool.seek(2)) tool.write(QByteArray("Y\0", 2));
    }
    return synced;
  }
};

class TouchedAfterSyncFolder : public clsFolderData {
 protected:
  clsFileData* NewFileData() override { return new TouchedAfterSyncFileData(this); }
};

class JournalTouchedTest : public JournalFileTest {
 protected:
  JournalTouchedTest() : JournalFileTest(std::make_unique<TouchedAfterSyncFolder>()) {}
  ~JournalTouchedTest() override { TouchedAfterSyncFileData::touches = 0; }
};

// A file written over again each time just after the root put it back: it is
// put back once more before the batch goes into it, so the batch is stored,
// not refused.
TEST_F(JournalTouchedTest, AFileWrittenOverAgainJustAfterItWasPutBackIsPutBackBeforeTheBatch) {
  ASSERT_TRUE(Stored(QStringLiteral("desk-1")));
  ASSERT_TRUE(Stored(QStringLiteral("desk-2")));
  TouchedAfterSyncFileData::touches = frmWinsock::kPutBackAttempts - 1;
  {
    QFile tool(Path());
    ASSERT_TRUE(tool.open(QIODevice::ReadWrite) && tool.seek(2));
    ASSERT_EQ(tool.write(QByteArray("X\0", 2)), 2);
  }
  EXPECT_TRUE(Stored(QStringLiteral("desk-3")));
  EXPECT_EQ(TouchedAfterSyncFileData::touches, 0);
  EXPECT_EQ(refused, 0);
  ExpectEveryRecordHeldInTheFile();
}

// A root stopped in the middle of a write leaves a torn last line: half a
// line, or half a character of UTF-16. The opening cuts it off before the
// file is served or written, keeps the file as found beside it and tells the
// operator once; the next record starts a line of its own.
TEST_F(JournalFileTest, ATornLastLineIsCutOffWhenTheFolderOpens) {
  struct Case {
    const char* name;
    QByteArray tear;  // what the stopped write left after the whole lines
    QStringList lines;
  };
  // A record's UTF-16 bytes without the byte-order mark.
  const auto bytesOf = [](const QString& line) { return DataFolderTest::Utf16File({line}).mid(2); };
  const QStringList whole{"desk-1", "desk-2"};
  const Case cases[] = {
      {"half a line", bytesOf(QStringLiteral("desk-9-torn")).left(10), whole},
      {"half a UTF-16 character", bytesOf(QStringLiteral("desk-9-torn")).left(9), whole},
      {"a whole line, half of its LF", bytesOf(QStringLiteral("desk-9")).chopped(1),
       whole + QStringList{"desk-9"}},
  };
  root.folder.CloseFolder();
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.clock.Advance(1000);  // the copies beside the file are named by the second
    QTemporaryDir event;
    const QString path = event.filePath(QStringLiteral("Changes.dat"));
    const QByteArray found = DataFolderTest::Utf16File(whole) + c.tear;
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(found);
    }
    root.folder.OpenFolder(event.path(), false);
    ASSERT_TRUE(root.folder.IsOpen());
    Node late{QStringLiteral("pclate%1").arg(++round), false};
    ASSERT_TRUE(late.Join(root));
    const QStringList& expected = c.lines;
    EXPECT_EQ(LinesOf(late.Joined(kJournalName)), expected) << "the fragment is not served";
    const int refusedBefore = refused;
    late.form.AddSyncData(kJournalName, QStringLiteral("late-1"), false);
    ASSERT_TRUE(NetworkTest::WaitFor(
        [&] { return late.Joined(kJournalName).endsWith(QStringLiteral("late-1")); }));
    EXPECT_EQ(refused, refusedBefore);
    EXPECT_EQ(FileLines(event.path()), expected + QStringList{"late-1"});
    const QStringList kept = QDir(event.path()).entryList({QStringLiteral("Changes.dat-*.torn")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(DataFolderTest::ReadBytes(event.filePath(kept.first())), found);
    NetworkTest::Settle(20);
    EXPECT_TRUE(env.prompt.MessageTexts().contains(
        StoreNotice("RES_STORE_TORN_LINE_CUT", path, event.filePath(kept.first()))));
    root.folder.CloseFolder();
  }
  EXPECT_EQ(env.prompt.MessageTexts().size(), 3) << "told once for each";
}

// The files in `folder` whose names end with `suffix`, oldest first.
QStringList KeptNames(const QString& folder, const QString& suffix) {
  return QDir(folder).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
}

// A sync tool that writes over the journal again and again, many times
// within one second: an older copy of it, or the file as it was a moment
// before. Every time the root puts its own back, and keeps the file found in
// "Old": one copy of each content, never one copy over another, at most
// KeptCopies::kMostCopies of them, the newest kept. No desk waits.
TEST_F(JournalFileTest, TheCopiesKeptOfAFileWrittenOverAgainAndAgainAreBounded) {
  struct Case {
    const char* name;
    bool echo;  // the file as it was before the last record, else one older copy
    int copies;
  };
  const Case cases[] = {
      {"an older copy written over it", false, 1},
      {"the file as it was a moment before", true, KeptCopies::kMostCopies},
  };
  const QString old = folder + QStringLiteral("/Old");
  int record = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(old).removeRecursively();
    // What a copy cut off by a kill left goes with the next copy.
    ASSERT_TRUE(QDir().mkpath(old));
    QFile unfinished(old + QStringLiteral("/Changes.dat-20261230-000000-000.keeping"));
    ASSERT_TRUE(unfinished.open(QIODevice::WriteOnly));
    unfinished.write("cut");
    unfinished.close();
    ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
    const QByteArray older = DataFolderTest::ReadBytes(Path());
    QByteArray lastFound;
    for (int round = 0; round < 2 * KeptCopies::kMostCopies; ++round) {
      const QByteArray before = DataFolderTest::ReadBytes(Path());
      ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
      lastFound = c.echo ? before : older;
      WriteInPlace(Path(), lastFound, true);
      env.clock.Advance(500);
    }
    ExpectEveryRecordHeldInTheFile();
    const QStringList kept = KeptNames(old, QStringLiteral(".bak"));
    EXPECT_EQ(kept.size(), c.copies);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(DataFolderTest::ReadBytes(old + u'/' + kept.last()), lastFound) << "the newest is kept";
    EXPECT_EQ(QDir(old).entryList({QStringLiteral("*.keeping")}, QDir::Files), QStringList());
  }
  EXPECT_EQ(refused, 0);
}

// Each opening that cuts off a torn last line keeps the file as found beside
// it, however many times within one second, each copy apart from the others
// and at most KeptCopies::kMostCopies of them. After a clock set back (an
// operator's correction) the next copy is still named after the others, and
// the oldest goes.
TEST_F(JournalFileTest, TheCopiesKeptOfTornFilesAreKeptApartAndBounded) {
  root.folder.CloseFolder();
  QByteArray lastFound;
  const auto openTorn = [&](const QString& torn) {
    lastFound = DataFolderTest::Utf16File({QStringLiteral("desk-1")}) +
                DataFolderTest::Utf16File({torn}).mid(2, 9);
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(lastFound), lastFound.size());
    file.close();
    root.folder.OpenFolder(folder, false);
    EXPECT_EQ(FileLines(folder), QStringList{"desk-1"});
    root.folder.CloseFolder();
  };
  for (int round = 0; round < KeptCopies::kMostCopies + 2; ++round) openTorn(QStringLiteral("t%1-torn").arg(round));
  QStringList kept = KeptNames(folder, QStringLiteral(".torn"));
  EXPECT_EQ(kept.size(), KeptCopies::kMostCopies);
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_EQ(DataFolderTest::ReadBytes(folder + u'/' + kept.last()), lastFound);
  env.clock.SetDateTime(env.clock.CurrentDateTime().addSecs(-3600));
  const QStringList before = kept;
  openTorn(QStringLiteral("back-torn"));
  kept = KeptNames(folder, QStringLiteral(".torn"));
  EXPECT_EQ(kept.size(), KeptCopies::kMostCopies);
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_EQ(DataFolderTest::ReadBytes(folder + u'/' + kept.last()), lastFound);
  EXPECT_EQ(kept.mid(0, kept.size() - 1), before.mid(1)) << "the oldest went";
}

// A tool writes over the journal every second while the local time goes
// back: at the end of summer time (a root in Stockholm, no clock step) or
// with the clock set back an hour. The copies of the files found are named
// in the order they were made all the same, so the bound keeps the newest
// KeptCopies::kMostCopies of them.
TEST_F(JournalFileTest, TheNewestCopiesAreKeptWhenTheLocalTimeGoesBack) {
  struct Case {
    const char* name;
    QDateTime start;
    std::function<void(Platform::TestClock&)> goBack;  // once, half-way through
  };
  const QTimeZone stockholm(QByteArrayLiteral("Europe/Stockholm"));
  ASSERT_TRUE(stockholm.isValid());
  const Case cases[] = {
      // 02:59:52 summer time: eight seconds on, it is 02:00:00 winter time.
      {"the end of summer time in Stockholm",
       QDateTime(QDate(2026, 10, 25), QTime(0, 59, 52), Qt::UTC).toTimeZone(stockholm),
       [](Platform::TestClock&) {}},
      {"the clock set back an hour", QDateTime(QDate(2026, 3, 2), QTime(12, 0)),
       [](Platform::TestClock& clock) { clock.SetDateTime(clock.CurrentDateTime().addSecs(-3600)); }},
  };
  const QString old = folder + QStringLiteral("/Old");
  int record = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(old).removeRecursively();
    env.clock.SetDateTime(c.start);
    QList<QByteArray> found;
    constexpr int kRounds = KeptCopies::kMostCopies + 6;
    for (int round = 0; round < kRounds; ++round) {
      if (round == kRounds / 2) c.goBack(env.clock);
      const QByteArray before = DataFolderTest::ReadBytes(Path());
      ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
      WriteInPlace(Path(), before, true);
      found << before;
      env.clock.Advance(1000);
    }
    ExpectEveryRecordHeldInTheFile();
    QList<QByteArray> kept;
    for (const QString& name : KeptNames(old, QStringLiteral(".bak")))
      kept << DataFolderTest::ReadBytes(old + u'/' + name);
    EXPECT_TRUE(kept == found.mid(found.size() - KeptCopies::kMostCopies))
        << "kept, by name: " << KeptNames(old, QStringLiteral(".bak")).join(u' ').toStdString();
  }
  EXPECT_EQ(refused, 0);
}

// The network log is written by the root but never loaded: the lines it held
// when the folder opened are served to no one. A program that writes into it
// has the root write it again with those lines and the ones added since.
TEST_F(JournalFileTest, ALogThatIsNotLoadedKeepsItsEarlierLinesWhenItIsWrittenAgain) {
  const QString logName = QStringLiteral("NETWORK-LOG");
  const QString logPath = folder + QStringLiteral("/Network.log");
  root.folder.CloseFolder();
  root.folder.FileData(logName)->setFileName(QStringLiteral("Network.log"));
  const QStringList earlier{"opened 1", "joined 1", "left 1"};
  {
    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DataFolderTest::Utf16File(earlier));
  }
  root.folder.OpenFolder(folder, false);
  root.form.AddSyncData(logName, QStringLiteral("opened 2"), false);
  root.form.AddSyncData(logName, QStringLiteral("joined 2"), false);
  NetworkTest::Settle(20);
  QFile file(logPath);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(DataFolderTest::Utf16File({QStringLiteral("another program's line")}).mid(2));
  file.close();
  env.clock.Advance(500);
  EXPECT_EQ(FileLines(folder, logName, QStringLiteral("Network.log")),
            earlier + QStringList({"opened 2", "joined 2"}));
}

// A root stopped while it wrote a changed journal again leaves its new file
// beside the journal: whole and renamed (".restored"); written to its end
// but stopped before its sync or its renaming (".restoring" whole); or cut
// off while it was written, its length set before its first line and the
// rest still zeros, or just opened. The opening puts a whole one in place,
// keeping the file found at the path in "Old", so that no record
// acknowledged is lost; a cut-off one is kept in "Old" and the file at the
// path opened as it is. Either way the operator is told what it was, and no
// such file is left beside the journal.
TEST_F(JournalFileTest, ARestoreCutOffByAStopIsFinishedOrKeptWhenTheFolderOpens) {
  const QStringList held{"desk-1", "desk-2", "desk-3"};
  const QStringList found{"desk-1"};
  const QByteArray whole = DataFolderTest::Utf16File(held);
  const QByteArray cutOff =
      DataFolderTest::Utf16File({"desk-1"}) + QByteArray(whole.size() - DataFolderTest::Utf16File({"desk-1"}).size(), '\0');
  struct Case {
    const char* name;
    const char* suffix;
    QByteArray restore;
    bool finished;
  };
  const Case cases[] = {
      {"whole and renamed", ".restored", whole, true},
      {"written to its end, not synced or renamed", ".restoring", whole, true},
      {"cut off while it was written", ".restoring", cutOff, false},
      {"just opened", ".restoring", QByteArray(), false},
  };
  root.folder.CloseFolder();
  const QString old = folder + QStringLiteral("/Old");
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(old).removeRecursively();
    const QByteArray atPath = DataFolderTest::Utf16File(found);
    for (const auto& [path, bytes] : {std::pair{Path() + QLatin1String(c.suffix), c.restore},
                                      std::pair{Path(), atPath}}) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(file.write(bytes), bytes.size());
    }
    root.folder.OpenFolder(folder, false);
    Node late{QStringLiteral("pclate%1").arg(++round), false};
    ASSERT_TRUE(late.Join(root));
    const QStringList expected = c.finished ? held : found;
    EXPECT_EQ(LinesOf(late.Joined(kJournalName)).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_EQ(FileLines(folder).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_FALSE(QFile::exists(Path() + QLatin1String(c.suffix)));
    const QStringList kept = QDir(old).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(DataFolderTest::ReadBytes(old + u'/' + kept.first()), c.finished ? atPath : c.restore);
    NetworkTest::Settle(20);
    EXPECT_TRUE(env.prompt.MessageTexts().contains(
        c.finished ? StoreNotice("RES_STORE_RESTORE_FINISHED", Path(), Path())
                   : StoreNotice("RES_STORE_RESTORE_CUT_OFF", Path(), old + u'/' + kept.first())))
        << env.prompt.MessageTexts().join(u'\n').toStdString();
    root.folder.CloseFolder();
  }
}

// The journal's entry that keeps, as `snapshot`, the restore's file beside
// the journal as it stands when its sync begins: what a stop at that moment
// leaves.
class RestoreSnapshotFileData : public clsFileData {
 public:
  using clsFileData::clsFileData;
  static inline QString snapshot;

 protected:
  bool SyncFile(QFile& file) override {
    if (file.fileName().endsWith(QStringLiteral(".restoring")) && !snapshot.isEmpty())
      QFile::copy(file.fileName(), snapshot);
    return clsFileData::SyncFile(file);
  }
};

class RestoreSnapshotFolder : public clsFolderData {
 protected:
  clsFileData* NewFileData() override { return new RestoreSnapshotFileData(this); }
};

class JournalRestoreStopTest : public JournalFileTest {
 protected:
  JournalRestoreStopTest() : JournalFileTest(std::make_unique<RestoreSnapshotFolder>()) {
    RestoreSnapshotFileData::snapshot = dir.filePath(QStringLiteral("snapshot"));
  }
  ~JournalRestoreStopTest() override { RestoreSnapshotFileData::snapshot.clear(); }
};

// A root stopped just before the sync of the file it wrote to put back a
// journal that a tool wrote over with an older copy: the next opening takes
// that file as whole and puts it in place, with every record acknowledged.
TEST_F(JournalRestoreStopTest, ARestoreStoppedBeforeItsSyncIsFinishedWithEveryRecord) {
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(k)));
  const QByteArray older = DataFolderTest::ReadBytes(Path());
  for (int k = 4; k <= 6; ++k) ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(k)));
  const QStringList acknowledged = LinesOf(desk.Joined(kJournalName));
  WriteInPlace(Path(), older, true);
  env.clock.Advance(1000);
  ASSERT_TRUE(QFile::exists(RestoreSnapshotFileData::snapshot));
  root.folder.CloseFolder();
  // The folder as the stop left it.
  WriteInPlace(Path(), older, true);
  ASSERT_TRUE(QFile::copy(RestoreSnapshotFileData::snapshot, Path() + QStringLiteral(".restoring")));
  RestoreSnapshotFileData::snapshot.clear();
  root.folder.OpenFolder(folder, false);
  EXPECT_EQ(root.folder.FileData(kJournalName)->RestoreFoundAtOpen().outcome,
            clsFileData::RestoreAtOpen::kFinished);
  EXPECT_EQ(FileLines(folder).join(u' ').toStdString(), acknowledged.join(u' ').toStdString());
}

// The mounted file systems a test of `kinds` runs on; a kind that cannot be
// mounted here is left out, and why is added to `skipped`.
std::vector<std::unique_ptr<TestSupport::ScratchFileSystem>> MountedDisks(
    std::initializer_list<TestSupport::ScratchFileSystem::Kind> kinds, int sizeMiB,
    QStringList& skipped) {
  std::vector<std::unique_ptr<TestSupport::ScratchFileSystem>> disks;
  for (const TestSupport::ScratchFileSystem::Kind kind : kinds) {
    auto disk = std::make_unique<TestSupport::ScratchFileSystem>(kind, sizeMiB);
    if (disk->IsMounted())
      disks.push_back(std::move(disk));
    else
      skipped << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(TestSupport::ScratchFileSystem::Name(kind)),
                                              disk->Failure());
  }
  return disks;
}

// Waits for the start of the next second of the system's clock, which file
// systems take their stamps from, a little after it so that its coarse
// clock, a tick behind, is there too: what follows at once falls within
// that second.
void WaitForTheNextSecond() {
  const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
  while (QDateTime::currentMSecsSinceEpoch() / 1000 == second) QThread::msleep(2);
  QThread::msleep(20);
}

// One character of an older record changed where it lies (the length, the
// end, the device and the inode kept) at once after the root wrote the
// journal. Where the file system keeps its stamps in whole seconds (ext4
// with 128-byte inodes, exFAT on a USB stick, and the same stood in for
// through the stamp reader, which runs where nothing can be mounted) the
// change shares the stamp of the root's write, so the content tells it. The
// file is written again from the lines held, the file found kept in "Old";
// read again after the folder closed, it holds every record acknowledged
// and not the changed line.
TEST_F(JournalFileTest, ASameLengthChangeWithinTheTickOfTheRootsWriteIsFoundOnEveryFileSystem) {
  struct Case {
    QString name;
    QString eventFolder;
    bool wholeSeconds;
  };
  QStringList skipped;
  const auto disks = MountedDisks({TestSupport::ScratchFileSystem::Kind::kExt4SmallInodes,
                                   TestSupport::ScratchFileSystem::Kind::kExFat,
                                   TestSupport::ScratchFileSystem::Kind::kTmpfs},
                                  64, skipped);
  std::vector<Case> cases{{QStringLiteral("stamps of whole seconds, as the stamp reader gives them"),
                           folder + QStringLiteral("/seconds"), true}};
  for (const auto& disk : disks)
    cases.push_back({QString::fromLatin1(TestSupport::ScratchFileSystem::Name(disk->FileSystem())),
                     disk->Path() + QStringLiteral("/event"),
                     disk->FileSystem() != TestSupport::ScratchFileSystem::Kind::kTmpfs});
  root.folder.CloseFolder();
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    std::optional<Platform::ScopedStampTickForTests> seconds;
    if (round == 0) seconds.emplace(1'000'000'000);
    ASSERT_TRUE(QDir().mkpath(c.eventFolder));
    root.folder.OpenFolder(c.eventFolder, false);
    ASSERT_TRUE(root.folder.IsOpen());
    Node late{QStringLiteral("pcsecond%1").arg(++round), false};
    ASSERT_TRUE(late.Join(root));
    // Long enough that the changed record lies before the last bytes written.
    QStringList records;
    for (int k = 1; k <= 5; ++k)
      records << QStringLiteral("desk-%1-").arg(k) + QString(WrittenFileEnd::kTailBytes / 2, u'x');
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(StoredBy(late, records[k]));
    if (c.wholeSeconds) WaitForTheNextSecond();
    ASSERT_TRUE(StoredBy(late, records[3]));
    {
      QFile tool(c.eventFolder + QStringLiteral("/Changes.dat"));
      const QByteArray bytes = DataFolderTest::ReadBytes(tool.fileName());
      const qsizetype at = bytes.indexOf(DataFolderTest::Utf16File({records[1]}).mid(2));
      ASSERT_GT(at, 0);
      ASSERT_TRUE(tool.open(QIODevice::ReadWrite) && tool.seek(at));
      ASSERT_EQ(tool.write(QByteArray("f\0", 2)), 2);
    }
    env.clock.Advance(1000);
    EXPECT_TRUE(StoredBy(late, records[4]));
    ExpectEveryRecordHeldIn(late, c.eventFolder);
    root.folder.CloseFolder();
    EXPECT_EQ(FileLines(c.eventFolder).join(u'\n').toStdString(), records.join(u'\n').toStdString())
        << "read again after the folder closed";
    EXPECT_EQ(QDir(c.eventFolder + QStringLiteral("/Old")).entryList(QDir::Files).size(), 1)
        << "the file found in its place is kept";
  }
  // The root lets go of the last disk's files before it is unmounted.
  root.folder.OpenFolder(folder, false);
  EXPECT_EQ(refused, 0);
  if (!skipped.isEmpty())
    GTEST_SKIP() << "not run where these cannot be mounted: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// Tools that change only the journal's times or attributes: chmod, touch,
// an extended attribute as a sync or backup client writes it. The content
// is still the root's: nothing is written again, no copy is kept and the
// operator is told nothing.
TEST_F(JournalFileTest, AToolThatChangesOnlyTheFilesAttributesLeavesItAsItIs) {
  struct Case {
    const char* name;
    std::function<bool(const QString& path)> touch;  // false: the system cannot do it
  };
  const Case cases[] = {
      {"chmod",
       [](const QString& path) {
         return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
       }},
      {"touch",
       [](const QString& path) {
         return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
       }},
      {"an extended attribute",
       [](const QString& path) {
         return ::setxattr(QFile::encodeName(path).constData(), "user.sync.checked", "1", 1, 0) == 0;
       }},
  };
  QStringList skipped;
  int record = 0;
  ASSERT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
  const auto inode = [&] {
    struct stat status {};
    return ::stat(QFile::encodeName(Path()).constData(), &status) == 0 ? status.st_ino : 0;
  };
  const auto written = inode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.clock.Advance(1000);
    if (!c.touch(Path())) {
      skipped << QString::fromLatin1(c.name) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
      continue;
    }
    env.clock.Advance(1000);
    EXPECT_TRUE(Stored(QStringLiteral("desk-%1").arg(++record)));
    EXPECT_TRUE(Stored(QStringLiteral("root-%1").arg(++record), true));
    ExpectEveryRecordHeldInTheFile();
    EXPECT_EQ(inode(), written) << "not written again";
    EXPECT_FALSE(QDir(folder + QStringLiteral("/Old")).exists()) << "no copy kept";
  }
  EXPECT_EQ(refused, 0);
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(), QStringList()) << "nothing to tell";
  if (!skipped.isEmpty())
    GTEST_SKIP() << "not run on this file system: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// Fills the disk of `folder` with a file of its own until less than a
// block is left free; false when that could not be done.
bool FillDisk(const QString& folder) {
  QFile filler(folder + QStringLiteral("/filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QByteArray block(4096, 'f');
  while (QStorageInfo(folder).bytesAvailable() >= block.size())
    if (filler.write(block) != block.size() || !filler.flush()) break;
  return QStorageInfo(folder).bytesAvailable() < block.size();
}

// A tool writes over the journal, with a file of half its lines, on a disk
// that has too little room to write it again: a small disk filled up, or,
// where nothing can be mounted, a limit on the size of the files that this
// process writes. No record is taken meanwhile, and the operator is told
// that the disk is full, with the room the journal needs and the room
// free; once there is room, the journal is written again with every record
// acknowledged and the records refused meanwhile are stored.
TEST_F(JournalFileTest, AJournalThatCannotBeWrittenAgainForWantOfRoomIsToldWithTheRoomItNeeds) {
  QStringList skipped;
  const auto disks = MountedDisks({TestSupport::ScratchFileSystem::Kind::kTmpfs}, 64, skipped);
  const QString record(200, u'r');
  int number = 0;
  const auto next = [&] { return QStringLiteral("desk-%1-").arg(++number) + record; };
  struct Case {
    QString name;
    QString eventFolder;  // empty: the fixture's, under a limit of the file size
  };
  std::vector<Case> cases{{QStringLiteral("a limit of the file size"), QString()}};
  for (const auto& disk : disks)
    cases.push_back({QStringLiteral("a full tmpfs"), disk->Path() + QStringLiteral("/event")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString eventFolder = c.eventFolder.isEmpty() ? folder : c.eventFolder;
    const QString path = eventFolder + QStringLiteral("/Changes.dat");
    root.folder.CloseFolder();
    ASSERT_TRUE(QDir().mkpath(eventFolder));
    root.folder.OpenFolder(eventFolder, false);
    Node late{QStringLiteral("pcfull%1").arg(number), false};
    ASSERT_TRUE(late.Join(root));
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(StoredBy(late, next()));
    const QByteArray whole = DataFolderTest::ReadBytes(path);
    WriteInPlace(path, whole.left(whole.size() / 2), true);
    std::optional<FileSizeLimit> limit;
    if (c.eventFolder.isEmpty())
      limit.emplace(whole.size() - 1);
    else
      ASSERT_TRUE(FillDisk(eventFolder));
    const int refusedBefore = refused;
    // The case before told its own notice: this one waits for the next.
    const qsizetype toldBefore = env.prompt.MessageTexts().size();
    const QString refusedRecord = next();
    late.form.AddSyncData(kJournalName, refusedRecord, false);
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return refused > refusedBefore; }));
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return env.prompt.MessageTexts().size() > toldBefore; }));
    EXPECT_EQ(env.prompt.MessageTexts().last().toStdString(),
              Common::basCommonFunction::FormatResourceText(
                  QStringLiteral("RES_STORE_FILE_LOST_NO_ROOM"), path,
                  StoreTroubleNotice::SizeText(whole.size()),
                  StoreTroubleNotice::SizeText(QStorageInfo(eventFolder).bytesAvailable()))
                  .toStdString());
    limit.reset();
    QFile::remove(eventFolder + QStringLiteral("/filler"));
    env.clock.Advance(clsFileData::kRestoreRetryMs);
    EXPECT_TRUE(StoredBy(late, refusedRecord)) << "sent again once there is room";
    EXPECT_TRUE(StoredBy(late, next()));
    ExpectEveryRecordHeldIn(late, eventFolder);
    EXPECT_EQ(LinesOf(root.Joined(kJournalName)).size(), 22);
  }
  // The root lets go of the disk's files before it is unmounted.
  root.folder.OpenFolder(folder, false);
  if (!skipped.isEmpty())
    GTEST_SKIP() << "not run where these cannot be mounted: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// The same disk, filled while "Old" holds copies of the journal as a tool
// that writes over it every second leaves them: the journal's own lines come
// first, so the oldest copies make room for a batch and for the journal
// written again; with none left, and no room beside the file found, the
// journal is written over it where it lies. No record is refused, none is
// lost.
TEST_F(JournalFileTest, AFullDiskGivesTheJournalTheRoomOfTheCopiesKeptInOld) {
  const TestSupport::ScratchFileSystem disk(TestSupport::ScratchFileSystem::Kind::kTmpfs, 64);
  if (!disk.IsMounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << disk.Failure().toStdString();
  const QString eventFolder = disk.Path() + QStringLiteral("/event");
  const QString path = eventFolder + QStringLiteral("/Changes.dat");
  const QString old = eventFolder + QStringLiteral("/Old");
  root.folder.CloseFolder();
  ASSERT_TRUE(QDir().mkpath(eventFolder));
  root.folder.OpenFolder(eventFolder, false);
  Node late{QStringLiteral("pcfull"), false};
  ASSERT_TRUE(late.Join(root));
  const QString record(200, u'r');
  int number = 0;
  const auto next = [&] { return QStringLiteral("desk-%1-").arg(++number) + record; };
  // Each round a record, and the tool's file of the lines before it.
  const auto toolRounds = [&](int count) {
    for (int k = 0; k < count; ++k) {
      const QByteArray before = DataFolderTest::ReadBytes(path);
      ASSERT_TRUE(StoredBy(late, next()));
      WriteInPlace(path, before, true);
      env.clock.Advance(1000);
    }
  };
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(StoredBy(late, next()));
  toolRounds(6);
  ASSERT_EQ(KeptNames(old, QStringLiteral(".bak")).size(), 6);
  ASSERT_TRUE(FillDisk(eventFolder));
  toolRounds(4);
  EXPECT_TRUE(StoredBy(late, next()));
  ExpectEveryRecordHeldIn(late, eventFolder);
  EXPECT_LT(KeptNames(old, QStringLiteral(".bak")).size(), 6) << "the oldest copies made way";
  // No copy left to make way, and no room beside the journal for it written
  // again: it is written over the file found, where that lies.
  QDir(old).removeRecursively();
  ASSERT_TRUE(FillDisk(eventFolder));
  {
    QByteArray changed = DataFolderTest::ReadBytes(path);
    changed[2] = 'X';  // the first letter of the first record, the length kept
    WriteInPlace(path, changed, true);
  }
  env.clock.Advance(1000);
  EXPECT_TRUE(StoredBy(late, next()));
  ExpectEveryRecordHeldIn(late, eventFolder);
  EXPECT_EQ(refused, 0);
  NetworkTest::Settle(20);
  EXPECT_EQ(env.prompt.MessageTexts(),
            QStringList{StoreNotice("RES_STORE_FILE_RESTORED", path)});
  root.folder.OpenFolder(folder, false);
}

}  // namespace
}  // namespace OrvikClient2
