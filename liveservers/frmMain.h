/*
 * Declares the window that links three station readers to one server core. The last card and
 * control code are kept once for all readers, so a punch is compared with the previous one from
 * any of them. The accessors return pointers to widgets that the window goes on owning.
 */
#pragma once

#include <QWidget>
#include <array>

#include "liveservers/ServerOptions.h"
#include "platform/Timer.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace LiveServers {
class clsLiveServerCore;
}

namespace SILive {

class ctlSILiveReader;

// The SILive server window: three SPORTident stations, the server core, and
// each punch turned into a record "hh:nn:ss,card,ms,code".
class frmMain : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kAutoStartMs = 300;

  explicit frmMain(const LiveServers::ServerOptions& options, QWidget* parent = nullptr);
  ~frmMain() override;

  LiveServers::clsLiveServerCore& Core() const { return *core_; }
  // Takes 0 to 2, with no range check.
  ctlSILiveReader* Reader(int index) const { return comReader_[index]; }
  QRadioButton* Option4800() const { return opt4800_; }
  QRadioButton* Option38400() const { return opt38400_; }
  QCheckBox* SkipCheckBox() const { return chkSkipCheck_; }
  QString TagText() const;
  QString CountText() const;
  QString SocketText() const;

  // The punch steps of a reader's report.
  void OnGettingCardData(int index, int cardNumber, double punchDate, int milliSec, int controlCode);

 private:
  QWidget* BuildLayout();
  void ConnectReader(int index);
  void ApplyBaud();
  void ApplySkipCheck();

  LiveServers::clsLiveServerCore* core_;
  std::array<ctlSILiveReader*, 3> comReader_{};
  QRadioButton* opt4800_;
  QRadioButton* opt38400_;
  QCheckBox* chkSkipCheck_;
  // This label and the next have no value until BuildLayout passes their addresses to AddCounters.
  QLabel* lblCount_;
  QLabel* lblSocket_;
  QLabel* lblTagNo_;
  Platform::Timer timAutoStart_;
  // Changed together with lastControlCode_, and only when a punch is accepted.
  int lastCardNumber_ = 0;
  int lastControlCode_ = 0;
};

}  // namespace SILive
