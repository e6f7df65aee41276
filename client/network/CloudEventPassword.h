#pragma once

#include <QString>

namespace OrvikClient2::CloudEventPassword {

// The event's cloud password: three decimal digits, 100 to 999, derived from
// the event id (normally the event date yyyymmdd and six random digits). The
// id's digits are read in groups of four from the left; the sum of the groups
// is brought into the range. Every place that needs the password uses this.
QString FromEventId(const QString& eventId);

}  // namespace OrvikClient2::CloudEventPassword
