/*
 * Turns bytes arriving in arbitrary pieces into whole UTF-16 little-endian messages, each ended by
 * the command-end token. Every arrival is decoded onto the end of the unfinished text, then
 * complete messages are cut from its front and queued without their token until the caller takes
 * them. A byte or token split between two arrivals is carried over to the next.
 */
#include "client/network/Utf16FrameBuffer.h"

#include <QtEndian>
#include <algorithm>
#include <utility>

#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

using Common::DelimiterTokens::kCommandEnd;

namespace {
constexpr qint64 kReadChunkBytes = 64 * 1024;
}  // namespace

QString Utf16FrameBuffer::LimitExceededText() {
  return QStringLiteral("Received data exceeds the receive buffer limit without a message end.");
}

// Adds to the caller's count without resetting it, and counts the refused chunk too; after a
// refusal the rest stays unread in the device.
bool Utf16FrameBuffer::ReadFrom(QIODevice& device, qint64& addedBytes) {
  while (device.bytesAvailable() > 0) {
    const QByteArray chunk = device.read(kReadChunkBytes);
    addedBytes += chunk.size();
    if (!Append(chunk)) return false;
  }
  return true;
}

bool Utf16FrameBuffer::Append(const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype size = bytes.size();
  if (hasOddByte_ && size > 0) {
    // The held byte is the low half: 0x41 held, then 0x00 arriving, gives U+0041.
    tail_.append(QChar(static_cast<char16_t>(oddByte_ | (uchar(*at) << 8))));
    hasOddByte_ = false;
    ++at;
    --size;
  }
  // The whole code units in one go.
  if (const qsizetype units = size / 2; units > 0) {
    const qsizetype held = tail_.size();
    tail_.resize(held + units);
    qFromLittleEndian<char16_t>(at, units, tail_.data() + held);
  }
  if (size % 2 != 0) {
    hasOddByte_ = true;
    oddByte_ = uchar(at[size - 1]);
  }
  CutFrames();
  // Checked after cutting, so only unfinished text counts against the limit, however much the
  // queued messages hold. Going over it also drops messages not yet taken.
  if (tail_.size() * 2 + (hasOddByte_ ? 1 : 0) <= limitBytes_) return true;
  Clear();
  return false;
}

void Utf16FrameBuffer::CutFrames() {
  qsizetype start = 0;
  for (qsizetype end = tail_.indexOf(kCommandEnd, scanFrom_); end >= 0;
       end = tail_.indexOf(kCommandEnd, start)) {
    const qsizetype length = end - start;
    const qsizetype next = end + kCommandEnd.size();
    if (start == 0 && length >= tail_.size() - next) {
      // A frame that is most of the tail (a load) takes the tail's text, and
      // only what follows it, at most about one arrival, is copied.
      QString frame = std::exchange(tail_, QString());
      tail_ = frame.mid(next);
      frame.truncate(length);
      if (length > 0) {
        frames_.append(std::move(frame));
        frameBytes_ += length * 2;
      }
      // The tail now begins after the token, so start stays 0 for the next search.
      continue;
    }
    // Two tokens in a row enclose nothing, and no empty message is queued.
    if (length > 0) {
      frames_.append(tail_.mid(start, length));
      frameBytes_ += length * 2;
    }
    start = next;
  }
  if (start > 0) tail_.remove(0, start);
  // A token may already have begun in the last characters; look there again.
  scanFrom_ = std::max<qsizetype>(0, tail_.size() - (kCommandEnd.size() - 1));
}

QStringList Utf16FrameBuffer::TakeFrames() {
  frameBytes_ = 0;
  return std::exchange(frames_, QStringList());
}

qint64 Utf16FrameBuffer::ByteCount() const {
  return frameBytes_ + tail_.size() * 2 + (hasOddByte_ ? 1 : 0);
}

void Utf16FrameBuffer::Clear() {
  tail_.clear();
  tail_.squeeze();
  frames_.clear();
  frameBytes_ = 0;
  hasOddByte_ = false;
  scanFrom_ = 0;
}

}  // namespace OrvikClient2
