#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

namespace TestSupport {

// Each whole UTF-16LE code unit among the bytes as it is (a byte-order mark
// and a lone surrogate too, an odd last byte not arrived yet left out),
// copied rather than cast: a pointer to bytes is never taken for one to
// wider values.
inline QString Utf16LeText(QByteArrayView bytes) {
  QString text(bytes.size() / 2, Qt::Uninitialized);
  if (!text.isEmpty()) qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
  return text;
}

// The same after a byte-order mark of two bytes.
inline QString Utf16LeTextAfterMark(QByteArrayView bytes) {
  return Utf16LeText(bytes.sliced(2));
}

}  // namespace TestSupport
