#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "client/services/OrvikSystemCheckTypes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsSystemCheckService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// How the functions the system check watches are doing across the event
// network, one row a function, as this computer's check last rated them.
// The check box switches this computer's check on and off; the panel's
// closing leaves it as it is. The targets are chosen in frmSystemCheckEdit.
class frmSystemCheckPanel : public QDialog {
  Q_OBJECT

 public:
  explicit frmSystemCheckPanel(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QCheckBox* WorkCheck() const { return chkWork_; }
  QLabel* StatusLabel() const { return lblStatus_; }
  QPushButton* ConfigButton() const { return cmdConfig_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QWidget* RowArea() const;
  QLabel* FunctionLabel(int index) const { return lblFunction_[Slot(index)]; }
  QFrame* StatusMark(int index) const { return shpStatus_[Slot(index)]; }
  QLabel* ConditionLabel(int index) const { return lblCondition_[Slot(index)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static size_t Slot(int index) { return static_cast<size_t>(index); }
  void RefreshPanel();
  void DrawRow(int index);
  void OnWorkClicked(bool checked);
  void OpenTargets();
  // Widens the window to its longest row and keeps the buttons at its right.
  void FitWidth();

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QPointer<OrvikClient2::clsSystemCheckService> mSystemCheckService;

  QCheckBox* chkWork_;
  QLabel* lblStatus_;
  QPushButton* cmdConfig_;
  QFrame* picMain_;
  std::array<QLabel*, OrvikClient2::kCheckingFunctionCount> lblFunction_{};
  std::array<QFrame*, OrvikClient2::kCheckingFunctionCount> shpStatus_{};
  std::array<QLabel*, OrvikClient2::kCheckingFunctionCount> lblCondition_{};
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
