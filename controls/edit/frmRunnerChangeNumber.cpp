/*
 * Supplies the shared desk window with a caption and a function that makes a ctlRunnerNumberEdit;
 * choosing a competitor, editing and closing all run in the base class.
 */
#include "controls/edit/frmRunnerChangeNumber.h"

#include "controls/edit/ctlRunnerNumberEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRunnerChangeNumber::frmRunnerChangeNumber(QWidget* parent)
    : frmRunnerDeskWindow(parent, "RES_CONTROL_DELETE_CHANGE_NUMBER",
                          [](QWidget* window) { return new ctlRunnerNumberEdit(window); }) {}

ctlRunnerNumberEdit* frmRunnerChangeNumber::EditPanel() const {
  // The cast holds because the panel comes from the function given to the base constructor above;
  // a change of type there must be made here too.
  return static_cast<ctlRunnerNumberEdit*>(Panel());
}

ORVIK_REGISTER_CONTROL(frmRunnerChangeNumber)

}  // namespace OrvikClientCtrl2
