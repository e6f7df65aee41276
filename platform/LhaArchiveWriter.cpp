/*
 * Builds a whole LHA archive in memory and then puts it on the disk in one step. Write checks the
 * sizes and names, which Build does not, before Build lays out a header and the data for each
 * file. The finished bytes go through a QSaveFile, so the target path changes only at the commit.
 * The check sum in each header comes from a table made on first use.
 */
#include "platform/LhaArchiveWriter.h"

#include <QSaveFile>

#include <array>
#include <limits>

#include "platform/CodePage.h"

namespace Platform {

namespace {

void PutLittleEndian(QByteArray& bytes, quint64 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Entry i is the check sum of the single byte i: eight shifts, each folding in 0xA001 when a 1 bit
// falls out. Entry 1 goes through 0xA001, 0xF001 and 0xD801 to end as 0xC0C1.
const std::array<quint16, 256>& CrcTable() {
  static const std::array<quint16, 256> table = [] {
    std::array<quint16, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
      quint16 crc = static_cast<quint16>(i);
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
      t[i] = crc;
    }
    return t;
  }();
  return table;
}

}  // namespace

quint16 LhaArchiveWriter::Crc16(const QByteArray& data) {
  const auto& table = CrcTable();
  quint16 crc = 0;
  for (const char c : data) crc = (crc >> 8) ^ table[(crc ^ static_cast<quint8>(c)) & 0xFF];
  return crc;
}

QByteArray LhaArchiveWriter::Build(const QList<File>& files) {
  QByteArray archive;
  for (const File& file : files) {
    const QByteArray name = CodePage::Encode(file.name, CodePage::SystemCodePage());
    QByteArray header;
    PutLittleEndian(header, 0, 2);  // total header size, filled in below
    header.append("-lh0-", 5);
    PutLittleEndian(header, static_cast<quint64>(file.data.size()), 4);  // stored size
    PutLittleEndian(header, static_cast<quint64>(file.data.size()), 4);  // original size
    PutLittleEndian(header, file.modified, 4);
    header.append(static_cast<char>(0x20));  // file attribute: an archive file
    header.append(static_cast<char>(2));     // header level
    PutLittleEndian(header, Crc16(file.data), 2);
    header.append('U');                      // written on Unix
    // Extended headers: the file name, then the end mark.
    PutLittleEndian(header, static_cast<quint64>(name.size()) + 3, 2);
    // The size just written counts this type byte, the name and the two-byte size after it: 8 for
    // a name of five bytes.
    header.append(static_cast<char>(0x01));
    header.append(name);
    PutLittleEndian(header, 0, 2);
    // A header size whose low byte is 0 would read as the archive's end: one
    // padding byte avoids it, as LHA writers do.
    if ((header.size() & 0xFF) == 0) header.append('\0');
    // Taken after the padding, so that it is counted: a name of 227 bytes makes 29 + 227 = 256
    // (0x0100), which is padded to 257 and stored as 01 01.
    const quint16 size = static_cast<quint16>(header.size());
    header[0] = static_cast<char>(size & 0xFF);
    header[1] = static_cast<char>(size >> 8);
    archive += header;
    archive += file.data;
  }
  archive.append('\0');  // end of the archive
  return archive;
}

bool LhaArchiveWriter::Write(const QString& archivePath, const QList<File>& files, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  for (const File& file : files) {
    // The header's size fields have four bytes, and PutLittleEndian would drop the higher bits of
    // a larger size.
    if (file.data.size() > std::numeric_limits<quint32>::max())
      return fail(QStringLiteral("The file is too large for the archive: ") + file.name);
    if (file.name.isEmpty() || file.name.size() > 1000)
      return fail(QStringLiteral("The name cannot be stored in the archive: ") + file.name);
  }
  const QByteArray bytes = Build(files);
  QSaveFile out(archivePath);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return fail(archivePath + QStringLiteral(": ") + out.errorString());
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return fail(archivePath + QStringLiteral(": ") + out.errorString());
  }
  if (!out.commit()) return fail(archivePath + QStringLiteral(": ") + out.errorString());
  return true;
}

}  // namespace Platform
