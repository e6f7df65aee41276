#include "client/network/clsFileData.h"

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <QFile>
#include <QStorageInfo>
#include <QStringEncoder>
#include <algorithm>
#include <functional>
#include <memory>

#include "client/base/basDetectCharset.h"
#include "client/network/DataFolderFiles.h"
#include "client/network/KeptCopies.h"
#include "client/network/LoadedLinesCheck.h"
#include "client/network/TornLastLine.h"
#include "common/CbasGeneralFiles.h"
#include "common/DamagedLinesNotice.h"
#include "common/DelimiterTokens.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileAppend.h"
#include "platform/FileSync.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

using Common::DelimiterTokens::kLineDelimiter;
namespace Files = Common::CbasGeneral;

const QString kMessageTitle = QStringLiteral("Orvik 2");

// A restore's file beside the data file: while it is written, and once it
// is whole and synced, until it is renamed into the data file's place.
const QString kRestoringSuffix = QStringLiteral(".restoring");
const QString kRestoredSuffix = QStringLiteral(".restored");
// The copies of data files kept in "Old".
const QString kOldCopySuffix = QStringLiteral(".bak");

// A cut that the system refuses is tried this often before the lines are left in the file.
constexpr int kCutAttempts = 3;

// The lines of `data` that are written to a file: trimmed, empty ones left out.
QStringList LinesToWrite(const QStringList& lines) {
  QStringList result;
  for (const QString& line : lines) {
    const QString trimmed = Platform::TrimSpaces(line);
    if (!trimmed.isEmpty()) result.append(trimmed);
  }
  return result;
}

bool StartsWithXmlDeclaration(const QByteArray& bytes) {
  QByteArray head = bytes.left(16);
  head.replace(QByteArray(1, '\0'), QByteArray());
  while (!head.isEmpty() && head[0] != '<') head.remove(0, 1);
  return head.startsWith("<?xml");
}

// The document's text as the parser sees it, or nullopt when it is not
// well-formed. Parsed without network access, DTD loading or entities.
std::optional<QStringList> ReadXmlLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!doc) return std::nullopt;
  std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_NO_DECL);
  if (context == nullptr) return std::nullopt;
  xmlSaveDoc(context, doc.get());
  xmlSaveClose(context);
  QString text = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())));
  // The text is held as UTF-16, so a declaration keeps no encoding.
  if (StartsWithXmlDeclaration(bytes)) text.prepend(QStringLiteral("<?xml version=\"1.0\"?>\n"));
  return Common::CbasGeneral::SplitTextLines(text);
}

QByteArray EncodeLine(const QString& line, OrvikEncodeType encodeType, int lcid) {
  const QString text = line + QStringLiteral("\r\n");
  if (encodeType == OrvikEncodeType::oecUnicode)
    return QStringEncoder(QStringEncoder::Utf16LE)(text);
  return Platform::CodePage::Encode(text, Platform::CodePage::CodePageForLcid(lcid));
}

// A file could not be written for want of room on its disk: `needed`
// bytes, with the copies kept of it in "Old" removed.
class NoRoomError : public Platform::RuntimeError {
 public:
  NoRoomError(const QString& description, qint64 needed)
      : Platform::RuntimeError(Platform::ErrorCode::FileError, description), needed_(needed) {}
  qint64 Needed() const { return needed_; }

 private:
  qint64 needed_;
};

bool AskYesNo(const QString& text) {
  Platform::Prompt::Message message{text, kMessageTitle, Platform::Prompt::Buttons::YesNo,
                                    Platform::Prompt::Icon::Information, 1};
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Yes;
}

void ShowCaution(const QString& text) {
  Platform::Prompt::Current().ShowMessage(
      {text, kMessageTitle, Platform::Prompt::Buttons::Ok, Platform::Prompt::Icon::Exclamation, 1});
}

}  // namespace

clsFileData::clsFileData(QObject* parent) : QObject(parent) {}

