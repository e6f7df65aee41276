#pragma once

#include <QString>
#include <optional>

// The data of the "RequestData" and "AnswerData" messages: fields joined by
// the request delimiter and taken back by position.
namespace OrvikClient2::LanRequestFields {

struct Request {
  qint32 requestId = 0;
  QString targetValue;
  QString optionValue;
  QString requestingAddress;
};

struct Answer {
  qint32 requestId = 0;
  QString answerValue;
};

QString Build(const Request& request);
QString Build(const Answer& answer);

// Nullopt when the data holds fewer than four fields.
std::optional<Request> ParseRequest(const QString& data);
// The id reads by its leading number; a missing answer field is empty.
Answer ParseAnswer(const QString& data);

}  // namespace OrvikClient2::LanRequestFields
