#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The event manager's choice of how the cloud service releases the event's
// results: to everyone, to spectators with a key, or not at all, and whether
// splits and course patterns go with them. OK hands the choice to the
// document, which stores it with its next save.
class frmManagerCloudConfig : public QDialog {
  Q_OBJECT

 public:
  enum ResultOption { kResultGeneral = 0, kResultNo = 1, kResultLimited = 2 };
  enum CourseOption { kCourseYes = 0, kCourseNo = 1 };

  explicit frmManagerCloudConfig(QWidget* parent = nullptr);

  // Fills the options from the document's release values; `aLiveUrl` is the
  // spectators' address without key.
  void DataSet(clsSingleEventManager* aSingleEventManager, const QString& aLiveUrl);

  QRadioButton* ResultButton(ResultOption option) const { return optResult_[option]; }
  QRadioButton* CourseButton(CourseOption option) const { return optCourse_[option]; }
  QLineEdit* LiveUrlBox() const { return txtLiveUrl_; }
  QLabel* UrlMessage() const { return lblUrlMessage_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The key a limited release stores.
  QString WorkingLimitKey() const { return limitKey_; }

 private:
  void OnResultClicked();
  void RefreshControls();
  void OnOk();
  static void SelectOnly(QButtonGroup* group, int id);

  QPointer<clsSingleEventManager> document_;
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

}  // namespace OrvikEventManager2
