#pragma once

#include <QDialog>
#include <QPointer>

#include "client/network/CloudSavedInfoFile.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

class clsNetworkSystem;

// Opens for an event folder that was handed over to the cloud service and
// lets the operator either join the event in the cloud as a client or move
// the data home into the folder and go on as the server. It hides itself
// when the answer is final; the caller reads GetReturnValue and deletes it.
class frmCloudOption : public QDialog {
  Q_OBJECT

 public:
  explicit frmCloudOption(QWidget* parent = nullptr);
  ~frmCloudOption() override;

  void DataSet(const QString& aDataFolder, bool aWinsockAllowed);
  // Empty (cancelled or failed), "Server" (the data is home), or "Client", TAB,
  // the server domain, TAB, the user id. The password never travels in this
  // text: it stays in the secret store under the folder's saved cloud information.
  QString GetReturnValue() const { return result_; }

  static constexpr int kHideDelayMs = 300;

 private:
  void OnOk();
  void StartMoveHome();
  void OnDownloadConnected();
  void OnDownloadFailed();
  void SetStatus(const QString& text);

  QRadioButton* optClient_;
  QRadioButton* optMoveHome_;
  QLineEdit* txtUrl_;
  QLineEdit* txtPassword_;
  QLabel* lblWorkingStart_;
  QLabel* lblWorkingHour_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QWidget* progressPanel_;
  QLabel* lblStatus_;
  QProgressBar* bar_;
  Platform::Timer* hideTimer_;

  QString dataFolder_;
  CloudSavedInfo info_;
  QString result_;
  qint32 receivedByte_ = 0;
  bool showingProgress_ = false;
  clsNetworkSystem* downloader_ = nullptr;
};

}  // namespace OrvikClient2
