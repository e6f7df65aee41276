#pragma once

#include <QDialog>

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

class SetupEnvironmentTarget;

// The set-up window: shows a wait message while the first-run set-up runs
// from its timer (so the window is seen first), then tells users whose data
// folder moved where it is now, and closes. It cannot be closed while it works.
class frmSetupEnv : public QDialog {
  Q_OBJECT

 public:
  // Between the window appearing and the set-up, and between the set-up and closing.
  static constexpr qint64 kStepMs = 300;

  explicit frmSetupEnv(QWidget* parent = nullptr);

  // The client system to set up (not owned; it must outlive the work) and the
  // installation folder. Starts the work.
  void setClientSystemObject(SetupEnvironmentTarget* clientSystem, const QString& programFolder);
  // The same work done at once, for a start that waits for it; the window
  // closes before this returns.
  void RunAtOnce(SetupEnvironmentTarget* clientSystem, const QString& programFolder);

  bool SetupFinished() const { return mSetupFinished; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnTimer();
  void RunSetup();
  void Finish();

  Platform::Timer* tmrStep_;
  SetupEnvironmentTarget* clientSystem_ = nullptr;
  QString programFolder_;
  bool mSetupFinished = false;
  bool mDataFolderMoved = false;
};

}  // namespace OrvikClient2