clsFileData::~clsFileData() = default;

void clsFileData::setDefaultEncodeType(OrvikEncodeType value) {
  defaultEncodeType_ = value;
  encodeType_ = value;
}

void clsFileData::SetInitData(const QStringList& lines) {
  initData_ = lines;
  emit GotInitData();
}

void clsFileData::AppendJoinedData(const QString& text) {
  joinedData_.Append(kLineDelimiter);
  joinedData_.Append(text);
}

int clsFileData::JoinedLineCount() const {
  int count = 0;
  for (const QString& line : joinedData_.Text().split(kLineDelimiter))
    if (!Platform::TrimSpaces(line).isEmpty()) ++count;
  return count;
}

QString clsFileData::JoinedDataAfter(int lineCount) const {
  const QStringList lines = LinesToWrite(joinedData_.Text().split(kLineDelimiter));
  return lines.mid(std::max(lineCount, 0)).join(kLineDelimiter);
}

void clsFileData::OpenFile(const QString& folderName, bool isReadOnly) {
  appendFile_.reset();
  writtenEnd_ = WrittenFileEnd();
  isOutOfRoom_ = false;
  tornLineCopy_.clear();
  isFileLost_ = false;
  restoreFailure_ = {};
  filePath_ = fileName_.isEmpty() ? QString() : DataFolderFiles::ResolvePath(folderName, fileName_);
  isBackupCopy_ = false;
  isReadOnly_ = isReadOnly;
  if (!filePath_.isEmpty()) CheckOldFileNames();
  FinishCutOffRestore();
  const bool exists = !filePath_.isEmpty() && Files::FileExists(filePath_);
  if (exists) {
    QFile file(filePath_);
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray start = file.read(2);
      if (start.size() == 2)
        encodeType_ = start == QByteArrayLiteral("\xFF\xFE") ? OrvikEncodeType::oecUnicode
                                                             : OrvikEncodeType::oecAnsi;
    }
    CutOffTornLastLine();
    SyncOwnFile();
  }
  if (isLoad_ && exists) {
    QList<int> damagedLines;
    const LoadedLinesCheck::Loaded loaded =
        LoadedLinesCheck::KeepLoadable(dataName_, filePath_, ReadLines(&damagedLines));
    initData_ = loaded.lines;
    if (!damagedLines.isEmpty()) emit LinesDamaged(Common::CbasGeneral::DamagedLinesNotice(filePath_, damagedLines));
    if (!loaded.notice.isEmpty()) emit LinesSetAside(loaded.notice);
    joinedData_.Set(isKeepSyncData_ ? initData_.join(kLineDelimiter) : QString());
  } else {
    initData_.clear();
    joinedData_.Clear();
  }
  // A file written but not loaded (the network log) holds lines that no
  // node serves: a restore writes them again before those added since.
  linesAtOpen_ = !isLoad_ && exists && HasOwnFile() ? LinesToWrite(ReadLines(nullptr)) : QStringList();
  version_ = 0;
  emit GotInitData();
}

void clsFileData::FinishCutOffRestore() {
  restoreAtOpen_ = {};
  if (!HasOwnFile()) return;
  const QString restored = filePath_ + kRestoredSuffix;
  const QString restoring = filePath_ + kRestoringSuffix;
  // Synced whole before it was given its last name; or written to its end,
  // its length set before its first line, and cut off before its sync or
  // its last name: either holds every line the root held, the file at the
  // path perhaps fewer.
  const QString whole = Files::FileExists(restored)                                         ? restored
                        : Files::FileExists(restoring) && TornLastLine::IsWrittenWhole(restoring) ? restoring
                                                                                                  : QString();
  if (!whole.isEmpty()) {
    QFile file(whole);
    if (!file.open(QIODevice::ReadWrite) || !SyncFile(file))
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   whole + QStringLiteral(": could not be synced to disk"));
    file.close();
    if (Files::FileExists(filePath_)) KeepOldCopy(filePath_);
    if (!Platform::RenameOver(whole, filePath_))
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   whole + QStringLiteral(": could not be put in its place"));
    restoreAtOpen_ = {RestoreAtOpen::kFinished, filePath_};
  } else if (Files::FileExists(restoring)) {
    // Cut off while it was written: neither it nor the file at the path need
    // hold every line, so both are kept for the operator to compare.
    const QString kept = KeepOldCopy(restoring);
    if (kept.isEmpty() || !QFile::remove(restoring))
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   restoring + QStringLiteral(": could not be kept in \"Old\""));
    restoreAtOpen_ = {RestoreAtOpen::kCutOff, kept};
  }
}

