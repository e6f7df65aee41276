/*
 * Creates the score result editor as a child of the window and hands it to the base class, which
 * carries it.
 */
#include "controls/multiscore/frmScoreResultEdit.h"

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmScoreResultEdit::frmScoreResultEdit(QWidget* parent)
    : frmLockedEditHost(parent, "RES_CAPTION_CHANGE_SCORE"), pnlEdit_(new ctlScoreResultEdit(this)) {
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  Carry(pnlEdit_);
}

ORVIK_REGISTER_CONTROL(frmScoreResultEdit)

}  // namespace OrvikClientCtrl2
