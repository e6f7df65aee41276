#pragma once

#include <QString>

// LHA archives of lap files: unpacking through liblhasa, packing with the
// platform's own writer. No command line is built.
namespace Telvane2::CbasUnLha {

// At most this many entries and bytes come out of one archive.
inline constexpr int kMaxArchiveEntries = 256;
inline constexpr qint64 kMaxArchiveBytes = 256LL * 1024 * 1024;

bool IsLhaAvailable();
// Unpacks every file of the archive flat into `folder`: each entry by its
// base name only. The entries are unpacked into a folder of their own
// inside it first and move in only once the whole archive unpacked. False,
// with nothing of the archive in `folder`, when the archive cannot be read,
// is damaged or cut short, holds an entry named "", "." or ".." or two of
// one name, holds more than the caps allow or a file cannot be written;
// `error` says why.
bool ExtractArchive(const QString& archivePath, const QString& folder, QString* error = nullptr);
// Packs the one file into a new archive at `archivePath` (replacing an
// earlier one only once the new one is whole). False on any failure.
bool CreateArchive(const QString& archivePath, const QString& filePath, QString* error = nullptr);

}  // namespace Telvane2::CbasUnLha
