#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "eventmanager/cloud/frmConfirmCloudParam.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlCloudUploader;
class ctlSingleEventCloud;
class frmConfirmCloudParam;

// Page 4 of the single-event main window: the cloud panel, the button that
// hands the event over to the cloud service for the hours chosen beside it,
// and the upload panel, shown from the start of a hand-over. The hand-over
// serves the saved work copy from a client system of its own, listening on
// this computer's loopback address for the relay alone; once the cloud
// serves the event the folder keeps the event file and the hand-over file,
// its other files go into "Old", and the window closes.
class SingleEventCloudPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint64 kErrorCheckPauseMs = 500;

  explicit SingleEventCloudPage(QWidget* area);
  ~SingleEventCloudPage() override;

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);

  ctlSingleEventCloud* CloudPanel() const { return pnlCloudConfig_; }
  ctlCloudUploader* Uploader() const { return pnlCloudUpload_; }
  QPushButton* CloudAsServerButton() const { return cmdCloudAsServer_; }
  QComboBox* HoursBox() const { return cboCloudAsServerHour_; }
  frmConfirmCloudParam* ConfirmWindow() const { return mFormConfirmCloud_; }
  // The hand-over's own client system from its start to the upload.
  OrvikClient2::clsClientSystem* HandOverClientSystem() const { return handOverSystem_.get(); }

  // The button's work: checks, saves, opens the hand-over's client system on
  // the work copy and, after the pause, asks for confirmation.
  void StartCloudAsServer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ContinueAfterErrorCheck(bool errorsFound);
  void ReleaseHandOverSystem();
  void mFormConfirmCloud_UploadToCloud(OrvikClient2::clsClientSystem* aClientSystem,
                                       const QString& aServerDomain, const QString& aUserId,
                                       const QString& aPassword, qint32 aWorkingHour);
  void mFormConfirmCloud_UploadCanceled(OrvikClient2::clsClientSystem* aClientSystem);
  void pnlCloudUpload_Done(const QString& aServerDomain, const QString& aUserId,
                           const QString& aPassword, qint32 aWorkingHour,
                           const QString& aDataFolderAndPass);
  void pnlCloudUpload_Failed();
  void ShowMessage(const QString& text, bool critical);
  void LayOut();

  QPointer<clsSingleEventManager> document_;
  std::unique_ptr<OrvikClient2::clsClientSystem> handOverSystem_;
  QPointer<frmConfirmCloudParam> mFormConfirmCloud_;
  Platform::Timer* timErrorCheck_;
  bool errorsFound_ = false;

  ctlSingleEventCloud* pnlCloudConfig_;
  QPushButton* cmdCloudAsServer_;
  QLabel* lblCloudAsServerHourCap_;
  QComboBox* cboCloudAsServerHour_;
  QLabel* lblCloudAsServerHour_;
  ctlCloudUploader* pnlCloudUpload_;
};

}  // namespace OrvikEventManager2
