#pragma once

#include <QString>

// The event identity the root keeps in shape: the event's date as yyyymmdd
// followed by six random digits, so that events of different days never share
// one and a node can tell at a glance which day an identity belongs to.
namespace OrvikClient2 {
class clsEventData;
}

namespace OrvikClient2::EventIdentity {

// True for an event dated on or after 1 January 2015 whose identity does not
// begin with that date as yyyymmdd (an empty or shorter identity included).
// Older events keep whatever identity they have.
bool NeedsNewEventId(double eventDate, const QString& eventId);
// The date as yyyymmdd and a random whole number from 100000 to 999999,
// drawn from the operating system's secure generator, so that two roots
// started in the same second still make different identities.
QString NewEventId(double eventDate);
// Gives the event a new identity when it needs one. It goes out like every
// other change of the event settings: through the root to every node, and
// only while the settings are online.
void KeepEventIdInShape(clsEventData& eventData);

}  // namespace OrvikClient2::EventIdentity
