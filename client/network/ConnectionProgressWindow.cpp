#include "client/network/ConnectionProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <limits>

#include "client/network/MessagePanel.h"
#include "client/network/clsNetworkData.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

ConnectionProgressWindow::ConnectionProgressWindow(QWidget* parent, int widthTwips, int heightTwips,
                                                   int unloadDelayMs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      panel_(nullptr),
      lblStatus_(nullptr),
      bar_(nullptr),
      unloadTimer_(new Platform::Timer(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(widthTwips), ToPixels(heightTwips));
  panel_ = new MessagePanel(this, QString());
  lblStatus_ = panel_->MessageLabel();
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  bar_ = new QProgressBar(panel_);
  bar_->setObjectName(QStringLiteral("prgBar"));
  bar_->setTextVisible(false);
  bar_->hide();
  unloadTimer_->setSingleShot(true);
  unloadTimer_->setInterval(unloadDelayMs);
  connect(unloadTimer_, &Platform::Timer::timeout, this, &QDialog::close);
}

void ConnectionProgressWindow::FollowNetworkData(clsNetworkData* networkData) {
  networkData_ = networkData;
  if (!networkData) return;
  connect(networkData, &clsNetworkData::GotInitDataSize, this,
          &ConnectionProgressWindow::OnGotInitDataSize);
  connect(networkData, &clsNetworkData::DataArrivingFromRemote, this,
          &ConnectionProgressWindow::OnDataArriving);
  connect(networkData, &clsNetworkData::SavedInitData, this, [this] {
    counting_ = false;
    OnSavedInitData();
  });
  connect(networkData, &clsNetworkData::Connected, this, &ConnectionProgressWindow::OnConnected);
  connect(networkData, &clsNetworkData::ConnectFailed, this,
          [this](const QString& errorDescription) {
            SetStatus(errorDescription.isEmpty()
                          ? GetResourceText(QStringLiteral("RES_CLIENT_CONNECT_FAILED"))
                          : errorDescription);
          });
  connect(networkData, &clsNetworkData::PasswordRequested, this, &QDialog::close);
}

void ConnectionProgressWindow::SetStatus(const QString& text) {
  ShowAtOnce(lblStatus_, text);
}

void ConnectionProgressWindow::ShowAtOnce(QLabel* label, const QString& text) {
  label->setText(text);
  label->repaint();
}

bool ConnectionProgressWindow::IsSocket() const {
  return networkData_ &&
         networkData_->NetworkConnectionType() == OrvikNetworkConnectionType::onctWinsock;
}

void ConnectionProgressWindow::ShowPercent(int percent) {
  bar_->setRange(0, 100);
  // Hidden and shown again around the change, so that a busy thread still repaints it.
  bar_->hide();
  bar_->setValue(std::clamp(percent, 0, 100));
  bar_->show();
}

void ConnectionProgressWindow::OnGotInitDataSize(qint32 initDataByte) {
  SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVING")));
  receivedByte_ = 0;
  counting_ = true;
  // Under 1 KiB the bar has an empty range and shows as busy.
  bar_->setRange(0, std::max(initDataByte, 0) / 1024);
  bar_->setValue(0);
  bar_->show();
}

void ConnectionProgressWindow::OnDataArriving(qint32 arrivalByte) {
  if (!counting_) return;
  // Widened, so that a long arrival cannot wrap the count round.
  receivedByte_ = static_cast<qint32>(
      std::min<qint64>(static_cast<qint64>(receivedByte_) + std::max(arrivalByte, 0),
                       std::numeric_limits<qint32>::max()));
  bar_->setValue(std::min(receivedByte_ / 1024, bar_->maximum()));
}

void ConnectionProgressWindow::OnConnected() {
  if (IsSocket()) SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_CONNECTED")));
  unloadTimer_->start();
}

}  // namespace OrvikClient2
