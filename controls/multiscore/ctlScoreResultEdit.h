#pragma once

#include <QString>
#include <array>

#include "client/score/clsScoreCheckData.h"
#include "client/score/clsScoreSystem.h"
#include "controls/edit/ctlLockedEditPanel.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace OrvikClient2 {
class clsRunnerData;
class clsScoreClassData;
class clsScoreRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A score-orienteering competitor's result corrected by hand under the
// competitor's lock: the finish time, the statuses and the points, either
// typed (manual points) or summed from an edited list of checked controls.
// The two result lines preview what the system would compute from the
// fields; OK stocks only what differs from the stored result and flushes
// the journal, then the log, once.
class ctlScoreResultEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  // Box indexes of `txtData`.
  enum Box { kFinishBox = 0, kRawBox, kAdjustBox, kCodeBox, kCheckTimeBox, kManualAdjustBox };

  explicit ctlScoreResultEdit(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet2(OrvikClient2::clsClientSystem* aClientSystem, const QString& ObjectId) {
    DataSet(aClientSystem, ObjectId);
  }
  void RefreshStandardResult();

  // The grid's top data row, 1 for the first entry.
  int TopRow() const;
  const OrvikClient2::ScoreCheckList& CheckList() const { return checkList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void BuildFields();
  void BuildPointsArea();
  void FitGridRows();
  void ConnectReactions();
  OrvikClient2::clsScoreRunnerData* ScoreRecord() const;
  OrvikClient2::clsRunnerData* Runner() const;
  OrvikClient2::clsScoreClassData* ClassRules() const;

  void ShowFinishLabel(const OrvikClient2::clsRunnerData& runner);
  void LoadAdjust(const OrvikClient2::clsScoreRunnerData& record);
  // Fills the grid; `row` 0 selects the new-entry row.
  void ShowCheckList(int row);
  void ShowEntryInputs(int row);
  int SelectedRow() const;
  void AddOrEdit();
  void DeleteEntry();
  void MoveEntry(int offset);
  void ClearEntries();
  void RefreshCompulsoryResult();
  void RefreshPointsArea();

  void OnChangeFinishClicked();
  void OnDisqClicked();
  void OnDnsClicked();
  void OnNotFinishClicked();
  void OnBoxChanged(int box);

  // The leading number of a points box, 0 without one.
  float BoxValue(int box) const;
  bool BoxReadsAsPoints(int box) const;
  // Writes a readable time back in its normal form; an unreadable one beeps
  // and keeps the focus. Empty and "-" stay as they are.
  bool ValidateTimeBox(int box);
  // The finish time given by hand: -1 for none.
  double TypedFinishTime() const;
  // The raw sum and the secondary finish time of the check list.
  std::pair<float, double> CheckedSum();
  QString ManualEditResult(float standardRaw, double secondaryFinish, float raw, float adjust,
                           double finishTime) const;
  void RefuseAtFinishBox();
  void WriteChanges(OrvikClient2::clsChangesData& journal);

  OrvikClient2::clsScoreSystem scoreSystem_;
  QString objectId_;
  OrvikClient2::ScoreCheckList checkList_;

  QLabel* lblRunnerName_;
  QLabel* lblFinishTime_;
  QCheckBox* chkChangeFinishTime_;
  QCheckBox* chkNotCompete_;
  QCheckBox* chkNotFinish_;
  QCheckBox* chkDns_;
  QCheckBox* chkDisq_;
  QFrame* picBody_;
  QRadioButton* optMethod1_;
  QRadioButton* optMethod2_;
  QLabel* lblCompulsoryResult_;
  QTableWidget* grdCode_;
  QCheckBox* chkTimeInput_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QPushButton* cmdUp_;
  QPushButton* cmdDown_;
  QPushButton* cmdClear_;
  QRadioButton* optAdjust1_;
  QRadioButton* optAdjust2_;
  QLabel* lblStandardResult_;
  std::array<QLineEdit*, 6> txtData_{};
};

}  // namespace OrvikClientCtrl2
