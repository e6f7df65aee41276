/*
 * Checks a store of numbered texts that is searched for a key slot by slot. The fixture fills four
 * slots, one of them empty; Holding then walks NextHolding from slot to slot and collects the
 * hits, so a test can compare whole result lists after texts are replaced or cleared.
 */
#include <gtest/gtest.h>

#include "client/entities/RunnerSearchTextSlots.h"

namespace {

using OrvikClient2::RunnerSearchTextSlots;

// The textSlots holding the key, in order, as NextHolding finds them one by one.
std::vector<int> Holding(const RunnerSearchTextSlots& textSlots, const QString& key) {
  const QStringMatcher matcher(key);
  std::vector<int> found;
  // NextHolding returns Count() when no further slot matches, which ends the loop. Going on from
  // slot + 1 reports a slot once even if it holds the key several times, as ALPHA holds A.
  for (int slot = textSlots.NextHolding(matcher, 0); slot < textSlots.Count();
       slot = textSlots.NextHolding(matcher, slot + 1))
    found.push_back(slot);
  return found;
}

class RunnerSearchTextSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* text : {"ANN\nALPHA", "BO\nBETA", "", "CY\nALPHA"})
      textSlots.Append(QString::fromLatin1(text));
  }
  RunnerSearchTextSlots textSlots{QLatin1Char('\n')};
};

TEST_F(RunnerSearchTextSlotsTest, FindsEachSlotHoldingTheKeyOnce) {
  EXPECT_EQ(Holding(textSlots, QStringLiteral("ALPHA")), (std::vector<int>{0, 3}));
  EXPECT_EQ(Holding(textSlots, QStringLiteral("A")), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Holding(textSlots, QStringLiteral("BO")), (std::vector<int>{1}));
  // Never across the end of one slot into the next.
  EXPECT_EQ(Holding(textSlots, QStringLiteral("ABO")), std::vector<int>{});
  EXPECT_EQ(Holding(textSlots, QStringLiteral("Z")), std::vector<int>{});
  EXPECT_EQ(textSlots.NextHolding(QStringMatcher(QStringLiteral("A")), textSlots.Count()),
            textSlots.Count());
}

TEST_F(RunnerSearchTextSlotsTest, ReplacesATextInPlaceOnlyWhileItFits) {
  // Slot 2 was appended empty and still has room for five characters.
  ASSERT_TRUE(textSlots.Replace(2, QStringLiteral("ALPHA")));
  ASSERT_TRUE(textSlots.Replace(0, QStringLiteral("AL")));
  EXPECT_EQ(Holding(textSlots, QStringLiteral("ALPHA")), (std::vector<int>{2, 3}));
  // What the shorter text left behind is gone.
  EXPECT_EQ(Holding(textSlots, QStringLiteral("ANN")), std::vector<int>{});
  EXPECT_EQ(Holding(textSlots, QStringLiteral("AL")), (std::vector<int>{0, 2, 3}));

  const QString tooLong(200, QLatin1Char('X'));
  // A refused text leaves the slot as it was: BETA is still found and no X has been written.
  EXPECT_FALSE(textSlots.Replace(1, tooLong));
  EXPECT_EQ(Holding(textSlots, QStringLiteral("BETA")), (std::vector<int>{1}));
  EXPECT_EQ(Holding(textSlots, QStringLiteral("X")), std::vector<int>{});
  textSlots.Clear();
  EXPECT_EQ(textSlots.Count(), 0);
  EXPECT_EQ(Holding(textSlots, QStringLiteral("A")), std::vector<int>{});
}

}  // namespace
