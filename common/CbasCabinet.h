#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// Cabinet archives (style packages) read and written with libgcab.
namespace Common::CbasCabinet {

// Results of the two operations.
inline constexpr int kSuccess = 0;
inline constexpr int kArchiveError = 1;   // the archive could not be read or written
// A member whose stored name climbs (".."), starts at a root or names a
// drive, or holds no name at all, was not extracted; the others were.
inline constexpr int kMemberRefused = 2;
// The archive holds more members, or the members chosen more bytes, than
// the bounds below: nothing was extracted.
inline constexpr int kArchiveTooLarge = 3;

// At most this many members in an archive that is extracted, this many bytes
// in one member chosen and in all of them together.
inline constexpr int kMaxArchiveMembers = 1024;
inline constexpr qint64 kMaxMemberBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxExtractedBytes = 256LL * 1024 * 1024;

// Extracts the members matching `fileNames` (names or wildcard patterns
// separated by spaces, quoted when they hold spaces; "*.*" is every member)
// into `targetFolder` (empty: the running program's folder). A member stored
// with folders ("Print\\List.xsl") lands in those folders below the target,
// each part of its name made one safe path component. A member that would
// land outside the target is refused (kMemberRefused), never renamed. The
// bounds are checked against the sizes the archive gives for its members
// before anything is written, and the extraction writes no more than those.
// `owner` and `options` are accepted for the callers' sake: there is no
// window to own and no option changes the result.
int ExtractCabinet(qintptr owner, const QString& cabinetPath, const QString& targetFolder,
                   const QString& fileNames, const QString& options);
// The names of the archive's members as they are stored, in their order;
// nullopt when the archive cannot be read.
std::optional<QStringList> ListCabinet(const QString& cabinetPath);
// Writes a new archive holding `files` (paths or wildcard patterns, separated
// as above), each stored under its plain file name, MSZIP compressed.
int CreateCabinet(qintptr owner, const QString& cabinetPath, const QString& files,
                  const QString& options);
// The same for the files of `paths` as they stand, no pattern expanded.
int CreateCabinetOf(const QString& cabinetPath, const QStringList& paths);

}  // namespace Common::CbasCabinet
