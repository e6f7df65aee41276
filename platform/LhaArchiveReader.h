#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace Platform {

// Reads the entries of an LHA archive (".lzh") through liblhasa. The reader
// never writes a file itself: it hands each entry's data to the caller, so
// the caller decides where (and whether) an entry lands on the disk.
class LhaArchiveReader {
 public:
  struct Entry {
    // The entry's name as stored (folder part included), decoded from the
    // system code page.
    QString path;
    // The name after the last "/" or "\".
    QString fileName;
    qint64 length = 0;
    bool isFolder = false;
  };

  // Limits of one read: an archive from outside holds at most `maxEntries`
  // entries and `maxTotalBytes` of unpacked data.
  struct Limits {
    int maxEntries = 256;
    qint64 maxTotalBytes = 256LL * 1024 * 1024;
  };

  // Asked for each entry in archive order: true to read its data.
  using Want = std::function<bool(const Entry&)>;
  // Receives the data of each wanted entry whose whole data read back with a
  // correct check sum.
  using Take = std::function<void(const Entry&, const QByteArray& data)>;

  // True when liblhasa is part of the build.
  static bool IsAvailable();

  // Walks the archive. False when it cannot be opened, is damaged, is cut
  // short (a header that cannot be read before the archive's end mark, or no
  // end mark behind the last entry) or breaks a limit; `error` then says
  // why. Damage is also a first header that does not stand at the file's
  // start (or behind a program that unpacks it, "MZ"), a header not right
  // behind the entry before it, an entry without a name or whose name holds
  // a NUL byte, a method the library does not know, a folder with data, a
  // link, and bytes behind the end mark. Entries taken before a failure stay taken, so a caller that writes
  // them keeps them apart until the walk succeeds.
  static bool Read(const QString& archivePath, const Limits& limits, const Want& want,
                   const Take& take, QString* error = nullptr);
};

}  // namespace Platform
