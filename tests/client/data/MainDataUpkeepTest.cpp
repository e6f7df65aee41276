/*
 * Loads small events through the harness and checks what the main data does afterwards: renewed
 * settings, name display defaults, the club list and the start time check. The tests feed lines or
 * a fixture, load, trigger one kind of upkeep and read the main data back. Two fakes stand in for
 * the personal settings and the relay teams. Flags and error lists outlast a single call, so the
 * tests clear or check them before the step they measure.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "MainDataTestSupport.h"
#include "client/data/RelayStartLink.h"
#include "client/entities/PersonalDataLink.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

class FakePersonalData : public PersonalDataLink {
 public:
  // An item missing from the map gives the caller's default, which is how a test leaves a setting
  // unset.
  QString ItemValue(const QString& itemName, const QString& defaultValue) const override {
    return values.value(itemName, defaultValue);
  }
  // Filling the map signals nothing; a test has to emit Changed itself with the item's name.
  QHash<QString, QString> values;
};

// Relay membership by start number: leg and the relay class's start time.
class FakeRelayStart : public RelayStartLink {
 public:
  struct Leg {
    // The fake does not read this; the start time test copies it into the loaded runner with
    // setRelayOrder.
    int order;
    double classStart;
  };
  bool InRelayTeam(const clsRunnerData& runner) const override {
    return legs.contains(runner.StartNumber());
  }
  std::optional<double> RelayClassStartTime(const clsRunnerData& runner) const override {
    // Without this guard the const lookup below would give a default Leg, and a missing team would
    // look like a class start of zero.
    if (!legs.contains(runner.StartNumber())) return std::nullopt;
    return legs[runner.StartNumber()].classStart;
  }
  QHash<int, Leg> legs;
};

// A recheck shows as a snapshot of every runner, a rerank as refreshed result lists of class 1 and
// course 1. A line that needs neither still leaves a refresh pending.
TEST(MainDataUpkeepTest, RenewedSettingsRecheckAndRerankOnlyWhenTheyMatter) {
  struct Case {
    const char* line;
    bool recheck;
    bool rerank;
  };
  const QList<Case> cases = {
      {"DISQ_EXPRESSION = Disq.", false, false},
      {"ROUNDED_UP = TRUE", true, true},
      {"LATE_START_ALERT_SECONDS = 60", true, false},
      {"USE_MSEC_FOR_RANKING = TRUE", false, true},
  };
  for (const Case& testCase : cases) {
    MainDataHarness harness;
    harness.LoadFixture(QStringLiteral("small"));
    // The load leaves its own refresh behind. It is run and cleared first, so that what is seen
    // below comes from the renewal alone.
    harness.main.CheckRefreshEvent(true);
    harness.main.ClearFlag();
    ASSERT_FALSE(harness.main.RefreshPending());
    harness.RenewEventSettings({QString::fromLatin1(testCase.line)});
    EXPECT_TRUE(harness.main.RefreshPending()) << testCase.line;
    EXPECT_EQ(harness.main.PreviousRunnerSnapshotTable().Count(),
              testCase.recheck ? harness.main.RunnerDataTable()->Count() : 0)
        << testCase.line;
    EXPECT_EQ(harness.main.ClassData(1)->ResultListRefreshedFlag(), testCase.rerank)
        << testCase.line;
    EXPECT_EQ(harness.main.CourseData(1)->ResultListRefreshedFlag(), testCase.rerank)
        << testCase.line;
  }
}

TEST(MainDataUpkeepTest, ARoundedUpSettingShowsInTheResultsAfterRenewal) {
  MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("small"));
  clsRunnerData& runner = *harness.main.RunnerData(QStringLiteral("RUNNER_1"));
  // 1800 seconds and 400 milliseconds: cut to whole seconds this shows as 0:30:00, rounded up as
  // 0:30:01. The test does not call CheckStatus again after the renewal, so the renewal has to
  // bring the new text about.
  runner.SetPrimaryTime(QStringLiteral("OK"), Seconds(1800), 400, kNoRecordTime, 0);
  runner.CheckStatus(false);
  EXPECT_EQ(runner.BasicResult(), QStringLiteral("0:30:00"));
  harness.RenewEventSettings({QStringLiteral("ROUNDED_UP = TRUE")});
  EXPECT_TRUE(harness.main.RoundedUpFlag());
  EXPECT_EQ(runner.BasicResult(), QStringLiteral("0:30:01"));
}

TEST(MainDataUpkeepTest, NameDisplayDefaultsComeFromThePersonalData) {
  MainDataHarness harness;
  FakePersonalData personal;
  harness.main.SetPersonalDataObject(&personal);
  int raised = 0;
  QObject::connect(&harness.main, &clsMainData::ExpressionDefaultChanged, [&] { ++raised; });
  EXPECT_EQ(harness.main.RunnerNameDefault(), 0);
  personal.values[QStringLiteral("RUNNER_NAME_DEFAULT")] = QStringLiteral("2");
  emit personal.Changed(QStringLiteral("RUNNER_NAME_DEFAULT"));
  EXPECT_EQ(harness.main.RunnerNameDefault(), 2);
  EXPECT_EQ(raised, 1);
  emit personal.Changed(QStringLiteral("CLUB_NAME_DEFAULT"));  // not set: the default "1"
  EXPECT_EQ(harness.main.ClubNameDefault(), 1);
  // A value that is not a number falls back to 1, but the change is still signalled.
  personal.values[QStringLiteral("COUNTRY_NAME_DEFAULT")] = QStringLiteral("two");
  emit personal.Changed(QStringLiteral("COUNTRY_NAME_DEFAULT"));
  EXPECT_EQ(harness.main.CountryNameDefault(), 1);
  emit personal.Changed(QStringLiteral("OTHER_ITEM"));
  // Three known items were announced, one signal each; OTHER_ITEM adds none.
  EXPECT_EQ(raised, 3);
}

// Clubs that differ only in case count as one, and the first spelling stays. The second club Zeta
// and the empty club of runner 4 are left out.
TEST(MainDataUpkeepTest, ClubListHoldsEachFirstClubOnceSorted) {
  MainDataHarness harness;
  harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
  harness.SetLines(QStringLiteral("STARTLIST"),
                   {QStringLiteral("Start Number,Class,Club,Club2"), QStringLiteral("1,M21,Nord OK,"),
                    QStringLiteral("2,M21,nord ok,"), QStringLiteral("3,M21,Alpha,Zeta"),
                    QStringLiteral("4,M21,,")});
  harness.main.LoadInitData();
  EXPECT_EQ(harness.main.ClubList(), QStringList({"Alpha", "Nord OK"}));
}

TEST(MainDataUpkeepTest, StartTimeCheckReportsRelayLegsWithoutStartAndMisusedLiftUpStarts) {
  ScopedEnglishTexts texts;
  const double tenOClock = Seconds(36000);
  struct Case {
    const char* what;
    QStringList startList;  // runners of class M21 (course A) and R (lift-up course L)
    QHash<int, FakeRelayStart::Leg> legs;
    bool ignoreErrors;
    QStringList expected;  // texts without their resource part
  };
  const QString header = QStringLiteral("Start Number,Class,Name,Start Time");
  const QList<Case> cases = {
      {"first leg without start", {"1,M21,Ann,"}, {{1, {1, tenOClock}}}, false, {" (001) Ann"}},
      {"second leg without start", {"1,M21,Ann,"}, {{1, {2, tenOClock}}}, false, {}},
      {"no relay team", {"1,M21,Ann,"}, {}, false, {}},
      {"errors ignored", {"1,M21,Ann,"}, {{1, {1, tenOClock}}}, true, {}},
      {"two second legs on a lift-up course, reported once",
       {"1,R,Ann,", "2,R,Bea,"},
       {{1, {2, tenOClock}}, {2, {2, tenOClock}}},
       false,
       {" L"}},
      {"first leg on a lift-up course starting off the class start",
       {"1,R,Ann,10:05:00"},
       {{1, {1, tenOClock}}},
       false,
       {}},
      {"first leg on a lift-up course at the class start",
       {"1,R,Ann,10:00:00"},
       {{1, {1, tenOClock}}},
       false,
       {" L"}},
  };
  for (const Case& testCase : cases) {
    MainDataHarness harness;
    FakeRelayStart relays;
    relays.legs = testCase.legs;
    harness.main.SetRelayStartObject(&relays);
    if (testCase.ignoreErrors) harness.main.IgnoreInitDataError();
    // The two courses differ in the S column: L has an entry there and is the lift-up course, A
    // has none.
    harness.SetLines(QStringLiteral("COURSE"), {QStringLiteral("Course,Controls,S,1,F"),
                                                QStringLiteral("A,1,,31,F"),
                                                QStringLiteral("L,1,S,31,F")});
    harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class,Course"),
                                               QStringLiteral("M21,A"), QStringLiteral("R,L")});
    harness.SetLines(QStringLiteral("STARTLIST"), QStringList{header} + testCase.startList);
    harness.main.LoadInitData();
    // The load must add no errors itself, since the check below writes into the same list.
    ASSERT_TRUE(harness.main.InitDataErrorList().isEmpty()) << testCase.what;
    // Runners exist only after the load, so the leg order cannot be set earlier. The fake's start
    // numbers give the ids, as 1 gives RUNNER_1.
    for (auto leg = relays.legs.cbegin(); leg != relays.legs.cend(); ++leg)
      harness.main.RunnerData(QStringLiteral("RUNNER_%1").arg(leg.key()))
          ->setRelayOrder(leg.value().order);
    harness.main.CheckStartTime();
    QStringList texts;
    // Cuts everything up to the first colon; a text without one stays whole, because -1 + 1 is 0.
    for (QString text : harness.main.InitDataErrorList())
      texts << text.mid(text.indexOf(QLatin1Char(':')) + 1);
    EXPECT_EQ(texts, testCase.expected) << testCase.what;
    // The window is shown once for the whole list, and not at all when the list is empty or errors
    // are ignored.
    EXPECT_EQ(harness.errorWindow.shown.size(), testCase.expected.isEmpty() ? 0 : 1)
        << testCase.what;
    EXPECT_EQ(harness.main.ErrorExistsFlag(), !testCase.expected.isEmpty()) << testCase.what;
  }
}

}  // namespace
