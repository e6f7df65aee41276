#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "MultiDaySeries.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2::Testing {
namespace {

using basMultiDayResultCalc::CalcMultiDayResult;
using basMultiDayResultCalc::RefreshEntryResult;

// Three stages, the classes H21 and D21. In H21: 1 and 9 ran alike, 3 ran
// D2 in H35 and missed D3, 4 does not compete and 5 missed a control on D1.
// In D21: 6 ran D1 only, 7 started nowhere, and 8 is known only from the
// results of D1.
class MultiDaySeriesRankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : {"D1", "D2", "D3"}) series.AddStage(QString::fromLatin1(id));
    series.AddClass(QStringLiteral("H21"));
    series.AddClass(QStringLiteral("D21"));
    auto e1 = Add("1", "H21");
    auto e2 = Add("2", "H21");
    auto e3 = Add("3", "H21");
    auto e4 = Add("4", "H21", true);
    auto e5 = Add("5", "H21");
    auto e6 = Add("6", "D21");
    auto e7 = Add("7", "D21");
    auto e9 = Add("9", "H21");
    Results(*e1, {{"1:00:00", 2, 90}, {"0:50:00", 1, 100}, {"1:10:00", 1, 100}});
    Results(*e9, {{"1:00:00", 2, 90}, {"0:50:00", 1, 100}, {"1:10:00", 1, 100}});
    Results(*e2, {{"0:58:00", 1, 100}, {"0:55:00", 3, 80}, {"1:17:00", 2, 90}});
    Results(*e3, {{"1:05:00", 3, 80}, {"0:52:00", 2, 100}, {"DNS", 0, 0}});
    e3->EventResult(QStringLiteral("D2"))->setClassName(QStringLiteral("H35"));
    Results(*e4, {{"1:01:00", 4, 70}, {"0:56:00", 4, 70}, {"1:20:00", 3, 80}});
    Results(*e5, {{"MP", 0, 0}, {"1:00:00", 5, 60}, {"1:15:00", 4, 70}});
    Results(*e6, {{"1:20:00", 1, 100}, {"DNS", 0, 0}, {"DNS", 0, 0}});
    Results(*e7, {{"DNS", 0, 0}, {"DNS", 0, 0}, {"DNS", 0, 0}});
    temporary = std::make_shared<clsMultiDayEntryData>();
    temporary->setEntryId(QStringLiteral("8"));
    temporary->setClassName(QStringLiteral("d21"));
    temporaries.Add(temporary, temporary->ObjectId());
    MultiDaySeries::SetResult(*temporary, QStringLiteral("D1"), QStringLiteral("1:25:00"), 2, {},
                              90);
  }

  struct StageRun {
    const char* result;
    int rank;
    double racePoint;
  };
  std::shared_ptr<clsMultiDayEntryData> Add(const char* id, const char* className,
                                            bool notCompete = false) {
    return series.AddEntry(QString::fromLatin1(id), QString::fromLatin1(className), notCompete);
  }
  static void Results(clsMultiDayEntryData& entry, std::initializer_list<StageRun> runs) {
    int stage = 0;
    for (const StageRun& run : runs)
      MultiDaySeries::SetResult(entry, QStringLiteral("D%1").arg(++stage),
                                QString::fromLatin1(run.result), run.rank, {}, run.racePoint);
  }
  std::shared_ptr<clsMultiDayEntryData> Entry(const char* id) {
    return series.entries.Item(QStringLiteral("MULTI_ENTRY_") + QString::fromLatin1(id));
  }

  void Rank(const QString& method, int raceCount = 0, bool otherClass = false) {
    series.method.setMethodName(method);
    series.method.setIncludeRaceCount(raceCount);
    series.method.setIncludeOtherClass(otherClass);
    ranking = CalcMultiDayResult(series.entries, series.classes, series.method, &temporaries,
                                 series.stages);
  }
  // The list of a class as "id:rank" in list order.
  static QString Lines(const clsMultiDayResultData& data, const char* className) {
    const auto list = data.ClassResultList(QStringLiteral("MULTI_CLASS_") + className);
    if (!list) return QStringLiteral("no list");
    QStringList lines;
    for (int i = 1; i <= list->Count(); ++i)
      lines << list->Item(i)->EntryData()->EntryId() + QLatin1Char(':') +
                   QString::number(list->Item(i)->Rank());
    return lines.join(QLatin1Char(' '));
  }
  QString Lines(const char* className) const { return Lines(*ranking, className); }
  // The lines as a set: among equal keys the order may differ.
  static QStringList SortedLines(const clsMultiDayResultData& data, const char* className) {
    QStringList lines = Lines(data, className).split(QLatin1Char(' '));
    lines.sort();
    return lines;
  }
  // A changed stage result brought in: the kept ranking must rank as a new one does.
  void Change(const std::shared_ptr<clsMultiDayEntryData>& entry, bool isTemporary = false) {
    RefreshEntryResult(*ranking, entry, isTemporary, series.classes, series.method, series.stages);
    const auto fresh = CalcMultiDayResult(series.entries, series.classes, series.method,
                                          &temporaries, series.stages);
    EXPECT_EQ(ranking->MaxResultEventCount(), fresh->MaxResultEventCount());
    for (const char* name : {"H21", "D21"}) {
      EXPECT_EQ(SortedLines(*ranking, name), SortedLines(*fresh, name)) << name;
      const auto list = ranking->ClassResultList(QStringLiteral("MULTI_CLASS_") + name);
      for (int i = 2; i <= list->Count(); ++i)
        EXPECT_LE(list->Item(i - 1)->SortKey(), list->Item(i)->SortKey()) << name << i;
    }
    EXPECT_EQ(ranking->ResultSummary(entry->ObjectId())->ResultListSortKey(),
              fresh->ResultSummary(entry->ObjectId())->ResultListSortKey());
  }

  TemporaryHome home;
  InstalledTexts texts;
  MultiDaySeries series;
  MultiDayEntryTable temporaries;
  std::shared_ptr<clsMultiDayEntryData> temporary;
  std::shared_ptr<clsMultiDayResultData> ranking;
};

