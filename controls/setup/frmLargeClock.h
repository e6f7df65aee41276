#pragma once

#include <QWidget>

class QLabel;

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The time of day in large figures, for a finish line or a start: the
// computer's own clock, read four times a second.
class frmLargeClock : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 250;

  explicit frmLargeClock(QWidget* parent = nullptr);

  QLabel* TimeLabel() const { return label1_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* label1_;
  Platform::Timer* timer1_;
};

}  // namespace OrvikClientCtrl2
