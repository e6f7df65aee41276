#include "common/EventHandlerGuard.h"

#include <exception>

#include "common/basCommonFunctionDebugLog.h"

namespace Common {

bool RunEventHandler(const QString& routine, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine + QLatin1Char(' ') +
                                     QString::fromUtf8(error.what()));
  } catch (...) {
    basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine);
  }
  return false;
}

}  // namespace Common
