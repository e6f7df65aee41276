#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsCloudData;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Lets the organiser choose what the cloud service publishes: the results to
// everybody, only to those with a key, or not at all, and whether splits and
// course patterns go with them. OK stores the choice in the event's cloud
// data, which every node and the linked cloud service receive.
class frmCloudConfig : public QDialog {
  Q_OBJECT

 public:
  enum ResultOption { kResultGeneral = 0, kResultNo = 1, kResultLimited = 2 };
  enum CourseOption { kCourseYes = 0, kCourseNo = 1 };
  static constexpr int kLimitKeyLength = 10;

  explicit frmCloudConfig(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsNetworkSystem* networkSystem, const QString& liveUrl);

  // A new limit key: ten characters drawn evenly from digits and ASCII letters.
  static QString NewLimitKey();

  QRadioButton* ResultButton(ResultOption option) const { return optResult_[option]; }
  QRadioButton* CourseButton(CourseOption option) const { return optCourse_[option]; }
  QLineEdit* LiveUrlBox() const { return txtLiveUrl_; }
  QLabel* UrlMessage() const { return lblUrlMessage_; }
  QWidget* MainArea() const { return picMain_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void Done();

 private:
  void OnResultClicked();
  void RefreshLiveUrl();
  void OnOk();
  static void SelectOnly(QButtonGroup* group, int id);

  QPointer<OrvikClient2::clsNetworkSystem> networkSystem_;
  QPointer<OrvikClient2::clsCloudData> cloudData_;
  QString liveUrl_;
  QString limitKey_;
  bool loading_ = false;
  QWidget* picMain_;
  QButtonGroup* resultGroup_;
  QButtonGroup* courseGroup_;
  std::array<QRadioButton*, 3> optResult_{};
  std::array<QRadioButton*, 2> optCourse_{};
  QLineEdit* txtLiveUrl_;
  QLabel* lblUrlMessage_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
