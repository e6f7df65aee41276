/*
 * Joins and splits the fields of requests and answers purely by position; nothing is escaped, so a
 * value must not hold the request delimiter.
 */
#include "client/network/LanRequestFields.h"

#include <QStringList>

#include "client/network/WholeNumberField.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanRequestFields {

namespace {

using Common::DelimiterTokens::kRequestDelimiter;

// A number past the id's range names no request.
qint32 ReadId(const QString& text) {
  return ReadLongField(text).value_or(0);
}

}  // namespace

QString Build(const Request& request) {
  return QStringList{QString::number(request.requestId), request.targetValue, request.optionValue,
                     request.requestingAddress}
      .join(kRequestDelimiter);
}

QString Build(const Answer& answer) {
  return QString::number(answer.requestId) + kRequestDelimiter + answer.answerValue;
}

std::optional<Request> ParseRequest(const QString& data) {
  const QStringList fields = data.split(kRequestDelimiter);
  // Three fields give nullopt, while five still parse and the fifth is dropped.
  if (fields.size() < 4) return std::nullopt;
  return Request{ReadId(fields[0]), fields[1], fields[2], fields[3]};
}

Answer ParseAnswer(const QString& data) {
  const QStringList fields = data.split(kRequestDelimiter);
  // A split gives at least one field even for empty data, so the first index is always valid; the
  // second field may be missing.
  return Answer{ReadId(fields[0]), fields.value(1)};
}

}  // namespace OrvikClient2::LanRequestFields
