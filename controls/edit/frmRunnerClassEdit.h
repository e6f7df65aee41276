#pragma once

#include <QPointer>
#include <QString>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLabel;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlClassCombo;
class ctlCourseCombo;

// Moves one competitor to another class, with the class's course or a
// course of the competitor's own, under the competitor's lock. The window
// stays after OK until the root has freed the competitor; when the course
// of a competitor with read cards changed, it says that the cards must be
// checked again and then opens the card support window, which takes the
// lock anew.
class frmRunnerClassEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmRunnerClassEdit(QWidget* parent = nullptr);

  QLabel* RunnerNameLabel() const { return lblRunnerName1_; }
  ctlClassCombo* ClassCombo() const { return cboClass_; }
  ctlCourseCombo* CourseCombo() const { return cboCourse_; }
  // 0 the class's course, 1 a course of the competitor's own.
  QRadioButton* CourseOption(int index) const { return index == 0 ? optClass_ : optOwn_; }
  bool RecheckRequired() const { return recheckRequired_; }

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void OnOptionClicked();
  void OnClassClicked();
  // Once the root has freed the competitor after OK.
  void AfterUnlock();

  EditedRunner runner_;
  bool recheckRequired_ = false;
  // Kept for after OK: the frame lets go of both once the edit ends.
  QPointer<OrvikClient2::clsClientSystem> recheckClientSystem_;
  QString recheckRunnerId_;

  QLabel* lblRunnerName1_;
  ctlClassCombo* cboClass_;
  QRadioButton* optClass_;
  QRadioButton* optOwn_;
  ctlCourseCombo* cboCourse_;
};

}  // namespace OrvikClientCtrl2
