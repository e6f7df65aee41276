/*
 * Checks that an event's identity begins with the event's own date and replaces it when it does
 * not. KeepEventIdInShape() is the entry that changes the event; the other two functions only
 * compute.
 */
#include "client/system/EventIdentity.h"

#include <QRandomGenerator>

#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "platform/DateSerial.h"

namespace OrvikClient2::EventIdentity {

namespace {

constexpr double kFirstDateWithShapedIds = 42005.0;  // 1 January 2015
constexpr int kDatePartLength = 8;

QString DatePart(double eventDate) {
  return Platform::DateSerial::ToQDateTime(eventDate).toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

bool NeedsNewEventId(double eventDate, const QString& eventId) {
  if (eventDate < kFirstDateWithShapedIds) return false;
  // For an event of 5 May 2015 the first eight characters must be 20150505: 20150505123456 stays,
  // while 20150504123456 or the seven characters 2015050 call for a new identity.
  return eventId.size() < kDatePartLength || eventId.left(kDatePartLength) != DatePart(eventDate);
}

QString NewEventId(double eventDate) {
  // The upper bound is exclusive, so the number always has six digits and the identity fourteen
  // characters.
  return DatePart(eventDate) + QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
}

void KeepEventIdInShape(clsEventData& eventData) {
  if (!NeedsNewEventId(eventData.EventDate(), eventData.EventId())) return;
  // The change is made on a copy and handed over through Refresh(), so the other settings go along
  // unchanged.
  clsManagerEvent newEvent;
  newEvent.setEventData(eventData);
  newEvent.setEventId(NewEventId(eventData.EventDate()));
  eventData.Refresh(newEvent);
}

}  // namespace OrvikClient2::EventIdentity
