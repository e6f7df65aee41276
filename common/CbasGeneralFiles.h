#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/KeyedCollection.h"

// Paths, folders and text files. Paths are read with either "\" or "/" as
// the separator and built with the platform's separator.
namespace Common::CbasGeneral {

// The path with every "\" or "/" turned into the platform's separator.
QString ToPlatformSeparators(const QString& path);

// True for a file that exists (readable or not); false for a folder or nothing.
bool FileExists(const QString& path);
// True when an entry (file or folder) of that path exists; with "*" or "?" in
// the last component, when any entry matches. False for an empty text.
bool FolderExists(const QString& path);

QString AddPathSeparator(const QString& path);
QString RemovePathSeparator(const QString& path);
// The part after the last separator (or the last ":"); empty when the path ends with one.
QString GetFileName(const QString& path);
// The part up to and including the last separator (or ":"); empty when there is none.
QString GetFolderPart(const QString& path);
// Lower-case extension of the last component without its dot; empty for a folder.
QString GetExtension(const QString& path);
QString RemoveExtension(const QString& path);
// The folder `relative` resolved against the folder `base`, with a trailing
// separator. Rooted, drive and network paths come back unresolved.
QString CombinePath(const QString& relative, const QString& base);

// The file-name part without : / | > < ' and double quotes; the folder part is kept.
QString RemoveInvalidFileNameChars(const QString& path);
// A name that becomes one folder or file name: the same characters removed
// from the whole text, then made one path component.
QString RemoveInvalidNameChars(const QString& name);
// A name from outside made into one path component: every separator of either
// kind and every control character becomes "_", and a name of dots alone
// ("." or "..") has its dots replaced, so it can never leave the folder it is
// joined to. Every name that comes from outside passes through this (or
// ToSafeFileName) before it becomes a file name.
QString ToSinglePathComponent(const QString& name);
// Half-width lower-case ASCII, invalid characters removed, other characters
// escaped as "u" and four hex digits, spaces removed; always one path component.
QString ToSafeFileName(const QString& text);

// Creates the folder and every missing folder above it; failures are ignored.
void CreateFolders(const QString& path);
// The files of `folder` (names, or full paths), sorted by name without regard
// to case, then with `recursive` those of each subfolder (names relative to
// `folder`). Hidden entries and names holding "?" are skipped; empty on failure.
Platform::KeyedCollection<QString> GetFileList(const QString& folder, bool recursive,
                                               bool fullPaths);
// The subfolders of `folder`, not recursive, in the same order and form.
Platform::KeyedCollection<QString> GetSubFolderList(const QString& folder, bool fullPaths);

// The one decoder of every text file that comes from outside. The text of a
// file's bytes: behind a byte-order mark (UTF-16LE, UTF-16BE, UTF-8) in that
// encoding, marked UTF-8 read by Platform::CodePage::ReadUtf8 however damaged;
// without a mark as UTF-8 when Platform::CodePage::DecodeUtf8BeyondAscii
// takes the bytes for UTF-8 rather than for text in `codePage` of the
// language of `locale` (an ICU locale name, empty when unknown), otherwise in
// `codePage`. A UTF-16 surrogate without its partner, and an odd last byte
// of UTF-16 (with a high surrogate before it, which it would have completed,
// one place), are damaged places too. The positions in the text of the U+FFFD
// that stand for damaged bytes go to `damagedAt` when given.
QString DecodeTextFile(const QByteArray& bytes, const QByteArray& codePage,
                       QList<qsizetype>* damagedAt = nullptr, const QByteArray& locale = QByteArray());
// The lines of a file's bytes decoded by DecodeTextFile: CR LF, CR CR LF, LF
// and CR all end a line; bytes ending with a line end give a last empty line,
// no bytes no line. The 1-based numbers of the lines that held damaged bytes
// go to `damagedLines` when given.
QStringList TextFileLines(const QByteArray& bytes, const QByteArray& codePage, QList<int>* damagedLines = nullptr,
                          const QByteArray& locale = QByteArray());
// The lines of a text file (TextFileLines in the system code page and
// locale), or nullopt when the file does not exist; every double quote
// removed when asked. A read failure of an existing file throws
// Platform::RuntimeError(FileError).
std::optional<QStringList> ReadTextLines(const QString& path, bool removeAllQuotes = false,
                                         QList<int>* damagedLines = nullptr);
// The lines of a text: CR CR LF, CR LF, LF and CR alone each end a line; an
// empty text has no lines, a text ending in a line end a last empty line.
QStringList SplitTextLines(QString text);
// As ReadTextLines, in the code page and locale of `lcid`.
std::optional<QStringList> ReadTextLinesLcid(const QString& path, bool removeAllQuotes, int lcid,
                                             QList<int>* damagedLines = nullptr);

}  // namespace Common::CbasGeneral
