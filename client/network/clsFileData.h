#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "client/network/BlockJoinedText.h"
#include "client/network/OrvikEncodeType.h"
#include "client/network/WrittenFileEnd.h"
#include "platform/FileSync.h"
#include "platform/RuntimeError.h"

class QFile;

namespace Common {
class TextFileWriter;
}

namespace OrvikClient2 {

// A write or sync of lines failed, and the file could not be cut back to its
// length before them: they may still be read from it, so they are neither
// taken in nor refused until the cut is done (TakeBackLeftLines).
class LinesLeftInFileError : public Platform::RuntimeError {
 public:
  using Platform::RuntimeError::RuntimeError;
};

// The file was changed by someone else since this data last wrote it: no
// line was written; it is to be written again first (CheckFileInPlace).
class FileChangedError : public Platform::RuntimeError {
 public:
  using Platform::RuntimeError::RuntimeError;
};

// The data of one synchronised data channel and its file in the event's data
// folder. The root reads the file when the folder opens and writes every
// accepted addition and renewal into it; every node holds the lines of the
// initial data and, when it may serve clients, the whole content as one
// joined text with a version number.
class clsFileData : public QObject {
  Q_OBJECT

 public:
  explicit clsFileData(QObject* parent = nullptr);
  ~clsFileData() override;

  QString DataName() const { return dataName_; }
  void setDataName(const QString& value) { dataName_ = value; }
  QString FileName() const { return fileName_; }
  void setFileName(const QString& value) { fileName_ = value; }
  // The file this object writes; empty while it writes nothing.
  QString FilePath() const { return filePath_; }
  bool IsReadOnly() const { return isReadOnly_; }
  bool IsLoad() const { return isLoad_; }
  void setIsLoad(bool value) { isLoad_ = value; }
  OrvikEncodeType DefaultEncodeType() const { return defaultEncodeType_; }
  // Also sets the current encoding.
  void setDefaultEncodeType(OrvikEncodeType value);
  OrvikEncodeType EncodeType() const { return encodeType_; }
  void setEncodeType(OrvikEncodeType value) { encodeType_ = value; }
  bool IsXmlFile() const { return isXmlFile_; }
  void setIsXmlFile(bool value) { isXmlFile_ = value; }
  bool IsKeepSyncData() const { return isKeepSyncData_; }
  void setIsKeepSyncData(bool value) { isKeepSyncData_ = value; }
  bool IsFixed() const { return isFixed_; }
  void setIsFixed(bool value) { isFixed_ = value; }
  bool IsOptionalData() const { return isOptionalData_; }
  void setIsOptionalData(bool value) { isOptionalData_ = value; }
  // The change journal: each of its lines is a record that the root writes
  // whole, so a last line without its line end is torn, never a line to keep
  // (other files may be edited by hand and end without one).
  bool IsJournal() const { return isJournal_; }
  void setIsJournal(bool value) { isJournal_ = value; }
  int Version() const { return version_; }
  void setVersion(int value) { version_ = value; }

  QStringList InitData() const { return initData_; }
  int InitDataLineCount() const { return static_cast<int>(initData_.size()); }
  void SetInitData(const QStringList& lines);
  void ClearInitData() { initData_.clear(); }

  QString JoinedData() const { return joinedData_.Text(); }
  // The same text in pieces that, joined with nothing between, make it;
  // they share the text instead of copying it.
  QStringList JoinedDataPieces() const { return joinedData_.Blocks(); }
  void setJoinedData(const QString& value) { joinedData_.Set(value); }
  void AppendJoinedData(const QString& text);
  // The lines of the joined text that are not empty after trimming.
  int JoinedLineCount() const;
  // Those lines after the first `lineCount`, trimmed and joined again.
  QString JoinedDataAfter(int lineCount) const;

