#include "common/CclsSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/RuntimeErrorCode.h"

using Common::CclsSort;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

namespace {

std::vector<QString> StringItems(const CclsSort& sort) {
  std::vector<QString> items;
  for (int i = 1; i <= sort.Count(); ++i) items.push_back(sort.StringItem(i));
  return items;
}

std::vector<int> Ranks(const CclsSort& sort) {
  std::vector<int> ranks;
  for (const auto& line : sort.LineSet()) ranks.push_back(line.RankOrder);
  return ranks;
}

}  // namespace

TEST(CclsSortTest, EqualKeysPutTheLatestFirstAndShareTheirRank) {
  CclsSort sort;
  sort.AddString(5, "five-first");
  sort.AddString(3, "three");
  sort.AddString(9, "nine");
  sort.AddString(5, "five-second");
  EXPECT_EQ(StringItems(sort), (std::vector<QString>{"three", "five-second", "five-first", "nine"}));
  EXPECT_EQ(sort.RankOrder("five-first"), 0);
  sort.CalcRankOrder();
  EXPECT_EQ(Ranks(sort), (std::vector<int>{1, 2, 2, 4}));
  EXPECT_EQ(sort.RankOrder("FIVE-FIRST"), 2);
}
