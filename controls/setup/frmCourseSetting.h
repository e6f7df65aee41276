#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsManagerCourse;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The control setting of every course in one grid: a course opened in the
// panel is edited in a copy, one code can be replaced by another in all
// copies at once, and OK stocks the whole control setting of every changed
// copy, then offers the cards already read on those courses for checking
// again. No lock is taken; a copy saved here replaces what others did.
class frmCourseSetting : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelBoxes = 48;

  explicit frmCourseSetting(QWidget* parent = nullptr);
  ~frmCourseSetting() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  int CopyCount() const { return static_cast<int>(copies_.size()); }
  const OrvikClient2::clsManagerCourse& Copy(int index) const { return *copies_.at(index); }
  bool Changed(int index) const { return changed_.at(index); }
  // Index of the copy open in the panel; -1 while the panel is closed.
  int CurrentCopy() const { return currentCopy_; }

  QTableWidget* Grid() const { return grdCourse_; }
  QLineEdit* CodeBox(int index) const { return txtControl_.at(index); }
  QLineEdit* FinishBox() const { return txtFinish_; }
  QRadioButton* StartOption(int index) const { return index == 0 ? optStartYes_ : optStartNo_; }
  QRadioButton* FinishOption(int index) const { return index == 0 ? optFinishYes_ : optFinishNo_; }
  QPushButton* CourseOkButton() const { return cmdCourseOK_; }
  QPushButton* CourseCancelButton() const { return cmdCourseCancel_; }
  QLineEdit* OldCodeBox() const { return txtData0_; }
  QLineEdit* NewCodeBox() const { return txtData1_; }
  QPushButton* ChangeButton() const { return cmdChange_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QLabel* OfflinePicture() const { return picOffline_; }
  QLabel* NoticeLabel() const { return lblNotice_; }

  // The grid's row opened in the panel (the empty row closes it).
  void OpenRow(int row);
  void ReplaceCodes();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGrid();
  void ClosePanel();
  void SetPanelVisible(bool visible);
  void FillPanel();
  void PanelOk();
  void SaveAndClose();
  bool CheckBox(QLineEdit* box);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::vector<std::unique_ptr<OrvikClient2::clsManagerCourse>> copies_;
  QList<bool> changed_;
  int currentCopy_ = -1;
  bool filling_ = false;
  // The copy in the panel has more controls than the boxes.
  bool panelReadOnly_ = false;

  QTableWidget* grdCourse_;
  QList<QLineEdit*> txtControl_;
  QList<QLabel*> lblControlCaption_;
  QLineEdit* txtFinish_;
  QRadioButton* optStartYes_;
  QRadioButton* optStartNo_;
  QRadioButton* optFinishYes_;
  QRadioButton* optFinishNo_;
  QLabel* lblStartCaption_;
  QLabel* lblFinishCaption_;
  QLabel* lblNotice_;
  QPushButton* cmdCourseOK_;
  QPushButton* cmdCourseCancel_;
  QLineEdit* txtData0_;
  QLineEdit* txtData1_;
  QPushButton* cmdChange_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QLabel* picOffline_;
};

}  // namespace OrvikClientCtrl2
