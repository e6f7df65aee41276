/*
 * Checks the rule that ties an event's id to its date, and that a newly made id meets this rule.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "client/system/EventIdentity.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {
namespace {

// The result is dereferenced unchecked, so pass real calendar dates only.
double Date(int year, int month, int day) {
  return *Platform::DateSerial::FromDate(year, month, day);
}

TEST(EventIdentityTest, OnlyEventsFrom2015OnMustBeginWithTheirDate) {
  // The id 2015010 is one digit short of an eight-digit date, and 20250101123456 has the right
  // form but the wrong year, so both need a new id.
  const struct {
    double date;
    const char* eventId;
    bool needsNew;
  } cases[] = {
      {Date(2014, 12, 31), "", false},
      {Date(2014, 12, 31), "x", false},
      {Date(2015, 1, 1), "", true},
      {Date(2015, 1, 1), "2015010", true},
      {Date(2015, 1, 1), "20150101", false},
      {Date(2026, 4, 19), "20260419482913", false},
      {Date(2026, 4, 19), "20250101123456", true},
      {Date(2026, 4, 19), "ABCDEFGHIJ", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EventIdentity::NeedsNewEventId(c.date, QString::fromLatin1(c.eventId)), c.needsNew)
        << c.eventId << " " << c.date;
}

TEST(EventIdentityTest, ANewIdentityIsTheDateAndSixDigits) {
  const QString eventId = EventIdentity::NewEventId(Date(2026, 4, 19));
  // The pattern wants 14 digits in all, the ninth of them not 0.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^20260419[1-9]\\d{5}$")).match(eventId).hasMatch())
      << eventId.toStdString();
  EXPECT_FALSE(EventIdentity::NeedsNewEventId(Date(2026, 4, 19), eventId));
}

}  // namespace
}  // namespace OrvikClient2
