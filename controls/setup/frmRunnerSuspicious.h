#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "client/base/clsSuspiciousMessage.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsLockRequest;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Why one competitor's result is flagged as suspicious, following the data
// live. A double click confirms a notice, or withdraws its confirmation,
// under the competitor's lock, held only around the question; a possible
// late start opens the competitor's result edit window instead.
// A disconnection closes it.
class frmRunnerSuspicious : public QDialog {
  Q_OBJECT

 public:
  explicit frmRunnerSuspicious(QWidget* parent = nullptr);
  // Gives the lock back while a requester is held.
  ~frmRunnerSuspicious() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);

  // The status cell of a message: whether a notice or a possible late start
  // is confirmed, "---" for the reasons that take no confirmation.
  static QString StatusText(const OrvikClient2::clsSuspiciousMessage& message);

  QTableWidget* Grid() const { return grdObject_; }
  QWidget* ObjectPanel() const;
  QWidget* LockPanel() const;
  QLabel* WaitLabel() const { return lblWait_; }
  QPushButton* StopButton() const { return cmdStop_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void RefreshList();
  void OnDoubleClick(int row);
  void OnLockSucceeded();
  void OnLockFailed();
  void Stop();
  // Hides the lock panel and lets the grid take double clicks again.
  void EndLockWait();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  QString objectId_;
  // The notice of the last double click, while its lock is asked for.
  std::optional<OrvikClient2::clsSuspiciousMessage> chosen_;

  QFrame* picObject_;
  QTableWidget* grdObject_;
  QLabel* lblDblClick_;
  QPushButton* cmdClose_;
  QFrame* picLock_;
  QLabel* lblWait_;
  QPushButton* cmdStop_;
};

}  // namespace OrvikClientCtrl2