void clsFileData::CutOffTornLastLine() {
  // Only a journal that this data appends to: a file opened read-only is
  // never written after its end.
  if (!HasOwnFile() || !isJournal_) return;
  tornLineCopy_ = TornLastLine::CutOff(filePath_);
  if (!tornLineCopy_.isEmpty())
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] ") + filePath_ +
        QStringLiteral(": a torn last line was cut off; the file as found is kept as ") +
        tornLineCopy_);
}

void clsFileData::CheckOldFileNames() {
  const QString folder = Files::GetFolderPart(filePath_);
  const QString stem = Files::RemoveExtension(fileName_);
  const QStringList oldPaths{DataFolderFiles::ResolvePath(folder, stem + QStringLiteral(".csv")),
                             DataFolderFiles::ResolvePath(folder, stem + QStringLiteral(".txt"))};
  const QString name = Files::GetFileName(filePath_);
  if (Files::FileExists(filePath_)) {
    for (const QString& oldPath : oldPaths) {
      if (!oldPath.isEmpty() && Files::FileExists(oldPath))
        ShowCaution(Common::basCommonFunction::FormatResourceText(
            QStringLiteral("RES_CSV_FILE_EXIST_CAUTION"), Files::GetFileName(oldPath), name));
    }
    return;
  }
  for (const QString& oldPath : oldPaths) {
    if (oldPath.isEmpty() || !Files::FileExists(oldPath)) continue;
    if (AskYesNo(Common::basCommonFunction::FormatResourceText(
            QStringLiteral("RES_CSV_FILE_RENAME"), Files::GetFileName(oldPath), name))) {
      QFile oldFile(oldPath);
      if (!oldFile.rename(filePath_)) ShowCaution(oldFile.errorString());
    }
    return;
  }
}

QStringList clsFileData::ReadLines(QList<int>* damagedLines) const {
  if (isXmlFile_) {
    if (auto lines = ReadXmlLines(filePath_)) return *lines;
    return Files::ReadTextLines(filePath_, false, damagedLines).value_or(QStringList());
  }
  // Quotes are part of the data (a name may hold one); the table readers
  // above deal with quoted fields themselves.
  const int lcid = Common::basCommonFunction::GetSpecifiedLcid();
  const std::optional<QStringList> lines =
      lcid != 0 ? Files::ReadTextLinesLcid(filePath_, false, lcid, damagedLines)
                : basDetectCharset::ReadTextFileLines(filePath_, false, damagedLines);
  return lines.value_or(QStringList());
}

void clsFileData::SaveToFolder(const QString& folderName) {
  if (fileName_.isEmpty()) return;
  filePath_ = DataFolderFiles::ResolvePath(folderName, fileName_);
  isBackupCopy_ = !filePath_.isEmpty();
  if (filePath_.isEmpty() || initData_.isEmpty()) return;
  WriteBackupCopy([&] { WriteWholeFile(initData_, 0); });
}

void clsFileData::EndBackupCopy() {
  if (!isBackupCopy_) return;
  filePath_.clear();
  isBackupCopy_ = false;
}

void clsFileData::WriteBackupCopy(const std::function<void()>& write) {
  try {
    write();
  } catch (const Platform::RuntimeError& error) {
    // A backup copy that cannot be written (a stick pulled out) is not worth
    // stopping the link for, nor the data the node takes in.
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] backup copy ") +
                                             error.description());
  }
}

