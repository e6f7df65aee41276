/*
 * Turns the shared number box into one that looks up relay teams and registers it.
 */
#include "controls/relayviews/ctlRelayTeamTextBox.h"

#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlRelayTeamTextBox::ctlRelayTeamTextBox(QWidget* parent) : ctlRunnerTextBox(parent) {
  setLookupSource(LookupSource::RelayTeam);
}

ORVIK_REGISTER_CONTROL(ctlRelayTeamTextBox)

}  // namespace OrvikClientCtrl2
