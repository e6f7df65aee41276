#pragma once

#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The side item with the time of day, in large figures while open and
// beside the title while minimised. It ticks from the moment it is given
// the client system.
class ctlSideClock : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 795;
  static constexpr int kTickMs = 250;

  explicit ctlSideClock(QWidget* parent = nullptr);

  // The clock starts with the client system; it reads nothing of it.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  QString ClockText() const;

 private:
  void Tick();

  QLabel* lblClock_;
  Platform::Timer* timClock_;
};

}  // namespace OrvikClientCtrl2
