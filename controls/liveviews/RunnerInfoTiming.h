#pragma once

class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

class RunnerInfoSubject;
class ctlFloatButton;

// The record-detail panel of the competitor information window: every time
// source of the runner side by side in hundredths (the exclusion times in
// whole seconds), and the manual points in score mode. It also colours the
// suspicious-message button of the overview.
class RunnerInfoTiming {
 public:
  explicit RunnerInfoTiming(QWidget* panel);

  void Fill(const RunnerInfoSubject& subject);
  // Hidden without messages; pink while one is unconfirmed, grey after.
  static void FillCheckButton(ctlFloatButton& cmdCheck, const RunnerInfoSubject& subject);

 private:
  enum TimingColumn { kFinishTime, kRecordTime, kCheck, kTimingColumns };
  enum TimingRow { kPrimary, kSecondary, kManual, kBackup, kTimingRows };

  QLabel* lblStartListStartTime_;
  QLabel* lblStartGateStartTime_;
  QLabel* lblChangeOverStartTime_;
  QLabel* timing_[kTimingRows][kTimingColumns];
  QLabel* lblCompulsoryPenaltyTime_;
  QLabel* lblPrimaryExclusionTime_;
  QLabel* lblSecondaryExclusionTime_;
  QLabel* lblRawCaption2_;
  QLabel* lblCompulsoryRaw_;
  QLabel* lblAdjustCaption2_;
  QLabel* lblCompulsoryAdjust_;
};

}  // namespace OrvikClientCtrl2
