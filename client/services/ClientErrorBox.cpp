/*
 * Builds one critical message and shows it through the current prompt: operation "Print" with
 * description "No paper" reads "[Print] No paper". The title text is looked up at each call.
 */
#include "client/services/ClientErrorBox.h"

#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

void ShowClientError(const QString& operation, const QString& description) {
  Platform::Prompt::Message message;
  message.text = operation.isEmpty()
                     ? description
                     : QLatin1Char('[') + operation + QStringLiteral("] ") + description;
  message.title = Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_ERROR"));
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace OrvikClient2
