#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlOperationView;
class ctlRunnerResultEdit;
class ctlRunnerTextBox;

// The desk window for manual results typed one competitor after another: a
// start number and Select (or Enter) open the competitor in the result edit
// panel, which holds the competitor's lock; OK leaves the window ready for
// the next number. One competitor is edited at a time: Select is ignored
// while the panel shows, and a change of the number abandons the edit.
// Below, the operation log of this computer. A disconnection closes it.
class frmRunnerResultInput : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerResultInput(QWidget* parent = nullptr);
  ~frmRunnerResultInput() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  ctlRunnerResultEdit* EditPanel() const { return pnlEdit_; }
  ctlOperationView* OperationView() const { return viewOperation_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void OnRunnerSelected(const QString& objectId);
  void OnRunnerChange();
  void OnPanelHidden();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlRunnerTextBox* txtRunner_;
  ctlRunnerResultEdit* pnlEdit_;
  ctlOperationView* viewOperation_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
