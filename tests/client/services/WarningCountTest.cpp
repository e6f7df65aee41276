/*
 * Checks how many things wait for an operator, counted from a card registry alone; the other two
 * sources are passed as null. Each test writes card records as journal lines, applies them one by
 * one and asks for the count at a chosen time of day, so no real waiting is needed.
 */
#include <gtest/gtest.h>

#include "client/cards/clsCardData.h"
#include "client/data/WarningDataLink.h"
#include "client/services/WarningCount.h"
#include "common/CclsSplit.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;

// Reports no warnings and drops new ones, so that only the cards and the battery state can affect
// the count.
class IgnoredCardWarnings : public WarningDataLink {
 public:
  bool HasWarningItem(const QString&) const override { return false; }
  void AddWarningItem(const WarningItemValues&) override {}
};

// A registry fed card records as the journal replays them; the SI cards of
// CourseCheckTestSupport were read on 12 May 2024 at 12:00:00.
class WarningCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.SetWarningDataObject(&warnings);
    registry.Init();
  }
  void Apply(const QString& commandAndFields) {
    Common::CclsSplit line;
    // The running key gives each record a key of its own: W1, W2 and so on.
    line.setExpression(QStringLiteral(","),
                       QStringLiteral("2024/05/12 12:00:00,W%1,CARD,").arg(++key) + commandAndFields);
    registry.GotChangesData(line, false);
    registry.CheckRefreshEvent(false);
    registry.ClearFlag();
  }
  void ReadUnattended(const QString& objectId, int number) {
    SICardOutline card = SIRun({31, 45});
    // Both cards carry the same punches, so the number is what tells them apart.
    card.number = number;
    Apply(QStringLiteral("UNATTENDED_CARD,%1,%2,SI,").arg(objectId).arg(number) + SICardText(card));
  }
  int CountAt(int hour, int minute, int second) {
    return count.Count(nullptr, &registry, nullptr,
                       QDateTime(QDate(2024, 5, 12), QTime(hour, minute, second)));
  }

  // The registry is given a pointer to this object, so it is declared first and destroyed last.
  IgnoredCardWarnings warnings;
  clsCardData registry;
  WarningCount count;
  int key = 0;
};

TEST_F(WarningCountTest, AnUnattendedCardCountsOnceItHasWaitedMoreThanThirtySeconds) {
  ReadUnattended(QStringLiteral("CARD_S1"), 1);
  ReadUnattended(QStringLiteral("CARD_S2"), 2);
  // Exactly thirty seconds is not yet enough. The step back to 20 must give 0 again, so the count
  // has to follow the time passed in and not remember an earlier result.
  const struct {
    int second;
    int expected;
  } cases[] = {{20, 0}, {30, 0}, {31, 2}, {20, 0}};
  for (const auto& step : cases)
    EXPECT_EQ(CountAt(12, 0, step.second), step.expected) << step.second;

  Apply(QStringLiteral("STATUS_EDIT,CARD_S1,ATTENDED,RUNNER_101"));
  EXPECT_EQ(CountAt(12, 1, 0), 1) << "a card given to a competitor no longer waits";
  Apply(QStringLiteral("STATUS_EDIT,CARD_S1,UNATTENDED"));
  EXPECT_EQ(CountAt(12, 1, 0), 2) << "and waits again once taken back";
}

TEST_F(WarningCountTest, AnUnconfirmedLowBatteryAddsOneHoweverManyUnitsReported) {
  // Two units marked weak within five seconds of their punches.
  EmitCardOutline outline = EmitRun({{31, 3}, {45, 6}, {52, 9}});
  outline.punches.insert(outline.punches.begin() + 1, Punch{99, Hms(0, 3, 2)});
  // The first insertion moved the later punches on by one, so position 3 lies between 45 and 52.
  // The order becomes 31, 99, 45, 99, 52.
  outline.punches.insert(outline.punches.begin() + 3, Punch{99, Hms(0, 6, 3)});
  // The card already belongs to a runner and does not wait itself, so the 1 counted below comes
  // from the batteries alone.
  Apply(QStringLiteral("ATTENDED_CARD,CARD_E1,123456,EMIT,") + EmitCardText(outline) +
        QStringLiteral(",RUNNER_101"));
  ASSERT_EQ(registry.BatteryShortCodeList()->Count(), 2);
  EXPECT_EQ(CountAt(12, 0, 0), 1);
  Apply(QStringLiteral("BATTERY_SHORT_UNIT_CONFIRMED,True"));
  EXPECT_EQ(CountAt(12, 0, 0), 0);
}

}  // namespace
}  // namespace OrvikClient2
