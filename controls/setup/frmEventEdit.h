#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "client/data/clsManagerEvent.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEventData;
class clsLockRequest;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlEventEdit;

// Changes the event's settings under the network-wide lock "EVENT": the
// editor shows once the lock is granted, and OK writes the settings to
// every node and records the change in the operation log. Offline, or
// without the lock, the window only says so. However it closes, it gives
// back the lock it was granted or still waits for; a disconnection closes
// it without saving.
class frmEventEdit : public QDialog {
  Q_OBJECT

 public:
  explicit frmEventEdit(QWidget* parent = nullptr);
  ~frmEventEdit() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QLabel* StatusLabel() const { return lblStatus_; }
  QWidget* EditPanel() const { return picEdit_; }
  ctlEventEdit* Editor() const { return editor_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  // Every way of closing ends here.
  void done(int result) override;

 private:
  void ShowStatus(const char* key);
  void OnLockSucceeded();
  void OnOk();
  void Save();
  void ReleaseLock();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEventData> eventData_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  bool lockRefused_ = false;
  // The settings as edited; the editor holds it while the window lives.
  OrvikClient2::clsManagerEvent managerEvent_;

  QLabel* lblStatus_;
  QWidget* picEdit_;
  ctlEventEdit* editor_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
