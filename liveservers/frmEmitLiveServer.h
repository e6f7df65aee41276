#pragma once

#include <QWidget>
#include <array>

#include "liveservers/ServerOptions.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace LiveServers {
class clsLiveServerCore;
}

namespace EmitLive {

class ctlEcardOnline;

// The EmitLive server window: three Emit reading units, the server core,
// each new card turned into a record "hh:nn:ss,card" on this computer's
// clock, and a command box for unit 1.
class frmEmitLiveServer : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitLiveServer(const LiveServers::ServerOptions& options, QWidget* parent = nullptr);
  ~frmEmitLiveServer() override;

  LiveServers::clsLiveServerCore& Core() const { return *core_; }
  // Unit 1, 2 or 3.
  ctlEcardOnline* Unit(int number) const { return units_[number - 1]; }
  QLineEdit* CommandBox() const { return txtAT_; }
  QPushButton* CommandButton() const { return cmdAT_; }
  QString TagText() const;
  QString LatestText() const;

  // The card steps of a unit's report.
  void OnReading(int unitNumber, int cardNumber);

 private:
  QWidget* BuildLayout();
  void ConnectUnit(int number);
  void SendCommand();

  LiveServers::clsLiveServerCore* core_;
  std::array<ctlEcardOnline*, 3> units_{};
  QLabel* lblTagNo_;
  QLineEdit* txtAT_;
  QPushButton* cmdAT_;
  QLabel* lblLatest_;
  QLabel* lblCount_ = nullptr;
  QLabel* lblSocket_ = nullptr;
  int lastCardNumber_ = 0;
};

}  // namespace EmitLive
