/*
 * Collects UTF-16LE bytes until they end in a separator, then hands them out as trimmed
 * expressions and empties the buffer; Append and TakeExpressions share the IsComplete test.
 */
#include "client/readers/SubInfoExpressionBuffer.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "common/CbasGeneralText.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

const QString kSeparator = QStringLiteral("|");

}  // namespace

bool SubInfoExpressionBuffer::Append(const QByteArray& bytes) {
  bytes_.append(bytes);
  // A complete text is kept even above the cap, since the next TakeExpressions will empty it.
  if (bytes_.size() <= capBytes_ || IsComplete()) return true;
  Clear();
  return false;
}

bool SubInfoExpressionBuffer::IsComplete() const {
  // Whole code units only, the last of them the separator.
  const qsizetype size = bytes_.size();
  // The separator is the byte pair 7C 00; an odd size means half a character is still to come.
  return size >= 2 && size % 2 == 0 && bytes_[size - 2] == '|' && bytes_[size - 1] == 0;
}

QStringList SubInfoExpressionBuffer::TakeExpressions() {
  if (!IsComplete()) return {};
  const QString text = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes_);
  Clear();
  QStringList expressions;
  // The closing separator yields an empty last piece: "a| |b|" gives a and b.
  for (const QString& piece : text.split(kSeparator)) {
    const QString expression = Platform::TrimSpaces(piece);
    if (!expression.isEmpty()) expressions << expression;
  }
  return expressions;
}

QByteArray SubInfoExpressionBuffer::Encode(const QString& expression) {
  return QStringEncoder(QStringEncoder::Utf16LE)(
      Common::CbasGeneral::CutRight(expression, 1, kSeparator) + kSeparator);
}

}  // namespace OrvikClient2
