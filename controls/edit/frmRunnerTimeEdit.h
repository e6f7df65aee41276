#pragma once

#include <QString>
#include <array>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLineEdit;

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

// Every stored time of one competitor corrected in one go under its lock:
// the two start times, the finish time, running time and check result of
// the primary, secondary and manual timings, the penalty, the backup timing
// and the two exclusion times. Each group is written only when one of its
// boxes changed; a box the operator left as shown keeps its stored value to
// the millisecond.
class frmRunnerTimeEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  static constexpr int kBoxCount = 17;

  explicit frmRunnerTimeEdit(QWidget* parent = nullptr);

  // Boxes by their index: 0 and 1 the start times, 2 to 4 the primary
  // timing, 5 to 7 the secondary, 8 to 10 the manual timing, 11 the
  // penalty, 12 to 14 the backup timing, 15 and 16 the exclusion times.
  QLineEdit* Box(int index) const { return txtData_[static_cast<size_t>(index)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // A time and its milliseconds as the runner keeps them.
  struct TimeValue {
    double time = 0.0;
    int milliSec = 0;
  };
  using TimeValues = std::array<TimeValue, kBoxCount>;

  void OnChanged(int index);
  // Puts the box's text in its normal form; false (with a beep) when it
  // reads as no time.
  bool Validate(int index);
  // The value a time or exclusion box stands for; false when its text reads
  // as no time.
  bool ReadTime(int index, TimeValue& value) const;
  QString ReadCheck(int index) const;
  static TimeValue Stored(const OrvikClient2::clsRunnerData& runner, int index);

  EditedRunner runner_;
  bool timingChanged_ = false;
  bool backupChanged_ = false;
  bool exclusionChanged_ = false;
  // The text each box was filled with, which stands for the stored value.
  std::array<QString, kBoxCount> filled_{};
  TimeValues read_{};

  std::array<QLineEdit*, kBoxCount> txtData_{};
};

}  // namespace OrvikClientCtrl2
