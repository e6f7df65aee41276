#pragma once

#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlLedBoardManager;

// Connects the first LED result board to a serial port of this computer, or
// disconnects it. Closing the window leaves the board as it is.
class frmLedBoardManager : public QWidget {
  Q_OBJECT

 public:
  explicit frmLedBoardManager(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlLedBoardManager* BoardControl() const { return pnlLed_; }

 private:
  ctlLedBoardManager* pnlLed_;
};

}  // namespace OrvikClientCtrl2
