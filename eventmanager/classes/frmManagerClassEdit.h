#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsManagerClass;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The class edit dialog: name, course (with a New Course button that makes
// one and selects it), winning time, limit time, finish limit, prize and
// qualify counts and file name of one class of the document, edited in the
// table's own record; limit percent, round type and round unit are loaded,
// checked and written back unseen. A refused box beeps and keeps the focus;
// OK writes nothing until every check passes, re-keys a renamed class at its
// place and tells the document.
class frmManagerClassEdit : public QWidget {
  Q_OBJECT

 public:
  // The boxes by their index in the design.
  enum Box {
    kName = 0, kLimitTime = 1, kLimitPercent = 2, kRoundUnit = 3, kFinishLimit = 4,
    kPrizeCount = 5, kQualifyCount = 6, kFileName = 7, kWinningTime = 8, kBoxCount = 9
  };

  explicit frmManagerClassEdit(QWidget* parent = nullptr);
  ~frmManagerClassEdit() override;

  void DataSet(clsSingleEventManager* aSingleEventManager,
               std::shared_ptr<OrvikClient2::clsManagerClass> aClassData);

  QLineEdit* DataBox(int index) const { return txtData_[index]; }
  QComboBox* CourseList() const { return cboCourse_; }
  QComboBox* RoundTypeList() const { return cboRoundType_; }
  QPushButton* NewCourseButton() const { return cmdNew_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QWidget* EditPanel() const { return pnlEdit_; }
  QString SelectedCourseName() const { return selectedCourse_; }

  // The box's check when it is left: rewrites an accepted text in its
  // shown form, or beeps and keeps the focus there.
  bool CheckBox(int index);
  void CreateCourse();
  // OK: checks, writes and closes; false (with the beep) when refused.
  bool Confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The accepted form of a box's text; nothing when it is refused.
  std::optional<QString> Accepted(int index, const QString& text) const;
  void FillCourseList();
  bool Refuse(QWidget* focus);
  void MoveOnFromBox(int index);
  void ReleaseDocument();

  QPointer<clsSingleEventManager> document_;
  std::shared_ptr<OrvikClient2::clsManagerClass> record_;
  QString selectedCourse_;
  bool loading_ = false;

  QLabel* lblWait_;
  QWidget* pnlEdit_;
  std::array<QLineEdit*, kBoxCount> txtData_{};
  QComboBox* cboCourse_;
  QComboBox* cboRoundType_;
  QPushButton* cmdNew_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
