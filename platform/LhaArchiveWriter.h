#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform {

// Writes LHA archives (".lzh") that every LHA reader accepts: each file is
// stored unpacked (method "-lh0-") under a level-2 header with its CRC-16.
// liblhasa only reads archives, hence this writer of our own.
class LhaArchiveWriter {
 public:
  struct File {
    // The name stored in the archive: a bare file name.
    QString name;
    QByteArray data;
    // Seconds since 1970 (UTC).
    quint32 modified = 0;
  };

  // The archive of the files, in order, as bytes.
  static QByteArray Build(const QList<File>& files);
  // Writes the archive of the files at the path through a temporary file and
  // a rename, so a failed write leaves an earlier archive whole. False on any
  // failure, with `error` saying why.
  static bool Write(const QString& archivePath, const QList<File>& files, QString* error = nullptr);
  // The CRC-16 of LHA archives (polynomial 0xA001, reflected, start 0).
  static quint16 Crc16(const QByteArray& data);
};

}  // namespace Platform
