/*
 * Prepares the event's data for printing and export in a temporary copy, leaving the document's
 * own folder alone. The copy is opened twice by a private client system: the first opening writes
 * the document's tables into it, the second reads the result back. Then the copy is deleted and
 * DataReady is sent. Timers and the Connected and Disconnected signals drive the steps, and state_
 * tells the handlers which opening they are in. DataSet and Init must come before PrepareData, and
 * a finished cycle returns to Ready for the next one.
 */
#include "eventmanager/window/ctlSingleEventExport.h"

#include <QDir>

#include "client/data/clsDataSystem.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/EventHandlerGuard.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlDialog.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "eventmanager/document/basEventManagerTables.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::OrvikNetworkStatus;

// Each connect and disconnect runs on its own tick, outside the client system's handlers.
constexpr qint64 kSingleEventExportDelayMs = 100;

}  // namespace

ctlSingleEventExport::ctlSingleEventExport(QWidget* parent)
    : QWidget(parent), objDialog_(new OrvikClientCtrl2::ctlDialog(this)) {
  // The control drives the dialog and has nothing of its own to show.
  setVisible(false);
}

// The order matters: no timer may fire into a released client system, and the client system must
// close the folder before it is deleted.
ctlSingleEventExport::~ctlSingleEventExport() {
  StopTimers();
  ReleaseClientSystem();
  RemoveTemporaryFolder();
}

void ctlSingleEventExport::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Otherwise the end of the former document would still reset this control.
  if (mSingleEventManager_) mSingleEventManager_->disconnect(this);
  mSingleEventManager_ = aSingleEventManager;
  if (mSingleEventManager_)
    connect(mSingleEventManager_, &clsSingleEventManager::Terminating, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlSingleEventExport.mSingleEventManager_Terminating"),
                              [this] {
                                StopTimers();
                                ReleaseClientSystem();
                                RemoveTemporaryFolder();
                                // The client system is gone, so another Init is needed before data
                                // can be prepared.
                                state_ = State::DocumentSet;
                              });
    });
  // PrepareData refuses this state, so Init has to follow a change of document. With a null
  // document Init returns early and the state stays here.
  state_ = State::DocumentSet;
}

void ctlSingleEventExport::Init() {
  if (!mSingleEventManager_) return;
  // Makes a repeated Init possible: the former client system is closed before its successor is
  // created.
  ReleaseClientSystem();
  mPrivateClientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  mPrivateClientSystem_->Init(mSingleEventManager_->MainFormObject(), QStringLiteral("EventManager"),
                              true, true, false, false, false, false, false, false);
  mPrivateClientSystem_->DataSystemObject()->IgnoreInitDataError();
  connect(mPrivateClientSystem_.get(), &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventExport.mPrivateClientSystem_Connected"),
                            [this] { OnConnected(); });
  });
  connect(mPrivateClientSystem_.get(), &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventExport.mPrivateClientSystem_Disconnected"),
                            [this] { OnDisconnected(); });
  });
  // The dialog holds a plain pointer, which ReleaseClientSystem clears before the client system is
  // deleted.
  objDialog_->setClientSystemObject(mPrivateClientSystem_.get());
  state_ = State::Ready;
}

bool ctlSingleEventExport::PrepareData() {
  // Also turns away a call made while a cycle is running, since both would use the same
  // tempFolder_.
  if (state_ != State::Ready || !mSingleEventManager_ || !mPrivateClientSystem_) return false;
  // The copy holds the event's personal data: it goes into this user's own
  // temporary folder, under a name no other opener shares.
  tempFolder_ = WorkCopyFiles::CreateExclusiveFolder(
      Common::basCommonFunction::GetAppTempFolder(), Platform::Clock::Current().CurrentDateTime());
  const QString source = Common::CbasGeneral::RemovePathSeparator(mSingleEventManager_->FolderPath());
  // An empty name means that no folder could be made. A copy that broke off halfway is deleted by
  // FailCycle.
  if (tempFolder_.isEmpty() || !WorkCopyFiles::CopyTree(source, tempFolder_)) {
    // The caller is told by the result; no cycle was started to end.
    FailCycle(QStringLiteral("RES_MESSAGE_PRINT_COPY_FAILED"), source, false);
    return false;
  }
  // Set before the timer starts, because the tick does nothing outside Writing and Reloading.
  state_ = State::Writing;
  StartConnectTimer();
  return true;
}

