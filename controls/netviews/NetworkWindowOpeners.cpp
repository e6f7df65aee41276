/*
 * Opens the chat and network time windows, or returns the one already open. Neither opener binds
 * an open window again: the client system passed in is used only for a window created here.
 */
#include "controls/netviews/NetworkWindowOpeners.h"

#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/frmChat.h"
#include "controls/netviews/frmNetworkTime.h"
#include "controls/shell/BringOpenWindowForward.h"

namespace OrvikClientCtrl2::basClientControl {

using OrvikClient2::clsClientSystem;

frmChat* ShowChatWindow(clsClientSystem& aClientSystem) {
  if (auto* open = BringOpenWindowForward<frmChat>()) return open;
  auto* window = new frmChat(aClientSystem.MainFormObject());
  // Unlike the network time window, the chat window is bound before it is shown.
  window->setClientSystemObject(&aClientSystem);
  window->show();
  return window;
}

frmNetworkTime* ShowNetworkTimeWindow(clsClientSystem& aClientSystem) {
  if (auto* open = BringOpenWindowForward<frmNetworkTime>()) return open;
  auto* window = new frmNetworkTime(aClientSystem.MainFormObject());
  window->show();
  window->setOperationDataObject(aClientSystem.OperationDataObject());
  // Without a data system the window gets no change journal, but the binding to the client system
  // still follows.
  if (aClientSystem.DataSystemObject())
    window->setChangesDataObject(aClientSystem.DataSystemObject()->ChangesDataObject());
  window->DataSet(&aClientSystem);
  return window;
}

}  // namespace OrvikClientCtrl2::basClientControl
