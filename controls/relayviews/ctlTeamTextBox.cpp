/*
 * Turns the shared number box into one that looks up teams and registers it.
 */
#include "controls/relayviews/ctlTeamTextBox.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlTeamTextBox::ctlTeamTextBox(QWidget* parent) : ctlRunnerTextBox(parent) {
  setLookupSource(LookupSource::Team);
}

ORVIK_REGISTER_CONTROL(ctlTeamTextBox)

}  // namespace OrvikClientCtrl2
