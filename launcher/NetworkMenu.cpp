/*
 * Builds a menu with two entries and switches which of them can be chosen as a connection starts,
 * succeeds or ends. The actions have no text until SetTexts is called. Each Show method changes
 * only part of the state and so builds on the call before it.
 */
#include "launcher/NetworkMenu.h"

#include <QMenuBar>

#include "common/basCommonFunctionResources.h"

namespace OrvikMenu2 {

using Common::basCommonFunction::GetResourceText;

NetworkMenu::NetworkMenu(QMenuBar* menuBar, bool disconnectWhileConnecting)
    : disconnectWhileConnecting_(disconnectWhileConnecting) {
  QMenu* network = menuBar->addMenu(QString());
  mnuNetwork_ = network->menuAction();
  mnuNetworkConnect_ = network->addAction(QString());
  mnuNetworkDisconnect_ = network->addAction(QString());
  ShowDisconnected();
}

void NetworkMenu::SetTexts() {
  mnuNetwork_->setText(GetResourceText("RES_MENU_NETWORK"));
  mnuNetworkConnect_->setText(GetResourceText("RES_MENU_CONNECT"));
  mnuNetworkDisconnect_->setText(GetResourceText("RES_MENU_DISCONNECT"));
}

void NetworkMenu::ShowConnecting() {
  mnuNetworkConnect_->setEnabled(false);
  if (disconnectWhileConnecting_) mnuNetworkDisconnect_->setEnabled(true);
}

void NetworkMenu::ShowConnected() {
  // Connect is not touched here: it stays disabled because ShowConnecting ran first.
  mnuNetworkDisconnect_->setEnabled(true);
}

void NetworkMenu::ShowDisconnected() {
  mnuNetworkConnect_->setEnabled(true);
  mnuNetworkDisconnect_->setEnabled(false);
}

}  // namespace OrvikMenu2
