#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <functional>

namespace TestSupport {

// Rewrites the directory of a cabinet file (its CFFILE entries, which no
// checksum covers): `rewrite` gets each member's index, and the size and
// start in its folder's data that the directory gives, and may change them.
// So a small archive can claim members far larger than its data, or many
// members that all read one run of it, as a hostile package does. False when
// the file is no cabinet of single-folder members.
inline bool RewriteCabinetMembers(
    const QString& path, const std::function<void(int index, quint32& size, quint32& offset)>& rewrite) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.readAll();
  file.close();
  constexpr qsizetype kHeaderSize = 36;
  constexpr qsizetype kFixedEntrySize = 16;
  if (bytes.size() < kHeaderSize || !bytes.startsWith("MSCF")) return false;
  auto* data = reinterpret_cast<uchar*>(bytes.data());
  qsizetype at = qFromLittleEndian<quint32>(data + 16);
  const int members = qFromLittleEndian<quint16>(data + 28);
  for (int index = 0; index < members; ++index) {
    const qsizetype nameEnd = bytes.indexOf('\0', at + kFixedEntrySize);
    if (at + kFixedEntrySize > bytes.size() || nameEnd < 0) return false;
    quint32 size = qFromLittleEndian<quint32>(data + at);
    quint32 offset = qFromLittleEndian<quint32>(data + at + 4);
    rewrite(index, size, offset);
    qToLittleEndian(size, data + at);
    qToLittleEndian(offset, data + at + 4);
    at = nameEnd + 1;
  }
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Makes every member from `first` on read the bytes of member `first`: the
// archive then unpacks that run once for each of them.
inline bool ShareMemberData(const QString& path, int first) {
  quint32 sharedSize = 0;
  quint32 sharedOffset = 0;
  return RewriteCabinetMembers(path, [&](int index, quint32& size, quint32& offset) {
    if (index == first) {
      sharedSize = size;
      sharedOffset = offset;
    } else if (index > first) {
      size = sharedSize;
      offset = sharedOffset;
    }
  });
}

}  // namespace TestSupport