void ctlSingleEventExport::ShowPrintExportWindow(const QString& aTargetObjectId,
                                                 const QString& aStyleType, int aWindowSize) {
  // Belongs after DataReady, when the client system holds the data of the second opening.
  objDialog_->ShowPrintExportWindow(aTargetObjectId, aStyleType, aWindowSize);
}

void ctlSingleEventExport::ShowFileExportWindow(const QString& aTargetObjectId,
                                                const QString& aStyleType, int aWindowSize) {
  objDialog_->ShowFileExportWindow(aTargetObjectId, aStyleType, aWindowSize);
}

void ctlSingleEventExport::StartConnectTimer() {
  // Stopping the former timer first leaves at most one connect pending.
  Platform::Clock::Current().StopTimer(timConnect_);
  timConnect_ = Platform::Clock::Current().StartTimer(kSingleEventExportDelayMs, false, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventExport.timConnect_Timer"),
                            [this] { OnConnectTimer(); });
  });
}

void ctlSingleEventExport::StartDisconnectTimer() {
  Platform::Clock::Current().StopTimer(timDisconnect_);
  timDisconnect_ = Platform::Clock::Current().StartTimer(kSingleEventExportDelayMs, false, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventExport.timDisconnect_Timer"),
                            [this] { OnDisconnectTimer(); });
  });
}

void ctlSingleEventExport::StopTimers() {
  Platform::Clock::Current().StopTimer(timConnect_);
  Platform::Clock::Current().StopTimer(timDisconnect_);
  // Zero stands for no running timer.
  timConnect_ = timDisconnect_ = 0;
}

void ctlSingleEventExport::OnConnectTimer() {
  timConnect_ = 0;
  // A tick that comes after the cycle has ended must not open anything.
  if ((state_ != State::Writing && state_ != State::Reloading) || !mPrivateClientSystem_) return;
  if (mPrivateClientSystem_->NetworkStatus() == OrvikNetworkStatus::onsDisconnect)
    mPrivateClientSystem_->Connect(tempFolder_, false);
  // A folder that does not open gives no Connected: the cycle ends here.
  if (mPrivateClientSystem_->NetworkStatus() != OrvikNetworkStatus::onsConnect)
    FailCycle(QStringLiteral("RES_MESSAGE_PRINT_CONNECT_FAILED"), tempFolder_);
}

void ctlSingleEventExport::OnDisconnectTimer() {
  timDisconnect_ = 0;
  if ((state_ != State::Writing && state_ != State::Reloading) || !mPrivateClientSystem_) return;
  // The Disconnected signal that follows decides what comes next: the second opening or the end of
  // the cycle.
  mPrivateClientSystem_->Disconnect();
}

void ctlSingleEventExport::OnConnected() {
  // The second opening has nothing to write; its data is loaded, so the folder can be closed
  // again.
  if (state_ == State::Reloading) {
    StartDisconnectTimer();
    return;
  }
  if (state_ != State::Writing || !mSingleEventManager_) return;
  try {
    OrvikClient2::clsClientSystem& client = *mPrivateClientSystem_;
    clsSingleEventManager& document = *mSingleEventManager_;
    basEventManager::WriteClassTable(client, document.ClassTable(), document.ClassOptionFieldTable(),
                                     document.ScoreClassTable());
    basEventManager::WriteCourseTable(client, document.CourseTable(),
                                      document.CourseOptionFieldTable());
    basEventManager::WriteRunnerListTable(client, document.RunnerTable(),
                                          document.RunnerOptionFieldTable(), false, QString());
    basEventManager::WriteRunnerListTable(client, document.RunnerTable(),
                                          document.RunnerOptionFieldTable(), true, QString());
  } catch (const std::exception& error) {
    // Without this the state would stay at Writing with no timer running, and PrepareData would
    // refuse further calls.
    FailCycle(QStringLiteral("RES_MESSAGE_PRINT_WRITE_FAILED"), QString::fromUtf8(error.what()));
    return;
  }
  StartDisconnectTimer();
}

