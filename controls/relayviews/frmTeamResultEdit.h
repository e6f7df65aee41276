#pragma once

#include <QString>
#include <array>
#include <memory>

#include "controls/edit/frmLockedEditWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace OrvikClient2 {
class clsTeamData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The result of one team of individual runners set by hand under the team's
// lock: a manual result ("OK", a time, "DNS", "?" or a disqualifying text),
// an additional time and the not-compete flag. The team system reads the
// texts; the window shows the result they give before OK. A box the
// operator left as filled keeps the stored value to the millisecond.
class frmTeamResultEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmTeamResultEdit(QWidget* parent = nullptr);

  // 0 the manual result, 1 the additional time.
  QLineEdit* Box(int index) const { return txtData_[static_cast<size_t>(index)]; }
  QCheckBox* NotCompeteBox() const { return chkNotCompete_; }
  QPushButton* DisqualifyButton() const { return cmdDisq_; }
  QPushButton* CancelDisqualifyButton() const { return cmdCancelPena_; }
  QString ResultText() const;
  QString NewResultText() const;

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // The team as the boxes leave it: the team system's reading of the edited
  // boxes, with the stored values of a box left as filled.
  std::unique_ptr<OrvikClient2::clsTeamData> EditedTeam() const;
  OrvikClient2::clsTeamData* Team() const;
  void OnChanged(int index);
  void RefreshNewResult();
  void SetManualText(const QString& text);

  OrvikClient2::clsTeamSystem* teamSystem_ = nullptr;
  QString teamId_;
  std::array<QString, 2> filled_{};
  std::array<QLineEdit*, 2> txtData_{};
  QLabel* lblTeamName_;
  QLabel* lblResult_;
  QLabel* lblNewResult_;
  QCheckBox* chkNotCompete_;
  QPushButton* cmdDisq_;
  QPushButton* cmdCancelPena_;
};

}  // namespace OrvikClientCtrl2
