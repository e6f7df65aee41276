/*
 * Colours page buttons by whether their page is shown and asks the save question before a window
 * closes. Neither function keeps state: the caller says which button is active and brings the
 * timer that does the saving.
 */
#include "eventmanager/window/basEditWindow.h"

#include <QColor>
#include <QWidget>

#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2::basEditWindow {

namespace {

const QColor kActiveButtonFill(96, 96, 96);
const QColor kInactiveButtonFill(192, 192, 192);
const QColor kInactiveButtonFillOnMouse(160, 160, 160);

}  // namespace

void PaintPageButton(OrvikClientCtrl2::ctlFloatButton* button, bool active) {
  button->setFillColor(active ? kActiveButtonFill : kInactiveButtonFill);
  // The active button has the same fill with and without the mouse over it, so it does not react
  // to hovering as the others do.
  button->setFillColorOnMouse(active ? kActiveButtonFill : kInactiveButtonFillOnMouse);
  button->setBorderColor(Qt::black);
  button->setBorderColorOnMouse(Qt::black);
  button->setForeColor1(active ? Qt::white : Qt::black);
  button->setForeColorOnMouse1(active ? Qt::white : Qt::black);
  // Puts the active button in front wherever neighbouring buttons overlap it.
  if (active) button->raise();
  button->ReDraw();
}

bool AskToSaveBeforeClosing(QWidget* window, Platform::Timer* saveTimer) {
  using Platform::Prompt;
  Prompt::Message question;
  question.text = Common::basCommonFunction::GetResourceText("RES_SAVE_CONFIRM");
  question.title = window->windowTitle();
  question.buttons = Prompt::Buttons::YesNoCancel;
  question.icon = Prompt::Icon::Information;
  switch (Prompt::Current().ShowMessage(question)) {
    case Prompt::Answer::Yes:
      window->setCursor(Qt::WaitCursor);
      saveTimer->start();
      return false;
    case Prompt::Answer::No:
      return true;
    // Cancel and any other answer keep the window open and start no save.
    default:
      return false;
  }
}

}  // namespace OrvikEventManager2::basEditWindow
