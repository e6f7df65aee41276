/*
 * Turns the raw byte chunks of a link into command and argument pairs, and builds outgoing
 * messages in the same form. Append holds over what a chunk leaves unfinished, at two levels: an
 * odd byte and the text after the last bar. That state belongs to one connection, so Clear has to
 * run before the buffer takes another link's bytes.
 */
#include "client/readers/EmitLiveWireBuffer.h"

namespace OrvikClient2 {

namespace {

QString DecodeUtf16Le(const char* bytes, qsizetype units) {
  QString text(units, Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < units; ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    out[i] = QChar(static_cast<char16_t>(low | (high << 8)));
  }
  return text;
}

}  // namespace

bool EmitLiveWireBuffer::Append(const QByteArray& bytes, QList<Message>& messages) {
  QByteArray whole;
  // The held byte is the low half of a code unit, so it must come before the new bytes.
  if (oddByte_) whole.append(oddByteValue_);
  whole.append(bytes);
  oddByte_ = whole.size() % 2 != 0;
  if (oddByte_) oddByteValue_ = whole.back();
  pending_ += DecodeUtf16Le(whole.constData(), whole.size() / 2);

  const qsizetype lastBar = pending_.lastIndexOf(QLatin1Char('|'));
  if (lastBar >= 0) {
    const QStringList parts = pending_.left(lastBar).split(QLatin1Char('|'));
    pending_.remove(0, lastBar + 1);
    for (const QString& raw : parts) {
      const QString part = raw.trimmed();
      const qsizetype colon = part.indexOf(QLatin1Char(':'));
      if (part.isEmpty()) continue;
      if (colon < 0)
        messages.append({part, QString()});
      else
        messages.append({part.left(colon), part.mid(colon + 1)});
    }
  }
  // Checked after the complete messages are taken out, so only the unfinished tail counts;
  // messages already appended stay in the list on failure.
  if (pending_.size() > maxPendingChars_) {
    Clear();
    return false;
  }
  return true;
}

void EmitLiveWireBuffer::Clear() {
  pending_.clear();
  oddByte_ = false;
}

quint16 EmitLiveWireBuffer::ServerPort() {
  bool ok = false;
  const uint port = qEnvironmentVariable("ORVIK_LIVE_SERVER_PORT").toUInt(&ok);
  // Text that is no number, 0 and 65536 fall back to the default port.
  return ok && port > 0 && port <= 65535 ? static_cast<quint16>(port) : kDefaultPort;
}

QByteArray EmitLiveWireBuffer::Encode(const QString& message) {
  QString text = message;
  if (text.endsWith(QLatin1Char('|'))) text.chop(1);
  text += QLatin1Char('|');
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

}  // namespace OrvikClient2
