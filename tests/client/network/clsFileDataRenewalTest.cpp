#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DataFolderTestSupport.h"
#include "client/network/clsFileData.h"
#include "common/TextFileWriter.h"
#include "platform/RuntimeError.h"
#include "support/TemporaryHome.h"

namespace {

using namespace DataFolderTest;
using OrvikClient2::clsFileData;

// A file data whose whole-file rewrites fail after a number of lines, as a
// full disk or a lost network share would make them fail.
class FailingFileData : public clsFileData {
 public:
  int linesBeforeFailure = -1;  // -1: never fails

 protected:
  void WriteLine(Common::TextFileWriter& writer, const QString& line, int lcid) override {
    if (linesBeforeFailure == 0)
      throw Platform::RuntimeError(Platform::ErrorCode::FileError, QStringLiteral("Disk full"));
    if (linesBeforeFailure > 0) --linesBeforeFailure;
    clsFileData::WriteLine(writer, line, lcid);
  }
};

TEST(FileDataRenewalTest, AFailedRewriteLosesNothingAndMemoryMatchesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Class.dat");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Utf16File({"M21,Men", "W21,Women"}));
  file.close();
  FailingFileData data;
  data.setDataName("CLASS");
  data.setFileName("Class.dat");
  data.setDefaultEncodeType(OrvikClient2::OrvikEncodeType::oecUnicode);
  data.setIsLoad(true);
  data.setIsKeepSyncData(true);
  data.OpenFile(dir.path(), false);
  int renewed = 0;
  QObject::connect(&data, &clsFileData::Renewed, [&] { ++renewed; });

  data.linesBeforeFailure = 1;
  EXPECT_THROW(data.RenewData("M21,Men/ov2ld/W21,Women/ov2ld/H21,Boys"), Platform::RuntimeError);

  EXPECT_EQ(ReadBytes(path), Utf16File({"M21,Men", "W21,Women"}));
  EXPECT_EQ(data.JoinedData(), "M21,Men/ov2ld/W21,Women/ov2ld/");
  EXPECT_EQ(data.Version(), 0);
  EXPECT_EQ(renewed, 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Class.dat"}))
      << "no half-written file is left beside the data";

  data.linesBeforeFailure = -1;
  data.RenewData("M21,Men/ov2ld/H21,Boys");
  EXPECT_EQ(ReadBytes(path), Utf16File({"M21,Men", "H21,Boys"}));
  EXPECT_EQ(data.JoinedData(), "M21,Men/ov2ld/H21,Boys");
  EXPECT_EQ(data.Version(), 1);
  EXPECT_EQ(renewed, 1);
}

// A change journal's file data that notes what its file held at each sync,
// and can fail it.
class WatchedSyncFileData : public clsFileData {
 public:
  WatchedSyncFileData() {
    setDataName("CHANGES");
    setFileName("Changes.dat");
    setDefaultEncodeType(OrvikClient2::OrvikEncodeType::oecUnicode);
    setIsLoad(true);
    setIsKeepSyncData(true);
  }

  QList<QByteArray> fileAtSync;
  bool failSync = false;
  int cutsToFail = 0;

 protected:
  bool SyncFile(QFile& file) override {
    fileAtSync << ReadBytes(file.fileName());
    return !failSync && clsFileData::SyncFile(file);
  }
  bool CutFile(QFile& file, qint64 size) override {
    if (cutsToFail > 0) {
      --cutsToFail;
      return false;
    }
    return clsFileData::CutFile(file, size);
  }
};

TEST(FileDataAppendTest, EachBatchIsSyncedOnceWithAllItsLinesAndAFailedSyncChangesNothing) {
  QTemporaryDir dir;
  WatchedSyncFileData data;
  data.OpenFile(dir.path(), false);
  int added = 0;
  QObject::connect(&data, &clsFileData::GotAdditionalData, [&] { ++added; });

  data.AddData("r1/ov2ld/r2/ov2ld/r3");
  ASSERT_EQ(data.fileAtSync.size(), 1) << "one sync for the batch";
  EXPECT_EQ(data.fileAtSync[0], Utf16File({"r1", "r2", "r3"}));

  data.failSync = true;
  EXPECT_THROW(data.AddData("r4"), Platform::RuntimeError);
  EXPECT_EQ(data.JoinedData(), "/ov2ld/r1/ov2ld/r2/ov2ld/r3");
  EXPECT_EQ(added, 1) << "a batch that may not be on disk is never reported";
  const QString path = dir.filePath(QStringLiteral("Changes.dat"));
  EXPECT_EQ(ReadBytes(path), Utf16File({"r1", "r2", "r3"})) << "the failed batch is taken back";

  // Sent again, it is stored once.
  data.failSync = false;
  data.AddData("r4");
  EXPECT_EQ(ReadBytes(path), Utf16File({"r1", "r2", "r3", "r4"}));
}

// A batch whose sync fails comes off the file. A cut that the system refuses
// is tried again; lines that stay in the file all the same keep every later
// batch out, which the cut would take too, until they are off it.
TEST(FileDataAppendTest, LinesThatACutLeftInTheFileComeOffItBeforeAnythingIsWrittenAfterThem) {
  struct Case {
    const char* name;
    int cutsToFail;
    bool leftInFile;
  };
  const Case cases[] = {{"the cut passes", 0, false},
                        {"the cut passes when tried again", 2, false},
                        {"every try fails", 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Changes.dat"));
    WatchedSyncFileData data;
    data.OpenFile(dir.path(), false);
    data.AddData("r1");
    data.failSync = true;
    data.cutsToFail = c.cutsToFail;
    EXPECT_THROW(data.AddData("r2"), Platform::RuntimeError);
    data.failSync = false;
    EXPECT_EQ(data.HasLinesLeftInFile(), c.leftInFile);
    EXPECT_EQ(ReadBytes(path), c.leftInFile ? Utf16File({"r1", "r2"}) : Utf16File({"r1"}));
    if (c.leftInFile) {
      EXPECT_THROW(data.AddData("r3"), Platform::RuntimeError);
      EXPECT_EQ(ReadBytes(path), Utf16File({"r1", "r2"})) << "nothing after them";
      EXPECT_FALSE(data.TakeBackLeftLines());
      data.cutsToFail = 0;
      EXPECT_TRUE(data.TakeBackLeftLines());
    }
    data.AddData("r3");
    EXPECT_EQ(ReadBytes(path), Utf16File({"r1", "r3"}));
    EXPECT_EQ(data.JoinedData(), "/ov2ld/r1/ov2ld/r3");
  }
}

// A root killed after writing lines but before syncing them finds them in
// the file when it starts again: they are synced before anything is read and
// served, and a file that cannot be synced opens nothing.
TEST(FileDataAppendTest, AFileIsSyncedBeforeItIsReadAndServed) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("Changes.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Utf16File({"r1", "r2"}));
  file.close();
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the sync fails" : "the sync passes");
    WatchedSyncFileData data;
    data.failSync = fails;
    int served = 0;
    QObject::connect(&data, &clsFileData::GotInitData, [&] {
      ++served;
      EXPECT_EQ(data.fileAtSync.size(), 1) << "synced first";
    });
    if (fails) {
      EXPECT_THROW(data.OpenFile(dir.path(), false), Platform::RuntimeError);
    } else {
      data.OpenFile(dir.path(), false);
      EXPECT_EQ(data.InitData(), QStringList({"r1", "r2", ""}));
    }
    ASSERT_EQ(data.fileAtSync.size(), 1);
    EXPECT_EQ(data.fileAtSync[0], Utf16File({"r1", "r2"}));
    EXPECT_EQ(served, fails ? 0 : 1);
  }
  // A folder opened read-only is never written, and not synced either.
  WatchedSyncFileData readOnly;
  readOnly.OpenFile(dir.path(), true);
  EXPECT_TRUE(readOnly.fileAtSync.isEmpty());
}

// A last line without its line end is torn only in the change journal, whose
// lines are records written whole; a data file edited by hand may end
// without one, and its last line is kept, the file left as found.
TEST(FileDataOpeningTest, OnlyTheJournalHasItsLastLineWithoutALineEndCutOff) {
  struct Case {
    const char* name;
    bool isJournal;
    QStringList lines;
    int copiesKept;
  };
  const Case cases[] = {
      {"the change journal", true, {"M21,Men"}, 1},
      {"a data file edited by hand", false, {"M21,Men", "W21,Women"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Class.dat"));
    const QByteArray found = Utf16File({"M21,Men", "W21,Women"}).chopped(4);  // no CR LF at its end
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(found);
    }
    clsFileData data;
    data.setDataName(QStringLiteral("CLASS"));
    data.setFileName(QStringLiteral("Class.dat"));
    data.setDefaultEncodeType(OrvikClient2::OrvikEncodeType::oecUnicode);
    data.setIsLoad(true);
    data.setIsJournal(c.isJournal);
    data.OpenFile(dir.path(), false);
    QStringList lines = data.InitData();
    lines.removeAll(QString());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Class.dat-*.torn")}).size(), c.copiesKept);
    if (!c.isJournal) {
      EXPECT_EQ(ReadBytes(path), found) << "the file is left as found";
    }
  }
}

// On a node below the root the files are a backup copy: a copy that can no
// longer be written (a stick pulled out) must not keep the node from taking
// in its parent's data.
TEST(FileDataAppendTest, AFailingBackupCopyIsLoggedAndTheDataStillTakenIn) {
  TemporaryHome home;  // the debug log
  QTemporaryDir dir;
  WatchedSyncFileData data;
  data.SetInitData({"r1"});
  data.setJoinedData("r1");
  data.SaveToFolder(dir.path());
  int added = 0;
  QObject::connect(&data, &clsFileData::GotAdditionalData, [&] { ++added; });

  data.failSync = true;
  EXPECT_NO_THROW(data.AddData("r2"));
  EXPECT_EQ(data.JoinedData(), "r1/ov2ld/r2");
  EXPECT_EQ(added, 1);

  // Once the backup stops, nothing more is written to the copy.
  data.EndBackupCopy();
  EXPECT_TRUE(data.FilePath().isEmpty());
}

TEST(FileDataRenewalTest, ResetReturnsToTheRegisteredState) {
  clsFileData data;
  EXPECT_EQ(data.EncodeType(), OrvikClient2::OrvikEncodeType::oecAnsi);
  EXPECT_EQ(data.Version(), -1);
  data.setDefaultEncodeType(OrvikClient2::OrvikEncodeType::oecUnicode);
  data.setEncodeType(OrvikClient2::OrvikEncodeType::oecAnsi);
  data.setIsOptionalData(true);
  data.setVersion(4);
  data.SetInitData({"a"});
  data.setJoinedData("a");
  data.Reset();
  EXPECT_EQ(data.EncodeType(), OrvikClient2::OrvikEncodeType::oecUnicode);
  EXPECT_EQ(data.Version(), -1);
  EXPECT_FALSE(data.IsOptionalData());
  EXPECT_TRUE(data.InitData().isEmpty());
  EXPECT_TRUE(data.JoinedData().isEmpty());
  EXPECT_TRUE(data.FilePath().isEmpty());
}

// A data emptied by a renewal and opened again: lines added then begin the
// file anew with its mark, so they read back as written.
TEST(FileDataRenewalTest, LinesAddedToAnEmptiedFileReadBackAsWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Options.dat");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  clsFileData data;
  data.setDataName("OPTIONS");
  data.setFileName("Options.dat");
  data.setDefaultEncodeType(OrvikClient2::OrvikEncodeType::oecUnicode);
  data.setIsLoad(true);
  data.OpenFile(dir.path(), false);
  data.AddData("SCORE = Score.dat/ov2ld/");
  EXPECT_EQ(ReadBytes(path), Utf16File({"SCORE = Score.dat"}));
}

}  // namespace
