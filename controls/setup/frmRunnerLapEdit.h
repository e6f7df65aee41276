#pragma once

#include <QString>
#include <array>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLabel;
class QLineEdit;

namespace OrvikClientCtrl2 {

// The lap times of one competitor corrected by hand under its lock: a box
// for each leg of its course, from the start to the first control up to the
// last control to the finish. OK sends the whole set as the competitor's
// manual laps; every node then recomputes its result from them.
class frmRunnerLapEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  // At most this many controls can be edited; a box more for the finish.
  static constexpr int kMaxControls = 50;
  static constexpr int kBoxCount = kMaxControls + 1;

  explicit frmRunnerLapEdit(QWidget* parent = nullptr);

  QLineEdit* Box(int index) const { return txtData_[static_cast<size_t>(index)]; }
  QLabel* BoxLabel(int index) const { return lblData_[static_cast<size_t>(index)]; }
  QLabel* ResultLabel() const { return lblRecord_; }
  QLabel* TotalLabel() const { return lblTotal_; }
  QLabel* DifferenceLabel() const { return lblDiff_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // Places a caption and its value label 120 twips right of it.
  QLabel* NewValueRow(const char* captionKey, const char* captionName, const char* valueName,
                      int top);
  // Rewrites the box's entry in the lap form; an unreadable entry beeps and
  // keeps the focus. The totals follow in every case.
  bool CheckBox(QLineEdit* box);
  void ShowTotals();
  int LegCount() const;

  EditedRunner runner_;
  int controlCount_ = 0;
  bool tooManyControls_ = false;
  bool modified_ = false;

  std::array<QLineEdit*, kBoxCount> txtData_{};
  std::array<QLabel*, kBoxCount> lblData_{};
  QLabel* lblRecord_;
  QLabel* lblTotal_;
  QLabel* lblDiff_;
};

}  // namespace OrvikClientCtrl2
