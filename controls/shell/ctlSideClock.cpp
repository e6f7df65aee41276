/*
 * Shows the current time in a label while the item is open and in its title while it is minimised.
 * A timer, started by setClientSystemObject, drives Tick, which picks the place by the item's
 * state. The label is empty until the first tick.
 */
#include "controls/shell/ctlSideClock.h"

#include <QLabel>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ClockText.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

QString PlainClockTitle() {
  return Common::basCommonFunction::GetResourceText("RES_SIDE_PANEL_CLOCK");
}

}  // namespace

ctlSideClock::ctlSideClock(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent),
      lblClock_(new QLabel(Body())),
      timClock_(new Platform::Timer(this)) {
  lblClock_->setObjectName(QStringLiteral("lblClock"));
  lblClock_->setAlignment(Qt::AlignCenter);
  // The 300 counts from the top of the item; taking off kBodyTopTwips makes it relative to the
  // body, the label's parent.
  Placed(lblClock_, 180, 300 - kBodyTopTwips, 2160, 480);
  SetWidgetColor(lblClock_, QPalette::WindowText, QColor(0, 0, 64));
  Common::basCommonFunction::ApplyControlFont(lblClock_, 4, false, false);
  Common::ContentWidth::FitText(lblClock_);
  timClock_->setInterval(kTickMs);
  connect(timClock_, &Platform::Timer::timeout, this, &ctlSideClock::Tick);
  // Opening again takes the time out of the title at once.
  connect(this, &ctlSideItem::Resized, this, [this] {
    if (!IsMinimised()) setTitle(PlainClockTitle());
  });
  setTitle(PlainClockTitle());
}

void ctlSideClock::setClientSystemObject(OrvikClient2::clsClientSystem*) {
  timClock_->start();
}

QString ctlSideClock::ClockText() const {
  return lblClock_->text();
}

// Four ticks a second, but a label is redrawn only when its text changes.
void ctlSideClock::Tick() {
  const QString time = ClockText::Now();
  if (!IsMinimised()) {
    if (lblClock_->text() == time) return;
    // Hidden while text and size change, so the new time is not drawn at the old size.
    lblClock_->hide();
    lblClock_->setText(time);
    Common::ContentWidth::Refit(lblClock_);
    lblClock_->show();
    return;
  }
  // While minimised the label, and with it ClockText, keeps the last time shown until the first
  // tick after opening.
  const QString title = PlainClockTitle() + QStringLiteral("   ") + time;
  if (Title() != title) setTitle(title);
}

ORVIK_REGISTER_CONTROL(ctlSideClock)

}  // namespace OrvikClientCtrl2
