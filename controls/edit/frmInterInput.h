#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ctlAllInterPointCombo;
class ctlOperationView;
class ctlRunnerTextBox;

// The desk window for intermediate times typed by hand: the operator picks
// the point once, gives a time of day (or lets Auto Time follow the clock)
// and confirms a start number in the runner box; each entry is written at
// once, without a lock, so it also goes into the change journal while the
// node is cut off and reaches the others when the link comes back. The
// background shows whether the node is connected; below, the operation log
// of this computer.
class frmInterInput : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kConnectedBackColor = 0xE0E0E0;
  static constexpr QRgb kDisconnectedBackColor = 0xFFA0A0;
  static constexpr int kClockIntervalMs = 200;

  explicit frmInterInput(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlAllInterPointCombo* PointCombo() const { return cboPoint_; }
  QLineEdit* CheckTimeText() const { return txtCheckTime_; }
  QCheckBox* AutoTimeCheck() const { return chkAutoTime_; }
  ctlRunnerTextBox* RunnerBox() const { return txtRunnerNumber_; }
  ctlOperationView* OperationView() const { return viewOperation_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QWidget* MainPicture() const { return picMain_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnAutoTimeClicked();
  void OnClockTimer();
  void OnRunnerSelected(const QString& objectId);
  void Record(const QString& runnerObjectId);
  // Rewrites a text that does not read as a date or time in its normal
  // form; bare digits count from the seconds.
  void NormaliseCheckTime();
  void ShowConnected(bool connected);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QWidget* picMain_;
  QLabel* lblPointName_;
  ctlAllInterPointCombo* cboPoint_;
  QLabel* lblCheckTimeCaption_;
  QLineEdit* txtCheckTime_;
  QCheckBox* chkAutoTime_;
  Platform::Timer* timClock_;
  ctlRunnerTextBox* txtRunnerNumber_;
  ctlOperationView* viewOperation_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
