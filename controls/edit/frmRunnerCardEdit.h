#pragma once

#include <QString>
#include <array>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLabel;
class QLineEdit;

namespace OrvikClientCtrl2 {

// A competitor's card numbers and card memo edited under the competitor's
// lock. Boxes 2 to 5, the further cards, show only when the event uses
// several cards per competitor.
class frmRunnerCardEdit : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmRunnerCardEdit(QWidget* parent = nullptr);

  // Box 0 the first card number, 1 the card memo, 2 to 5 the further cards.
  QLineEdit* Box(int index) const { return txtData_[static_cast<size_t>(index)]; }
  QLabel* NameLabel() const { return lblRunnerName1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  // A card number box (0, or 2 to 5) whose text is no card number beeps
  // and keeps the focus.
  bool NumberReadable(int index);

  EditedRunner runner_;
  bool multiCard_ = false;

  QLabel* lblRunnerName1_;
  std::array<QLineEdit*, 6> txtData_{};
};

}  // namespace OrvikClientCtrl2
