#include <gtest/gtest.h>

#include <QHash>

#include "MainChangesReplayTestSupport.h"
#include "MainDataTestSupport.h"
#include "client/base/clsCardItem.h"
#include "client/entities/RunnerSearch.h"
#include "client/entities/RunnerSearchIndex.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

class FakeCards : public CardItemSource {
 public:
  const clsCardItem* CardItem(const QString& objectId) const override {
    const auto found = items.constFind(objectId);
    return found == items.cend() ? nullptr : &found.value();
  }
  QHash<QString, clsCardItem> items;
};

class RunnerSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
    harness.SetLines(
        QStringLiteral("STARTLIST"),
        {QStringLiteral("Start Number,Class,Name,Name2,Club,Country,Card Number,Competitor ID"),
         QStringLiteral("12,M21,Smith,,Alpha,,500,"),      // start number 12
         QStringLiteral("13,M21,Ann Lee,,Smithtown,,12,"),  // first card 12
         QStringLiteral("14,M21,Bo,,,,600,12"),             // competitor id 12
         QStringLiteral("15,M21,Cy,,,SMITH,700,0012"),      // competitor id 0012
         QStringLiteral("16,M21,Smythe,,,,800,A-12"),
         QStringLiteral("17,M21,Goldsmith,山田,Beta,,900,")});
    harness.main.LoadInitData();
    ASSERT_TRUE(harness.main.InitDataErrorList().isEmpty());
    clsCardItem card;
    card.setCardNumber(123456);
    cards.items.insert(QStringLiteral("CARD_E1"), card);
    harness.main.RunnerData(QStringLiteral("RUNNER_17"))
        ->setCardObjectIdList({QStringLiteral("CARD_MISSING"), QStringLiteral("CARD_E1")});
  }
  // Start numbers of what the key word finds, in table order.
  QString Find(const QString& keyWord) const {
    QStringList numbers;
    for (const QString& id :
         RunnerSearch::SearchResult(index, *harness.main.RunnerDataTable(), keyWord, &cards))
      numbers << id.mid(7);
    return numbers.join(' ');
  }

  MainDataHarness harness;
  FakeCards cards;
  mutable RunnerSearchIndex index;
};

TEST_F(RunnerSearchTest, FindsByNumbersNamesAndPatterns) {
  const std::pair<QString, const char*> cases[] = {
      // Numbers: start number, first card, competitor id; never names.
      {QStringLiteral(" １２ "), "12 13 14"},
      {QStringLiteral("0012"), "12 13 15"},
      {QStringLiteral("12.5"), "12 13"},  // halves go to the even neighbour
      {QStringLiteral("123456"), "17"},   // a later card of the runner
      {QStringLiteral("1234"), ""},
      {QStringLiteral("99999999999"), ""},  // beyond 32 bits: no failure
      // Texts inside names, clubs and countries, any case and width.
      {QStringLiteral("smith"), "12 13 15 17"},
      {QStringLiteral("ＳＭＩＴＨ"), "12 13 15 17"},
      {QStringLiteral("山田"), "17"},
      {QStringLiteral("A-12"), "16"},
      // Patterns over whole texts.
      {QStringLiteral("sm?th*"), "12 13 15 16"},
      {QStringLiteral("A-1*"), ""},
      {QStringLiteral("[A-B]*"), "12 13 14 17"},
      {QStringLiteral("[!A-Z]*"), "17"},
      {QStringLiteral("*"), ""},
      {QString(), ""},
  };
  for (const auto& [keyWord, expected] : cases)
    EXPECT_EQ(Find(keyWord), QString::fromLatin1(expected)) << keyWord.toStdString();
}

TEST_F(RunnerSearchTest, FindsByCardsReadAfterASearch) {
  clsCardItem card;
  card.setCardNumber(654321);
  cards.items.insert(QStringLiteral("CARD_E2"), card);
  ASSERT_EQ(Find(QStringLiteral("654321")), QString());
  harness.main.RunnerData(QStringLiteral("RUNNER_16"))
      ->setCardObjectIdList({QStringLiteral("CARD_E2")});
  harness.main.RunnerData(QStringLiteral("RUNNER_17"))->setCardObjectIdList({});
  EXPECT_EQ(Find(QStringLiteral("654321")), QStringLiteral("16"));
  EXPECT_EQ(Find(QStringLiteral("123456")), QString());
}

