/*
 * Keeps the table of data entries and takes it through opening, closing and backing up a folder.
 * OpenFolder checks the folder, takes its lock, resets the entries, reads the registered files and
 * then the optional ones that the options data names. It ends in Connected or in ConnectFailed,
 * and the folder name is cleared in the second case. Lookups by name go through Find, while the
 * setters go through FileData, which registers an unknown name first. Entries are children of this
 * object, and DropEntries deletes those that leave the table earlier.
 */
#include "client/network/clsFolderData.h"

#include <QDir>
#include <QFileInfo>

#include "client/network/DataFolderFiles.h"
#include "client/network/OptionalDataBlocks.h"
#include "client/network/clsFileData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// On POSIX systems a folder that may be read but not executed gives its file names while the files
// in it cannot be opened, so both rights are asked for.
bool CanList(const QString& folderName) {
  const QString path = Common::CbasGeneral::ToPlatformSeparators(
      Common::CbasGeneral::RemovePathSeparator(folderName));
  const QFileInfo info(path);
  return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

clsFolderData::clsFolderData(QObject* parent) : QObject(parent) {}

// Closing is emitted while the entries still exist: as children they are deleted by QObject's
// destructor, after this body has run.
clsFolderData::~clsFolderData() {
  if (isOpen_) CloseFolder();
}

void clsFolderData::setIsKeepSyncData(bool value) {
  isKeepSyncData_ = value;
  for (clsFileData* entry : files_) entry->setIsKeepSyncData(value);
}

clsFileData* clsFolderData::NewFileData() {
  return new clsFileData(this);
}

void clsFolderData::AddFile(const QString& dataName, const QString& fileName, bool isLoad,
                            OrvikEncodeType defaultEncodeType, bool isXmlFile) {
  if (clsFileData* entry = Find(dataName)) {
    // Registering a known name without a file name leaves the entry as it stands, its flags
    // included.
    if (fileName.isEmpty()) return;
    // The encoding and the XML flag stay as first registered; this call's values for them are not
    // used.
    entry->setFileName(fileName);
    if (!entry->IsFixed()) entry->setIsLoad(isLoad);
    entry->setIsKeepSyncData(isKeepSyncData_);
    return;
  }
  clsFileData* entry = NewFileData();
  entry->setDataName(dataName);
  entry->setFileName(fileName);
  entry->setDefaultEncodeType(defaultEncodeType);
  // Without a file name there is nothing to load, so the flag stays off whatever was asked for.
  entry->setIsLoad(isLoad && !fileName.isEmpty());
  entry->setIsKeepSyncData(isKeepSyncData_);
  entry->setIsOptionalData(false);
  entry->setIsXmlFile(isXmlFile);
  // Told from the event loop once the folder is open: the network waits for no answer.
  connect(entry, &clsFileData::LinesSetAside, &notices_, &QueuedMessages::Show);
  connect(entry, &clsFileData::LinesDamaged, &notices_, &QueuedMessages::Show);
  // In the table before FileAdded, so that a listener can already look the entry up by its name.
  files_.Add(entry, dataName);
  emit FileAdded(entry);
}

QString clsFolderData::FileName(const QString& dataName) const {
  const clsFileData* entry = Find(dataName);
  return entry ? entry->FileName() : QString();
}

// Runs from the last position to the first, because a removal moves only the entries behind it.
// With five entries, removing the third shifts the fourth and fifth, which were visited already,
// and the loop goes on at the second.
template <typename Predicate>
void clsFolderData::DropEntries(Predicate drop) {
  for (int position = files_.Count(); position >= 1; --position) {
    clsFileData* entry = files_.Item(position);
    if (!drop(entry)) {
      entry->Reset();
      continue;
    }
    const QString dataName = entry->DataName();
    files_.Remove(position);
    // Listeners detach their channel first; the entry goes afterwards.
    emit FileRemoved(dataName);
    delete entry;
  }
}

void clsFolderData::Clear() {
  DropEntries([](const clsFileData* entry) { return !entry->IsFixed(); });
  listenerId_.clear();
}

// Optional entries belong to the folder whose options named them, so they go before another
// folder's options are read.
void clsFolderData::InitFiles() {
  DropEntries([](const clsFileData* entry) { return entry->IsOptionalData(); });
  listenerId_.clear();
}

int clsFolderData::InitDataLineCount(const QString& dataName) const {
  const clsFileData* entry = Find(dataName);
  return entry ? entry->InitDataLineCount() : 0;
}

void clsFolderData::OpenFolder(const QString& folderName, bool isReadOnly) {
  emit Closing();
  dataFolderName_ = folderName;
  isReadOnly_ = isReadOnly;
  emit Connecting();
  // Tested before the lock and InitFiles: a folder that cannot be listed ends the opening with the
  // entries' contents untouched.
  if (!CanList(folderName)) {
    dataFolderName_.clear();
    emit ConnectFailed(
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_FOLDER_NOT_FOUND_MESSAGE"))
            .replace(QStringLiteral("$1"), folderName));
    return;
  }
  // Taken before anything is read, in one step with the test: a second root
  // started while this one reads (a double click, a second computer on a
  // shared folder) is asked. Without the lock (another root holds it and the
  // user chose to go on) the node still runs; it just leaves the other
  // node's lock file alone.
  if (lock_.TryTake(folderName) == FolderLockFile::Taking::kHeldElsewhere &&
      !ConfirmLockedFolder()) {
    dataFolderName_.clear();
    emit ConnectFailed(
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_FOLDER_LOCKED_MESSAGE")));
    return;
  }
  // Only after the lock question, since this empties the entries: a user who answers no keeps what
  // they held.
  InitFiles();
  try {
    ReadAllFiles(folderName);
    ReadOptionalFiles(folderName);
  } catch (const Platform::RuntimeError& error) {
    FailOpening(error.description());
    return;
  } catch (const std::exception& error) {
    FailOpening(QString::fromLocal8Bit(error.what()));
    return;
  }
  // Listeners of this signal still see IsOpen() false, those of Connected see it true. Both find
  // the initial lines in the entries.
  emit GotInitData();
  isOpen_ = true;
  emit Connected();
  // The initial lines last only until the signals above have been handled; a listener on a queued
  // connection would find them gone.
  for (clsFileData* entry : files_) entry->ClearInitData();
}

bool clsFolderData::ConfirmLockedFolder() const {
  using Platform::Prompt;
  const Prompt::Message message{
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_FOLDER_LOCKED_CONFIRM")),
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_DIALOG_CONFIRM")),
      Prompt::Buttons::YesNo, Prompt::Icon::Exclamation, 2};
  // Anything but Yes counts as a refusal.
  return Prompt::Current().ShowMessage(message) == Prompt::Answer::Yes;
}

// A failure in one of these files is not caught here: it ends the loop and the whole opening,
// unlike a failure to open an optional file.
void clsFolderData::ReadAllFiles(const QString& folderName) {
  for (clsFileData* entry : files_) {
    emit ReadingFile(entry->FileName());
    entry->OpenFile(folderName, isReadOnly_);
  }
}

void clsFolderData::ReadOptionalFiles(const QString& folderName) {
  if (optionsData_ == nullptr) return;
  optionsData_->LoadInitData();
  for (const QString& dataName : optionsData_->DataNameList()) {
    // A name registered already keeps its own file and encoding, so the options cannot point it at
    // another file.
    if (HasFile(dataName)) continue;
    const QString fileName = optionsData_->DataFileName(dataName);
    // Any node may write the options, so a file name there must not lead out
    // of the folder; such a block is skipped like any other faulty one.
    if (!fileName.isEmpty() && !DataFolderFiles::IsPlainFileName(fileName)) continue;
    AddFile(dataName, fileName, true, OrvikEncodeType::oecUnicode, false);
    clsFileData* entry = Find(dataName);
    if (entry == nullptr) continue;
    // Set after AddFile, which registers an entry as not optional; a listener of FileAdded
    // therefore still sees the flag off.
    entry->setIsOptionalData(true);
    try {
      entry->OpenFile(folderName, isReadOnly_);
    } catch (const Platform::RuntimeError&) {
      // One unreadable optional block does not stop the event from opening.
    }
  }
}

// Entries read before the failure are emptied too, so no half-read event remains. Optional ones
// registered by then stay in the table until InitFiles or Clear drops them.
void clsFolderData::FailOpening(const QString& description) {
  lock_.Release();
  for (clsFileData* entry : files_) entry->Reset();
  dataFolderName_.clear();
  emit ConnectFailed(description);
}

// The lock is released only after Closing, so writes that its listeners settle still happen under
// it. The entries are not reset here.
void clsFolderData::CloseFolder() {
  emit Closing();
  lock_.Release();
  dataFolderName_.clear();
  isOpen_ = false;
  emit Disconnected();
}

void clsFolderData::StartBackup(const QString& backupFolderName) {
  const QString path = Common::CbasGeneral::ToPlatformSeparators(backupFolderName);
  if (path.isEmpty()) return;
  // Creates only the last folder of the path: for "a/b" with "a" missing nothing is made, and the
  // test below ends the call without a signal.
  if (!QFileInfo(path).isDir()) QDir().mkdir(path);
  if (!QFileInfo(path).isDir()) return;
  isBackup_ = true;
  dataFolderName_ = backupFolderName;
  for (clsFileData* entry : files_) entry->SaveToFolder(backupFolderName);
  emit BackupStarted();
}

void clsFolderData::StopBackup() {
  isBackup_ = false;
  dataFolderName_.clear();
  for (clsFileData* entry : files_) entry->EndBackupCopy();
  emit BackupStopped();
}

// The new entry has no file and is not loaded; a later AddFile with a file name fills these in.
clsFileData* clsFolderData::FileData(const QString& dataName) {
  if (!HasFile(dataName)) AddFile(dataName, QString(), false, OrvikEncodeType::oecUnicode, false);
  return Find(dataName);
}

// Reading, unlike setting, does not register an unknown name: the answer is empty and the table
// stays as it is.
QStringList clsFolderData::InitData(const QString& dataName) const {
  const clsFileData* entry = Find(dataName);
  return entry ? entry->InitData() : QStringList();
}

QString clsFolderData::JoinedData(const QString& dataName) const {
  const clsFileData* entry = Find(dataName);
  return entry ? entry->JoinedData() : QString();
}

void clsFolderData::SetInitData(const QString& dataName, const QStringList& lines) {
  if (clsFileData* entry = FileData(dataName)) entry->SetInitData(lines);
}

void clsFolderData::SetJoinedData(const QString& dataName, const QString& text) {
  if (clsFileData* entry = FileData(dataName)) entry->setJoinedData(text);
}

void clsFolderData::AppendJoinedData(const QString& dataName, const QString& text) {
  if (clsFileData* entry = FileData(dataName)) entry->AppendJoinedData(text);
}

// The collection gives a pointer to the stored pointer, or null for an unknown key, hence the
// second step.
clsFileData* clsFolderData::Find(const QString& dataName) const {
  if (dataName.isEmpty()) return nullptr;
  clsFileData* const* entry = files_.Find(dataName);
  return entry ? *entry : nullptr;
}

}  // namespace OrvikClient2