void clsFileData::AddData(const QString& data) {
  const QStringList lines = data.split(kLineDelimiter);
  if (!filePath_.isEmpty() && !isReadOnly_) {
    if (isBackupCopy_)
      WriteBackupCopy([&] { AppendLines(lines); });
    else
      AppendLines(lines);
  }
  TakeIn(data);
}

void clsFileData::RenewData(const QString& data) {
  const QStringList lines = data.split(kLineDelimiter);
  if (!filePath_.isEmpty() && isLoad_ && !isReadOnly_) {
    const auto write = [&] {
      if (Files::FileExists(filePath_)) KeepOldCopy(filePath_);
      WriteWholeFile(lines, Common::basCommonFunction::GetSpecifiedLcid());
      // Watched from now on as written; a file that cannot be opened fails at its next write.
      if (HasOwnFile()) OpenAppendFile();
    };
    if (isBackupCopy_)
      WriteBackupCopy(write);
    else
      write();
  }
  if (isKeepSyncData_) {
    joinedData_.Set(data);
    ++version_;
  }
  emit Renewed(lines);
}

void clsFileData::Reset() {
  appendFile_.reset();
  linesAtOpen_.clear();
  restoreAtOpen_ = {};
  writtenEnd_ = WrittenFileEnd();
  isOutOfRoom_ = false;
  tornLineCopy_.clear();
  isFileLost_ = false;
  restoreFailure_ = {};
  initData_.clear();
  joinedData_.Clear();
  filePath_.clear();
  isBackupCopy_ = false;
  version_ = -1;
  encodeType_ = defaultEncodeType_;
  isOptionalData_ = false;
}

void clsFileData::WriteLine(Common::TextFileWriter& writer, const QString& line, int lcid) {
  if (encodeType_ == OrvikEncodeType::oecUnicode)
    writer.WriteUnicodeLine(line);
  else
    writer.WriteAnsiLine(line, lcid);
}

QString clsFileData::OldFolder() const {
  return DataFolderFiles::ResolvePath(Files::GetFolderPart(filePath_), QStringLiteral("Old"));
}

QString clsFileData::KeepOldCopy(const QString& path) const {
  // The copy is a convenience for the user; the live file stays in place
  // until its replacement is complete, so nothing here may stop the renewal.
  const QString oldFolder = OldFolder();
  if (oldFolder.isEmpty()) return QString();
  Files::CreateFolders(oldFolder);
  return KeptCopies::Keep(path, oldFolder, kOldCopySuffix);
}

bool clsFileData::RemoveOldestOldCopy() const {
  const QString oldFolder = OldFolder();
  return !oldFolder.isEmpty() && KeptCopies::RemoveOldest(oldFolder, Files::GetFileName(filePath_), kOldCopySuffix);
}

void clsFileData::WriteWholeFile(const QStringList& lines, int lcid) {
  // The new file takes the old one's place; appends go to it from now on.
  appendFile_.reset();
  Common::TextFileWriter writer(filePath_, encodeType_ == OrvikEncodeType::oecUnicode
                                               ? Common::TextFileWriter::Start::UnicodeMark
                                               : Common::TextFileWriter::Start::Nothing);
  for (const QString& line : LinesToWrite(lines)) WriteLine(writer, line, lcid);
  writer.Commit();
}

bool clsFileData::SyncFile(QFile& file) {
  return Platform::SyncFileData(file);
}

bool clsFileData::CutFile(QFile& file, qint64 size) {
  return Platform::CutFile(file, size);
}

