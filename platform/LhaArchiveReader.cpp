#include "platform/LhaArchiveReader.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/CodePage.h"
#include "platform/LhaArchiveWriter.h"

extern "C" {
#include <lhasa.h>
}

namespace Platform {

namespace {

struct StreamCloser {
  void operator()(LHAInputStream* stream) const { lha_input_stream_free(stream); }
};
struct ReaderCloser {
  void operator()(LHAReader* reader) const { lha_reader_free(reader); }
};
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// Follows where the archive's headers lie: the first at the file's start,
// or behind a program that unpacks it ("MZ"), each next one behind the
// header and the data before it.
class HeaderWalk {
 public:
  explicit HeaderWalk(const QString& path) : file_(path) {
    if (file_.open(QIODevice::ReadOnly)) size_ = file_.size();
  }

  // False when the header does not stand where the walk expects it: the
  // reader looks further for a header it can read, past a damaged one.
  bool Passed(const LHAFileHeader& header) {
    const QByteArray raw(reinterpret_cast<const char*>(header.raw_data),
                         static_cast<qsizetype>(header.raw_data_len));
    if (next_ < 0) {
      next_ = FirstHeaderAt(raw);
      if (next_ != 0 && !(next_ > 0 && StartsWithProgram())) return false;
    } else if (!HeaderAt(next_, raw)) {
      return false;
    }
    next_ += static_cast<qint64>(header.raw_data_len) + static_cast<qint64>(header.compressed_length);
    return true;
  }
  // True when the reading ended where the archive does, at its end mark (a
  // header length of 0) and its last byte: a file cut just behind an entry
  // ends without it, and may have lost the entries after it; bytes behind
  // it are no part of what was written.
  bool EndedWhole() {
    const qint64 at = NextHeader();
    if (at + 1 != size_ || !file_.seek(at)) return false;
    char mark = 1;
    return file_.getChar(&mark) && mark == 0;
  }
  qint64 NextHeader() const { return std::max<qint64>(next_, 0); }
  qint64 Size() const { return size_; }

 private:
  qint64 FirstHeaderAt(const QByteArray& raw) {
    if (!file_.seek(0)) return -1;
    // Within the reader's search for the start of an archive.
    constexpr qint64 kLeadInBytes = 128 * 1024;
    const QByteArray head = file_.read(kLeadInBytes + raw.size());
    return head.indexOf(raw);
  }
  bool StartsWithProgram() {
    return file_.seek(0) && file_.read(2) == QByteArrayLiteral("MZ");
  }
  bool HeaderAt(qint64 at, const QByteArray& raw) { return file_.seek(at) && file_.read(raw.size()) == raw; }