TEST_F(RunnerSearchTest, FindsByResultTextAndSecondaryResult) {
  clsRunnerData& runner = *harness.main.RunnerData(QStringLiteral("RUNNER_14"));
  runner.SetSecondaryTime(QStringLiteral("DNF"), kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
  ASSERT_EQ(runner.ResultToString(-1, false), QStringLiteral("DISQ"));
  EXPECT_EQ(Find(QStringLiteral("disq")), QStringLiteral("14"));
  EXPECT_EQ(Find(QStringLiteral("DI?Q")), QStringLiteral("14"));
  // The secondary result is looked for inside, never as a pattern.
  EXPECT_EQ(Find(QStringLiteral("dnf")), QStringLiteral("14"));
  EXPECT_EQ(Find(QStringLiteral("DN?")), QString());
}

// The search keeps each runner's texts between searches: a search before the
// change must not leave the runner findable under what it was.
TEST(RunnerSearchChangesTest, FindsReplayedEditsUnderTheNewTextsOnly) {
  ReplayEvent event;
  RunnerSearchIndex index;
  auto find = [&](const char* keyWord) {
    return RunnerSearch::SearchResult(index, *event.harness.main.RunnerDataTable(),
                                      QString::fromLatin1(keyWord), nullptr)
        .join(' ');
  };
  ASSERT_EQ(find("ann"), QStringLiteral("RUNNER_1"));
  ASSERT_EQ(find("A?N"), QStringLiteral("RUNNER_1"));
  ASSERT_EQ(find("X-7"), QString());

  event.Apply(QStringLiteral("RUNNER_NAME_EDIT,RUNNER_1,Zoe,,Vikings,,,,30,F"));
  event.Apply(QStringLiteral("RUNNER_COMPETITOR_ID_EDIT,RUNNER_2,X-7"));
  EXPECT_EQ(find("ann"), QString());
  EXPECT_EQ(find("A?N"), QString());
  EXPECT_EQ(find("zoe"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find("Z*"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find("viking"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find("X-7"), QStringLiteral("RUNNER_2"));
}

// The numbers are kept with the texts; runners joining and leaving the table
// after a search are found, and no longer found, at once.
TEST(RunnerSearchChangesTest, FindsReplayedNumbersEntriesAndDeletions) {
  ReplayEvent event;
  RunnerSearchIndex index;
  auto find = [&](const char* keyWord) {
    return RunnerSearch::SearchResult(index, *event.harness.main.RunnerDataTable(),
                                      QString::fromLatin1(keyWord), nullptr)
        .join(' ');
  };
  ASSERT_EQ(find("501"), QStringLiteral("RUNNER_1"));
  ASSERT_EQ(find("bea"), QStringLiteral("RUNNER_2"));

  event.Apply(QStringLiteral("RUNNER_CARD_NUMBER_EDIT,RUNNER_1,777,"));
  event.Apply(QStringLiteral("DELETE_START_NUMBER,RUNNER_2"));
  event.Apply(QStringLiteral("OPEN_ENTRY,RUNNER_512,CLASS,CLASS_M21,COURSE,,STARTTIME,11:00:00,"
                             "CARD,900,RUNNER1,New/ov2ec/ Kid,AGE,12,SEX,2"));
  EXPECT_EQ(find("501"), QString());
  EXPECT_EQ(find("777"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find("bea"), QString());
  EXPECT_EQ(find("900"), QStringLiteral("RUNNER_512"));
  EXPECT_EQ(find("512"), QStringLiteral("RUNNER_512"));
  EXPECT_EQ(find("kid"), QStringLiteral("RUNNER_512"));

  // A runner that joined after a search is followed from then on.
  event.Apply(QStringLiteral("RUNNER_CARD_NUMBER_EDIT,RUNNER_512,901,"));
  EXPECT_EQ(find("900"), QString());
  EXPECT_EQ(find("901"), QStringLiteral("RUNNER_512"));
}

// A new text longer than the room the index kept for it, and more changes
// between two searches than the index is told of one by one.
TEST(RunnerSearchChangesTest, FindsRunnersAfterLongerTextsAndManyChanges) {
  ReplayEvent event;
  RunnerSearchIndex index;
  auto find = [&](const QString& keyWord) {
    return RunnerSearch::SearchResult(index, *event.harness.main.RunnerDataTable(), keyWord,
                                      nullptr)
        .join(' ');
  };
  ASSERT_EQ(find(QStringLiteral("bea")), QStringLiteral("RUNNER_2"));
  const QString longName = QStringLiteral("Annabel ") + QString(100, QLatin1Char('Q'));
  event.Runner(1).setRunnerName1(longName);
  EXPECT_EQ(find(QStringLiteral("QQQQ")), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find(QStringLiteral("bea")), QStringLiteral("RUNNER_2"));

  // Each rename drops values built since the one before.
  for (int n = 0; n < 5000; ++n) {
    event.Runner(2).SearchTexts();
    event.Runner(2).setRunnerName1(QStringLiteral("Bob %1").arg(n));
  }
  EXPECT_EQ(find(QStringLiteral("bea")), QString());
  EXPECT_EQ(find(QStringLiteral("bob 4999")), QStringLiteral("RUNNER_2"));
  EXPECT_EQ(find(QStringLiteral("QQQQ")), QStringLiteral("RUNNER_1"));
}

// An index keeps the values of the table it searched last; another event's
// table searched through it in between must not mix the two.
TEST(RunnerSearchChangesTest, KeepsTwoEventsApart) {
  ReplayEvent first;
  ReplayEvent second;
  second.Apply(QStringLiteral("RUNNER_NAME_EDIT,RUNNER_1,Zoe,,Vikings,,,,30,F"));
  RunnerSearchIndex index;
  auto find = [&index](ReplayEvent& event, const char* keyWord) {
    return RunnerSearch::SearchResult(index, *event.harness.main.RunnerDataTable(),
                                      QString::fromLatin1(keyWord), nullptr)
        .join(' ');
  };
  EXPECT_EQ(find(first, "ann"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find(second, "ann"), QString());
  EXPECT_EQ(find(second, "zoe"), QStringLiteral("RUNNER_1"));
  EXPECT_EQ(find(first, "zoe"), QString());
}

TEST_F(RunnerSearchTest, FindsTheResultTextOfRenewedEventSettings) {
  clsRunnerData& runner = *harness.main.RunnerData(QStringLiteral("RUNNER_14"));
  runner.SetSecondaryTime(QStringLiteral("DNF"), kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
  harness.RenewEventSettings({QStringLiteral("DISQ_EXPRESSION = Out")});
  ASSERT_EQ(runner.ResultToString(-1, false), QStringLiteral("Out"));
  EXPECT_EQ(Find(QStringLiteral("out")), QStringLiteral("14"));
  harness.RenewEventSettings({QStringLiteral("DISQ_EXPRESSION = Gone")});
  EXPECT_EQ(Find(QStringLiteral("out")), QString());
  EXPECT_EQ(Find(QStringLiteral("gone")), QStringLiteral("14"));
}

}  // namespace
