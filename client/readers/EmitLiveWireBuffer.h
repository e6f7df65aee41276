#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace OrvikClient2 {

// The bytes of one live punch link turned into its messages. The servers
// speak UTF-16LE text without a byte-order mark; each message is a command,
// ":" and an argument, ended by "|". Bytes arrive in any chunks: a code unit
// whose two bytes are split over reads is kept whole, and a message is handed
// out only once its "|" has arrived. What waits for its "|" is bounded, so a
// server that never ends its message cannot fill the memory.
class EmitLiveWireBuffer {
 public:
  // Far above a whole day of punches in one "InitData" message.
  static constexpr qsizetype kMaxPendingChars = qsizetype(1) << 22;

  // `maxPendingChars`: the bound on text waiting for its "|"; a punch server
  // takes far less, since its clients only send short commands.
  explicit EmitLiveWireBuffer(qsizetype maxPendingChars = kMaxPendingChars)
      : maxPendingChars_(maxPendingChars) {}

  struct Message {
    QString Command;
    QString Argument;
  };

  // Adds the bytes and appends the messages they complete, in order: each
  // part between two "|" trimmed of blanks, empty parts skipped, the command
  // before the first ":" (a part without ":" is a command with an empty
  // argument). False when the text still
  // waiting for its "|" grew beyond the bound: the buffer is then emptied.
  bool Append(const QByteArray& bytes, QList<Message>& messages);
  void Clear();
  bool IsEmpty() const { return pending_.isEmpty() && !oddByte_; }

  // The link's TCP port: 10349, unless the environment variable
  // ORVIK_LIVE_SERVER_PORT names another (a server on a free port, tests).
  static constexpr quint16 kDefaultPort = 10349;
  static quint16 ServerPort();

  // The message as sent: one "|" at its end dropped, then "|" added, as UTF-16LE.
  static QByteArray Encode(const QString& message);

 private:
  qsizetype maxPendingChars_;
  QString pending_;
  bool oddByte_ = false;
  char oddByteValue_ = 0;
};

}  // namespace OrvikClient2
