/*
 * Translates operation-log types to their names and back over one table. A type's value is its
 * index there, so the names must keep the order of the enumeration, and a new type needs its name
 * at the matching place and a longer array. Values and names outside the table give an empty text
 * or ooltNone, not an error.
 */
#include "client/journal/OrvikOperationLogType.h"

#include <array>

namespace OrvikClient2 {

namespace {

// Indexed by the type's value.
const std::array<QString, 15>& TypeNames() {
  // Built once, at the first call. The empty first entry holds the place of ooltNone and keeps
  // index and value equal.
  static const std::array<QString, 15> names{QString(),
                                             QStringLiteral("LOG_TYPE_OTHER_OPERATION"),
                                             QStringLiteral("LOG_TYPE_EMIT_READER"),
                                             QStringLiteral("LOG_TYPE_EMIT_RTR"),
                                             QStringLiteral("LOG_TYPE_EMIT_LIVE"),
                                             QStringLiteral("LOG_TYPE_SI_READER"),
                                             QStringLiteral("LOG_TYPE_SEIKO_CT400"),
                                             QStringLiteral("LOG_TYPE_CHANGE_PERSON_DATA"),
                                             QStringLiteral("LOG_TYPE_CHANGE_RELAY_TEAM_DATA"),
                                             QStringLiteral("LOG_TYPE_CHANGE_CLASS_DATA"),
                                             QStringLiteral("LOG_TYPE_CHANGE_COURSE_DATA"),
                                             QStringLiteral("LOG_TYPE_CHANGE_EVENT_DATA"),
                                             QStringLiteral("LOG_TYPE_OPEN_ENTRY"),
                                             QStringLiteral("LOG_TYPE_SYSTEM"),
                                             QStringLiteral("LOG_TYPE_START_CHECK")};
  return names;
}

}  // namespace

QString OperationLogTypeName(OrvikOperationLogType type) {
  const auto& names = TypeNames();
  // The range is tested before the index is used: 14 gives "LOG_TYPE_START_CHECK", 15 and -1 an
  // empty text.
  return type > ooltNone && type < static_cast<int32_t>(names.size()) ? names[type] : QString();
}

OrvikOperationLogType OperationLogTypeOfName(const QString& name) {
  if (name.isEmpty()) return ooltNone;
  const auto& names = TypeNames();
  for (size_t value = 1; value < names.size(); ++value)
    if (names[value] == name) return static_cast<OrvikOperationLogType>(value);
  return ooltNone;
}

}  // namespace OrvikClient2
