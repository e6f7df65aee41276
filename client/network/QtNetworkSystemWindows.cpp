/*
 * Builds the real dialogs for the network system and wires their answers back to it. The modeless
 * windows are created on the heap with the host's main form as parent and handed to
 * ShowFormModeless, while the cloud option dialog lives on the stack and returns its answer
 * directly. Only the connect dialog is remembered, through a QPointer that turns null when the
 * dialog is destroyed. Settings, link data and signal connections are in place before a window is
 * shown.
 */
#include "client/network/QtNetworkSystemWindows.h"

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmCloudOption.h"
#include "client/network/frmCloudPassword.h"
#include "client/network/frmConnect.h"
#include "client/network/frmConnecting.h"
#include "client/network/frmDisconnect.h"
#include "client/network/frmPassword.h"
#include "common/basCommonFunctionWindows.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::ShowFormModeless;

// The connect dialog's view of the network system; a child of the dialog so
// it lives exactly as long as the dialog that points at it.
class NetworkSystemFolders : public QObject, public ConnectDialogFolders {
 public:
  // The dialog owns this adapter as its QObject parent, but networkSystem_ is a plain reference,
  // so the network system must outlive the dialog.
  NetworkSystemFolders(clsNetworkSystem& networkSystem, QObject* dialog)
      : QObject(dialog), networkSystem_(networkSystem) {}

  QString MarkerFileName(const QString& dataName) const override {
    return clsNetworkSystem::ChannelFileName(dataName);
  }
  QString DefaultDataFolder() const override { return networkSystem_.DefaultDataFolder(); }
  QString BackupDataFolder() const override { return networkSystem_.BackupDataFolder(); }

 private:
  clsNetworkSystem& networkSystem_;
};

}  // namespace

bool QtNetworkSystemWindows::IsConnectDialogOpen() const { return !connectDialog_.isNull(); }

void QtNetworkSystemWindows::ShowConnectDialog(clsNetworkSystem& networkSystem,
                                               const ConnectDialogSettings& settings) {
  auto* dialog = new frmConnect(networkSystem.MainFormObject());
  // Closing destroys the dialog instead of hiding it, which nulls connectDialog_; without this a
  // closed dialog would still count as open.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setNetworkSystemObject(new NetworkSystemFolders(networkSystem, dialog));
  dialog->setLastType(settings.LastType);
  dialog->setLastHost(settings.LastHost);
  dialog->setLastFolder(settings.LastFolder);
  dialog->setDefaultPort(settings.DefaultPort);
  dialog->setIsAllowListen(settings.IsAllowListen);
  dialog->setIsLoadListener(settings.IsLoadListener);
  dialog->setIsStartBackup(settings.IsStartBackup);
  dialog->setListenerPort(settings.ListenerPort);
  dialog->setAllowDataFolderConnection(settings.AllowDataFolderConnection);
  dialog->setAllowWinsockConnection(settings.AllowWinsockConnection);
  dialog->setDataName(settings.DataName);
  dialog->setReadOnlyMode(settings.ReadOnlyMode);
  // Called after the last setter so that it finds the complete settings; a setter added later
  // belongs above this line.
  dialog->ApplySettings();
  // With the network system as receiver, Qt drops the connection when either object is destroyed.
  QObject::connect(dialog, &frmConnect::Selected, &networkSystem,
                   &clsNetworkSystem::OnConnectDialogSelected);
  connectDialog_ = dialog;
  ShowFormModeless(networkSystem.MainFormObject(), dialog);
}

void QtNetworkSystemWindows::ShowConnectingWindow(clsNetworkSystem& networkSystem) {
  auto* window = new frmConnecting(networkSystem.MainFormObject());
  window->SetNetworkSystemObject(&networkSystem);
  ShowFormModeless(networkSystem.MainFormObject(), window);
}

void QtNetworkSystemWindows::ShowDisconnectNotice(clsNetworkSystem& networkSystem) {
  QWidget* owner = networkSystem.MainFormObject();
  // Without a main form there is nothing to raise, and the notice is created with no parent.
  if (owner != nullptr) {
    owner->raise();
    owner->activateWindow();
  }
  auto* window = new frmDisconnect(owner);
  window->SetSystemObject(&networkSystem);
  ShowFormModeless(owner, window);
}

void QtNetworkSystemWindows::ShowPasswordWindow(clsNetworkSystem& networkSystem,
                                                const QString& hostIP, qint32 portNum) {
  auto* window = new frmPassword(networkSystem.MainFormObject());
  window->DataSet(networkSystem.ConfigDataObject(), hostIP, portNum);
  clsNetworkData* link = networkSystem.NetworkDataObject();
  // The link is captured when the window opens, so the password goes to that very object. Passing
  // it as the context object ends the connection if the link is destroyed first, and the lambda
  // then never runs on a dangling pointer.
  QObject::connect(window, &frmPassword::ConnectHostRequested, link,
                   [link](const QString& host, qint32 port, const QString& password) {
                     link->ConnectHost(host, port, password, QString());
                   });
  ShowFormModeless(networkSystem.MainFormObject(), window);
}

void QtNetworkSystemWindows::ShowCloudPasswordWindow(clsNetworkSystem& networkSystem,
                                                     const QString& hostIP, qint32 portNum) {
  auto* window = new frmCloudPassword(networkSystem.MainFormObject());
  window->DataSet(&networkSystem, hostIP, portNum);
  // The relay knows a node by the cloud user id of the refused link; without
  // it the relay would only ask again.
  window->setCloudUserId(networkSystem.NetworkDataObject()->CloudUserId());
  ShowFormModeless(networkSystem.MainFormObject(), window);
}

QString QtNetworkSystemWindows::AskCloudOption(clsNetworkSystem& networkSystem,
                                               const QString& folder,
                                               bool allowWinsockConnection) {
  frmCloudOption window(networkSystem.MainFormObject());
  window.DataSet(folder, allowWinsockConnection);
  // Blocks in a nested event loop until the dialog closes, so timers and socket handlers can run
  // before this function returns. The result code is ignored, since GetReturnValue covers both
  // confirming and cancelling.
  window.exec();
  return window.GetReturnValue();
}

}  // namespace OrvikClient2
