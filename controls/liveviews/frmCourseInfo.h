#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsLockData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// One course: its settings and its controls, 48 a page on up to four pages.
// The window follows the data, the link and the course's lock; a second
// window for the same course replaces it.
class frmCourseInfo : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kControlsPerPage = 48;
  static constexpr int kPageCount = 4;
  static constexpr int kShownControls = kControlsPerPage * kPageCount;

  explicit frmCourseInfo(QWidget* parent = nullptr);
  ~frmCourseInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  QWidget* ObjectPanel() const { return picObject_; }
  QLabel* CourseNameLabel() const { return lblCourseName_; }
  // Type, length, climb, file name, short name, lift-up start, punching finish.
  const QList<QLabel*>& ValueLabels() const { return lblValue_; }
  // Index k - 1 for control k.
  QLabel* NumberLabel(int index) const { return lblNumber_.at(index); }
  QLabel* ControlLabel(int index) const { return lblControl_.at(index); }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  ctlFloatButton* LeftArrow() const { return cmdLeft_; }
  ctlFloatButton* RightArrow() const { return cmdRight_; }
  int PageIndex() const { return pageIndex_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void PlaceAmongOpenWindows();
  void LayOutControlLabels();
  void RefreshChangeButtons();
  void RefreshCourseInfo();
  void ShowControlPage();
  void OpenCourseEdit();
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;
  bool loaded_ = false;
  int pageIndex_ = 0;

  QWidget* picObject_;
  QLabel* lblCourseName_;
  QList<QLabel*> lblCaption_;
  QList<QLabel*> lblValue_;
  QList<QLabel*> lblNumber_;
  QList<QLabel*> lblControl_;
  QPushButton* cmdChange_;
  QPushButton* cmdClose_;
  ctlFloatButton* cmdLeft_;
  ctlFloatButton* cmdRight_;
};

}  // namespace OrvikClientCtrl2
