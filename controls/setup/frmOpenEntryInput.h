#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ctlFloatButton;
class ctlOpenEntryInput;
class ctlOperationView;
class ctlRunnerTextBox;

// The race-day entry desk: a start number, known or not, opens the open
// entry panel for it under the runner's lock; while no entry is open, the
// panel's place shows the open entries this computer made. The desk also
// imports an orienteer file into this computer's name database and opens
// the help page of that database. One per process; a disconnection closes it.
class frmOpenEntryInput : public QWidget {
  Q_OBJECT

 public:
  explicit frmOpenEntryInput(QWidget* parent = nullptr);
  ~frmOpenEntryInput() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  ctlOpenEntryInput* EditPanel() const { return pnlEdit_; }
  ctlOperationView* OperationView() const { return viewOperation_; }
  QCheckBox* IncrementBox() const { return chkIncrement_; }
  QPushButton* OrienteerButton() const { return cmdOrienteer_; }
  ctlFloatButton* HelpButton() const { return cmdHelp_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  // The operation view takes the edit panel's place, however high the
  // panel's texts made it.
  bool event(QEvent* event) override;

 private:
  void OnRunnerSelected(const QString& objectId);
  void OnRunnerChange();
  void OnPanelHidden();
  void OnPanelOk();
  void OnLoadTimer();
  void ImportOrienteerFile();
  void OpenHelp();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  ctlRunnerTextBox* txtRunner_;
  ctlOpenEntryInput* pnlEdit_;
  ctlOperationView* viewOperation_;
  QCheckBox* chkIncrement_;
  QPushButton* cmdOrienteer_;
  ctlFloatButton* cmdHelp_;
  QPushButton* cmdClose_;
  Platform::Timer* timLoad_;
};

}  // namespace OrvikClientCtrl2
