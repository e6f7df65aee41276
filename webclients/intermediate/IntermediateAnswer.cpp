/*
 * Turns the service's answer text into a refusal with the service's own lines, or into items read
 * from "start number,time" lines. Items read before an error stay in the answer beside its text.
 */
#include "webclients/intermediate/IntermediateAnswer.h"

#include "common/basCommonFunctionTextForms.h"
#include "platform/RuntimeError.h"

namespace OrvikIntermediateClient2 {

namespace {

// The start number as the service's number text reads: text that is no number is 0.
qint32 StartNumberOf(const QString& field) {
  bool isNumber = false;
  const qint32 number = field.trimmed().toInt(&isNumber);
  return isNumber ? number : 0;
}

}  // namespace

// Times are fractions of a day: 12:00 gives 0.5. Midnight, unreadable text and values of a day or
// more give 0.
double IntermediateAnswer::CheckTimeOf(const QString& field) {
  const double value = Common::basCommonFunction::ParseDateTimeText(field.trimmed(), 0);
  return value > 0 && value < 1 ? value : 0;
}

IntermediateAnswer IntermediateAnswer::Read(const QString& text, const RunnerLookup& runnerOf) {
  IntermediateAnswer answer;
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  if (lines.size() >= 2 &&
      std::any_of(lines.begin(), lines.end(),
                  [](const QString& line) { return line.trimmed() == QStringLiteral("<SELECT>"); })) {
    answer.wrongCode = true;
    for (const QString& line : lines)
      if (const QString trimmed = line.trimmed();
          !trimmed.isEmpty() && trimmed != QStringLiteral("<SELECT>"))
        answer.serviceLines << trimmed;
    return answer;
  }
  try {
    for (const QString& line : lines) {
      const QString trimmed = line.trimmed();
      if (trimmed.isEmpty()) continue;
      // Tested before a further line is read, so exactly kMaxLines filled lines pass.
      if (answer.linesTaken == kMaxLines)
        throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                     QStringLiteral("More than %1 lines").arg(kMaxLines));
      const QStringList fields = trimmed.split(u',');
      clsInterItem item;
      item.StartNumber = StartNumberOf(fields.value(0));
      item.CheckTime = CheckTimeOf(fields.value(1));
      // Start numbers that are no number all become RUNNER_0, so a second one counts as a
      // duplicate.
      const QString key = QStringLiteral("RUNNER_%1").arg(item.StartNumber);
      item.RunnerData = runnerOf ? runnerOf(key) : nullptr;
      // A start number twice stops the read here.
      answer.items.Add(item, key);
      // Counted after the add, so a refused line is left out.
      ++answer.linesTaken;
    }
  } catch (const Platform::RuntimeError& error) {
    answer.error = error.description();
  }
  return answer;
}

}  // namespace OrvikIntermediateClient2
