#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsLedBoardService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One LED result board of the client system's LED board service: its
// number, its serial port, its connection state and the button that
// connects or disconnects it. The port and the state are the service's and
// outlive the control. Connecting runs inside the click; the status text is
// repainted at once, so the connecting state shows while the port opens.
class ctlLedBoardManager : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPortCount = 32;

  explicit ctlLedBoardManager(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject, int BoardIndex);

  QLabel* BoardLabel() const { return lblInfo_; }
  QComboBox* PortList() const { return cboComm_; }
  QPushButton* ModeButton() const { return cmdMode_; }
  QLabel* StatusLabel() const { return lblStatus_; }

 private:
  void RefreshStatus();
  void OnModeClicked();
  // Runs a service event of this control's board; another board's is ignored.
  void OnBoardEvent(int boardIndex, const QString& routine, bool failed);

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QPointer<OrvikClient2::clsLedBoardService> mService;
  int mBoardIndex = 1;
  QLabel* lblInfo_;
  QComboBox* cboComm_;
  QPushButton* cmdMode_;
  QLabel* lblStatus_;
};

}  // namespace OrvikClientCtrl2
