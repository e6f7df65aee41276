#pragma once

#include <QString>

class QLabel;

namespace OrvikClientCtrl2::ClockText {

// The computer's time of day as "hh:nn:ss" (hours 00 to 23), from the
// current clock: the operator's clocks show the local time, not the network's.
QString Now();
// Writes the present time into `label` only when the shown second changed,
// as the clocks tick four times a second; true when it wrote.
bool Show(QLabel* label);

}  // namespace OrvikClientCtrl2::ClockText