TEST_F(MultiDaySeriesRankingTest, StageResultsAndStatusesAsStored) {
  const auto e3 = Entry("3");
  EXPECT_EQ(e3->EventResult(QStringLiteral("D1"))->RankToString(), "3");
  EXPECT_EQ(e3->EventResult(QStringLiteral("D3"))->Result(), "DNS");
  EXPECT_EQ(e3->EventResult(QStringLiteral("D3"))->RankToString(), "");
  Rank(kTime);
  const auto sum = ranking->ResultSummary(e3->ObjectId());
  EXPECT_EQ(sum->FinishedEventCount(), 2);
  EXPECT_EQ(sum->ClassFinishedEventCount(), 1);
  EXPECT_EQ(sum->RankedEventCount(), 2);
  EXPECT_EQ(sum->ClassRankedEventCount(), 1);
  EXPECT_EQ(sum->ResultToString(), "1:05:00 (1R)");
  EXPECT_EQ(ranking->ResultSummary(Entry("1")->ObjectId())->ResultToString(), "3:00:00 (3R)");
  EXPECT_EQ(ranking->ResultSummary(Entry("7")->ObjectId())->FinishedEventCount(), 0);
  EXPECT_NE(ranking->ResultSummary(temporary->ObjectId()), nullptr);
}

TEST_F(MultiDaySeriesRankingTest, SimpleTimeRanksOnlyTotalsOfTheMostStages) {
  Rank(kTime);
  EXPECT_EQ(ranking->MaxResultEventCount(), 3);
  // 1 and 9 tie and stand in the order of their numbers; 5 and 3 have fewer stages.
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:0 3:0");
  // 7 started nowhere; 8 joins the class that bears its name in other letters.
  EXPECT_EQ(Lines("D21"), "6:0 8:0");
  const auto list = ranking->ClassResultList(QStringLiteral("MULTI_CLASS_H21"));
  EXPECT_EQ(list->FirstPlace(), Entry("1"));
  EXPECT_EQ(list->SecondPlace(), Entry("9"));
  EXPECT_EQ(list->ThirdPlace(), Entry("2"));
  const auto ranks = ranking->RankTable();
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, Entry("2")->ObjectId()), 3);
  EXPECT_EQ(clsMultiDayResultData::Rank(ranks, Entry("7")->ObjectId()), 0);

  // Stages in another class count too: 3 moves before 5, still unranked.
  Rank(kTime, 0, true);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 3:0 5:0");
}

TEST_F(MultiDaySeriesRankingTest, BestTwoStagesCount) {
  Rank(kTime, 2);
  EXPECT_EQ(ranking->MaxResultEventCount(), 2);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:4 3:0");
  EXPECT_EQ(ranking->ResultSummary(Entry("2")->ObjectId())->Result1(), "1:53:00");
}

TEST_F(MultiDaySeriesRankingTest, RacePointsKeepEveryPlace) {
  Rank(kRace);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:4 3:5");
  EXPECT_EQ(Lines("D21"), "6:1 8:2");
  EXPECT_EQ(ranking->ResultSummary(Entry("2")->ObjectId())->ResultToString(), "270pt (3R)");
  // A method name in other letters is simple-time.
  Rank(QStringLiteral("Race-Point"));
  EXPECT_EQ(Lines("D21"), "6:0 8:0");
}

TEST_F(MultiDaySeriesRankingTest, SimpleScoreRanksStagesThenPointsThenTime) {
  Rank(kScore);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:0 3:0");
  EXPECT_EQ(ranking->ResultSummary(Entry("1")->ObjectId())->ResultToString(),
            "290pt (3R 3:00:00)");
  // Equal points: the faster total stands first.
  Entry("2")->EventResult(QStringLiteral("D2"))->setRacePoint(100);
  Rank(kScore);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:0 3:0");
  Entry("2")->EventResult(QStringLiteral("D3"))->setRacePoint(101);
  Rank(kScore);
  EXPECT_EQ(Lines("H21"), "2:1 1:2 9:2 4:-1 5:0 3:0");
}

