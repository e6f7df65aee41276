/*
 * Both functions end in the same try block, so a handler run later is logged and shown like a
 * direct one, but its result is dropped.
 */
#include "common/EventHandlerGuard.h"

#include <QTimer>
#include <exception>

#include "common/InputRefusal.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Prompt.h"

namespace Common {

bool RunEventHandler(const QString& routine, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const InputRefusal& refusal) {
    basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine + QLatin1Char(' ') +
                                     refusal.description());
    Platform::Prompt::Message message;
    message.text = refusal.description();
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
  } catch (const std::exception& error) {
    basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine + QLatin1Char(' ') +
                                     QString::fromUtf8(error.what()));
  } catch (...) {
    // Something other than a std::exception has no what() to read, so only the routine is logged.
    basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine);
  }
  return false;
}

void RunEventHandlerLater(QObject* context, const QString& routine,
                          std::function<void()> handler) {
  // The lambda holds its own copies, since the caller's may be gone when it runs; whatever the
  // handler refers to must still live then.
  QTimer::singleShot(0, context, [routine, handler = std::move(handler)] {
    RunEventHandler(routine, handler);
  });
}

}  // namespace Common
