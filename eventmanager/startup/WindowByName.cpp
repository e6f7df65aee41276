/*
 * Asks the control factory for a window by class name and shows the factory's error text in a
 * critical prompt when it returns none.
 */
#include "eventmanager/startup/WindowByName.h"

#include <QWidget>

#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

QWidget* CreateWindowByName(QWidget* owner, const QString& className) {
  using OrvikClientCtrl2::ControlFactory;
  QString error;
  QWidget* window = ControlFactory::Create(ControlFactory::ProgramName(className), owner, &error);
  if (window != nullptr) return window;
  Platform::Prompt::Message message;
  message.text = error;
  message.title = Common::basCommonFunction::GetResourceText("RES_EVENT_MANAGER");
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
  // The user has been told by now, so callers only undo their own state on null.
  return nullptr;
}

}  // namespace OrvikEventManager2
