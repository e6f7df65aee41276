/*
 * Finds texts in a change record that exceed the allowed length. FirstOverlongField does the check
 * on fields already separated, and HoldsOverlongField brings a journal line into that form before
 * it asks the same function, so both apply the same limit and the same exceptions.
 */
#include "client/network/ChangesFieldLength.h"

#include <array>
#include <optional>

#include "client/network/RecordLineFields.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::ChangesFieldLength {

namespace {

// Stamp, key, data class and command.
constexpr int kRecordHeadFields = 4;

// The position counts from the first field after the command, so position 3 is field 7 of a whole
// line, counted from 0.
struct EncodedField {
  const char* dataClass;
  const char* command;
  qsizetype position;
};

constexpr std::array<EncodedField, 6> kEncodedFields{{
    {"CARD", "CHESK_CARD", 3},
    {"CARD", "TEST_CARD", 3},
    {"CARD", "ATTENDED_CARD", 3},
    {"CARD", "UNATTENDED_CARD", 3},
    {"CARD", "CARD_READ", 2},
    {"EMIT_RTR", "PACKAGE", 2},
}};

bool IsEncodedField(const QString& dataClass, const QString& command, qsizetype position) {
  for (const EncodedField& field : kEncodedFields)
    if (position == field.position && dataClass == QLatin1String(field.dataClass) &&
        command == QLatin1String(field.command))
      return true;
  return false;
}

}  // namespace

qsizetype FirstOverlongField(const QString& dataClass, const QString& command,
                             const QStringList& fields) {
  // An encoded field over the limit is passed over and the search goes on, so a long text behind
  // it is still found.
  for (qsizetype position = 0; position < fields.size(); ++position)
    if (fields[position].size() > kMaxTextLength && !IsEncodedField(dataClass, command, position))
      return position;
  return -1;
}

bool HoldsOverlongField(const QString& line) {
  // Cheap for the many short lines: no field can be longer than its line.
  if (line.size() <= kMaxTextLength) return false;
  const std::optional<Common::CclsSplit> split = SplitRecordLine(line);
  if (!split) return false;
  QStringList fields;
  // The escapes are turned back into commas before measuring, so a text is not refused for the
  // length its commas gain in travel.
  for (int position = kRecordHeadFields; position <= split->Bound(); ++position)
    fields.append(split->Value(position).replace(Common::DelimiterTokens::kEscapedComma,
                                                 QStringLiteral(",")));
  return FirstOverlongField(split->Value(2), split->Value(3), fields) >= 0;
}

QString OverlongFieldMessage(const QString& dataClass, const QString& command,
                             const QString& field) {
  // The three texts go in by a single call, so a "%1" inside the field's own text is not taken for
  // a placeholder.
  return QStringLiteral(
             "A text of %1 characters is longer than the %2 a change record field may "
             "hold (%3 %4): \"%5...\"")
      .arg(field.size())
      .arg(kMaxTextLength)
      .arg(dataClass, command, field.left(40));
}

}  // namespace OrvikClient2::ChangesFieldLength
