#include "client/network/KeptCopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "platform/Clock.h"
#include "platform/FileSync.h"

namespace OrvikClient2::KeptCopies {

namespace {

namespace Files = Common::CbasGeneral;

// Hex digits of the content's digest in a copy's name: enough that two
// different contents never share one by chance.
constexpr int kDigestDigits = 16;

std::optional<QString> DigestOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return std::nullopt;
  return QString::fromLatin1(hash.result().toHex().left(kDigestDigits));
}

// The copies of the file named `fileName` in `folder`, oldest first.
QFileInfoList CopiesOf(const QString& folder, const QString& fileName, const QString& suffix) {
  const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(fileName) +
                                QStringLiteral("-\\d{8}-\\d{6}-\\d{3}(\\.\\d{3})?-[0-9a-f]{%1}")
                                    .arg(kDigestDigits) +
                                QRegularExpression::escape(suffix) + QLatin1Char('$'));
  QFileInfoList copies;
  // Named by the time, so the order of their names is the order they were kept in.
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
    if (name.match(entry.fileName()).hasMatch()) copies.append(entry);
  return copies;
}

void RemoveBeyondBounds(const QString& folder, const QString& fileName, const QString& suffix) {
  QFileInfoList copies = CopiesOf(folder, fileName, suffix);
  const qint64 share = QStorageInfo(folder).bytesTotal() / kDiskShareDivisor;
  qint64 bytes = 0;
  for (const QFileInfo& copy : copies) bytes += copy.size();
  while (copies.size() > 1 && (copies.size() > kMostCopies || (share > 0 && bytes > share))) {
    bytes -= copies.first().size();
    QFile::remove(copies.first().filePath());
    copies.removeFirst();
  }
}

}  // namespace

QString Keep(const QString& path, const QString& folder, const QString& suffix) {
  const std::optional<QString> digest = DigestOf(path);
  if (!digest) return QString();
  const QString fileName = QFileInfo(path).fileName();
  const QFileInfoList copies = CopiesOf(folder, fileName, suffix);
  for (const QFileInfo& copy : copies)
    if (copy.fileName().endsWith(*digest + suffix) && copy.size() == QFileInfo(path).size())
      return copy.filePath();
  const QString stamp =
      fileName + QLatin1Char('-') +
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
  // Copies kept within one millisecond are counted, so their names keep
  // their order.
  qsizetype sameTime = 0;
  for (const QFileInfo& copy : copies)
    if (copy.fileName().startsWith(stamp)) ++sameTime;
  const QString count =
      sameTime > 0 ? QStringLiteral(".%1").arg(sameTime, 3, 10, QLatin1Char('0')) : QString();
  const QString copyPath =
      Files::AddPathSeparator(folder) + stamp + count + QLatin1Char('-') + *digest + suffix;
  QFile copy(copyPath);
  // The copy is on the disk before the caller changes the file.
  if (!QFile::copy(path, copyPath) || !copy.open(QIODevice::ReadWrite) ||
      !Platform::SyncFileData(copy)) {
    QFile::remove(copyPath);
    return QString();
  }
  RemoveBeyondBounds(folder, fileName, suffix);
  return copyPath;
}

}  // namespace OrvikClient2::KeptCopies
