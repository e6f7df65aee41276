#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "eventmanager/document/ManagerTables.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsPhysicalCardData;
}

namespace OrvikEventManager2 {

class EditBoxWatcher;
class YesNoOptions;
class frmCourseControl;

// Shows the punches of a card read in the course controls window and asks
// how they become a course: which course, whether the last punch is the
// finish or a control, the lift-up start and, when the last punch is a
// control, the punching finish with its codes. OK (also Enter) hands the
// choices back to the window's SetControlByCard; Cancel hands back nothing.
class frmSettingByCard : public QWidget {
  Q_OBJECT

 public:
  explicit frmSettingByCard(QWidget* owner = nullptr);
  ~frmSettingByCard() override;

  void DataSet(frmCourseControl* ParentObject, const CourseTableType& CourseTable,
               std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardData, int CourseIndex,
               bool CardSettingLastDataFlag, bool CardSettingStart, const QString& CardSettingPunchingFinish);

  QLabel* CardLabel() const { return lblCard_; }
  QComboBox* CourseList() const { return cboCourse_; }
  QRadioButton* LastOption(int index) const { return optLast_[index]; }
  YesNoOptions* StartOptions() const { return optStart_; }
  YesNoOptions* FinishOptions() const { return optFinish_; }
  QWidget* FinishLine() const { return picFinish_; }
  QLineEdit* FinishBox() const { return txtFinish_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  // The check when the finish box is left: codes separated by blanks or
  // "/" are shown with "/"; blanks and "/" alone empty the box; anything
  // else is refused with the beep and the focus kept.
  bool CheckFinishBox();
  // OK: hands the choices back and closes; false, with the beep, when the
  // punching finish is chosen with codes a course cannot hold.
  bool Confirm();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowFinishLine();
  // The finish box's check without the refusal.
  bool FinishBoxAccepted();

  QPointer<frmCourseControl> parent_;
  std::shared_ptr<OrvikClient2::clsPhysicalCardData> card_;
  bool filling_ = false;
  EditBoxWatcher* watcher_;

  QLabel* lblCard_;
  QComboBox* cboCourse_;
  QRadioButton* optLast_[2]{};
  YesNoOptions* optStart_;
  QWidget* picFinish_;
  YesNoOptions* optFinish_;
  QLineEdit* txtFinish_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