void ctlSingleEventExport::OnDisconnected() {
  // A full cycle passes here twice. The first time Writing becomes Reloading and the folder is
  // opened again; the second time Reloading leads to FinishCycle.
  if (state_ == State::Writing) {
    state_ = State::Reloading;
    StartConnectTimer();
    return;
  }
  if (state_ == State::Reloading) FinishCycle();
}

// The data of the second opening stays in the client system's memory for
// the window the host opens next.
void ctlSingleEventExport::FinishCycle() {
  if (mPrivateClientSystem_->NetworkStatus() != OrvikNetworkStatus::onsDisconnect)
    mPrivateClientSystem_->Disconnect();
  RemoveTemporaryFolder();
  // Set before the signal, so that a receiver of DataReady can call PrepareData at once.
  state_ = State::Ready;
  emit DataReady();
}

// The common end of a failed cycle: it stops the timers, closes and deletes the copy, and then
// logs and shows the reason. With notify false no DataFailed is sent, for a caller that learns of
// the failure from a return value.
void ctlSingleEventExport::FailCycle(const QString& resourceKey, const QString& description,
                                     bool notify) {
  StopTimers();
  if (mPrivateClientSystem_ &&
      mPrivateClientSystem_->NetworkStatus() != OrvikNetworkStatus::onsDisconnect) {
    // Not a step of the cycle: the notice must not move it on.
    const State failed = state_;
    state_ = State::Ready;
    mPrivateClientSystem_->Disconnect();
    state_ = failed;
  }
  RemoveTemporaryFolder();
  // Settled before the message appears, so the control is ready for another attempt by the time
  // the user has read it. Without a client system Init has to come first.
  state_ = mPrivateClientSystem_ ? State::Ready : State::DocumentSet;
  const QString text = Common::basCommonFunction::GetResourceText(resourceKey) +
                       (description.isEmpty() ? QString() : QLatin1Char(' ') + description);
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("ctlSingleEventExport: ") + text);
  Platform::Prompt::Message message;
  message.text = text;
  message.title =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_EVENT_MANAGER_EVENT_EDIT"));
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
  if (notify) emit DataFailed();
}

void ctlSingleEventExport::RemoveTemporaryFolder() {
  // Several endings call this, and the cleared name makes a repeated call harmless. The test also
  // matters because a QDir with an empty path means the current directory, which must not be
  // deleted.
  if (tempFolder_.isEmpty()) return;
  QDir(tempFolder_).removeRecursively();
  tempFolder_.clear();
}

void ctlSingleEventExport::ReleaseClientSystem() {
  // The dialog lets go first, so that it is never left with a pointer to a deleted client system.
  objDialog_->setClientSystemObject(nullptr);
  if (!mPrivateClientSystem_) return;
  // Comes before Disconnect, so that its Disconnected signal cannot start the next step of a
  // cycle.
  mPrivateClientSystem_->disconnect(this);
  if (mPrivateClientSystem_->NetworkStatus() != OrvikNetworkStatus::onsDisconnect)
    mPrivateClientSystem_->Disconnect();
  mPrivateClientSystem_->PrepareTerminate();
  mPrivateClientSystem_.reset();
}

ORVIK_REGISTER_CONTROL(ctlSingleEventExport)

}  // namespace OrvikEventManager2
