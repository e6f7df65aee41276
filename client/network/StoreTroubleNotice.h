#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include "client/network/QueuedMessages.h"

namespace OrvikClient2 {

// Tells the root's operator that a data file could not take changes: once
// for each file and kind of trouble until the folder opens again, not once
// for every batch refused, as a failing disk refuses hundreds a minute. The
// notice says what happened and what to do; it is shown as QueuedMessages
// shows it, once the failure has been dealt with.
class StoreTroubleNotice {
 public:
  enum class Trouble {
    // The file is in place, but a write or sync failed.
    kNotStored,
    // The file is in place, but its disk has no room for the lines.
    kNoRoom,
    // The file was replaced or deleted, and written again from the lines held.
    kFileRestored,
    // The file was replaced or deleted, and cannot be written again for now.
    kFileLost,
    // The same for want of room on its disk (TellNoRoomToRestore).
    kFileLostNoRoom,
    // Opening the folder cut off the file's torn last line.
    kTornLineCut,
    // Opening the folder finished a restore of the file that a stop cut off.
    kRestoreFinished,
    // Opening the folder found a restore of the file cut off while its new
    // file was written, and kept that file.
    kRestoreCutOff,
  };

  // `detail`: what failed, as the debug log has it; for kTornLineCut the
  // path of the copy of the file as found, for kRestoreCutOff that of the
  // copy of the cut-off restore's file.
  void Tell(Trouble trouble, const QString& filePath, const QString& detail);
  // kFileLostNoRoom: the file needs `neededBytes` on its disk, which has
  // `freeBytes` free.
  void TellNoRoomToRestore(const QString& filePath, qint64 neededBytes, qint64 freeBytes);
  // A number of bytes as the operator reads it ("1.4 MB").
  static QString SizeText(qint64 bytes);
  // A folder opened: its troubles are told anew.
  void Forget() { told_.clear(); }

 private:
  // True the first time for the trouble of the file.
  bool IsNew(Trouble trouble, const QString& filePath);

  QSet<QPair<int, QString>> told_;
  QueuedMessages messages_;
};

}  // namespace OrvikClient2
