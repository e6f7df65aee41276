#include "lapanalysis/files/CbasUnLha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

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
  // Unpacked into a folder of its own in the target, whose files move in
  // only once the whole archive unpacked: a damaged archive leaves nothing.
  QTemporaryDir unpacked(QDir(folder).filePath(QStringLiteral(".unlha-XXXXXX")));
  if (!unpacked.isValid()) {
    if (error) *error = folder + QStringLiteral(": ") + unpacked.errorString();
    return false;
  }
  const QDir staging(unpacked.path());
  QStringList names;
  bool written = true;
  QString writeError;
  const bool read = Platform::LhaArchiveReader::Read(
      archivePath, limits,
      [](const Platform::LhaArchiveReader::Entry& entry) { return IsSafeEntryName(entry.fileName); },
      [&](const Platform::LhaArchiveReader::Entry& entry, const QByteArray& data) {
        if (!written) return;
        QSaveFile out(staging.filePath(entry.fileName));
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
          written = false;
          writeError = out.fileName() + QStringLiteral(": ") + out.errorString();
          return;
        }
        if (!names.contains(entry.fileName)) names << entry.fileName;
      },
      error);
  if (read && !written && error) *error = writeError;
  if (!read || !written) return false;
  for (const QString& name : names) {
    // A rename replaces whatever stands under the name, a link included,
    // without following it.
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(staging.filePath(name)).toStdString(),
                            QFile::encodeName(QDir(folder).filePath(name)).toStdString(), failure);
    if (failure) {
      if (error)
        *error = QDir(folder).filePath(name) + QStringLiteral(": ") +
                 QString::fromStdString(failure.message());
      return false;
    }
  }
  return true;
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