  QFile file_;
  qint64 size_ = 0;
  qint64 next_ = -1;
};

quint16 LittleEndian16(const QByteArray& raw, qsizetype at) {
  return static_cast<quint16>(static_cast<uchar>(raw[at]) | (static_cast<uchar>(raw[at + 1]) << 8));
}

// True when a name field of the header (the base header's name of levels 0
// and 1, the file and folder name of the extended headers of levels 1 and 2)
// holds a NUL: the library's name ends there, and the entry would land
// under a name cut short.
bool NameHoldsNul(const QByteArray& raw) {
  if (raw.size() < 22) return false;
  const int level = static_cast<uchar>(raw[20]);
  qsizetype extended = -1;
  if (level == 0 || level == 1) {
    const int length = static_cast<uchar>(raw[21]);
    if (22 + length > raw.size()) return false;
    if (raw.mid(22, length).contains('\0')) return true;
    // Level 1: the CRC (2), the system (1) and the first extended size.
    if (level == 1) extended = 22 + length + 3;
  } else if (level == 2) {
    extended = 24;
  }
  if (extended < 0) return false;
  while (extended + 2 <= raw.size()) {
    const quint16 size = LittleEndian16(raw, extended);
    if (size < 3 || extended + 2 + size > raw.size()) return false;
    const char type = raw[extended + 2];
    if ((type == 0x01 || type == 0x02) && raw.mid(extended + 3, size - 3).contains('\0')) return true;
    extended += size;
  }
  return false;
}

QString LhaEntryName(const char* text) {
  if (text == nullptr) return QString();
  return CodePage::Decode(QByteArray(text), CodePage::SystemCodePage());
}

}  // namespace

bool LhaArchiveReader::IsAvailable() {
  return true;
}

bool LhaArchiveReader::Read(const QString& archivePath, const Limits& limits, const Want& want,
                            const Take& take, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  std::unique_ptr<FILE, FileCloser> file(std::fopen(QFile::encodeName(archivePath).constData(), "rb"));
  if (!file) return fail(QStringLiteral("The archive cannot be opened: ") + archivePath);
  std::unique_ptr<LHAInputStream, StreamCloser> stream(lha_input_stream_from_FILE(file.get()));
  if (!stream) return fail(QStringLiteral("The archive cannot be read: ") + archivePath);
  std::unique_ptr<LHAReader, ReaderCloser> reader(lha_reader_new(stream.get()));
  if (!reader) return fail(QStringLiteral("The archive cannot be read: ") + archivePath);

  // The reader ends alike at the archive's end and at a header it cannot
  // read: where each header starts tells the two apart.
  HeaderWalk walk(archivePath);
  int entries = 0;
  qint64 total = 0;
  while (LHAFileHeader* header = lha_reader_next_file(reader.get())) {
    if (lha_reader_current_is_fake(reader.get())) continue;
    if (!walk.Passed(*header))
      return fail(QStringLiteral("The archive is damaged: a header does not stand at byte %1").arg(walk.NextHeader()));
    if (++entries > limits.maxEntries)
      return fail(QStringLiteral("The archive holds more than %1 entries").arg(limits.maxEntries));
    Entry entry;
    const QString folder = LhaEntryName(header->path);
    const QString name = LhaEntryName(header->filename);
    entry.path = folder + name;
    entry.fileName = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    entry.length = static_cast<qint64>(header->length);
    entry.isFolder = QByteArray(header->compress_method) == LHA_COMPRESS_TYPE_DIR;
    if (header->symlink_target != nullptr)
      return fail(QStringLiteral("The archive holds a link: ") + entry.path);
    if (NameHoldsNul(QByteArray(reinterpret_cast<const char*>(header->raw_data),
                                static_cast<qsizetype>(header->raw_data_len))))
      return fail(QStringLiteral("The archive is damaged: an entry's name holds a NUL byte"));
    if (!entry.isFolder && entry.fileName.isEmpty())
      return fail(QStringLiteral("The archive is damaged: an entry has no name"));
    if (entry.isFolder ? header->length != 0 : lha_decoder_for_name(header->compress_method) == nullptr)
      return fail(QStringLiteral("The archive is damaged: the entry %1 is packed in an unknown way or a folder holds data")
                      .arg(entry.path));
    if (entry.isFolder || !want(entry)) continue;
    if (entry.length > limits.maxTotalBytes - total)
      return fail(QStringLiteral("The archive unpacks to more than %1 bytes").arg(limits.maxTotalBytes));
    // The buffer grows as the data arrives: the stored length is a claim
    // that a few bytes of header can make.
    QByteArray data;
    char buffer[65536];
    for (;;) {
      const size_t read = lha_reader_read(reader.get(), buffer, sizeof buffer);
      if (read == 0) break;
      if (data.size() + static_cast<qint64>(read) > entry.length)
        return fail(QStringLiteral("The archive entry is longer than it says: ") + entry.path);
      data.append(buffer, static_cast<qsizetype>(read));
    }
    if (data.size() != entry.length || LhaArchiveWriter::Crc16(data) != header->crc)
      return fail(QStringLiteral("The archive entry is damaged: ") + entry.path);
    total += data.size();
    take(entry, data);
  }
  if (!walk.EndedWhole())
    return fail(QStringLiteral("The archive is cut short or damaged: no header and no end mark "
                               "closing it can be read at byte %1 of %2")
                    .arg(walk.NextHeader())
                    .arg(walk.Size()));
  return true;
}

}  // namespace Platform
