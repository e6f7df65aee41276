#include <gtest/gtest.h>

#include <cmath>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::kDisqLap;
using TelvaneTest::kSkipLap;
using TelvaneTest::LibraryFolder;
using TelvaneTest::S;

// Seconds of a Date value, for comparing with figures worked out by hand.
double Sec(double days) {
  return days / S;
}

class AnalyzerTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();

  clsClassData& Class(const QString& name, int controls) {
    auto classData = root_->AddClass(name);
    classData->ControlCount = controls;
    return *classData;
  }
  std::unique_ptr<clsAnalyzer> Analyze(const QString& name) {
    auto analyzer = root_->NewAnalyzer();
    analyzer->AddClass(QVariant(name));
    analyzer->Execute();
    return analyzer;
  }
  static std::shared_ptr<clsAnalyzedRunnerData> ByName(const clsAnalyzer& analyzer, const QString& name) {
    for (int i = 1; i <= analyzer.FullSetCount(); ++i)
      if (analyzer.FullSetItem(i)->RunnerName() == name) return analyzer.FullSetItem(i);
    return nullptr;
  }
  static QStringList Names(const clsAnalyzer& analyzer) {
    QStringList names;
    for (int i = 1; i <= analyzer.Count(); ++i) names << analyzer.Item(i)->RunnerName();
    return names;
  }
};

// Four runners on three legs; worked by hand:
//   A 50 120 30 = 3:20   B 60 110 30 = 3:20   C 60 130 40 = 3:50   D 80 100 60 = 4:00
// Result order with equal keys the later-added first: B A C D.
// Leg 1 laps, added in that order: A 50 (1), C 60 (2), B 60 (2), D 80 (4):
// C, later in result order, is the earlier upper lap; average (50+60+60)/3.
// Leg 2: D 100, B 110, A 120, C 130, average 110. Leg 3: A 30, B 30, C 40, D 60,
// average (30+30+40)/3. Upper total 200 s.
class FourRunnerTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    clsClassData& m21 = Class(QStringLiteral("M21"), 2);
    AddRunner(m21, QStringLiteral("A"), {50, 120, 30}, QStringLiteral("0:03:20"));
    AddRunner(m21, QStringLiteral("B"), {60, 110, 30}, QStringLiteral("0:03:20"));
    AddRunner(m21, QStringLiteral("C"), {60, 130, 40}, QStringLiteral("0:03:50"));
    AddRunner(m21, QStringLiteral("D"), {80, 100, 60}, QStringLiteral("0:04:00"));
    analyzer_ = Analyze(QStringLiteral("M21"));
  }
  std::unique_ptr<clsAnalyzer> analyzer_;
};

