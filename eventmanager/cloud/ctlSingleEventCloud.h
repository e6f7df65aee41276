#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "eventmanager/cloud/CloudAccountEntries.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The cloud page of the single-event main window: the cloud server and the
// account the event is to be handed over under, the organiser's address at
// the cloud service, the event's cloud password and how the results will be
// released to spectators, with the button to the release settings. It shows
// nothing of the event until it is first made active, and fills itself
// afresh each time it is; it never writes the release values itself.
class ctlSingleEventCloud : public QWidget {
  Q_OBJECT

 public:
  explicit ctlSingleEventCloud(QWidget* parent = nullptr);

  void DataSet(clsSingleEventManager* aSingleEventManager);
  bool Active() const { return active_; }
  void setActive(bool value);

  QString CloudServerDomain() const;
  // Empty while no account is chosen.
  QString CloudUserId() const;
  // The event's three digits at the cloud service, from the event id as it stands.
  QString CloudPassword() const;
  // The spectators' live address with the key of a limited release; empty
  // unless the results are released.
  QString GetCloudLiveUrlFull() const;

  QComboBox* ServerBox() const { return cboServer_; }
  QComboBox* AccountList() const { return cboAccount_; }
  QLineEdit* CloudUrlBox() const { return txtCloudUrl_; }
  QPushButton* ShowPasswordButton() const { return cmdShowPassword_; }
  QPushButton* LiveSettingButton() const { return cmdCloudLiveSetting_; }
  QLabel* ReleaseResultLabel() const { return lblReleaseResult_; }
  QLabel* ReleaseCourseLabel() const { return lblReleaseCourse_; }
  QLabel* ReleaseCourseCaption() const { return lblReleaseCourseStatic_; }

 private:
  void RefreshPanel();
  void RefreshOrganizerUrl();
  void RefreshReleaseState();
  QString GetCloudLiveUrl() const;
  void ShowPassword();
  void OpenReleaseSettings();

  QPointer<clsSingleEventManager> document_;
  bool active_ = false;
  bool refreshing_ = false;
  QList<CloudAccountEntry> accounts_;

  QLabel* lblCloudServer_;
  QComboBox* cboServer_;
  QLabel* lblCloudAccount_;
  QComboBox* cboAccount_;
  QLabel* lblCloudUrl_;
  QLineEdit* txtCloudUrl_;
  QLabel* lblPasswordStatic_;
  QPushButton* cmdShowPassword_;
  QPushButton* cmdCloudLiveSetting_;
  QLabel* lblReleaseResultStatic_;
  QLabel* lblReleaseResult_;
  QLabel* lblReleaseCourseStatic_;
  QLabel* lblReleaseCourse_;
};

}  // namespace OrvikEventManager2