std::optional<QString> clsFileData::OpenAppendFile() {
  auto file = std::make_unique<QFile>(filePath_);
  // Unbuffered: a batch reaches the file in one write or fails there, never
  // held back in part to reach it later behind the next one. Read too, to
  // see how the file ends.
  if (!file->open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
    return file->errorString();
  appendFile_ = std::move(file);
  writtenEnd_.Take(*appendFile_);
  return std::nullopt;
}

void clsFileData::SyncOwnFile() {
  if (!HasOwnFile()) return;
  // A file that cannot be opened for writing fails at its first write, as
  // it always did; one that can must be on the disk before it is served.
  if (OpenAppendFile()) return;
  if (!SyncFile(*appendFile_)) {
    appendFile_.reset();
    throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                 filePath_ + QStringLiteral(": could not be synced to disk"));
  }
}

QFile& clsFileData::AppendFile() {
  // Kept open between batches: a journal takes one every few milliseconds.
  if (!appendFile_ || appendFile_->fileName() != filePath_) {
    if (const std::optional<QString> reason = OpenAppendFile()) {
      appendFile_.reset();
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   filePath_ + QStringLiteral(": ") + *reason);
    }
  }
  return *appendFile_;
}

qint64 clsFileData::WriteLines(const QStringList& lines) {
  ThrowWhileFileLost();
  QFile& file = AppendFile();
  // Only after what this data wrote: a file changed where it lies would take
  // the lines after whatever it holds now, and lose every line it no longer
  // holds. Its own file is written again from the lines held instead
  // (CheckFileInPlace); a backup copy goes on from what it holds.
  if (!writtenEnd_.Matches(file)) {
    if (HasOwnFile())
      throw FileChangedError(
          Platform::ErrorCode::FileError,
          filePath_ + QStringLiteral(": the file was changed since it was last written"));
    writtenEnd_.Take(file);
  }
  const int lcid = Common::basCommonFunction::GetSpecifiedLcid();
  const qint64 sizeBefore = writtenEnd_.Length();
  QByteArray bytes;
  // An emptied file (a renewal with no lines) starts anew, mark included:
  // UTF-16 lines without it would read back in the code page.
  if (sizeBefore == 0 && encodeType_ == OrvikEncodeType::oecUnicode) bytes = "\xFF\xFE";
  for (const QString& line : LinesToWrite(lines)) bytes += EncodeLine(line, encodeType_, lcid);
  for (;;) {
    const Platform::WholeWrite write = Platform::WriteWhole(file, bytes);
    isOutOfRoom_ = write.noRoom;
    if (write.written) break;
    // Part of the bytes may be in the file: they come off it before the
    // lines are refused, or their senders would send them again and find
    // them stored twice.
    writtenEnd_.MarkRunOn();
    const QString reason = filePath_ + QStringLiteral(": ") + write.reason;
    if (!CutBack(sizeBefore))
      throw LinesLeftInFileError(Platform::ErrorCode::FileError,
                                 reason + QStringLiteral(" (the lines could not be cut off yet)"));
    // The file's lines come before the copies kept of it.
    if (write.noRoom && RemoveOldestOldCopy()) continue;
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, reason);
  }
  writtenEnd_.Append(file, bytes);
  return sizeBefore;
}

void clsFileData::TakeBack(qint64 sizeBefore) {
  // A batch that fails is taken back whole: a torn line left at the end would
  // run into the first line of the next batch, and a later load would read
  // the two as one record.
  if (sizeBefore < 0 || !appendFile_) return;
  writtenEnd_.MarkRunOn();
  CutBack(sizeBefore);
}

bool clsFileData::CutBack(qint64 size) {
  // Only through the handle written: whatever lies at the path now may be
  // another file, even another event's. What went into a file no longer at
  // the path is in no file that is read again.
  if (!Platform::IsFileAtItsPath(*appendFile_)) {
    writtenEnd_.Drop();
    return true;
  }
  // A file changed where it lies is not cut but written again whole; until
  // then the lines may still be read from it.
  if (!writtenEnd_.Matches(*appendFile_)) {
    writtenEnd_.Lose();
    return false;
  }
  for (int attempt = 0; attempt < kCutAttempts; ++attempt) {
    if (CutFile(*appendFile_, size)) {
      writtenEnd_.BackTo(*appendFile_, size, false);
      return true;
    }
  }
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] take back ") + filePath_ +
                                           QStringLiteral(": the file could not be cut"));
  writtenEnd_.BackTo(*appendFile_, size, true);
  return false;
}