  // Reads the file in `folderName` (at the root, when the folder opens). A
  // journal this data writes is first freed of a torn last line
  // (TornLastLine); a file it writes is synced to disk: a node that ended before its last lines were synced
  // must not serve them as stored. A file that cannot be read, cut or synced
  // throws Platform::RuntimeError.
  void OpenFile(const QString& folderName, bool isReadOnly);
  // The copy of the file as found that the last opening kept beside it when
  // it cut off a torn last line; empty when it cut nothing.
  QString TornLineCopy() const { return tornLineCopy_; }
  // A restore that a stop cut off before the folder opened: finished when
  // its file beside the data file was whole, written to its end (the file
  // found at the path kept in "Old"), or, when it was cut off before that
  // file was written to its end, its file kept in "Old" beside whatever the
  // path holds. `path`: the data file, or the copy of the cut-off file kept.
  struct RestoreAtOpen {
    enum Outcome { kNone, kFinished, kCutOff } outcome = kNone;
    QString path;
  };
  RestoreAtOpen RestoreFoundAtOpen() const { return restoreAtOpen_; }
  // Writes every line into a file of the same name in `folderName` and
  // writes there from then on, as a backup copy: failures to write it are
  // logged and change nothing else.
  void SaveToFolder(const QString& folderName);
  // The backup copy is no longer kept (the backup stopped).
  void EndBackupCopy();
  // Appends the lines of `data` (joined by the line token) and syncs the file
  // to disk before it returns. A failed write or sync throws
  // Platform::RuntimeError and changes nothing in memory.
  void AddData(const QString& data);
  // The same append in the steps of a group commit, where one sync makes the
  // batches that arrived together durable. WriteUnsynced writes the lines to
  // the end of this data's own file and gives the file's size before them,
  // or -1 when the data has no file of its own (none, read-only, or a backup
  // copy). The lines go to the file in one write, past any buffer, and only
  // to the file as this data left it, else FileChangedError. A failed write
  // is cut back off the file and throws Platform::RuntimeError;
  // LinesLeftInFileError when the cut failed too.
  qint64 WriteUnsynced(const QString& data);
  // A sync of what was written, to run on any thread; none when nothing was
  // written to a file of this data's own.
  std::optional<Platform::FileSyncJob> SyncJob();
  // Takes the file written back to its size before lines that could not be
  // synced; never a file that took its place since, nor one changed since.
  // A cut that fails leaves HasLinesLeftInFile().
  void TakeBack(qint64 sizeBefore);
  // Lines of a failed write or sync may still be in the file: every write
  // fails at once until TakeBackLeftLines has cut them off.
  bool HasLinesLeftInFile() const { return writtenEnd_.IsRunOn(); }
  // Tries the cut again; true once no such lines are left in the file.
  bool TakeBackLeftLines();
  // The last write failed for want of room on the file's disk.
  bool IsOutOfRoom() const { return isOutOfRoom_; }
  // The file was found replaced, changed or deleted and could not be written again yet.
  bool IsFileLost() const { return isFileLost_; }
  // True while this data writes no file of its own, or the file at its path
  // is the one it wrote and ends as it left it.
  bool IsFileAsWritten();
  // What became of the file at the path, asked with none of this data's
  // lines waiting for a sync: after a write or sync failed, or when
  // IsFileAsWritten() no longer holds. kInPlace: the path still leads to the
  // file written, ending as written. kRestored: it no longer did (the file
  // was replaced, overwritten or deleted under the running node), and every
  // line this data holds was written into a new file there, the file found
  // kept in "Old". kLost: it could not be written (the lines are not held, or
  // the write failed); every write then fails at once, each trying the
  // restore again once kRestoreRetryMs have passed.
  enum class FileCheck { kInPlace, kRestored, kLost };
  static constexpr qint64 kRestoreRetryMs = 5000;
  FileCheck CheckFileInPlace();
  // Why the file could not be written again at the last try: the reason,
  // and where its disk had no room, the bytes the file needs and those free
  // (with the copies kept of it in "Old" removed); empty after a restore
  // that succeeded.
  struct RestoreFailure {
    QString reason;
    qint64 roomNeeded = 0;
    qint64 roomFree = 0;
  };
  RestoreFailure LastRestoreFailure() const { return restoreFailure_; }
  // Takes in lines that are stored: the joined text, then GotAdditionalData.
  void TakeIn(const QString& data);
  // Replaces the content with the lines of `data`, keeping the previous file
  // in "Old". The new file replaces the old one only once it is completely
  // written, so a failed write throws Platform::RuntimeError and leaves the
  // file and the memory as they were.
  void RenewData(const QString& data);
  void Reset();

 signals:
  void GotInitData();
  // Lines of the file broke the rules of the data's lines when it was read,
  // and were set aside: what the operator is to be told.
  void LinesSetAside(const QString& notice);
  // Once for a file read when the folder opens whose lines held bytes that
  // are no text of its encoding: which lines, for the operator.
  void LinesDamaged(const QString& notice);
  void GotAdditionalData(const QStringList& additionalData);
  void Renewed(const QStringList& renewalData);

