#pragma once

#include <QDateTime>
#include <QString>

// The file work behind the event manager's temporary work copy of an event
// folder. The folder's lock file "lock.tmp" belongs to whichever root holds
// the folder: it is never copied, moved or deleted here.
namespace OrvikEventManager2::WorkCopyFiles {

inline const QString kLockFileName = QStringLiteral("lock.tmp");
inline const QString kBackupFolderName = QStringLiteral("Old");

// A new folder directly in `parent`, named by the time stamp and a random
// number from 0 to 99999; it is made exclusively (a name that exists is
// never reused). Empty when no folder could be made.
QString CreateExclusiveFolder(const QString& parent, const QDateTime& now);

// Copies the file through a temporary file that replaces `target` only
// when it is complete, so `target` is never left half written.
bool CopyFileAtomically(const QString& source, const QString& target);

// Copies every file and subfolder of `source` into `target` (made when
// missing), replacing files atomically; links and lock files are left out.
// False when any file could not be copied (the others are still copied).
bool CopyTree(const QString& source, const QString& target);

// Moves each plain file of `eventFolder` that `workCopy` lacks into the
// folder's "Old" as "name-yyyymmdd-hhnnss.bak"; a file whose backup could
// not be made stays where it is.
void MoveMissingToBackups(const QString& eventFolder, const QString& workCopy,
                          const QDateTime& now);

}  // namespace OrvikEventManager2::WorkCopyFiles
