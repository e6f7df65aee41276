#include "client/network/ChangesRecordKey.h"

#include "common/CclsSplit.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

const QString kOldVersionClass = QStringLiteral("VER1");

QString KeyOf(const QString& keyField, const QString& dataClassField) {
  return dataClassField == kOldVersionClass ? QString() : keyField;
}

// LineField `position` of a comma-separated line, trimmed of spaces as the
// splitter gives it.
QString LineField(const QString& line, int position) {
  qsizetype start = 0;
  for (int field = 0; field < position; ++field) {
    start = line.indexOf(u',', start);
    if (start < 0) return QString();
    ++start;
  }
  const qsizetype end = line.indexOf(u',', start);
  return Platform::TrimSpaces(line.mid(start, end < 0 ? -1 : end - start));
}

}  // namespace

QString ChangesRecordKey(const Common::CclsSplit& lineFields) {
  return KeyOf(lineFields.Value(1), lineFields.Value(2));
}

QString ChangesRecordKey(const QString& line) {
  return KeyOf(LineField(line, 1), LineField(line, 2));
}

}  // namespace OrvikClient2
