#include "controls/edit/frmRunnerResultInput.h"

#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRunnerResultInput::frmRunnerResultInput(QWidget* parent)
    : frmRunnerDeskWindow(parent, "RES_WINDOW_CHANGE_RESULT",
                          [](QWidget* window) { return new ctlRunnerResultEdit(window); }) {}

ctlRunnerResultEdit* frmRunnerResultInput::EditPanel() const {
  return static_cast<ctlRunnerResultEdit*>(Panel());
}

ORVIK_REGISTER_CONTROL(frmRunnerResultInput)

}  // namespace OrvikClientCtrl2
