#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikEventManager2 {

// Shows the organiser once more where the event goes before it is handed to
// the cloud service: the organiser's address, the event's cloud password on
// request and the spectators' address. Closing it raises exactly one event:
// UploadToCloud after OK, UploadCanceled however else it is closed.
class frmConfirmCloudParam : public QWidget {
  Q_OBJECT

 public:
  explicit frmConfirmCloudParam(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* aClientSystem, const QString& aServerDomain,
               const QString& aUserId, const QString& aPassword, qint32 aWorkingHour,
               const QString& aLiveUrl);

  QLineEdit* CloudUrlBox() const { return txtCloudUrl_; }
  QLineEdit* LiveUrlBox() const { return txtLiveUrl_; }
  QLabel* LiveUrlCaption() const { return lblLiveUrl_; }
  QPushButton* ShowPasswordButton() const { return cmdShowPassword_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void UploadToCloud(OrvikClient2::clsClientSystem* aClientSystem, const QString& aServerDomain,
                     const QString& aUserId, const QString& aPassword, qint32 aWorkingHour);
  void UploadCanceled(OrvikClient2::clsClientSystem* aClientSystem);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowPassword();

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  QString serverDomain_;
  QString userId_;
  QString password_;
  qint32 workingHour_ = 0;
  bool confirmed_ = false;
  bool reported_ = false;

  QLabel* lblPasswordStatic_;
  QLineEdit* txtCloudUrl_;
  QPushButton* cmdShowPassword_;
  QLabel* lblLiveUrl_;
  QLineEdit* txtLiveUrl_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