TEST_F(MultiDaySeriesRankingTest, AnExcludedStageLeavesTheTotals) {
  series.stages.Item(QStringLiteral("D3"))->setExcludeFromTotalResults(true);
  Rank(kTime);
  EXPECT_EQ(ranking->MaxResultEventCount(), 2);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:0 3:0");
  EXPECT_EQ(ranking->ResultSummary(Entry("5")->ObjectId())->FinishedEventCount(), 2);
  EXPECT_EQ(ranking->ResultSummary(Entry("6")->ObjectId())->FinishedEventCount(), 1);
}

TEST_F(MultiDaySeriesRankingTest, ListsFollowEachChangedStageResult) {
  Rank(kTime);
  // 5's missing control is cleared: three stages, tied with 4 who does not compete.
  MultiDaySeries::SetResult(*Entry("5"), QStringLiteral("D1"), QStringLiteral("1:02:00"), 5);
  Change(Entry("5"));
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:4 3:0");
  // 2 is disqualified on D3: fewer stages, no rank.
  MultiDaySeries::SetResult(*Entry("2"), QStringLiteral("D3"), QStringLiteral("DISQ"), 0);
  Change(Entry("2"));
  EXPECT_EQ(Lines("H21"), "1:1 9:1 4:-1 5:3 2:0 3:0");
  // 7 runs D1 after all and joins the list.
  MultiDaySeries::SetResult(*Entry("7"), QStringLiteral("D1"), QStringLiteral("1:10:00"), 1);
  Change(Entry("7"));
  EXPECT_EQ(Lines("D21"), "7:0 6:0 8:0");
  // The temporary entry runs all three stages: the most stages anybody has stays 3.
  MultiDaySeries::SetResult(*temporary, QStringLiteral("D2"), QStringLiteral("1:00:00"), 1);
  MultiDaySeries::SetResult(*temporary, QStringLiteral("D3"), QStringLiteral("1:00:00"), 1);
  Change(temporary, true);
  EXPECT_EQ(Lines("D21"), "8:1 7:0 6:0");
  // 1 runs a fourth stage: every other total now has too few stages, and so
  // does 4, whose line loses its not-competing mark too.
  series.AddStage(QStringLiteral("D4"));
  MultiDaySeries::SetResult(*Entry("1"), QStringLiteral("D4"), QStringLiteral("0:30:00"), 1);
  Change(Entry("1"));
  EXPECT_EQ(ranking->MaxResultEventCount(), 4);
  EXPECT_EQ(Lines("H21"), "1:1 9:0 4:0 5:0 2:0 3:0");
  EXPECT_EQ(Lines("D21"), "8:0 7:0 6:0");
  // And loses it again: the largest count falls back and the ranks return.
  Entry("1")->EventResultTable().Remove(QStringLiteral("D4"));
  Change(Entry("1"));
  EXPECT_EQ(ranking->MaxResultEventCount(), 3);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 4:-1 5:3 2:0 3:0");
  EXPECT_EQ(Lines("D21"), "8:1 7:0 6:0");
  // All of 6's stages become DNS: it leaves the list.
  MultiDaySeries::SetResult(*Entry("6"), QStringLiteral("D1"), QStringLiteral("DNS"), 0);
  Change(Entry("6"));
  EXPECT_EQ(Lines("D21"), "8:1 7:0");
}

TEST_F(MultiDaySeriesRankingTest, ANotCompetingEntryWithFewerStagesHasNoPlaceUnderScore) {
  Results(*Entry("4"), {{"1:01:00", 4, 70}, {"0:56:00", 4, 70}, {"DNS", 0, 0}});
  Rank(kScore);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:0 5:0 3:0");
  Rank(kRace);
  EXPECT_EQ(Lines("H21"), "1:1 9:1 2:3 4:-1 5:4 3:5") << "race points keep the mark";
}

TEST_F(MultiDaySeriesRankingTest, EmptyInputsGiveEmptyTablesAndTheInputsStayAsTheyWere) {
  const MultiDayEntryTable noEntries;
  const MultiDayClassTable noClasses;
  const auto empty = CalcMultiDayResult(noEntries, noClasses, series.method, nullptr, series.stages);
  EXPECT_EQ(empty->MaxResultEventCount(), 0);
  EXPECT_EQ(empty->SummaryTable().Count(), 0);
  EXPECT_EQ(empty->ClassListTable().Count(), 0);

  const int entryCount = series.entries.Count();
  const int memberCount = series.classes.Item(1)->EntryTable().Count();
  const int temporaryCount = temporaries.Count();
  const QString before = series.entries.Item(1)->EventResult(QStringLiteral("D1"))->Expression();
  Rank(kTime);
  Rank(kRace);
  EXPECT_EQ(series.entries.Count(), entryCount);
  EXPECT_EQ(series.classes.Item(1)->EntryTable().Count(), memberCount);
  EXPECT_EQ(temporaries.Count(), temporaryCount);
  EXPECT_EQ(series.entries.Item(1)->EventResult(QStringLiteral("D1"))->Expression(), before);
  // The temporary entry of "d21" stands in that class's list only.
  EXPECT_FALSE(Lines("H21").contains("8:"));
}

}  // namespace
}  // namespace OrvikClient2::Testing
