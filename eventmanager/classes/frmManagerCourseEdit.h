#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace OrvikClient2 {
class clsManagerCourse;
}

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

class EditBoxWatcher;
class clsSingleEventManager;
class YesNoOptions;

// The course edit dialog: names, output file name, course type, length and
// climb, lift-up start, punching finish with its finish box, and up to 192
// control boxes on four pages of 48, of one course of the document. OK
// checks everything first; then it renames the course in the classes that
// named it, re-keys the course at its place, writes the record and tells the
// document. A course with more controls than the boxes hold is never written
// back cut down: OK refuses it.
class frmManagerCourseEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kControlBoxes = 192;
  static constexpr int kBoxesPerPage = 48;
  static constexpr int kPageCount = kControlBoxes / kBoxesPerPage;
  // The data boxes by their index in the design.
  enum Box { kShortName = 0, kFileName = 1, kLength = 3, kClimb = 4, kName = 6, kDataBoxes = 7 };

  explicit frmManagerCourseEdit(QWidget* parent = nullptr);
  ~frmManagerCourseEdit() override;

  void DataSet(clsSingleEventManager* aSingleEventManager,
               std::shared_ptr<OrvikClient2::clsManagerCourse> CourseData);

  QLineEdit* DataBox(int index) const { return txtData_[index]; }
  QLineEdit* ControlBox(int index) const { return txtControl_[index]; }
  QLineEdit* FinishBox() const { return txtFinish_; }
  QComboBox* MethodList() const { return cboMethodType_; }
  QRadioButton* StartOption(int index) const;
  QRadioButton* FinishOption(int index) const;
  OrvikClientCtrl2::ctlFloatButton* LeftButton() const { return cmdLeftShow_; }
  OrvikClientCtrl2::ctlFloatButton* RightButton() const { return cmdRightShow_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QWidget* EditPanel() const { return pnlEdit_; }
  int CurrentPage() const { return page_; }

  void ShowPage(int page);
  // The checks when a box is left; a refusal beeps and keeps the focus.
  bool CheckDataBox(int index);
  bool CheckControlBox(int index);
  bool CheckFinishBox();
  // OK: checks, writes and closes; false (with the beep) when refused.
  bool Confirm();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool DataBoxAccepted(int index) const;
  // Leaving a box: its check without the refusal, which the watcher gives.
  bool BoxAccepted(QLineEdit* box);
  bool CheckBoxText(QLineEdit* box, bool finishBox);
  bool Refuse(QWidget* focus);
  void EnterInBox(QLineEdit* box);
  void ReleaseDocument();
  QStringList BoxTexts() const;
  bool Write(const QString& name, const QString& fileName, int controlCount);

  QPointer<clsSingleEventManager> document_;
  std::shared_ptr<OrvikClient2::clsManagerCourse> record_;
  bool loading_ = false;
  int page_ = 0;
  EditBoxWatcher* boxWatcher_;

  QWidget* pnlEdit_;
  std::array<QLineEdit*, kDataBoxes> txtData_{};
  QComboBox* cboMethodType_;
  YesNoOptions* fraStart_;
  YesNoOptions* fraFinish_;
  QLineEdit* txtFinish_;
  std::array<QLineEdit*, kControlBoxes> txtControl_{};
  std::array<QLabel*, kControlBoxes> lblControlCaption_{};
  OrvikClientCtrl2::ctlFloatButton* cmdLeftShow_;
  OrvikClientCtrl2::ctlFloatButton* cmdRightShow_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
