#include "client/network/TornLastLine.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "client/network/KeptCopies.h"
#include "common/TextLineEnds.h"
#include "platform/FileAppend.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::TornLastLine {

namespace {

// Read from the end backwards in pieces of this size, a multiple of two: a
// journal may hold megabytes and its last line a few hundred bytes.
constexpr qint64 kPieceBytes = 1 << 16;

[[noreturn]] void ThrowFileError(const QString& path, const QString& reason) {
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, path + QStringLiteral(": ") + reason);
}

// Where the last line of `bytes` starts, counted in units of `unitBytes`.
qsizetype LastLineStart(const QByteArray& bytes, qint64 unitBytes) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  qsizetype start = 0;
  Common::CbasGeneral::ForEachTextLine(
      static_cast<qsizetype>(bytes.size() / unitBytes),
      [&](qsizetype i) -> char16_t {
        return unitBytes == 2 ? static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8))
                              : static_cast<char16_t>(data[i]);
      },
      [&](qsizetype lineStart, qsizetype) { start = lineStart; });
  return start;
}

}  // namespace

std::optional<qint64> WholeLinesLength(const QFileDevice& file) {
  const std::optional<qint64> length = Platform::FileLength(file);
  const std::optional<QByteArray> mark = Platform::ReadFileBytes(file, 0, 2);
  if (!length || !mark) return std::nullopt;
  const bool utf16 = *mark == QByteArrayLiteral("\xFF\xFE");
  const qint64 unitBytes = utf16 ? 2 : 1;
  const qint64 textStart = utf16 ? 2 : 0;
  // A half code unit at the end is never part of a whole line.
  const qint64 unitsEnd = textStart + (*length - textStart) / unitBytes * unitBytes;
  for (qint64 end = unitsEnd; end > textStart;) {
    const qint64 begin = std::max(textStart, end - kPieceBytes);
    const std::optional<QByteArray> piece = Platform::ReadFileBytes(file, begin, end - begin);
    if (!piece || piece->size() != end - begin) return std::nullopt;
    const qsizetype start = LastLineStart(*piece, unitBytes);
    // A piece without a line end lies wholly in the last line: look further back.
    if (start > 0) return begin + start * unitBytes;
    end = begin;
  }
  return textStart;
}

bool IsWrittenWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const std::optional<qint64> length = Platform::FileLength(file);
  const std::optional<qint64> whole = WholeLinesLength(file);
  if (!length || !whole || *length == 0 || *whole != *length) return false;
  // No line holds a zero: the line rules refuse control characters.
  const bool utf16 = Platform::ReadFileBytes(file, 0, 2) == QByteArrayLiteral("\xFF\xFE");
  for (qint64 offset = 0; offset < *length; offset += kPieceBytes) {
    const std::optional<QByteArray> piece = Platform::ReadFileBytes(file, offset, kPieceBytes);
    if (!piece || piece->isEmpty()) return false;
    if (!utf16 && piece->contains('\0')) return false;
    for (qsizetype at = 0; utf16 && at + 1 < piece->size(); at += 2)
      if ((*piece)[at] == '\0' && (*piece)[at + 1] == '\0') return false;
  }
  return true;
}

QString CutOff(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    ThrowFileError(path, file.errorString());
  const std::optional<qint64> whole = WholeLinesLength(file);
  const std::optional<qint64> length = Platform::FileLength(file);
  if (!whole || !length) ThrowFileError(path, QStringLiteral("could not be read"));
  if (*whole == *length) return QString();
  // The copy is on the disk before the file is cut: a power cut in between
  // must not take the cut-off bytes with it.
  const QString copyPath = KeptCopies::Keep(path, QFileInfo(path).absolutePath(),
                                            QStringLiteral(".torn"));
  if (copyPath.isEmpty())
    ThrowFileError(path, QStringLiteral("the file as found could not be kept"));
  if (!Platform::CutFile(file, *whole)) ThrowFileError(path, QStringLiteral("could not be cut"));
  return copyPath;
}

}  // namespace OrvikClient2::TornLastLine
