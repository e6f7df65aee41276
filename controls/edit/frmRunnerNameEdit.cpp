/*
 * Sets up a window around a new ctlRunnerNameEdit, handed to Carry, and registers the window class
 * with the control factory.
 */
#include "controls/edit/frmRunnerNameEdit.h"

#include "controls/edit/ctlRunnerNameEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRunnerNameEdit::frmRunnerNameEdit(QWidget* parent)
    : frmLockedEditHost(parent, "RES_WINDOW_EDIT_PERSONAL_DATA"),
      nameEdit_(new ctlRunnerNameEdit(this)) {
  Carry(nameEdit_);
}

ORVIK_REGISTER_CONTROL(frmRunnerNameEdit)

}  // namespace OrvikClientCtrl2
