#include "controls/multiscore/frmScoreResultInput.h"

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

frmScoreResultInput::frmScoreResultInput(QWidget* parent)
    : frmRunnerDeskWindow(parent, "RES_WINDOW_TITLE_SCORE_RESULT_ENTRY",
                          [](QWidget* window) { return new ctlScoreResultEdit(window); }) {
  RunnerBox()->setUseSearchNumber(true);
}

ctlScoreResultEdit* frmScoreResultInput::EditPanel() const {
  return static_cast<ctlScoreResultEdit*>(Panel());
}

ORVIK_REGISTER_CONTROL(frmScoreResultInput)

}  // namespace OrvikClientCtrl2
