#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlClassCheckList;

// Moves the planned starts of all classes or the ticked ones, all of them
// or those within a range of times of day, forward or backward by one
// amount. It takes no lock of its own: a competitor concerned that another
// edit holds, or one whose start would leave the day range, refuses the
// whole move before anything is sent. Offline it only says so; a
// disconnection closes it.
class frmRunnerStartMove : public QDialog {
  Q_OBJECT

 public:
  // The four boxes: the range from and to, the amount forward and backward.
  enum Box { kRangeFrom, kRangeTo, kForward, kBackward, kBoxCount };

  explicit frmRunnerStartMove(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QLabel* WaitLabel() const { return lblWait_; }
  QWidget* EditPanel() const { return picEdit_; }
  // Option 0 is all classes, all times, forward; option 1 the other.
  QRadioButton* ClassOption(int index) const { return optClass_[index]; }
  QRadioButton* TimeOption(int index) const { return optTime_[index]; }
  QRadioButton* ChangeOption(int index) const { return optChange_[index]; }
  ctlClassCheckList* ClassList() const { return lstClass_; }
  QPushButton* ClassAllButton() const { return cmdClassAll_; }
  QPushButton* ClassClearButton() const { return cmdClassClear_; }
  QLineEdit* DataBox(Box box) const { return txtData_[box]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyOptions();
  // The box's text as its check reads it; nullopt when the check refuses it.
  std::optional<QString> CheckedText(int index) const;
  bool CheckBox(int index);
  // The time of a box after OK wrote it; nullopt (after a beep, the focus
  // on the box) when it reads as none or, for an amount, as no move.
  std::optional<double> BoxTime(Box box, bool amount);
  void OnOk();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QLabel* lblWait_;
  QWidget* picEdit_;
  std::array<QRadioButton*, 2> optClass_{};
  std::array<QRadioButton*, 2> optTime_{};
  std::array<QRadioButton*, 2> optChange_{};
  ctlClassCheckList* lstClass_;
  QPushButton* cmdClassAll_;
  QPushButton* cmdClassClear_;
  std::array<QLineEdit*, kBoxCount> txtData_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
