/*
 * Lists the network errors in a grid with time, number, name and description. Five failure signals
 * of the network data lead to Refill, which rebuilds all rows from the error list instead of
 * adding one. Clicking a row selects it and puts its description in the tooltip.
 */
#include "controls/netviews/ctlErrorView.h"

#include "client/network/SignalConnections.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {

ctlErrorView::ctlErrorView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_NETWORK_CONTROL_NETWORK_ERROR_VIEW"), 600, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({780, 600, 1200, 6000});
  grid_->SetColumnAlignment(0, Qt::AlignRight);
  grid_->SetRows(2);
  grid_->SetHeaderTexts({"RES_NETWORK_CONTROL_TIME", "RES_NETWORK_CONTROL_NUMBER",
                         "RES_NETWORK_CONTROL_NAME", "RES_NETWORK_CONTROL_DESCRIPTION"});
  connect(grid_, &ViewGrid::cellClicked, this, [this](int row) { OnGridClicked(row); });
  SetBody(grid_);
}

ctlErrorView::~ctlErrorView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlErrorView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  using OrvikClient2::clsNetworkData;
  // The old connections go first, so that a second call neither doubles the refills nor leaves the
  // previous network connected. Null is accepted and simply detaches the view.
  OrvikClient2::DisconnectAll(connections_);
  networkData_ = networkSystem != nullptr ? networkSystem->NetworkDataObject() : nullptr;
  if (networkData_ == nullptr) return;
  connections_ = {
      connect(networkData_, &clsNetworkData::ConnectFailed, this, &ctlErrorView::Refill),
      connect(networkData_, &clsNetworkData::ListenFailed, this, &ctlErrorView::Refill),
      connect(networkData_, &clsNetworkData::SocketErrorToClient, this, &ctlErrorView::Refill),
      connect(networkData_, &clsNetworkData::SocketErrorToRemote, this, &ctlErrorView::Refill),
      connect(networkData_, &clsNetworkData::SocketTimeout, this, &ctlErrorView::Refill),
  };
}

// Needs networkData_ to be set; the connections that lead here are made only after that check.
void ctlErrorView::Refill() {
  const auto& errors = networkData_->NetworkErrorList();
  const int count = static_cast<int>(errors.size());
  grid_->hide();
  if (count == 0) {
    // Row 0 holds the headers, so an empty list keeps one blank row below them.
    grid_->SetRows(2);
    grid_->ClearRow(1);
  } else {
    grid_->SetRows(count + 1);
    for (int k = 1; k <= count; ++k) {
      const OrvikClient2::clsNetworkErrorItem& error = errors[k - 1];
      // Reverses the order: with three errors, the first goes to row 3 and the last to row 1,
      // which is then selected.
      const int row = count + 1 - k;
      grid_->SetText(
          row, 0,
          Platform::DateSerial::ToQDateTime(error.ErrorTime).toString(QStringLiteral("HH:mm:ss")));
      grid_->SetText(row, 1, error.SocketDescription);
      grid_->SetText(row, 2, error.ComputerName);
      grid_->SetText(row, 3, error.ErrorDescription);
    }
    grid_->SelectRow(1);
  }
  grid_->show();
}

void ctlErrorView::OnGridClicked(int row) {
  grid_->SelectRow(row);
  grid_->setToolTip(grid_->Text(row, 3));
}

ORVIK_REGISTER_CONTROL(ctlErrorView)

}  // namespace OrvikClientCtrl2
