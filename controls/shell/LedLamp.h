#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The small filled LED of the status displays: its colour, and its blink
// after a link is lost (visibility toggled every kBlinkMs) until it is
// shown steadily again.
class LedLamp : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBlinkMs = 500;
  // The LED of a display not bound to its source yet.
  static inline const QColor kUnboundColor{192, 192, 0};

  // Drives `led`, a filled shape; lives as long as it.
  explicit LedLamp(QWidget* led);

  // Steady in the colour: shown, not blinking.
  void Show(const QColor& color);
  // Only the colour; shown or blinking as before.
  void SetColor(const QColor& color);
  void StartBlink();
  void StopBlink();

  QColor Color() const;
  bool IsShown() const;
  bool IsBlinking() const;

 private:
  QWidget* led_;
  Platform::Timer* timBlink_;
};

}  // namespace OrvikClientCtrl2
