#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// Collects the bytes a peer sends and cuts them into frames at the command end
// token. Bytes become text only in whole UTF-16LE code units, so an arrival
// that ends inside a code unit keeps its odd byte for the next one. Every
// complete frame is handed out at once and only the unfinished tail is kept,
// so a steady stream never holds frames back. The unfinished tail has a
// limit: a peer that sends past it without an end token is refused, which
// keeps the memory one peer can take bounded.
class Utf16FrameBuffer {
 public:
  // Large enough for the initial data of a big event sent as one frame.
  static constexpr qint64 kDefaultLimitBytes = 256LL * 1024 * 1024;

  // What a socket may hold unread, so that a flooding peer is caught before
  // it can take much memory (set as the socket's read buffer size).
  static constexpr qint64 kSocketReadBufferBytes = 1024 * 1024;
  // The error description for a peer that passed the limit.
  static QString LimitExceededText();

  explicit Utf16FrameBuffer(qint64 limitBytes = kDefaultLimitBytes) : limitBytes_(limitBytes) {}

  // Adds the bytes of one arrival. False when the unfinished tail has grown
  // past the limit; the buffer is then emptied, frames already complete
  // included, since the peer's stream can no longer be trusted.
  bool Append(const QByteArray& bytes);
  // Takes every byte waiting on the device, a chunk at a time, adding their
  // count to `addedBytes`. False as soon as the limit is passed (see Append).
  bool ReadFrom(QIODevice& device, qint64& addedBytes);
  // The complete frames received so far, oldest first, without their end
  // token; empty frames are skipped.
  QStringList TakeFrames();
  // Bytes held and not yet handed out.
  qint64 ByteCount() const;
  void Clear();

  qint64 LimitBytes() const { return limitBytes_; }
  void setLimitBytes(qint64 limitBytes) { limitBytes_ = limitBytes; }

 private:
  void CutFrames();

  qint64 limitBytes_;
  QString tail_;
  QStringList frames_;
  qint64 frameBytes_ = 0;
  bool hasOddByte_ = false;
  uchar oddByte_ = 0;
  qsizetype scanFrom_ = 0;  // no end token starts before this position of tail_
};

}  // namespace OrvikClient2
