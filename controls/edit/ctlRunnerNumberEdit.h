#pragma once

#include <QString>

#include "controls/edit/EditedRunner.h"
#include "controls/edit/ctlLockedEditPanel.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace OrvikClientCtrl2 {

// A competitor's start number deleted or changed under the competitor's
// lock. The records change nothing here: every node's replay moves the
// competitor to its new number, or out of every list, when it finds the
// new number still free. The choice is never reset: the desk keeps it for
// the next competitor.
class ctlRunnerNumberEdit : public ctlLockedEditPanel {
  Q_OBJECT

 public:
  explicit ctlRunnerNumberEdit(QWidget* parent = nullptr);

  QLabel* NameLabel() const { return lblRunnerName1_; }
  QLabel* NumberLabel() const { return lblNumber_; }
  QRadioButton* DeleteChoice() const { return optDelete_; }
  QRadioButton* ChangeChoice() const { return optChange_; }
  QLineEdit* NumberInput() const { return txtNumber_; }

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  // The focus stays where the desk put it.
  QWidget* FirstInput() const override { return nullptr; }
  bool ReadyToWrite() override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  void ColourChoices();

  EditedRunner runner_;
  // The number ReadyToWrite accepted for a change.
  int newNumber_ = 0;

  QLabel* lblRunnerName1_;
  QLabel* lblNumber_;
  QRadioButton* optDelete_;
  QRadioButton* optChange_;
  QLineEdit* txtNumber_;
};

}  // namespace OrvikClientCtrl2
