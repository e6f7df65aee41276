/*
 * Reads the key of a journal line and decides whether an outside line may enter the journal. Both
 * forms of ChangesRecordKey end in KeyOf, so a split line and a raw one follow the same rule for
 * the previous version.
 */
#include "client/network/ChangesRecordKey.h"

#include <cmath>
#include <limits>
#include <optional>

#include "client/network/LanMessageFrame.h"
#include "client/network/RecordLineFields.h"
#include "client/network/SyncLineRules.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

const QString kOldVersionClass = QStringLiteral("VER1");
// Stamp, key, data class and command.
constexpr int kRecordHeadFields = 4;

// A key that is present in a previous-version line is dropped on purpose; returning it would make
// such a line apply only once.
QString KeyOf(const QString& keyField, const QString& dataClassField) {
  return dataClassField == kOldVersionClass ? QString() : keyField;
}

// LineField `position` of a comma-separated line, trimmed of spaces as the
// splitter gives it.
QString LineField(const QString& line, int position) {
  // For position 1 of "a,b,c" the start moves to 2 and the end is 3, giving "b". A line with too
  // few commas gives an empty text.
  qsizetype start = 0;
  for (int field = 0; field < position; ++field) {
    start = line.indexOf(u',', start);
    if (start < 0) return QString();
    ++start;
  }
  const qsizetype end = line.indexOf(u',', start);
  return Platform::TrimSpaces(line.mid(start, end < 0 ? -1 : end - start));
}

bool IsStamp(const QString& field) {
  // NaN is the fallback because no real date can equal it.
  const double noDate = std::numeric_limits<double>::quiet_NaN();
  return !std::isnan(Common::basCommonFunction::ParseDateTimeText(field, noDate));
}

}  // namespace

QString ChangesRecordKey(const Common::CclsSplit& lineFields) {
  return KeyOf(lineFields.Value(1), lineFields.Value(2));
}

QString ChangesRecordKey(const QString& line) {
  return KeyOf(LineField(line, 1), LineField(line, 2));
}

QString ChangesRecordSender(const QString& key) {
  constexpr qsizetype kCounterChars = 4;
  // "AB0001" gives "AB", while "0001" has nothing before its counter and gives an empty text.
  return key.size() > kCounterChars ? key.chopped(kCounterChars) : QString();
}

bool IsChangesRecordLine(const QString& line) {
  if (!LanMessageFrame::CanCarryAsLine(line) ||
      SyncLineRules::FirstFault(QStringLiteral("CHANGES"), line).fault !=
          SyncLineRules::Fault::kNone)
    return false;
  const std::optional<Common::CclsSplit> fields = SplitRecordLine(line);
  if (!fields) return true;
  // The count is tested first, so a line of fewer than four fields is refused before its stamp is
  // read.
  if (fields->Bound() < kRecordHeadFields - 1 || !IsStamp(fields->Value(0))) return false;
  return !ChangesRecordKey(*fields).isEmpty() || fields->Value(2) == kOldVersionClass;
}

}  // namespace OrvikClient2
