#include "client/network/KeptCopies.h"

#include <QCryptographicHash>
#include <QDateTime>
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
                                QStringLiteral("-\\d{8}-\\d{6}-\\d{3}-[0-9a-f]{%1}")
                                    .arg(kDigestDigits) +
                                QRegularExpression::escape(suffix) + QLatin1Char('$'));
  QFileInfoList copies;
  // The order of their names is the order they were kept in.
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
    if (name.match(entry.fileName()).hasMatch()) copies.append(entry);
  return copies;
}

// The time in a copy's name, to the millisecond.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-hhmmss-zzz");

// A wall-clock reading as a time of its own, without the zone's gaps and
// repeated hours, so that readings compare and count as they are written.
QDateTime WallTime(const QDate& date, const QTime& time) {
  return QDateTime(date, time, Qt::UTC);
}

// The time named in a copy of the file `fileName`, as a wall-clock reading.
QDateTime TimeInName(const QFileInfo& copy, const QString& fileName) {
  const QString text = copy.fileName().mid(fileName.size() + 1, kTimeFormat.size());
  return WallTime(QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd")),
                  QTime::fromString(text.mid(9), QStringLiteral("hhmmss-zzz")));
}

// The time a new copy is named with: the clock's, unless that is not past
// the newest copy's (`copies` oldest first), then a millisecond after it.
QString NameTime(const QFileInfoList& copies, const QString& fileName) {
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  QDateTime when = WallTime(now.date(), now.time());
  if (!copies.isEmpty()) {
    const QDateTime newest = TimeInName(copies.last(), fileName);
    if (newest.isValid() && when <= newest) when = newest.addMSecs(1);
  }
  return when.toString(kTimeFormat);
}

// A copy being made, until it is named after what it holds.
const QString kKeepingSuffix = QStringLiteral(".keeping");

// What a copy cut off by a kill left.
void RemoveUnfinishedCopies(const QString& folder, const QString& fileName) {
  const QStringList pattern{fileName + QStringLiteral("-*") + kKeepingSuffix};
  for (const QFileInfo& entry : QDir(folder).entryInfoList(pattern, QDir::Files))
    QFile::remove(entry.filePath());
}

// The oldest go first, but never `made`, the copy just made, even where it
// alone passes the disk's share.
void RemoveBeyondBounds(const QString& folder, const QString& fileName, const QString& suffix,
                        const QString& made) {
  QFileInfoList copies = CopiesOf(folder, fileName, suffix);
  const qint64 share = QStorageInfo(folder).bytesTotal() / kDiskShareDivisor;
  qint64 bytes = 0;
  for (const QFileInfo& copy : copies) bytes += copy.size();
  copies.removeIf([&made](const QFileInfo& copy) { return copy.filePath() == made; });
  while (!copies.isEmpty() && (copies.size() + 1 > kMostCopies || (share > 0 && bytes > share))) {
    bytes -= copies.first().size();
    QFile::remove(copies.first().filePath());
    copies.removeFirst();
  }
}

}  // namespace

QString Keep(const QString& path, const QString& folder, const QString& suffix) {
  const QString fileName = QFileInfo(path).fileName();
  const QFileInfoList copies = CopiesOf(folder, fileName, suffix);
  const QString stamp = fileName + QLatin1Char('-') + NameTime(copies, fileName);
  // The copy is made and on the disk before the caller changes the file, and
  // named after what it holds: the file may change while it is copied.
  const QString keeping = Files::AddPathSeparator(folder) + stamp + kKeepingSuffix;
  RemoveUnfinishedCopies(folder, fileName);
  QFile copy(keeping);
  std::optional<QString> digest;
  if (!QFile::copy(path, keeping) || !copy.open(QIODevice::ReadWrite) || !Platform::SyncFileData(copy) ||
      !(digest = DigestOf(keeping))) {
    QFile::remove(keeping);
    return QString();
  }
  copy.close();
  for (const QFileInfo& kept : copies)
    if (kept.fileName().endsWith(*digest + suffix) && kept.size() == copy.size()) {
      QFile::remove(keeping);
      return kept.filePath();
    }
  const QString copyPath = Files::AddPathSeparator(folder) + stamp + QLatin1Char('-') + *digest + suffix;
  if (!Platform::RenameOver(keeping, copyPath)) {
    QFile::remove(keeping);
    return QString();
  }
  RemoveBeyondBounds(folder, fileName, suffix, copyPath);
  return copyPath;
}

bool RemoveOldest(const QString& folder, const QString& fileName, const QString& suffix) {
  const QFileInfoList copies = CopiesOf(folder, fileName, suffix);
  return !copies.isEmpty() && QFile::remove(copies.first().filePath());
}

}  // namespace OrvikClient2::KeptCopies
