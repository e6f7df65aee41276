#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The wait window of the external card reader's shutdown: given the client
// system, it prepares its termination, releases it 400 ms later (raising
// PrepareTerminateFinished, on which the main window closes) and closes
// itself 700 ms after that. It cannot be closed while it holds the client
// system.
class frmExtCardReaderTm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kReleaseMs = 400;
  static constexpr int kCloseMs = 700;

  explicit frmExtCardReaderTm(QWidget* parent = nullptr);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QLabel* Label1() const { return label1_; }
  Platform::Timer* Timer1() const { return timer1_; }

 signals:
  void PrepareTerminateFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnTimer();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  bool holding_ = false;
  bool released_ = false;
  QLabel* label1_;
  Platform::Timer* timer1_;
};

}  // namespace OrvikClientCtrl2
