/*
 * Shows a state on a widget through its palette colour and its visibility, which a timer toggles
 * while blinking. The lamp is a child of the widget and the timer a child of the lamp, so deleting
 * the widget ends both.
 */
#include "controls/shell/LedLamp.h"

#include <QWidget>

#include "controls/shell/WidgetColors.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

LedLamp::LedLamp(QWidget* led) : QObject(led), led_(led), timBlink_(new Platform::Timer(this)) {
  led_->setAutoFillBackground(true);
  timBlink_->setInterval(kBlinkMs);
  connect(timBlink_, &Platform::Timer::timeout, this, [this] {
    // isHidden reads the widget's own flag, so the blink keeps its rhythm even while the window
    // around it is not on screen.
    led_->setVisible(led_->isHidden());
    led_->repaint();
  });
}

void LedLamp::Show(const QColor& color) {
  timBlink_->stop();
  SetColor(color);
  led_->show();
}

void LedLamp::SetColor(const QColor& color) {
  SetWidgetColor(led_, QPalette::Window, color);
}

void LedLamp::StartBlink() {
  timBlink_->start();
}

void LedLamp::StopBlink() {
  // An LED stopped in its dark half stays hidden until Show is called.
  timBlink_->stop();
}

QColor LedLamp::Color() const {
  return led_->palette().color(QPalette::Window);
}

bool LedLamp::IsShown() const {
  return !led_->isHidden();
}

bool LedLamp::IsBlinking() const {
  return timBlink_->isActive();
}

}  // namespace OrvikClientCtrl2
