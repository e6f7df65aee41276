#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// What one sub-information client has sent: UTF-16LE text of expressions,
// each ended by "|". The text is taken only once it ends with "|", so a read
// that stops inside an expression (or a character) waits for the rest. The
// unfinished text has a cap, which keeps the memory one client can take
// bounded.
class SubInfoExpressionBuffer {
 public:
  explicit SubInfoExpressionBuffer(qsizetype capBytes) : capBytes_(capBytes) {}

  // Adds the bytes of one read. False when the unfinished text has passed the
  // cap; the buffer is then emptied.
  bool Append(const QByteArray& bytes);
  // The expressions once the text ends with "|", in order, each trimmed of
  // spaces, empty ones left out; the buffer is emptied. Nothing otherwise.
  QStringList TakeExpressions();
  void Clear() { bytes_.clear(); }

  // The bytes that send the expression: its text ended by exactly one "|".
  static QByteArray Encode(const QString& expression);

 private:
  bool IsComplete() const;

  qsizetype capBytes_;
  QByteArray bytes_;
};

}  // namespace OrvikClient2
