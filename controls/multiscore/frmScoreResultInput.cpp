/*
 * Sets up the desk window with a score result editor as its panel and turns on the number search
 * of the runner box. Key presses are looked at here first and go on to the base class unless they
 * close the window.
 */
#include "controls/multiscore/frmScoreResultInput.h"

#include <QKeyEvent>
#include <QPushButton>

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

frmScoreResultInput::frmScoreResultInput(QWidget* parent)
    : frmRunnerDeskWindow(parent, "RES_WINDOW_TITLE_SCORE_RESULT_ENTRY",
                          [](QWidget* window) { return new ctlScoreResultEdit(window); }) {
  RunnerBox()->setUseSearchNumber(true);
}

ctlScoreResultEdit* frmScoreResultInput::EditPanel() const {
  // The unchecked cast relies on the factory given to the base constructor, which creates this
  // type.
  return static_cast<ctlScoreResultEdit*>(Panel());
}

void frmScoreResultInput::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QWidget* focused = focusWidget();
  // isAncestorOf is false for the widget itself, so the log view is also compared directly.
  const bool onCloseOrLog =
      focused == CloseButton() || (focused && OperationView()->isAncestorOf(focused)) ||
      focused == OperationView();
  if (CloseButton()->isEnabled() && (event->key() == Qt::Key_Escape || (enter && onCloseOrLog))) {
    close();
    return;
  }
  frmRunnerDeskWindow::keyPressEvent(event);
}

ORVIK_REGISTER_CONTROL(frmScoreResultInput)

}  // namespace OrvikClientCtrl2
