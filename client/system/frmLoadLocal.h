#pragma once

#include <QDialog>

#include "client/journal/LocalLoadTarget.h"

class QLabel;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

// The start logo shown while the local system loads. It ends the logo once
// the local system is ready and at least one second (by the program's clock)
// has passed since the window appeared. It never closes by itself.
class frmLoadLocal : public QDialog {
  Q_OBJECT

 public:
  // The least time the logo stands.
  static constexpr qint64 kMinimumShownMs = 1000;

  // The one-second timer starts here, when the window loads.
  explicit frmLoadLocal(QWidget* parent = nullptr);

  // Not owned; it must outlive the window.
  void SetLocalSystemObject(LocalLoadTarget* localSystem);

  // The style data began its search for styles.
  void OnStartSearch();
  // The local system is ready and waits for the logo.
  void OnQueryInitialize();

  bool QueryReceived() const { return mQueryReceived; }
  bool MinimumTimePassed() const { return mMinimumTimePassed; }

 protected:
  // Escape does not end the logo; only the local system does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetInformation(const QString& resourceKey);
  void OnTimer();
  void FinishIfReady();

  QLabel* lblInformation_;
  Platform::Timer* tmrMinimum_;
  LocalLoadTarget* mLocalSystem = nullptr;
  bool mQueryReceived = false;
  bool mMinimumTimePassed = false;
  bool finished_ = false;
};

}  // namespace OrvikClient2
