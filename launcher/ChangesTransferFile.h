#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The transfer file that carries change-journal lines from one event network
// to another: "Changes_", the number of its first line, "-", the number of
// its last line, ".dat", the numbers being the lines' places in the exporting
// window's list. It holds those lines as UTF-16LE with the byte-order mark,
// each ended by CR LF.
namespace OrvikMenu2::ChangesTransferFile {

// "Changes_1-250.dat" for lines 1 to 250.
QString FileName(qint32 firstNumber, qint32 lastNumber);
// Writes lines `firstNumber` to `lastNumber` (from 1) of `lines` to a file
// that replaces the old one only once it is whole. A failure throws
// Platform::RuntimeError(FileError) and leaves the old file as it was.
void Write(const QString& path, const QStringList& lines, qint32 firstNumber, qint32 lastNumber);
// The number after the "-" of the file name without its extension (its
// leading digits; 0 when there are none): 57 for "Changes_41-57.dat".
qint32 LastNumberOf(const QString& path);

// The lines of a file to import, read as every text file of the system is;
// nullopt when there is no such file. `firstRefusedLine` is the number (from
// 1) of the first line that the journal could not take as it stands, 0 when
// every line fits. A read failure throws Platform::RuntimeError(FileError).
struct ImportLines {
  QStringList lines;
  qint32 firstRefusedLine = 0;
};
std::optional<ImportLines> Read(const QString& path);

}  // namespace OrvikMenu2::ChangesTransferFile
