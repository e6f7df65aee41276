#include "platform/LhaArchiveReader.h"

#include <QFile>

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

  int entries = 0;
  qint64 total = 0;
  while (LHAFileHeader* header = lha_reader_next_file(reader.get())) {
    if (lha_reader_current_is_fake(reader.get())) continue;
    if (++entries > limits.maxEntries)
      return fail(QStringLiteral("The archive holds more than %1 entries").arg(limits.maxEntries));
    Entry entry;
    const QString folder = LhaEntryName(header->path);
    const QString name = LhaEntryName(header->filename);
    entry.path = folder + name;
    entry.fileName = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    entry.length = static_cast<qint64>(header->length);
    entry.isFolder = QByteArray(header->compress_method) == LHA_COMPRESS_TYPE_DIR ||
                     header->symlink_target != nullptr;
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
  return true;
}

}  // namespace Platform
