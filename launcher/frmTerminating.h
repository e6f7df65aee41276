#pragma once

#include <QDialog>
#include <QPointer>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikMenu2 {

// The small wait window a host shows while its client system shuts down:
// handed the client system, it asks it to prepare to end, gives what that set
// going a short time, releases it and tells the host (PrepareTerminateFinished),
// then closes itself. It cannot be closed while it still holds the system.
class frmTerminating : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint64 kReleaseMs = 400;
  static constexpr qint64 kCloseMs = 700;

  explicit frmTerminating(QWidget* parent = nullptr);

  // Starts the shutdown of `clientSystem` (not owned).
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void PrepareTerminateFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnTimer();

  Platform::Timer* timer1_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  bool holdsClientSystem_ = false;
  bool released_ = false;
};

}  // namespace OrvikMenu2
