#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "client/network/FolderLockFile.h"
#include "client/network/OrvikEncodeType.h"
#include "client/network/QueuedMessages.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsFileData;
class OptionalDataBlocks;

// The table of a node's synchronised data, each a clsFileData registered under
// its data name, and the event's data folder that holds their files. At the
// root it opens the folder, guards it with "lock.tmp" and reads every file; at
// a client it holds the same table without a folder, optionally writing a
// backup copy.
class clsFolderData : public QObject {
  Q_OBJECT

 public:
  explicit clsFolderData(QObject* parent = nullptr);
  ~clsFolderData() override;

  bool IsOpen() const { return isOpen_; }
  bool IsBackup() const { return isBackup_; }
  bool IsReadOnly() const { return isReadOnly_; }
  QString DataFolderName() const { return dataFolderName_; }
  bool IsKeepSyncData() const { return isKeepSyncData_; }
  // Also sets every registered entry's flag.
  void setIsKeepSyncData(bool value);

  // Registers a data name, or updates the file name and load flag of one
  // registered already (the load flag stays on a fixed entry).
  void AddFile(const QString& dataName, const QString& fileName, bool isLoad,
               OrvikEncodeType defaultEncodeType, bool isXmlFile);
  // The entry's file name; empty for a name not registered.
  QString FileName(const QString& dataName) const;
  // Drops every entry but the fixed ones, which are reset.
  void Clear();
  // Drops every optional entry and resets the others.
  void InitFiles();
  int InitDataLineCount(const QString& dataName) const;

  void SetOptionsDataObject(OptionalDataBlocks* optionsData) { optionsData_ = optionsData; }
  OptionalDataBlocks* OptionsDataObject() const { return optionsData_; }

  void OpenFolder(const QString& folderName, bool isReadOnly);
  void CloseFolder();
  void StartBackup(const QString& backupFolderName);
  void StopBackup();

  // The entry; a name not registered is registered first without a file.
  clsFileData* FileData(const QString& dataName);
  bool HasFile(const QString& dataName) const { return files_.HasKey(dataName); }
  const Platform::KeyedCollection<clsFileData*>& FileCollection() const { return files_; }
  QStringList InitData(const QString& dataName) const;
  QString JoinedData(const QString& dataName) const;
  void SetInitData(const QString& dataName, const QStringList& lines);
  void SetJoinedData(const QString& dataName, const QString& text);
  void AppendJoinedData(const QString& dataName, const QString& text);

  QString ListenerID() const { return listenerId_; }
  void setListenerID(const QString& value) { listenerId_ = value; }

 signals:
  void Connecting();
  void ReadingFile(const QString& fileName);
  void GotInitData();
  void Connected();
  void Disconnected();
  // Raised first when the folder closes or another opens, while every entry
  // still writes where it did: what is still on its way into the files is
  // settled then, so that none of it reaches another event's files.
  void Closing();
  void ConnectFailed(const QString& errorDescription);
  void BackupStarted();
  void BackupStopped();
  void FileAdded(OrvikClient2::clsFileData* fileDataObject);
  void FileRemoved(const QString& dataName);

 protected:
  // The entry of a data name registered now; a seam where tests put in a
  // file data of their own.
  virtual clsFileData* NewFileData();

 private:
  clsFileData* Find(const QString& dataName) const;
  // Drops the entries for which `drop` holds, raising FileRemoved for each,
  // and resets the others.
  template <typename Predicate>
  void DropEntries(Predicate drop);
  bool ConfirmLockedFolder() const;
  void ReadAllFiles(const QString& folderName);
  void ReadOptionalFiles(const QString& folderName);
  void FailOpening(const QString& description);

  Platform::KeyedCollection<clsFileData*> files_;
  OptionalDataBlocks* optionsData_ = nullptr;
  QString dataFolderName_;
  bool isOpen_ = false;
  bool isBackup_ = false;
  bool isKeepSyncData_ = false;
  bool isReadOnly_ = false;
  QString listenerId_;
  FolderLockFile lock_;
  // What the files read set aside, for the operator.
  QueuedMessages notices_;
};

}  // namespace OrvikClient2
