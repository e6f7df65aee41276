#include "lapanalysis/files/CbasUnLha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/LhaArchiveReader.h"
#include "platform/LhaArchiveWriter.h"

namespace Telvane2::CbasUnLha {

namespace {

bool IsSafeEntryName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QChar(u'\0')) && !name.contains(QLatin1Char('/')) &&
         !name.contains(QLatin1Char('\\'));
}

}  // namespace

bool IsLhaAvailable() {
  return Platform::LhaArchiveReader::IsAvailable();
}

bool ExtractArchive(const QString& archivePath, const QString& folder, QString* error) {
  Platform::LhaArchiveReader::Limits limits;
  limits.maxEntries = kMaxArchiveEntries;
  limits.maxTotalBytes = kMaxArchiveBytes;
  const QDir target(folder);
  bool written = true;
  QString writeError;
  const bool read = Platform::LhaArchiveReader::Read(
      archivePath, limits,
      [](const Platform::LhaArchiveReader::Entry& entry) { return IsSafeEntryName(entry.fileName); },
      [&](const Platform::LhaArchiveReader::Entry& entry, const QByteArray& data) {
        if (!written) return;
        // A save file replaces whatever stands under the name, a link
        // included, without following it.
        QSaveFile out(target.filePath(entry.fileName));
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
          written = false;
          writeError = out.fileName() + QStringLiteral(": ") + out.errorString();
        }
      },
      error);
  if (read && !written && error) *error = writeError;
  return read && written;
}

bool CreateArchive(const QString& archivePath, const QString& filePath, QString* error) {
  QFile in(filePath);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = filePath + QStringLiteral(": ") + in.errorString();
    return false;
  }
  Platform::LhaArchiveWriter::File file;
  file.name = QFileInfo(filePath).fileName();
  file.data = in.readAll();
  file.modified = static_cast<quint32>(QFileInfo(filePath).lastModified().toSecsSinceEpoch());
  return Platform::LhaArchiveWriter::Write(archivePath, {file}, error);
}

}  // namespace Telvane2::CbasUnLha
