/*
 * Shows the progress of one connection attempt, worded for a socket link or for an event folder.
 * SetNetworkSystemObject hands the network system to the base window, picks the caption by
 * IsSocket() and ties closing to two signals; OnSavedInitData replaces the status text.
 */
#include "client/network/frmConnecting.h"

#include <QLabel>
#include <QProgressBar>

#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmConnecting::frmConnecting(QWidget* parent)
    : ConnectionProgressWindow(parent, 4800, 1200, kUnloadDelayMs) {
  lblStatus_->setGeometry(ToPixels(240), ToPixels(180), width() - ToPixels(480), ToPixels(420));
  bar_->setGeometry(ToPixels(240), ToPixels(720), width() - ToPixels(480), ToPixels(240));
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmConnecting::SetNetworkSystemObject(clsNetworkSystem* networkSystem) {
  clsNetworkData* networkData = networkSystem ? networkSystem->NetworkDataObject() : nullptr;
  FollowNetworkSystem(networkSystem);
  const QString caption = GetResourceText(IsSocket() ? QStringLiteral("RES_CLIENT_CONNECTING")
                                                     : QStringLiteral("RES_CLIENT_FOLDER_OPENING"));
  setWindowTitle(caption);
  SetStatus(caption);
  // A null network system, or one without network data, still gets a caption and status; only the
  // two closing signals stay unconnected.
  if (!networkData) return;
  connect(networkSystem, &clsNetworkSystem::Connecting, this, &QDialog::close);
  connect(networkData, &clsNetworkData::CloudPasswordRequested, this, &QDialog::close);
}

void frmConnecting::OnSavedInitData() {
  if (IsSocket()) {
    // Only the socket case takes the bar away.
    bar_->hide();
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVED")));
  } else {
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_FOLDER_OPENED")));
  }
}

}  // namespace OrvikClient2
