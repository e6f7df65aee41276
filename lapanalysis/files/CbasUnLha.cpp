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
  // Paths joined by hand: QDir takes a name that starts with ":" for one of
  // the program's own resources.
  const auto inFolder = [](const QString& folderPath, const QString& name) { return folderPath + u'/' + name; };
  QStringList names;
  bool written = true;
  QString writeError;
  QString refused;
  const bool read = Platform::LhaArchiveReader::Read(
      archivePath, limits,
      [&](const Platform::LhaArchiveReader::Entry& entry) {
        // An entry that cannot land whole, under a name of its own, refuses
        // the archive: unpacking the others would pass a part for the whole.
        if (!IsSafeEntryName(entry.fileName))
          refused = QStringLiteral("The archive holds an entry whose name cannot be unpacked: ") + entry.path;
        else if (names.contains(entry.fileName))
          refused = QStringLiteral("The archive holds two entries named ") + entry.fileName;
        return refused.isEmpty() && written;
      },
      [&](const Platform::LhaArchiveReader::Entry& entry, const QByteArray& data) {
        QSaveFile out(inFolder(unpacked.path(), entry.fileName));
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
          written = false;
          writeError = out.fileName() + QStringLiteral(": ") + out.errorString();
          return;
        }
        names << entry.fileName;
      },
      error);
  if (read && !refused.isEmpty() && error) *error = refused;
  if (read && !written && error) *error = writeError;
  if (!read || !refused.isEmpty() || !written) return false;
  for (const QString& name : names) {
    // A rename replaces whatever stands under the name, a link included,
    // without following it.
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(inFolder(unpacked.path(), name)).toStdString(),
                            QFile::encodeName(inFolder(folder, name)).toStdString(), failure);
    if (failure) {
      if (error) *error = inFolder(folder, name) + QStringLiteral(": ") + QString::fromStdString(failure.message());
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
