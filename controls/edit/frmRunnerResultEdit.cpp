/*
 * Sets up a window around a new ctlRunnerResultEdit, handed to Carry, and registers the window
 * class with the control factory.
 */
#include "controls/edit/frmRunnerResultEdit.h"

#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRunnerResultEdit::frmRunnerResultEdit(QWidget* parent)
    : frmLockedEditHost(parent, "RES_WINDOW_CHANGE_RESULT"),
      resultEdit_(new ctlRunnerResultEdit(this)) {
  Carry(resultEdit_);
}

ORVIK_REGISTER_CONTROL(frmRunnerResultEdit)

}  // namespace OrvikClientCtrl2
