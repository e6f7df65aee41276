#include <gtest/gtest.h>

#include "MainDataTestSupport.h"
#include "client/data/CardNumberIndex.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// Start numbers of the runners listed under the number, in list order; "-" for no entry.
QString Holders(const clsMainData& main, int32_t cardNumber) {
  const auto* list = main.RunnerListFromCardNumber(cardNumber);
  if (!list) return QStringLiteral("-");
  QStringList numbers;
  for (const clsRunnerData* runner : *list) numbers << QString::number(runner->StartNumber());
  return numbers.join(' ');
}

class CardNumberIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
    harness.SetLines(QStringLiteral("STARTLIST"),
                     {QStringLiteral("Start Number,Class,Card Number,Card Number2,Card Number3"),
                      QStringLiteral("1,M21,512,,"), QStringLiteral("2,M21,77,77,88"),
                      QStringLiteral("3,M21,,,"), QStringLiteral("4,M21,900,512,")});
    harness.main.LoadInitData();
    ASSERT_TRUE(harness.main.InitDataErrorList().isEmpty());
  }
  clsRunnerData& Runner(int startNumber) {
    return *harness.main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  }
  MainDataHarness harness;
};

TEST_F(CardNumberIndexTest, FindsEveryRunnerByEachOfItsNumbers) {
  const clsMainData& main = harness.main;
  EXPECT_EQ(Holders(main, 512), QStringLiteral("1 4"));  // a shared number, in entry order
  EXPECT_EQ(Holders(main, 900), QStringLiteral("4"));
  EXPECT_EQ(Holders(main, 77), QStringLiteral("2"));  // held twice, listed once
  EXPECT_EQ(Holders(main, 88), QStringLiteral("2"));
  EXPECT_EQ(Holders(main, 0), QStringLiteral("-"));  // runner 3 has no card
  EXPECT_EQ(Holders(main, 513), QStringLiteral("-"));
}

TEST_F(CardNumberIndexTest, LeavingRunnersLeaveEveryNumber) {
  const clsMainData& main = harness.main;
  Runner(1).CheckStatus(true);
  EXPECT_EQ(Holders(main, 512), QStringLiteral("4"));
  Runner(4).CheckStatus(true);
  EXPECT_EQ(Holders(main, 512), QStringLiteral("-"));
  EXPECT_EQ(Holders(main, 900), QStringLiteral("-"));
  // The number held twice empties its entry at the first slot; the walk goes
  // on, so card reading no longer finds the runner under its later number.
  Runner(2).CheckStatus(true);
  EXPECT_EQ(Holders(main, 77), QStringLiteral("-"));
  EXPECT_EQ(Holders(main, 88), QStringLiteral("-"));
}

TEST_F(CardNumberIndexTest, AChangedNumberIsFiledAgainUnderTheNewOne) {
  clsRunnerData& runner = Runner(1);
  runner.CheckStatus(true);
  runner.setCardNumberAt(1, 600);
  runner.setCardNumberAt(2, 601);
  runner.CheckStatus(false);
  EXPECT_EQ(Holders(harness.main, 512), QStringLiteral("4"));
  EXPECT_EQ(Holders(harness.main, 600), QStringLiteral("1"));
  EXPECT_EQ(Holders(harness.main, 601), QStringLiteral("1"));
  // The runner entered again at the end of the table.
  EXPECT_EQ(harness.main.RunnerData(harness.main.RunnerDataTable()->Count()), &runner);
}

TEST(CardNumberIndexAloneTest, RemovingPassesOverNumbersWithoutEntry) {
  clsRunnerData first;
  first.setStartNumber(1);
  first.setCardNumberAt(1, 77);
  first.setCardNumberAt(2, 77);
  first.setCardNumberAt(3, 88);
  clsRunnerData other;
  other.setStartNumber(2);
  other.setCardNumberAt(1, 88);
  CardNumberIndex index;
  index.AddRunner(first);
  index.AddRunner(other);
  ASSERT_EQ(index.Count(), 2);
  index.RemoveRunner(first);
  EXPECT_EQ(index.RunnerListFromCardNumber(77), nullptr);
  const auto* holders = index.RunnerListFromCardNumber(88);
  ASSERT_NE(holders, nullptr);
  ASSERT_EQ(holders->Count(), 1);
  EXPECT_EQ(holders->Item(1), &other);
  // Removing a runner that is not listed changes nothing.
  index.RemoveRunner(first);
  EXPECT_EQ(index.Count(), 1);
}

}  // namespace