bool clsFileData::TakeBackLeftLines() {
  if (!HasLinesLeftInFile()) return true;
  return appendFile_ && CutBack(writtenEnd_.Length());
}

bool clsFileData::IsFileAsWritten() {
  return !HasOwnFile() || !appendFile_ || writtenEnd_.Matches(*appendFile_);
}

void clsFileData::AppendLines(const QStringList& lines) {
  const qint64 sizeBefore = WriteLines(lines);
  // The lines are acknowledged and relayed once this returns: they must
  // outlive a power cut, in the file that the path leads to. One sync for
  // the whole batch.
  const bool synced = SyncFile(*appendFile_);
  if (!synced || !Platform::IsFileAtItsPath(*appendFile_)) {
    TakeBack(sizeBefore);
    throw Platform::RuntimeError(
        Platform::ErrorCode::FileError,
        filePath_ + (synced ? QStringLiteral(": the file was replaced or deleted")
                            : QStringLiteral(": could not be synced to disk")));
  }
}

void clsFileData::ThrowWhileFileLost() {
  if (isFileLost_ && CheckFileInPlace() == FileCheck::kLost)
    throw Platform::RuntimeError(
        Platform::ErrorCode::FileError,
        filePath_ +
            QStringLiteral(": the file was replaced or deleted and cannot be written again"));
  // Nothing goes after lines still to come off the file: the cut would take it too.
  if (!TakeBackLeftLines())
    throw Platform::RuntimeError(
        Platform::ErrorCode::FileError,
        filePath_ + QStringLiteral(": lines of a failed write could not be cut off the file yet"));
}

clsFileData::FileCheck clsFileData::CheckFileInPlace() {
  if (!HasOwnFile()) return FileCheck::kInPlace;
  const qint64 now = Platform::Clock::Current().TickCount();
  if (!isFileLost_) {
    if (IsFileAsWritten()) return FileCheck::kInPlace;
    isFileLost_ = true;
  } else if (now - lastRestoreTick_ < kRestoreRetryMs) {
    return FileCheck::kLost;
  }
  lastRestoreTick_ = now;
  if (!RestoreFile()) return FileCheck::kLost;
  isFileLost_ = false;
  Common::basCommonFunction::WriteDebugLog(filePath_ +
                                           QStringLiteral(" written again from the lines held"));
  return FileCheck::kRestored;
}

bool clsFileData::RestoreFile() {
  // Only lines held in memory can be written again; they are every line
  // stored, since a line is taken in only once it is synced.
  if (!isKeepSyncData_) return false;
  try {
    // Written beside the file and renamed into its place: the path never
    // leads to less than the file found there for longer than a rename
    // (unless the disk has room for nothing but the file found).
    const QString restoring = filePath_ + kRestoringSuffix;
    const QString restored = filePath_ + kRestoredSuffix;
    const EncodedFile content = Encode(linesAtOpen_ + joinedData_.Text().split(kLineDelimiter));
    try {
      WriteAside(restoring, content);
    } catch (const NoRoomError&) {
      if (!Files::FileExists(filePath_)) throw;
      // No room beside the file found, even with the copies in "Old" gone:
      // the lines take its place where it lies, as it cannot be kept either.
      appendFile_.reset();
      WriteOver(filePath_, content);
      SyncOwnFile();
      restoreFailure_ = {};
      return appendFile_ != nullptr;
    }
    if (!Platform::RenameOver(restoring, restored))
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   restoring + QStringLiteral(": could not be renamed"));
    appendFile_.reset();
    if (Files::FileExists(filePath_)) KeepOldCopy(filePath_);
    if (!Platform::RenameOver(restored, filePath_))
      throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                   restored + QStringLiteral(": could not be put in its place"));
    SyncOwnFile();
  } catch (const NoRoomError& error) {
    restoreFailure_ = {error.description(), error.Needed(),
                       QStorageInfo(Files::GetFolderPart(filePath_)).bytesAvailable()};
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] restore ") +
                                             error.description());
    return false;
  } catch (const Platform::RuntimeError& error) {
    restoreFailure_ = {error.description()};
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] restore ") +
                                             error.description());
    return false;
  }
  restoreFailure_ = {};
  return appendFile_ != nullptr;
}

