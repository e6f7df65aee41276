#include "common/EventHandlerGuard.h"

#include <QTimer>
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

void RunEventHandlerLater(QObject* context, const QString& routine,
                          std::function<void()> handler) {
  QTimer::singleShot(0, context, [routine, handler = std::move(handler)] {
    RunEventHandler(routine, handler);
  });
}

}  // namespace Common
