/*
 * Sets up a window around a new ctlRunnerStartEdit, handed to Carry, and registers the window
 * class with the control factory.
 */
#include "controls/edit/frmRunnerStartEdit.h"

#include "controls/edit/ctlRunnerStartEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRunnerStartEdit::frmRunnerStartEdit(QWidget* parent)
    : frmLockedEditHost(parent, "RES_WINDOW_CHANGE_START"),
      startEdit_(new ctlRunnerStartEdit(this)) {
  Carry(startEdit_);
}

ORVIK_REGISTER_CONTROL(frmRunnerStartEdit)

}  // namespace OrvikClientCtrl2
