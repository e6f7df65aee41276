/*
 * Turns single values into the text pieces of an operation-log entry; the functions share no
 * state, so a caller can gather their results in any order and hand the list to Join.
 */
#include "client/journal/OperationLogPieces.h"

#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClient2::OperationLogPieces {

QString Res(const char* key) {
  return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key));
}

QString Join(const QStringList& pieces) {
  return pieces.join(QLatin1Char(' '));
}

QString StartNumber(const clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)"));
}

QString Arrow() {
  return Res("RES_CLIENT_RIGHT_ARROW");
}

QString TimeOfDay(double time) {
  return Platform::Format::Value(time, Common::CbasGeneral::kTimePatternH);
}

QString TimeOverDay(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternH);
}

QString DateTime(double dateTime) {
  return Platform::Format::Value(dateTime, QStringLiteral("yyyy/mm/dd hh:nn:ss"));
}

// QString::number takes no account of the locale, so no group separators get in: 12345 stays
// "12345".
QString Number(int64_t value) {
  return QString::number(value);
}

}  // namespace OrvikClient2::OperationLogPieces