void clsFileData::WriteAside(const QString& path, const EncodedFile& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, path + QStringLiteral(": ") + file.errorString());
  try {
    WriteContent(file, content);
  } catch (const Platform::RuntimeError&) {
    file.remove();
    throw;
  }
}

void clsFileData::WriteOver(const QString& path, const EncodedFile& content) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, path + QStringLiteral(": ") + file.errorString());
  WriteContent(file, content);
}

void clsFileData::WriteContent(QFile& file, const EncodedFile& content) {
  const auto fail = [&](const QString& reason) {
    throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                 file.fileName() + QStringLiteral(": ") + reason);
  };
  // The file takes its whole length, and its room, before its first line:
  // one cut off by a stop ends in zeros, never in fewer whole lines, and is
  // told from a whole one when the folder opens. The file's lines come
  // before the copies kept of it: where the disk has no room, the oldest go.
  Platform::WholeWrite reserved = Platform::ReserveFile(file, content.length);
  while (!reserved.written && reserved.noRoom && RemoveOldestOldCopy())
    reserved = Platform::ReserveFile(file, content.length);
  if (!reserved.written && reserved.noRoom)
    throw NoRoomError(file.fileName() + QStringLiteral(": ") + reserved.reason, content.length);
  if (!reserved.written) fail(reserved.reason);
  for (const QByteArray& block : content.blocks) {
    const Platform::WholeWrite write = Platform::WriteWhole(file, block);
    if (!write.written) fail(write.reason);
  }
  // Written over a longer file: what lies beyond is not the data's.
  if (Platform::FileLength(file) != content.length && !CutFile(file, content.length))
    fail(QStringLiteral("could not be cut to its length"));
  if (!SyncFile(file)) fail(QStringLiteral("could not be synced to disk"));
}

clsFileData::EncodedFile clsFileData::Encode(const QStringList& lines) const {
  // In large blocks, each a whole write or a failure.
  constexpr qsizetype kBlockBytes = 1 << 20;
  const int lcid = Common::basCommonFunction::GetSpecifiedLcid();
  EncodedFile content;
  content.blocks.append(encodeType_ == OrvikEncodeType::oecUnicode ? QByteArray("\xFF\xFE") : QByteArray());
  content.length = content.blocks.first().size();
  for (const QString& line : LinesToWrite(lines)) {
    if (content.blocks.last().size() >= kBlockBytes) content.blocks.append(QByteArray());
    const QByteArray bytes = EncodeLine(line, encodeType_, lcid);
    content.blocks.last() += bytes;
    content.length += bytes.size();
  }
  return content;
}

bool clsFileData::HasOwnFile() const {
  return !filePath_.isEmpty() && !isReadOnly_ && !isBackupCopy_;
}

qint64 clsFileData::WriteUnsynced(const QString& data) {
  if (!HasOwnFile()) return -1;
  return WriteLines(data.split(kLineDelimiter));
}

std::optional<Platform::FileSyncJob> clsFileData::SyncJob() {
  if (!HasOwnFile() || !appendFile_) return std::nullopt;
  return Platform::FileSyncJob(*appendFile_);
}

void clsFileData::TakeIn(const QString& data) {
  if (isKeepSyncData_) AppendJoinedData(data);
  emit GotAdditionalData(data.split(kLineDelimiter));
}

}  // namespace OrvikClient2
