/*
 * Checks how a class result list orders, ranks and places its lines, and how the result data finds
 * summaries, lists and ranks by identity. Adding puts a line at its place by sort key at once, but
 * ranks and the first three places are worked out only by RefreshRank. Between two such calls they
 * can therefore lag behind the lines, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "support/InstalledTexts.h"
#include "support/RuntimeErrorCode.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2::Testing {
namespace {

using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

// The id also gives the entry its identity, under which the result data test files and looks up
// entries.
std::shared_ptr<clsMultiDayEntryData> Entry(const QString& id, bool notCompete = false) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(id);
  entry->setNotCompeteFlag(notCompete);
  return entry;
}

// Fills in nothing but the sort key, from which the lines take both their order and their ranks.
std::shared_ptr<clsMultiDayRsltSum> Summary(double key) {
  MultiDayTotals totals;
  totals.ResultListSortKey = key;
  auto summary = std::make_shared<clsMultiDayRsltSum>();
  summary->DataSet(totals);
  return summary;
}

class MultiDayResultListTest : public ::testing::Test {
 protected:
  // Adds one entry per key, named A, B, C ... in the order given.
  std::vector<std::shared_ptr<clsMultiDayEntryData>> AddAll(const std::vector<double>& keys,
                                                            const std::vector<int>& notCompeting = {}) {
    std::vector<std::shared_ptr<clsMultiDayEntryData>> added;
    for (size_t i = 0; i < keys.size(); ++i) {
      // notCompeting holds positions in keys counted from 0, so {1} marks the entry named B.
      const bool nc = std::find(notCompeting.begin(), notCompeting.end(), int(i)) != notCompeting.end();
      added.push_back(Entry(QString(QChar(u'A' + int(i))), nc));
      list.Add(added.back(), Summary(keys[i]));
    }
    return added;
  }
  QString Order() const {
    QString order;
    for (int i = 1; i <= list.Count(); ++i) order += list.Item(i)->EntryData()->EntryId();
    return order;
  }
  std::vector<int> Ranks() const {
    std::vector<int> ranks;
    for (int i = 1; i <= list.Count(); ++i) ranks.push_back(list.Item(i)->Rank());
    return ranks;
  }

  clsMultiDayRsltLst list;
};

// Lines arrive as A5, B3, C5, D1 and stand as D, B, A, C: the second 5 goes behind the first.
TEST_F(MultiDayResultListTest, KeepsAscendingKeysWithEqualKeysInTheOrderOfTheEntries) {
  AddAll({5, 3, 5, 1});
  EXPECT_EQ(Order(), "DBAC");
  EXPECT_EQ(list.Item(1)->SortKey(), 1.0);
  EXPECT_EQ(list.Item(1)->RankKey(), 1.0);
}

// Keys made from points are negative, so more points come first. The tied B and C share rank 1 and
// A gets 3, but the places go by line, which makes C second and A third.
TEST_F(MultiDayResultListTest, TiesShareARankAndPlacesAreTheFirstThreeCompetingLines) {
  const auto e = AddAll({-180, -250, -250});
  EXPECT_EQ(list.FirstPlace(), nullptr);
  list.RefreshRank();
  EXPECT_EQ(Order(), "BCA");
  EXPECT_EQ(Ranks(), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(list.FirstPlace(), e[1]);
  EXPECT_EQ(list.SecondPlace(), e[2]);
  EXPECT_EQ(list.ThirdPlace(), e[0]);
}

// B stands second in the list without using up a rank, so the next two lines tie at 2 and the last
// gets 4.
TEST_F(MultiDayResultListTest, NotCompetingLinesKeepTheirPlaceAndTakeMinusOne) {
  AddAll({1, 2, 3, 3, 4}, {1});
  list.RefreshRank();
  EXPECT_EQ(Ranks(), (std::vector<int>{1, -1, 2, 2, 4}));
}

// A key of 0 at the head counts as no result at all, so the whole tie stays at rank 0 and fills no
// place.
TEST_F(MultiDayResultListTest, AHeadOfZeroKeysGetsNoRankAndNoPlaces) {
  AddAll({0, 0, 0});
  list.RefreshRank();
  EXPECT_EQ(Ranks(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(list.FirstPlace(), nullptr);
  EXPECT_EQ(list.SecondPlace(), nullptr);
}

TEST_F(MultiDayResultListTest, AFirstLineThatDoesNotCompeteLeavesFirstPlaceToTheNext) {
  const auto e = AddAll({1, 2, 3}, {0});
  list.RefreshRank();
  EXPECT_EQ(Ranks(), (std::vector<int>{-1, 1, 2}));
  EXPECT_EQ(list.FirstPlace(), e[1]);
  EXPECT_EQ(list.SecondPlace(), e[2]);
  EXPECT_EQ(list.ThirdPlace(), nullptr);
}

TEST_F(MultiDayResultListTest, AddRemoveAndItemRefuseWhatIsNotThere) {
  const auto e = AddAll({2, 1});
  // Refused although the key differs, since an entry may have one line only. The order afterwards
  // shows that the existing line did not move.
  EXPECT_EQ(RuntimeErrorCode([&] { list.Add(e[0], Summary(0.5)); }), ErrorCode::DuplicateKey);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(Order(), "BA");
  EXPECT_EQ(RuntimeErrorCode([&] { list.Remove(*Entry(QStringLiteral("Z"))); }),
            ErrorCode::InvalidArgument);
  EXPECT_EQ(RuntimeErrorCode([&] { list.Item(0); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(RuntimeErrorCode([&] { list.Item(3); }), ErrorCode::InvalidArgument);
  list.RefreshRank();
  list.Remove(*e[1]);
  EXPECT_EQ(Order(), "A");
  // Removing leaves the other ranks until the next ranking.
  EXPECT_EQ(list.Item(1)->Rank(), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Clearing drops the lines but keeps the places of the last ranking, until RefreshRank finds
  // nobody to fill them.
  EXPECT_EQ(list.FirstPlace(), e[1]);
  list.RefreshRank();
  EXPECT_EQ(list.FirstPlace(), nullptr);
}

// Removing every third of 300 entries leaves 200, and every sixth comes back with a new key, which
// makes 250. The keys repeat often, so lines are also inserted into and taken out of ties.
TEST_F(MultiDayResultListTest, ManyLinesStayInOrderThroughAddsAndRemoves) {
  std::vector<std::shared_ptr<clsMultiDayEntryData>> entries;
  for (int i = 0; i < 300; ++i) {
    entries.push_back(Entry(QString::number(i)));
    list.Add(entries.back(), Summary((i * 37) % 101));
  }
  for (int i = 0; i < 300; i += 3) list.Remove(*entries[i]);
  for (int i = 0; i < 300; i += 6) list.Add(entries[i], Summary(i % 7));
  EXPECT_EQ(list.Count(), 250);
  for (int i = 2; i <= list.Count(); ++i)
    EXPECT_LE(list.Item(i - 1)->SortKey(), list.Item(i)->SortKey()) << i;
}

TEST(MultiDayResultData, ReadsRanksSummariesAndListsByIdentity) {
  TemporaryHome home;
  InstalledTexts texts;
  auto men = std::make_shared<clsMultiDayRsltLst>();
  auto women = std::make_shared<clsMultiDayRsltLst>();
  const auto a = Entry(QStringLiteral("1"));
  const auto b = Entry(QStringLiteral("2"), true);
  const auto c = Entry(QStringLiteral("3"));
  men->Add(a, Summary(2));
  men->Add(b, Summary(1));
  women->Add(c, Summary(1));
  men->RefreshRank();
  women->RefreshRank();
  auto summaries = std::make_shared<MultiDaySummaryTable>();
  // Only the first entry gets a summary, so that looking up the third one shows the result for a
  // missing summary.
  summaries->Add(Summary(2), a->ObjectId());
  auto lists = std::make_shared<MultiDayResultListTable>();
  lists->Add(men, QStringLiteral("MULTI_CLASS_M"));
  lists->Add(women, QStringLiteral("MULTI_CLASS_W"));
  clsMultiDayResultData data;
  data.DataSet(summaries, lists, 3);

  EXPECT_EQ(data.MaxResultEventCount(), 3);
  // List keys are found whatever their letter case, and an unknown one gives null.
  EXPECT_EQ(data.ClassResultList(QStringLiteral("multi_class_m")), men);
  EXPECT_EQ(data.ClassResultList(QStringLiteral("MULTI_CLASS_X")), nullptr);
  EXPECT_EQ(data.ResultSummary(a->ObjectId()), summaries->Item(1));
  EXPECT_EQ(data.ResultSummary(c->ObjectId()), nullptr);
  // Gathers the ranks of both lists into one table by entry identity, so the first of each list
  // holds a 1 in it.
  const auto ranks = data.RankTable();
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, a->ObjectId()), 1);
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, b->ObjectId()), -1);
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, c->ObjectId()), 1);
  // An identity without a line gives 0, the same value as a listed entry without a rank.
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, QStringLiteral("MULTI_ENTRY_9")), 0);

  EXPECT_EQ(clsMultiDayResultData::RankToString(3), "3");
  EXPECT_EQ(clsMultiDayResultData::RankToString(-1), "NC");
  EXPECT_EQ(clsMultiDayResultData::RankToString(0), "");
  EXPECT_EQ(clsMultiDayResultData::RankToString(-2), "");

  // One entry in two lists cannot have one rank.
  women->Add(a, Summary(5));
  // The first entry now stands in both lists, and the table refuses its identity the second time.
  EXPECT_EQ(RuntimeErrorCode([&] { data.RankTable(); }), ErrorCode::DuplicateKey);
}

}  // namespace
}  // namespace OrvikClient2::Testing
