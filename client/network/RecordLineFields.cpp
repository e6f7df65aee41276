/*
 * Trims a record line and splits it at commas; a blank line gives nullopt instead of fields.
 */
#include "client/network/RecordLineFields.h"

namespace OrvikClient2 {

std::optional<Common::CclsSplit> SplitRecordLine(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  Common::CclsSplit fields;
  fields.setExpression(QStringLiteral(","), trimmed);
  return fields;
}

}  // namespace OrvikClient2
