/*
 * Lays out a desk window in which the relay order editor and the operation log share one
 * rectangle, and starts the editor for the chosen team. The base class builds both inner controls
 * through the two factories passed to it and calls back StartEdit with the team's id.
 */
#include "controls/relayviews/frmRelayTeamOrderInput.h"

#include <QKeyEvent>
#include <QPushButton>

#include "common/frmTwips.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/relayviews/ctlRelayOrderEdit.h"
#include "controls/relayviews/ctlRelayTeamTextBox.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

}  // namespace

frmRelayTeamOrderInput::frmRelayTeamOrderInput(QWidget* parent)
    : frmRunnerDeskWindow(
          parent, "RES_WINDOW_RELAY_TEAM_ORDER_INPUT",
          [](QWidget* window) { return new ctlRelayOrderEdit(window); },
          [](QWidget* window) { return new ctlRelayTeamTextBox(window); }) {
  // The editor takes the log's place while a team is open.
  RunnerBox()->move(ToPixels(240), ToPixels(240));
  Panel()->move(ToPixels(300), ToPixels(720));
  OperationView()->setGeometry(Panel()->geometry());
  // QRect::right() is left + width - 1, hence the + 1: a panel at 20 with width 800 ends at 820,
  // and a button 90 wide starts at 730.
  CloseButton()->move(Panel()->geometry().right() + 1 - CloseButton()->width(), ToPixels(7800));
  setFixedSize(ToPixels(12375), ToPixels(8355));
  Panel()->raise();
}

ctlRelayOrderEdit* frmRelayTeamOrderInput::Editor() const {
  // The cast holds because the constructor's first factory makes the panel a ctlRelayOrderEdit;
  // changing one means changing the other.
  return static_cast<ctlRelayOrderEdit*>(Panel());
}

void frmRelayTeamOrderInput::StartEdit(const QString& objectId) {
  Editor()->DataSet(ClientSystem(), objectId, this);
}

// Escape is the close button's while no team is open.
void frmRelayTeamOrderInput::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && CloseButton()->isEnabled()) {
    CloseButton()->click();
    return;
  }
  frmRunnerDeskWindow::keyPressEvent(event);
}

ORVIK_REGISTER_CONTROL(frmRelayTeamOrderInput)

}  // namespace OrvikClientCtrl2
