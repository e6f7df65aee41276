#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/Clock.h"

namespace OrvikClient2 {
class clsClientSystem;
}
namespace OrvikClientCtrl2 {
class ctlDialog;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// Brings the document's tables as they stand in the editor, unsaved changes
// included, into a client system of its own, so that the print and file
// export windows of the control library can work on them. Each request
// copies the document folder into a new private temporary folder, opens it
// as root, writes the class, course and runner tables over it, opens it
// again to load them, deletes the folder and raises DataReady; the event
// folder is never touched. Invisible on its host.
class ctlSingleEventExport : public QWidget {
  Q_OBJECT

 public:
  enum class State { None, DocumentSet, Ready, Writing, Reloading };

  explicit ctlSingleEventExport(QWidget* parent = nullptr);
  ~ctlSingleEventExport() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  // Makes the private client system; after DataSet.
  void Init();
  // Starts a cycle; false (and nothing done) unless the control is ready.
  // False too, with a message, when the temporary copy could not be made.
  bool PrepareData();
  void ShowPrintExportWindow(const QString& aTargetObjectId, const QString& aStyleType,
                             int aWindowSize = 0);
  void ShowFileExportWindow(const QString& aTargetObjectId, const QString& aStyleType,
                            int aWindowSize = 0);

  State CurrentState() const { return state_; }
  OrvikClient2::clsClientSystem* PrivateClientSystem() const { return mPrivateClientSystem_.get(); }
  // The temporary folder of the running cycle; empty between cycles.
  QString TemporaryFolder() const { return tempFolder_; }

 signals:
  // The private client system holds the document's current data.
  void DataReady();
  // A started cycle ended without data (a message was shown); the control
  // is ready again.
  void DataFailed();

 private:
  void StartConnectTimer();
  void StartDisconnectTimer();
  void OnConnectTimer();
  void OnDisconnectTimer();
  void OnConnected();
  void OnDisconnected();
  void FinishCycle();
  void FailCycle(const QString& resourceKey, const QString& description, bool notify = true);
  void RemoveTemporaryFolder();
  void ReleaseClientSystem();
  void StopTimers();

  QPointer<clsSingleEventManager> mSingleEventManager_;
  std::unique_ptr<OrvikClient2::clsClientSystem> mPrivateClientSystem_;
  OrvikClientCtrl2::ctlDialog* objDialog_;
  Platform::Clock::TimerId timConnect_ = 0;
  Platform::Clock::TimerId timDisconnect_ = 0;
  QString tempFolder_;
  State state_ = State::None;
};

}  // namespace OrvikEventManager2