TEST_F(FourRunnerTest, RanksShareTiesAndSkipTheNext) {
  EXPECT_TRUE(analyzer_->IsExecuted());
  EXPECT_EQ(Names(*analyzer_), QStringList({"B", "A", "C", "D"}));
  struct Case {
    const char* name;
    const char* rankInDataSet;
    std::array<int, 3> lapRanks;
    std::array<int, 3> splitRanks;
  };
  // Splits: A 50 170 200, B 60 170 200, C 60 190 230, D 80 180 240.
  const Case cases[] = {
      {"A", "1", {1, 3, 1}, {1, 1, 1}},
      {"B", "1", {2, 2, 1}, {2, 1, 1}},
      {"C", "3", {2, 4, 3}, {2, 4, 3}},
      {"D", "4", {4, 1, 4}, {4, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ByName(*analyzer_, QLatin1String(c.name));
    EXPECT_EQ(r->RankInDataSet(), QLatin1String(c.rankInDataSet));
    EXPECT_EQ(r->Rank(), r->RankInDataSet());
    for (int leg = 1; leg <= 3; ++leg) {
      EXPECT_EQ(r->LapRank(leg), c.lapRanks[leg - 1]) << "leg " << leg;
      EXPECT_EQ(r->SplitRank(leg), c.splitRanks[leg - 1]) << "leg " << leg;
      EXPECT_EQ(r->ModifiedLapRank(leg), r->LapRank(leg));
    }
  }
}

TEST_F(FourRunnerTest, UpperAverageTakesTheBestThreeInRankOrder) {
  clsAnalyzedGeneralData& general = analyzer_->GeneralData();
  EXPECT_EQ(general.UpperLapObject(1, 1), ByName(*analyzer_, QStringLiteral("A")));
  EXPECT_EQ(general.UpperLapObject(1, 2), ByName(*analyzer_, QStringLiteral("C")));
  EXPECT_EQ(general.UpperLapObject(1, 3), ByName(*analyzer_, QStringLiteral("B")));
  EXPECT_TRUE(general.IsUpperLapExists(1, 4));
  EXPECT_FALSE(general.IsUpperLapExists(1, 5));
  EXPECT_NEAR(Sec(general.UpperLapAverage(1)), 170.0 / 3, 1e-6);
  EXPECT_NEAR(Sec(general.UpperLapAverage(2)), 110.0, 1e-6);
  EXPECT_NEAR(Sec(general.UpperLapAverage(3)), 100.0 / 3, 1e-6);
  EXPECT_NEAR(Sec(general.UpperLapTotal()), 200.0, 1e-6);
  EXPECT_NEAR(general.LegLength(1), 170.0 / 600, 1e-6);
  EXPECT_NEAR(general.LegLength(2), 0.55, 1e-6);
  EXPECT_NEAR(general.LegLength(3), 100.0 / 600, 1e-6);
}

TEST_F(FourRunnerTest, FiguresFollowTheirFormulas) {
  // B's best legs by ratio: leg 3 (30 / 33.3), leg 2 (110 / 110); shares
  // 0.167 then 0.717 stops the walk.
  const auto b = ByName(*analyzer_, QStringLiteral("B"));
  const double cruise = (30.0 + 110.0) / (100.0 / 3 + 110.0);
  EXPECT_NEAR(b->CruiseSpeed().Value(), cruise, 1e-6);
  const float c = b->CruiseSpeed().Value();
  const double miss1 = 60.0 - 170.0 / 3 * c;
  const double miss2 = 110.0 - 110.0 * c;
  const double miss3 = 30.0 - 100.0 / 3 * c;
  EXPECT_NEAR(Sec(b->MissTime(1).Value()), miss1, 1e-4);
  EXPECT_NEAR(Sec(b->MissTime(2).Value()), miss2, 1e-4);
  EXPECT_NEAR(Sec(b->MissTime(3).Value()), miss3, 1e-4);
  ASSERT_LT(miss3, 0.0);
  EXPECT_NEAR(Sec(b->MissTimeTotal().Value()), miss1 + miss2, 1e-4);
  const double rate = (miss1 + miss2) / 200.0;
  EXPECT_NEAR(b->MissRate().Value(), rate, 1e-6);
  EXPECT_NEAR(Sec(b->TotalTimeWithoutMiss().Value()), (1 - rate) * 200.0, 1e-3);
  EXPECT_NEAR(b->LapRelative(1).Value(), 60.0 / (170.0 / 3), 1e-6);
  EXPECT_NEAR(b->TotalTimeRelative().Value(), 1.0, 1e-6);
  // A's best legs: leg 1 (0.882), leg 3 (0.9), leg 2: the whole course.
  EXPECT_NEAR(ByName(*analyzer_, QStringLiteral("A"))->CruiseSpeed().Value(), 1.0, 1e-6);
}

TEST_F(FourRunnerTest, ExtraAnalyzeSplitsTheCourseAndWeighsTheLegs) {
  analyzer_->SelectNone();
  analyzer_->ExtraAnalyze();
  EXPECT_EQ(Names(*analyzer_), QStringList({"B", "A", "C", "D"}));
  // Shares 0.283, 0.833: the first part ends at leg 2 (sum no longer below
  // 0.4), the last starts at leg 1 (sum reaches 0.6 at leg 2). B's first
  // part walks leg 2 (1.0) up to share 0.55; his last part legs 3, 2.
  const auto b = ByName(*analyzer_, QStringLiteral("B"));
  EXPECT_NEAR(b->FirstHalfCruiseSpeed().Value(), 1.0, 1e-6);
  EXPECT_NEAR(b->SecondHalfCruiseSpeed().Value(), (30.0 + 110.0) / (100.0 / 3 + 110.0), 1e-6);
  // Leg difficulties average 1 over the three legs.
  float sum = 0.0f;
  for (int leg = 1; leg <= 3; ++leg) sum += analyzer_->GeneralData().LegDifficulty(leg)->Value();
  EXPECT_NEAR(sum / 3, 1.0, 1e-5);
  EXPECT_EQ(analyzer_->GeneralData().LegDifficulty(0), nullptr);
}

TEST_F(FourRunnerTest, SelectionShowsWhatTheCallerPicks) {
  const int serialA = ByName(*analyzer_, QStringLiteral("A"))->SerialNum();
  const int serialC = ByName(*analyzer_, QStringLiteral("C"))->SerialNum();
  analyzer_->SelectNone();
  analyzer_->SelectItem(serialC);
  analyzer_->SelectItem(serialA);
  analyzer_->SelectItem(serialA);
  analyzer_->SelectItem(9999);
  EXPECT_EQ(Names(*analyzer_), QStringList({"C", "A", "A"}));
  analyzer_->SelectSort();
  // Equal keys: the later-standing A comes first; ranks stay as computed.
  EXPECT_EQ(Names(*analyzer_), QStringList({"A", "A", "C"}));
  EXPECT_EQ(analyzer_->Item(3)->RankInDataSet(), QStringLiteral("3"));
  EXPECT_EQ(analyzer_->Item(4), nullptr);
  EXPECT_EQ(analyzer_->Item(0), nullptr);
}

// Equal whole-second splits summed from different laps lie a hair apart as
// day fractions (100 + 921 and 178 + 843 seconds are not the same double);
// they rank equal, and so do the equal laps a plain split table gives when
// its splits are taken apart.
TEST_F(AnalyzerTest, EqualSplitsAndLapsRankEqualHoweverTheyWereSummed) {
  clsClassData& m21 = Class(QStringLiteral("M21"), 2);
  AddRunner(m21, QStringLiteral("A"), {100, 921, 60}, QStringLiteral("0:18:01"));
  AddRunner(m21, QStringLiteral("B"), {178, 843, 61}, QStringLiteral("0:18:02"));
  AddRunner(m21, QStringLiteral("C"), {113, 908, 62}, QStringLiteral("0:18:03"));
  ASSERT_NE(100 * S + 921 * S, 178 * S + 843 * S);
  const auto analyzer = Analyze(QStringLiteral("M21"));
  for (const char* name : {"A", "B", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ByName(*analyzer, QLatin1String(name))->SplitRank(2), 1);
  }
  EXPECT_EQ(ByName(*analyzer, QStringLiteral("A"))->SplitRank(3), 1);
  EXPECT_EQ(ByName(*analyzer, QStringLiteral("C"))->SplitRank(3), 3);
}

// Three runners share the upper laps 300, 100 and 240 s; a fourth runs 330,
// 120 and 288 s: 1.1 of the average on leg 1 and 1.2 on legs 2 and 3, which
// the divisions give as 1.2 and 1.2000000000000002. The cruise speed takes
// the best legs until half the course: leg 1 (0.47 of it) and, of the two
// equal ones, the higher leg first: (330 + 288) / (300 + 240).
TEST_F(AnalyzerTest, EqualRatiosTakeTheHigherLegFirstForTheCruiseSpeed) {
  clsClassData& m21 = Class(QStringLiteral("M21"), 2);
  for (const char* name : {"A", "B", "C"})
    AddRunner(m21, QLatin1String(name), {300, 100, 240}, QStringLiteral("0:10:40"));
  AddRunner(m21, QStringLiteral("D"), {330, 120, 288}, QStringLiteral("0:12:18"));
  const auto analyzer = Analyze(QStringLiteral("M21"));
  const auto d = ByName(*analyzer, QStringLiteral("D"));
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(d->CruiseSpeed().Value()), 618.0f / 540.0f);
}

TEST_F(AnalyzerTest, ALegWithTwoValidLapsOrNone) {
  // Leg 2 timed by two runners only; leg 3 by nobody (a station that failed).
  clsClassData& w21 = Class(QStringLiteral("W21"), 3);
  AddRunner(w21, QStringLiteral("A"), {60, 100, 0, 40}, QStringLiteral("0:03:20"));
  AddRunner(w21, QStringLiteral("B"), {70, 120, 0, 50}, QStringLiteral("0:04:00"));
  AddRunner(w21, QStringLiteral("C"), {80, 0, 0, 60}, QStringLiteral("0:05:00"));
  const auto analyzer = Analyze(QStringLiteral("W21"));
  clsAnalyzedGeneralData& general = analyzer->GeneralData();
  EXPECT_NEAR(Sec(general.UpperLapAverage(2)), 110.0, 1e-6);
  EXPECT_FALSE(general.IsUpperLapExists(2, 3));
  EXPECT_EQ(general.UpperLapAverage(3), 0.0);
  EXPECT_EQ(general.LegLength(3), 0.0f);
  // The untimed leg does not break A's chain: leg 4 is ranked on splits, and
  // its lap, the same two legs for everyone, on laps.
  const auto a = ByName(*analyzer, QStringLiteral("A"));
  EXPECT_TRUE(a->IsValidLapTime(4));
  EXPECT_EQ(a->LapRank(4), 1);
  EXPECT_TRUE(a->IsValidSplitTime(3));
  EXPECT_TRUE(a->IsValidSplitTime(4));
  EXPECT_EQ(a->SplitRank(4), 1);
  // C has no data on leg 2: his chain stays broken.
  const auto c = ByName(*analyzer, QStringLiteral("C"));
  EXPECT_FALSE(c->IsValidSplitTime(4));
  EXPECT_EQ(c->SplitRank(4), 0);
  EXPECT_EQ(c->LapRelative(3).Value(), 0.0f);
}

TEST_F(AnalyzerTest, ASkipSpanIsSharedOutByLegLength) {
  // A and B time every leg (upper averages 5:00, 2:00, 3:00, 5:00 from the
  // three runners of each leg, two legs having only two); S skips legs 2, 3.
  clsClassData& m35 = Class(QStringLiteral("M35"), 3);
  AddRunner(m35, QStringLiteral("A"), {300, 120, 180, 300}, QStringLiteral("0:15:00"));
  AddRunner(m35, QStringLiteral("B"), {300, 120, 180, 300}, QStringLiteral("0:15:00"));
  AddRunner(m35, QStringLiteral("S"), {300, kSkipLap, kSkipLap, 540}, QStringLiteral("0:14:00"));
  const auto analyzer = Analyze(QStringLiteral("M35"));
  const auto s = ByName(*analyzer, QStringLiteral("S"));
  for (int leg = 2; leg <= 4; ++leg) {
    EXPECT_EQ(s->TotalLapFrom(leg), 2);
    EXPECT_EQ(s->TotalLapTo(leg), 4);
  }
  EXPECT_EQ(s->SplitTime(2), -1.0);
  EXPECT_FALSE(s->IsValidLapTime(2));
  EXPECT_FALSE(s->IsValidLapTime(4));
  EXPECT_TRUE(s->IsValidSplitTime(4));
  // Shares of legs 2..4: 120, 180, 300 of 600 s: 9:00 becomes 1:48, 2:42, 4:30.
  EXPECT_NEAR(Sec(s->ModifiedLapTime(2)), 108.0, 1e-3);
  EXPECT_NEAR(Sec(s->ModifiedLapTime(3)), 162.0, 1e-3);
  EXPECT_NEAR(Sec(s->ModifiedLapTime(4)), 270.0, 1e-3);
  EXPECT_NEAR(Sec(s->ModifiedSplitTime(2)), 408.0, 1e-3);
  EXPECT_NEAR(Sec(s->ModifiedSplitTime(3)), 570.0, 1e-3);
  EXPECT_EQ(s->ModifiedSplitRank(2), 1);
  EXPECT_EQ(s->ModifiedLapRank(2), 1);
  EXPECT_EQ(s->ModifiedLapTimeToString(2, QStringLiteral("nn:ss")), QStringLiteral("01:48"));
  EXPECT_EQ(s->LapTimeToString(2), QStringLiteral("\u2193"));
  // The closing lap against the span's reference; skipped legs -1.
  EXPECT_NEAR(s->LapRelative(4).Value(), 540.0 / 600.0, 1e-6);
  EXPECT_EQ(s->LapRelative(2).Value(), 0.0f);
  EXPECT_EQ(s->LapRelative(2).ToString(), QStringLiteral("\u2193"));
  EXPECT_EQ(s->MissTime(2).Value(), -1.0);
  // The span's miss: the modified laps less the references at his cruise speed.
  const float c = s->CruiseSpeed().Value();
  EXPECT_NEAR(Sec(s->MissTime(4).Value()), 540.0 - 600.0 * c, 1e-3);
}

TEST_F(AnalyzerTest, TrailingSkipsBecomeNoDataAndBreakTheChain) {
  clsClassData& h = Class(QStringLiteral("H"), 2);
  const auto runner = AddRunner(h, QStringLiteral("T"), {60, kSkipLap, kSkipLap}, QStringLiteral("DNF"));
  auto analyzer = root_->NewAnalyzer();
  analyzer->ControlCount = 2;
  analyzer->AddLap(runner);
  EXPECT_EQ(runner->Lap(2), 0.0);
  EXPECT_EQ(runner->Lap(3), 0.0);
  const auto t = analyzer->FullSetItem(1);
  EXPECT_EQ(t->SplitTime(2), 0.0);
  EXPECT_FALSE(t->IsValidSplitTime(2));
  EXPECT_EQ(t->TotalLapFrom(2), 0);
  EXPECT_FALSE(analyzer->IsExecuted());
  EXPECT_EQ(analyzer->Count(), 0);
}

TEST_F(AnalyzerTest, ADisqualifyingLapInvalidatesTheChainAfterIt) {
  clsClassData& d = Class(QStringLiteral("D"), 2);
  AddRunner(d, QStringLiteral("A"), {60, 60, 60}, QStringLiteral("0:03:00"));
  AddRunner(d, QStringLiteral("X"), {60, kDisqLap, 70}, QStringLiteral("MP"));
  const auto analyzer = Analyze(QStringLiteral("D"));
  const auto x = ByName(*analyzer, QStringLiteral("X"));
  EXPECT_FALSE(x->IsValidLapTime(2));
  EXPECT_FALSE(x->IsValidSplitTime(2));
  EXPECT_FALSE(x->IsValidLapTime(3));
  EXPECT_FALSE(x->IsValidSplitTime(3));
  EXPECT_EQ(x->SplitTime(2), -2.0);
  EXPECT_EQ(x->LapRelative(3).Value(), 0.0f);
  EXPECT_EQ(x->MissTime(3).ToString(), QStringLiteral("\uFF0D"));
  EXPECT_EQ(x->LapRank(3), 0);
}

TEST_F(AnalyzerTest, StatusResultsSortLastWithoutMissFigures) {
  // The finishers are ranked; after them, unranked, "12:3'" that does not
  // read as a time (status code 0), then MP 50, DNF 90, DNS 99.
  clsClassData& k = Class(QStringLiteral("K"), 1);
  AddRunner(k, QStringLiteral("dns"), {0, 0}, QStringLiteral("DNS"));
  AddRunner(k, QStringLiteral("dnf"), {100, 0}, QStringLiteral("DNF"));
  AddRunner(k, QStringLiteral("slow"), {120, 120}, QStringLiteral("0:04:00"));
  AddRunner(k, QStringLiteral("mp"), {100, 90}, QStringLiteral("MP"));
  AddRunner(k, QStringLiteral("odd"), {110, 100}, QStringLiteral("12:3'"));
  AddRunner(k, QStringLiteral("fast"), {100, 100}, QStringLiteral("0:03:20"));
  const auto analyzer = Analyze(QStringLiteral("K"));
  EXPECT_EQ(Names(*analyzer), QStringList({"fast", "slow", "odd", "mp", "dnf", "dns"}));
  struct Case {
    const char* name;
    const char* rankInDataSet;
    bool missFigures;
  };
  const Case cases[] = {{"fast", "1", true}, {"slow", "2", true}, {"odd", "", false},
                        {"mp", "", false},   {"dnf", "", false},  {"dns", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ByName(*analyzer, QLatin1String(c.name));
    EXPECT_EQ(r->RankInDataSet(), QLatin1String(c.rankInDataSet));
    EXPECT_EQ(r->Rank(), QLatin1String(c.rankInDataSet));
    EXPECT_EQ(r->MissTimeTotal().ToString() != QStringLiteral("\uFF0D"), c.missFigures);
    if (!c.missFigures) {
      EXPECT_EQ(r->MissRate().Value(), 0.0f);
      EXPECT_EQ(r->TotalTimeWithoutMiss().Value(), 0.0);
    }
  }
  // A second run: status results take the rank of the first one.
  analyzer->Execute();
  EXPECT_EQ(ByName(*analyzer, QStringLiteral("dnf"))->RankInDataSet(), QString());
}

// The file's places win when two or more runners of the class have one; a
// runner the list did not place (place 0 or none, a mispunch) is then not
// ranked, however fast his time, and follows the ranked ones.
TEST_F(AnalyzerTest, FileRanksWinWhenTwoOrMoreRunnersCarryOne) {
  struct Case {
    const char* name;
    QStringList fileRanks;  // of a, b, c, d
    QStringList results;
    QStringList expectedOrder;
    QStringList expectedRanks;
  };
  const QStringList finished{"0:01:00", "0:01:10", "0:01:20", "0:01:30"};
  const Case cases[] = {
      {"one file rank", {"7", "", "", ""}, finished, {"a", "b", "c", "d"}, {"1", "2", "3", "4"}},
      {"file ranks", {"7", "8", "9", "10"}, finished, {"a", "b", "c", "d"}, {"7", "8", "9", "10"}},
      {"one without a place", {"7", "", "9", "10"}, finished, {"a", "c", "d", "b"}, {"7", "9", "10", ""}},
      {"a fast place 0", {"0", "1", "2", "3"}, finished, {"b", "c", "d", "a"}, {"1", "2", "3", ""}},
      {"places as the list writes them", {"1.", " 2", "0.", "3"}, finished, {"a", "b", "d", "c"}, {"1.", " 2", "3", ""}},
      {"a status word for a place", {"1", "2", "mp", ""}, finished, {"a", "b", "c", "d"}, {"1", "2", "", ""}},
      // A time of 0 reads as DISQ (93), after MP (50) and DNF (90).
      {"no time", {"1", "2", "3", "4"}, {"0:01:00", "0:00:00", "MP", "0:01:30"}, {"a", "d", "c", "b"},
       {"1", "4", "", ""}},
      {"no time and no places", {"", "", "", ""}, {"0:01:00", "0:00:00", "DNF", "0:01:30"}, {"a", "d", "c", "b"},
       {"1", "2", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root_->Clear();
    clsClassData& r = Class(QStringLiteral("R"), 0);
    const char* names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
      AddRunner(r, QLatin1String(names[i]), {60.0 + 10 * i}, c.results.at(i), c.fileRanks.at(i));
    const auto analyzer = Analyze(QStringLiteral("R"));
    QStringList ranks;
    for (int i = 1; i <= analyzer->Count(); ++i) ranks << analyzer->Item(i)->Rank();
    EXPECT_EQ(Names(*analyzer), c.expectedOrder);
    EXPECT_EQ(ranks, c.expectedRanks);
  }
}

TEST_F(AnalyzerTest, TwoClassesJoinIntoAMixedDataSet) {
  clsClassData& m21 = Class(QStringLiteral("M21"), 2);
  m21.CutOffRank = 3;
  m21.Length = 5200;
  m21.Climb = 230;
  clsClassData& w21 = Class(QStringLiteral("W21"), 2);
  w21.Length = 4500;
  AddRunner(m21, QStringLiteral("m"), {60, 60, 60}, QStringLiteral("0:03:00"));
  AddRunner(w21, QStringLiteral("w"), {50, 60, 60}, QStringLiteral("0:02:50"));
  auto analyzer = root_->NewAnalyzer();
  analyzer->AddClass(QVariant(1));
  EXPECT_FALSE(analyzer->DataSetIsMix);
  EXPECT_EQ(analyzer->CutOffRank, 3);
  analyzer->AddClass(QVariant(QStringLiteral("w21")));
  analyzer->AddClass(QVariant(QStringLiteral("nobody")));
  analyzer->AddClass(QVariant(3));
  EXPECT_EQ(analyzer->DataSetName(), QStringLiteral("M21/W21"));
  EXPECT_EQ(analyzer->DataSetFileName, QStringLiteral("m21_w21"));
  EXPECT_TRUE(analyzer->DataSetIsMix);
  EXPECT_EQ(analyzer->CutOffRank, 0);
  EXPECT_EQ(analyzer->Length, 4500);
  EXPECT_EQ(analyzer->Climb, 230);
  EXPECT_EQ(analyzer->ClassInfo(), QStringLiteral("4.5km \u2191230m"));
  EXPECT_EQ(analyzer->FullSetCount(), 2);
  analyzer->Execute();
  EXPECT_EQ(analyzer->Item(1)->RunnerName(), QStringLiteral("w"));
}

TEST_F(AnalyzerTest, TooManyControlsFailWithTheSubscriptError) {
  clsClassData& big = Class(QStringLiteral("Big"), 50);
  QList<double> laps;
  for (int i = 0; i < 50; ++i) laps << 60;
  AddRunner(big, QStringLiteral("a"), laps, QStringLiteral("0:50:00"));
  auto analyzer = root_->NewAnalyzer();
  analyzer->AddClass(QVariant(QStringLiteral("Big")));
  try {
    analyzer->Execute();
    FAIL() << "Execute passed leg 50";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::SubscriptOutOfRange);
  }
  EXPECT_FALSE(analyzer->IsExecuted());
  const auto r = analyzer->FullSetItem(1);
  EXPECT_THROW(r->SplitTime(52), Platform::RuntimeError);
  EXPECT_THROW(r->LapRank(-1), Platform::RuntimeError);
  EXPECT_THROW(analyzer->GeneralData().UpperLapObject(1, 7), Platform::RuntimeError);
  EXPECT_NO_THROW(r->SplitTime(51));
}

TEST_F(AnalyzerTest, RecordsOutliveAClearOfTheRoot) {
  clsClassData& m = Class(QStringLiteral("M"), 1);
  AddRunner(m, QStringLiteral("kept"), {60, 60}, QStringLiteral("0:02:00"));
  const auto analyzer = Analyze(QStringLiteral("M"));
  root_->Clear();
  ASSERT_EQ(analyzer->Count(), 1);
  EXPECT_EQ(analyzer->Item(1)->RunnerName(), QStringLiteral("kept"));
  EXPECT_EQ(analyzer->Item(1)->Result(), QStringLiteral("0:02:00"));
}

TEST_F(AnalyzerTest, AnUnanalysedRecordShowsItsNoDataTexts) {
  clsAnalyzedRunnerData record;
  EXPECT_EQ(record.LapRankToString(1), QStringLiteral("-"));
  EXPECT_EQ(record.LapRankToString(1, false), QString());
  EXPECT_EQ(record.SplitTimeToString(1), QStringLiteral("\uFF0D"));
  EXPECT_EQ(record.Result(), QString());
  // Without a result text the valid final split stands for it.
  clsClassData& m = Class(QStringLiteral("M"), 1);
  const auto runner = AddRunner(m, QStringLiteral("r"), {3600, 123}, QString());
  auto analyzer = root_->NewAnalyzer();
  analyzer->ControlCount = 1;
  analyzer->AddLap(runner);
  EXPECT_EQ(analyzer->FullSetItem(1)->Result(), QStringLiteral("1:02:03"));
}

TEST_F(AnalyzerTest, AnEmptyDataSetSharesTheCourseEvenly) {
  auto analyzer = root_->NewAnalyzer();
  analyzer->ControlCount = 3;
  analyzer->Execute();
  EXPECT_EQ(analyzer->Count(), 0);
  EXPECT_EQ(analyzer->GeneralData().UpperLapTotal(), 0.0);
  for (int leg = 1; leg <= 4; ++leg) EXPECT_FLOAT_EQ(analyzer->GeneralData().LegLength(leg), 0.25f);
}

}  // namespace
