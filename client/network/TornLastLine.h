#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QFileDevice;

namespace OrvikClient2 {

// The first step in opening the change journal that this node writes. A
// last line without its line end is what is left of a write cut short: the
// node was stopped in the middle of it, or a full disk took only part of it. Read
// as a line it would be served as a record, and the next line written would
// run into it; so it is cut off before the file is read, served or written,
// and the file as it was found is kept beside it.
namespace TornLastLine {

// The length of the open file up to the end of its last whole line, where
// the line splitter ends lines (LF, CR, CR LF); its whole length when it has
// no torn last line. A file that starts with the UTF-16 byte-order mark is
// read in its code units, a half unit at its end being torn too. Nullopt
// when the file cannot be read.
std::optional<qint64> WholeLinesLength(const QFileDevice& file);

// True when the file at `path` holds whole lines to its end and no zero: a
// file given its whole length before anything was written into it (a
// restore's file beside a data file) ends in zeros where a stop cut it off,
// and one cut off before that is empty. False too when it cannot be read.
bool IsWrittenWhole(const QString& path);

// Cuts the torn last line off the file at `path`, after copying the file as
// found beside it, under its name with the date and time and ".torn"
// (KeptCopies). The
// copy's path, or an empty text when the file has no torn last line. Throws
// Platform::RuntimeError(FileError) when the file could not be read, copied
// or cut.
QString CutOff(const QString& path);

}  // namespace TornLastLine

}  // namespace OrvikClient2
