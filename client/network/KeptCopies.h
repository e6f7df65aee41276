#pragma once

#include <QString>
#include <QtGlobal>

namespace OrvikClient2 {

// The copies a node keeps of a data file as it found it before it put its
// own in its place: in "Old" before a renewal or a restore, beside the file
// before a torn last line is cut off. A tool that writes over the file every
// second would have a copy kept every second; so the copies of each file
// are bounded in number and in their share of the disk, the newest kept, and
// a copy equal to one kept is not kept twice. Each is named after the file,
// the time to the millisecond and a digest of its content, so no copy ever
// takes another's name; and the names sort in the order the copies were
// made whatever the clock does (set back, or the end of summer time), as a
// copy made at a time not past the newest copy's is named a millisecond
// after it.
namespace KeptCopies {

// At most this many copies of one file (with one suffix) in one folder.
constexpr int kMostCopies = 10;
// The copies of one file take at most this share of their disk's size.
constexpr qint64 kDiskShareDivisor = 100;

// Copies the file at `path` into `folder` as NAME-yyyyMMdd-hhmmss-zzz-DIGEST
// followed by `suffix` (".bak", ".torn"), and syncs the copy to disk; then
// removes the oldest copies of the file beyond the bounds, never the newest.
// The copy's path, or that of the copy kept already with the same content;
// an empty text when no copy could be made.
QString Keep(const QString& path, const QString& folder, const QString& suffix);

// Removes the oldest copy of the file named `fileName` in `folder`: the
// file itself needs the room on the disk. False when it has none there.
bool RemoveOldest(const QString& folder, const QString& fileName, const QString& suffix);

}  // namespace KeptCopies

}  // namespace OrvikClient2
