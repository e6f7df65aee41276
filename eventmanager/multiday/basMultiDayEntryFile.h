#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "client/multiday/MultiDayTables.h"

// The multi-day entry list as a text file: "MultiDayEntry.dat" of a
// multi-day folder (UTF-16 with byte-order mark, cells separated by tabs)
// and the comma-separated export in the system code page. One header line
// of column names, then one line per entry; the per-day columns carry the
// stage's event id.
namespace OrvikEventManager2::basEventManager {

// The writer's limits: columns of a file, and days it writes.
inline constexpr int kMaxEntryFileColumns = 99;
inline constexpr int kMaxEntryFileDays = 100;
// Columns the reader takes.
inline constexpr int kMaxEntryFileReadColumns = 100;

// Writes `entries` for the stages `eventIds` (in that order). `unicode` and
// `tabSeparated` both set give the "MultiDayEntry.dat" form, both clear the
// comma-separated export, where a cell holding a comma is quoted. More than
// 99 columns or 100 days, or a file that cannot be written, raise
// Platform::RuntimeError before anything of an existing file is lost.
void WriteMultiDayEntryFile(const OrvikClient2::MultiDayEntryTable& entries,
                            const QStringList& eventIds, const QString& filePath, bool unicode,
                            bool tabSeparated);

// Appends the entries of the file, each under its ObjectId, to `entries`,
// and one error line for every line or cell it refuses to `errorLines`. A
// missing file adds nothing. A second entry of the same id, more than 100
// columns and a numbered column beyond the writer's limits end the reading
// with Platform::RuntimeError (the entries read before it stay).
void ReadMultiDayEntryFile(const QString& filePath, OrvikClient2::MultiDayEntryTable& entries,
                           QStringList& errorLines);

// Copies `filePath` into `backupFolder` (made when missing) as the file's
// name, "-", `now` as "yyyymmdd-hhnnss" and ".bak"; a name already taken
// gets "-2", "-3" ... before ".bak", so no backup replaces another. Gives
// the backup's path, or empty when there is no file to copy; a folder or
// copy that fails raises Platform::RuntimeError.
QString BackupEntryFile(const QString& filePath, const QString& backupFolder, const QDateTime& now);

// The id right-aligned in ten characters; an id of ten or more is its own key.
QString EntryIdSortKey(const QString& entryId);

// The file's lines: a UTF-16 file (byte-order mark, no NUL inside) read
// whole, any other by the common reader in the code page of `lcid`. Empty
// when the file does not exist.
QStringList LoadTextLines(const QString& filePath, bool removeQuotes, int lcid);

}  // namespace OrvikEventManager2::basEventManager