 protected:
  // Writes one line of a whole-file rewrite; a seam where tests make a write fail.
  virtual void WriteLine(Common::TextFileWriter& writer, const QString& line, int lcid);
  // Syncs what was written to the file to disk; false when that failed. A
  // seam where tests watch or fail the sync.
  virtual bool SyncFile(QFile& file);
  // Cuts the file to `size` bytes; false when that failed. A seam where
  // tests fail the cut.
  virtual bool CutFile(QFile& file, qint64 size);

 private:
  void CheckOldFileNames();
  // The numbers of the lines that held damaged bytes go to `damagedLines`.
  QStringList ReadLines(QList<int>* damagedLines) const;
  // The folder "Old" beside the file; empty when it cannot be told.
  QString OldFolder() const;
  // Keeps a copy of the file at `path` in "Old" (KeptCopies); its path, or
  // an empty text when none could be made.
  QString KeepOldCopy(const QString& path) const;
  // Makes room on the disk for the file's own lines: removes the oldest copy
  // kept of it in "Old"; false when none was left.
  bool RemoveOldestOldCopy() const;
  // The opening's first step: a restore cut off by a stop is finished or kept.
  void FinishCutOffRestore();
  // A whole file's bytes, in blocks of whole lines.
  struct EncodedFile {
    QList<QByteArray> blocks;
    qint64 length = 0;
  };
  EncodedFile Encode(const QStringList& lines) const;
  // Writes the content into a new file at `path` and syncs it; throws
  // Platform::RuntimeError, the file removed, when that failed (NoRoomError
  // when its disk had no room for it, even with the copies kept in "Old"
  // removed).
  void WriteAside(const QString& path, const EncodedFile& content);
  // The same into the file at `path`, over what it holds, the file cut to
  // the content's length; a failure may leave part of the content in it.
  void WriteOver(const QString& path, const EncodedFile& content);
  void WriteContent(QFile& file, const EncodedFile& content);
  void WriteWholeFile(const QStringList& lines, int lcid);
  void AppendLines(const QStringList& lines);
  // The opening's first step: cuts off a torn last line of a journal this data writes.
  void CutOffTornLastLine();
  // Opens the file appends go to, taking it as written as it stands; the
  // reason when it cannot be opened.
  std::optional<QString> OpenAppendFile();
  // The file appends go to, opened when first needed.
  QFile& AppendFile();
  // Opens the file appends go to and syncs it, when this data writes a file
  // that is there: from then on a file put in its place, or changed where
  // it is, is noticed.
  void SyncOwnFile();
  // Throws while the file is lost and cannot be written again yet, or while
  // lines of a failed write are left in it.
  void ThrowWhileFileLost();
  // Cuts the file back to `size`, a length it had before lines that failed,
  // trying more than once; false, and the lines left in the file, when that
  // failed or the file is no longer as written.
  bool CutBack(qint64 size);
  // Writes every line held into a new file beside the path, syncs it and
  // renames it into its place.
  bool RestoreFile();
  // Writes and flushes the lines, unsynced; the file's size before them.
  qint64 WriteLines(const QStringList& lines);
  bool HasOwnFile() const;
  // Runs a write of the backup copy; a failure is logged, not passed on.
  static void WriteBackupCopy(const std::function<void()>& write);

  QString dataName_;
  QString fileName_;
  QString filePath_;
  // Set while filePath_ is a backup copy of the parent's data, whose failed
  // writes must not keep the node from taking the data in.
  bool isBackupCopy_ = false;
  bool isReadOnly_ = false;
  bool isLoad_ = false;
  OrvikEncodeType defaultEncodeType_ = OrvikEncodeType::oecAnsi;
  OrvikEncodeType encodeType_ = OrvikEncodeType::oecAnsi;
  bool isXmlFile_ = false;
  bool isKeepSyncData_ = false;
  bool isFixed_ = false;
  bool isOptionalData_ = false;
  bool isJournal_ = false;
  QStringList initData_;
  BlockJoinedText joinedData_;
  std::unique_ptr<QFile> appendFile_;
  // Where the writes to appendFile_ ended.
  WrittenFileEnd writtenEnd_;
  bool isOutOfRoom_ = false;
  QString tornLineCopy_;
  RestoreAtOpen restoreAtOpen_;
  // The lines a file written but not loaded had when the folder opened.
  QStringList linesAtOpen_;
  bool isFileLost_ = false;
  qint64 lastRestoreTick_ = 0;
  RestoreFailure restoreFailure_;
  int version_ = -1;
};

}  // namespace OrvikClient2
