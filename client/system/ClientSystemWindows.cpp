/*
 * Opens the client's windows: each is created, given the object it reports on and, apart from the
 * start-up set-up, shown modeless over its owner. Callers reach these methods through Current,
 * which returns an installed replacement or else the program's own instance.
 */
#include "client/system/ClientSystemWindows.h"

#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/frmLoadNameData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmDisconnect.h"
#include "client/styles/clsStyleData.h"
#include "client/system/StoredSetupTarget.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmInitData.h"
#include "client/system/frmLoadLocal.h"
#include "client/system/frmRetry.h"
#include "client/system/frmSetupEnv.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmDataError.h"

namespace OrvikClient2 {

namespace {

// Returns a reference to the pointer, so that SetCurrent can assign through it. As a local static
// it is initialised before its first use, whichever source file calls first.
ClientSystemWindows*& Installed() {
  static ClientSystemWindows* windows = nullptr;
  return windows;
}

}  // namespace

void ClientSystemWindows::ShowLoadingWindow(QWidget* owner, clsLocalSystem& localSystem) {
  auto* window = new frmLoadLocal(owner);
  // Closing frees the window, which also clears the QPointer in loadingWindow_.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetLocalSystemObject(&localSystem);
  // A client system that ends before the window does takes the window along
  // at once, with its timer.
  QObject::connect(&localSystem, &QObject::destroyed, window, [window] { delete window; });
  QObject::connect(&localSystem, &clsLocalSystem::QueryInitialize, window,
                   &frmLoadLocal::OnQueryInitialize);
  // A local system without a style table still gets its loading window, only without news of the
  // style search.
  if (const clsStyleData* styleData = localSystem.StyleDataObject())
    QObject::connect(styleData, &clsStyleData::StartSearch, window, &frmLoadLocal::OnStartSearch);
  loadingWindow_ = window;
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::CloseLoadingWindow() {
  // The cast gives null when no loading window was opened or it is already gone, so closing twice
  // does no harm.
  if (auto* window = qobject_cast<frmLoadLocal*>(loadingWindow_.data())) window->close();
}

void ClientSystemWindows::ShowLoadNameDataWindow(QWidget* owner, clsLocalSystem& localSystem) {
  auto* window = new frmLoadNameData(owner);
  window->SetLocalSystemObject(&localSystem);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::ShowDisconnectNotice(clsClientSystem& clientSystem) {
  QWidget* owner = clientSystem.MainFormObject();
  auto* window = new frmDisconnect(owner);
  window->SetSystemObject(&clientSystem);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::ShowRetryWindow(QWidget* owner, clsChangesData& changesData) {
  auto* window = new frmRetry(owner);
  window->SetChangesDataObject(&changesData);
  // The window, and its countdown, end with the journal it would retry.
  QObject::connect(&changesData, &QObject::destroyed, window, [window] { delete window; });
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::ShowInitDataWindow(QWidget* owner, clsDataSystem& dataSystem,
                                             clsNetworkSystem& networkSystem) {
  auto* window = new frmInitData(owner);
  window->SetDataSystemObject(&dataSystem);
  window->SetNetworkSystemObject(&networkSystem);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::ShowDataErrorWindow(QWidget* owner, const QStringList& errorList,
                                              clsNetworkSystem& networkSystem) {
  auto* window = new Common::frmDataError(owner);
  window->SetNetworkSystem(&networkSystem);
  // Filled before it is shown, so the window appears with its list complete.
  window->ShowErrorList(errorList);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ClientSystemWindows::ShowSetupWindow(QWidget* owner, const QString& programFolder) {
  auto* window = new frmSetupEnv(owner);
  Common::basCommonFunction::ShowFormModeless(owner, window);
  // The window is already on screen when it receives its target and the program folder.
  window->setClientSystemObject(new StoredSetupTarget(window), programFolder);
}

void ClientSystemWindows::RunSetupWindow(const QString& programFolder) {
  // Lives on the stack, so RunAtOnce has to finish with it before returning; the window must not
  // use it afterwards.
  StoredSetupTarget target;
  auto* window = new frmSetupEnv;
  window->show();
  window->RunAtOnce(&target, programFolder);
}

ClientSystemWindows& ClientSystemWindows::Current() {
  static ClientSystemWindows programWindows;
  // Asked anew on each call, so a replacement takes effect at once for later calls. A window
  // opened through the previous instance stays known to that instance alone, and
  // CloseLoadingWindow on another does not reach it.
  return Installed() != nullptr ? *Installed() : programWindows;
}

// Stores just the pointer: the caller must install nullptr or another object before destroying
// this one.
void ClientSystemWindows::SetCurrent(ClientSystemWindows* windows) { Installed() = windows; }

}  // namespace OrvikClient2
