#pragma once

#include <QByteArray>

class QFileDevice;

namespace Platform {

// Waits until what was written to the open file is on its storage, so that
// a power cut cannot take it back: the file's data and its size, not
// necessarily its times. Write and flush first. True also where the file's
// system cannot sync (nothing more can be done there); false when the sync
// failed.
bool SyncFileData(QFileDevice& file);

// True while the open file's name still leads to the file it writes: one
// moved or copied over it, or deleted, leaves the handle writing to a file
// that nothing will read again. True also where the system cannot tell.
bool IsFileAtItsPath(const QFileDevice& file);

// Puts the file at `from` in the place of the file at `to`, in one step: the
// path `to` leads to the old file or to the new one, never to none. The
// rename reaches the disk before it returns (the folder is synced). False
// when the system refused the rename or the folder's sync.
bool RenameOver(const QString& from, const QString& to);

// A sync of an open file that may run on another thread while this one goes
// on writing to the file: it opens the file anew when made, so the file may
// even be closed meanwhile. It makes durable what was written (and flushed)
// before it was made. Its own opening also makes it report a failure to
// write back any of that, even when other syncs of the same file run at the
// same time: a handle shared with them would tell only one of them. It fails
// too when the file's name no longer leads to the file written, when it is
// made or once it has synced: what it made durable is then in no file.
class FileSyncJob {
 public:
  explicit FileSyncJob(const QFileDevice& file);
  ~FileSyncJob();
  FileSyncJob(FileSyncJob&& other) noexcept;
  FileSyncJob& operator=(FileSyncJob&&) = delete;
  FileSyncJob(const FileSyncJob&) = delete;
  FileSyncJob& operator=(const FileSyncJob&) = delete;

  // As SyncFileData; false also when the file could not be held or is no
  // longer at its name.
  bool Run();

 private:
  int handle_ = -1;
  QByteArray path_;
};

}  // namespace Platform
