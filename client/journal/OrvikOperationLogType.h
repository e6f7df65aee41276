#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// What an operation-log entry is about. Each type is written into its line by
// name; ooltNone is never written and stands for lines of the older form,
// which carry no type, and for names this version does not know.
enum OrvikOperationLogType : int32_t {
  ooltNone = 0,
  ooltOther = 1,
  ooltEmitReader = 2,
  ooltEmitRtr = 3,
  ooltEmitLive = 4,
  ooltSIReader = 5,
  ooltSeikoCt400 = 6,
  ooltChangePerson = 7,
  ooltChangeRelayTeam = 8,
  ooltChangeClass = 9,
  ooltChangeCourse = 10,
  ooltChangeEvent = 11,
  ooltOpenEntry = 12,
  ooltSystem = 13,
  ooltStartCheck = 14
};

// The name written into a line ("LOG_TYPE_..."); empty for ooltNone and for a
// value outside the enumeration.
QString OperationLogTypeName(OrvikOperationLogType type);
// The type of a name, matched exactly; ooltNone for any other text.
OrvikOperationLogType OperationLogTypeOfName(const QString& name);

}  // namespace OrvikClient2
