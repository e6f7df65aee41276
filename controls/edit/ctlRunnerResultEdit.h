#pragma once

#include <QString>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/clsRunnerResultInput.h"
#include "controls/edit/ctlLockedEditPanel.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A competitor's manual result edited under the competitor's lock: a result
// text or a time read as a record or finish time, a penalty, the flags
// not-competing, open entry and substitution entry, and the confirmation of
// a possible late start. While the user types it shows the result the
// input will give.
class ctlRunnerResultEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  explicit ctlRunnerResultEdit(QWidget* parent = nullptr);

  // The result that the inputs give the competitor.
  QString ApplyInput() const;

  QLineEdit* ResultInput() const { return txtResult_; }
  QLineEdit* PenaltyInput() const { return txtPenalty_; }
  QRadioButton* ParseTimeOption(OrvikParseTime option) const;
  QCheckBox* EnlargeBox() const { return chkEnlarge_; }
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }
  QCheckBox* OpenEntryBox() const { return chkOpenEntry_; }
  QCheckBox* SubstitutionEntryBox() const { return chkPinchRunner_; }
  QCheckBox* ConfirmBox() const { return chkConfirm_; }
  QLabel* LateLabel() const { return lblLate_; }
  QLabel* NewResultLabel() const { return lblNewResult_; }
  QLabel* ResultLabel() const { return lblResult_; }
  QLabel* PenaltyLabel() const { return lblPenalty_; }
  QPushButton* AbsentButton() const { return cmdAbsent_; }
  QPushButton* CancelDisqButton() const { return cmdCancelPena_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void BuildEditArea();
  const OrvikClient2::clsRunnerData* Runner() const;
  int MilliSecOrder() const;
  RunnerResultValues Values() const;
  RunnerResultFlags Flags() const;
  void ChooseParseTimeFor(bool overnight);
  void OnTyped(QLineEdit* input);
  void OnAbsent();
  // Puts a result into the result input and moves on to OK.
  void SetResult(const QString& result);

  EditedRunner runner_;
  bool overnight_ = false;

  QLabel* lblRunnerName1_;
  QLabel* lblStart_;
  QLabel* lblResult_;
  QLabel* lblNewResult_;
  QLabel* lblPenalty_;
  QLabel* lblLate_;
  QLineEdit* txtResult_;
  QLineEdit* txtPenalty_;
  QButtonGroup* optParseTime_;
  QCheckBox* chkEnlarge_;
  QCheckBox* chkNotCompete_;
  QCheckBox* chkOpenEntry_;
  QCheckBox* chkPinchRunner_;
  QCheckBox* chkConfirm_;
  QPushButton* cmdAbsent_;
  QPushButton* cmdCancelPena_;
};

}  // namespace OrvikClientCtrl2
