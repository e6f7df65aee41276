/*
 * Formats the current clock's time and uses the label's own text as the record of the second last
 * shown, so no other state is kept.
 */
#include "controls/shell/ClockText.h"

#include <QLabel>

#include "platform/Clock.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2::ClockText {

QString Now() {
  return Platform::Format::Value(Platform::Clock::Current().Now(), QStringLiteral("hh:nn:ss"));
}

bool Show(QLabel* label) {
  const QString time = Now();
  if (label->text() == time) return false;
  label->setText(time);
  return true;
}

}  // namespace OrvikClientCtrl2::ClockText
