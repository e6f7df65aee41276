#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayResultFileImport.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreXmlData.h"
#include "client/system/ScoreCardManagerComponent.h"
#include "client/system/XmlDataComponent.h"
#include "common/DelimiterTokens.h"
#include "common/ObjectRef.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayElapseList.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/TestSeeds.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "tests/client/multiday/MultiDaySeries.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"
#include "tests/client/system/NodeResults.h"
#include "tests/controls/netviews/NetViewsTestSupport.h"

// A seeded race on the sample event, run through its real root and a finish
// desk joined from the first start: the desk reads every card through its
// card manager on the event day's clock, and between the reads results are
// corrected, runners disqualified and reinstated, a relay leg restarted, a
// leg order changed and classes and courses edited. After each batch a node
// joins afresh, and every result the root and the desk computed while the
// race went on must be the one the new node computes from the journal.
//
// ORVIK_RACE_SEED=N draws another race from seed N (tools/race-seeds runs a
// range of them); without it the race is the fixed one of the plain run.
// The seed is printed first and named in every failure.
namespace OrvikForkRelay2::LiveAgainstFreshTest {
namespace {

using OrvikClient2::clsClientSystem;
using OrvikClient2::clsRunnerData;
using OrvikClient2::NodeResultsTest::NodeResults;
using OrvikClientCtrl2::NetViewsTest::Program;
namespace Cards = OrvikClient2::CourseCheckTest;

const QDate kEventDay(2026, 4, 19);
constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 60.0 * kSecond;
// The sample's Emit cards are numbered below its SPORTident cards.
constexpr int kFirstSICardNumber = 1000000;

constexpr char kRaceSeedVariable[] = "ORVIK_RACE_SEED";

// The seeds of the series' first day and of the race's own draw.
struct RaceSeed {
  unsigned series = 2026;
  unsigned race = 166;
  // How to run this race again.
  std::string replay = "ORVIK_RACE_SEED unset (the fixed race)";
  // Why the variable names no race; empty when it names one.
  std::string error;
};

RaceSeed RaceSeedOfEnvironment() {
  RaceSeed seed;
  const TestSupport::GivenSeeds given = TestSupport::SeedsOfEnvironment(kRaceSeedVariable);
  if (!given.given) return seed;
  if (!given.error.empty() || given.seeds.size() != 1) {
    seed.replay = std::string(kRaceSeedVariable) + '=' + qEnvironmentVariable(kRaceSeedVariable).toStdString();
    seed.error = given.error.empty() ? "a race runs one seed at a time" : given.error;
    return seed;
  }
  seed.series = seed.race = given.seeds.front();
  seed.replay = TestSupport::SeedReplay(kRaceSeedVariable, seed.race);
  return seed;
}

double At(int hours, int minutes, int seconds = 0) {
  return (hours * 3600 + minutes * 60 + seconds) * kSecond;
}

QString RunnerId(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

QString ForkRelayTeamAt(const ForkRelayTeamList& list, int position) {
  return list.ForkRelayTeamData(position)->ObjectID();
}

// The forked relay as the viewer shows it: every team's result, stage
// times and ranks, the order of each stage's members and their finish
// ranks, and the order of the class lists.
void AddForkRelay(NodeResults& results, const clsForkRelayData& data) {
  for (const auto& team : data.ForkRelayTeamTable()) {
    const QString id = team->ObjectID();
    results.Add(id, QStringLiteral("Status"), team->Status());
    results.Add(id, QStringLiteral("CompleteStageCount"), team->CompleteStageCount());
    results.Add(id, QStringLiteral("CurrentStageFinishedMemberCount"),
                team->CurrentStageFinishedMemberCount());
    results.Add(id, QStringLiteral("FinishedMemberCount"), team->FinishedMemberCount());
    results.Add(id, QStringLiteral("RecordTime"), team->RecordTime());
    results.Add(id, QStringLiteral("RecordMilliSec"), team->RecordMilliSec());
    results.Add(id, QStringLiteral("BasicResult"), team->BasicResult());
    results.Add(id, QStringLiteral("ResultToString"), team->ResultToString());
    results.Add(id, QStringLiteral("DisqualifyFlag"), team->DisqualifyFlag());
    results.Add(id, QStringLiteral("RankingPlaceFlag"), team->RankingPlaceFlag());
    results.Add(id, QStringLiteral("ResultListSortKey"), team->ResultListSortKey());
    results.Add(id, QStringLiteral("Rank"), team->Rank());
    for (int stage = 1; stage <= team->StageCount(); ++stage) {
      const QString stageText = QString::number(stage);
      results.Add(id, QStringLiteral("ElapseTime ") + stageText, team->ElapseTime(stage));
      results.Add(id, QStringLiteral("ElapseRank ") + stageText, team->ElapseRank(stage));
      for (int member = 1; member <= team->StageMemberCount(stage); ++member) {
        const QString at = stageText + u' ' + QString::number(member);
        results.Add(id, QStringLiteral("MemberId ") + at, team->MemberId(stage, member));
        results.Add(id, QStringLiteral("MemberFinishRank ") + at,
                    team->MemberFinishRank(stage, member));
      }
    }
  }
  for (const auto& classData : data.ForkRelayClassTable()) {
    const QString id = classData->ObjectID();
    results.AddOrder(id, QStringLiteral("ForkRelayEntryList"), classData->ForkRelayEntryList(),
                     ForkRelayTeamAt);
    results.AddOrder(id, QStringLiteral("ForkRelayResultList"), classData->ForkRelayResultList(),
                     ForkRelayTeamAt);
    for (int stage = 1; stage <= classData->StageCount(); ++stage)
      results.AddOrder(id, QStringLiteral("ElapseResultList ") + QString::number(stage),
                       classData->ElapseResultList(stage), ForkRelayTeamAt);
  }
}

// One node of the event network in this process; a client node has the
// forked-relay viewer's data set bound to its client system.
class Node {
 public:
  Node(const QString& computerName, bool isRoot) : program_(computerName, isRoot) {
    if (!isRoot) {
      forkRelay_ = std::make_unique<clsForkRelaySystem>();
      forkRelay_->Init(&program_.clientSystem, nullptr);
    }
    // After the forked relay's own handler: the first refresh ends the load.
    QObject::connect(System().DataSystemObject(), &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                     [this] { refreshed_ = true; });
  }
  clsClientSystem& System() { return program_.clientSystem; }
  bool IsConnected() { return program_.IsConnected(); }
  OrvikClient2::clsNetworkData& Link() { return program_.Link(); }
  // Connected, and the journal replayed into every data object.
  bool IsLoaded() { return IsConnected() && refreshed_; }
  NodeResults EventResults() { return OrvikClient2::NodeResultsTest::ResultsOf(System()); }
  // None on the root.
  clsForkRelayData* ForkRelayData() const {
    return forkRelay_ ? forkRelay_->ForkRelayDataObject() : nullptr;
  }
  // Empty on the root, which holds no forked relay.
  NodeResults ForkRelayResults() {
    NodeResults results;
    if (forkRelay_) AddForkRelay(results, *forkRelay_->ForkRelayDataObject());
    return results;
  }

 private:
  Program program_;
  std::unique_ptr<clsForkRelaySystem> forkRelay_;
  bool refreshed_ = false;
};

// The seeded runs of the race: each competitor of the individual, Emit and
// score classes and each relay leg, with the control positions missed;
// some fixed beside the drawn ones.
struct PlannedRun {
  int startNumber;
  double start;
  double finish;
  std::vector<int> missed;
  int finishMilliSec = 0;
  bool backwards = false;
};

// A running time of whole seconds as a stage result shows it.
QString DayResult(int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The race is the second day of a three-day series. Its entries are the
// runners of M21E, W21E and M40 under their start numbers, besides the
// series' own entries 1 to 3, each in the multi-day class of its class and
// in the category "Kanto" or "Kansai", the veterans also in "Veteran"; each
// has a first-day result drawn here, ranked in its class, but 116 and 131
// disqualified and 124 not started; 106 and 107 share their time, as they
// do in the race. The score runners of S60 are entries too, with the points
// of a first-day score course.
void BuildSeries(OrvikClient2::MultiDayTest::Series& series, unsigned seed) {
  series.AddClass(QStringLiteral("W21E"));
  series.AddClass(QStringLiteral("M40"));
  series.AddClass(QStringLiteral("S60"));
  for (int number = 181; number <= 184; ++number)
    OrvikClient2::Testing::MultiDaySeries::SetScoreResult(
        *series.AddEntry(QString::number(number), QStringLiteral("S60"),
                         QStringLiteral("Runner %1").arg(number)),
        QStringLiteral("D1"), 150 + 10 * (number - 181), QStringLiteral("0:58:00"), 185 - number);
  std::mt19937 random(seed);
  QMap<QString, QList<std::pair<int, std::shared_ptr<OrvikClient2::clsMultiDayEntryData>>>> timed;
  int seconds106 = 0;
  for (int number = 101; number <= 138; ++number) {
    const QString className = number <= 114   ? QStringLiteral("M21E")
                              : number <= 126 ? QStringLiteral("W21E")
                                              : QStringLiteral("M40");
    const auto entry = series.AddEntry(QString::number(number), className,
                                       QStringLiteral("Runner %1").arg(number));
    entry->setCategoryName(1, number % 2 == 0 ? QStringLiteral("Kanto") : QStringLiteral("Kansai"));
    if (className == QLatin1String("M40")) entry->setCategoryName(2, QStringLiteral("Veteran"));
    int seconds = 35 * 60 + static_cast<int>(random() % (35 * 60));
    if (number == 106) seconds106 = seconds;
    if (number == 107) seconds = seconds106;
    if (number == 116 || number == 131 || number == 124) {
      OrvikClient2::Testing::MultiDaySeries::SetResult(
          *entry, QStringLiteral("D1"),
          number == 124 ? QStringLiteral("DNS") : QStringLiteral("DISQ"), 0);
      continue;
    }
    timed[className].append({seconds, entry});
  }
  for (auto& entries : timed) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 0; k < entries.size(); ++k) {
      const bool tie = k > 0 && entries[k].first == entries[k - 1].first;
      const int rank =
          tie ? entries[k - 1].second->EventResult(QStringLiteral("D1"))->Rank() : k + 1;
      OrvikClient2::Testing::MultiDaySeries::SetResult(*entries[k].second, QStringLiteral("D1"),
                                                       DayResult(entries[k].first), rank);
    }
  }
}

class LiveAgainstFreshNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::cout << "race seed: " << seed.replay << std::endl;
    ASSERT_TRUE(seed.error.empty()) << seed.replay << ": " << seed.error;
    const QString folder = events.path() + QStringLiteral("/DemoEvent");
    QDir().mkpath(folder);
    ASSERT_FALSE(TestSupport::CopyDemoEventBeforeRace(folder).isEmpty());
    BuildSeries(series, seed.series);
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreStageFile(folder, series, QStringLiteral("D2")));
    root = std::make_unique<Node>(QStringLiteral("hq"), true);
    root->System().Connect(folder);
    ASSERT_TRUE(Settle([this] { return root->IsConnected(); }));
    root->Link().StartListen(port);
    ASSERT_TRUE(root->Link().IsListen());
    desk = Join(QStringLiteral("finish1"));
    ASSERT_TRUE(desk);
  }

  // Runs the event loop until the condition holds; false when it did not
  // come. The test clock stands still meanwhile and fires only the timers
  // due at once, so no timeout of the network runs out while the nodes of
  // this process take their turns.
  bool Settle(const std::function<bool()>& condition) {
    return TestSupport::WaitFor(
        [&] {
          clock.RunDue();
          return condition();
        },
        30000);
  }
  std::unique_ptr<Node> Join(const QString& computerName) {
    auto node = std::make_unique<Node>(computerName, false);
    node->System().Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    if (!Settle([&] { return node->IsLoaded(); })) return nullptr;
    return node;
  }
  OrvikClient2::clsChangesData& Journal() {
    return *desk->System().DataSystemObject()->ChangesDataObject();
  }
  const clsRunnerData& Runner(int startNumber) {
    return *desk->System().DataSystemObject()->MainDataObject()->RunnerData(RunnerId(startNumber));
  }
  // Everything the desk sent has come back from the root, so every node holds it.
  void Flush() {
    Journal().FlashStock();
    ASSERT_TRUE(Settle([this] { return Journal().NetworkWaitList().Count() == 0; }));
  }
  void SetClock(double timeOfDay) {
    clock.SetDateTime(QDateTime(kEventDay, QTime::fromMSecsSinceStartOfDay(static_cast<int>(
                                               qRound64(timeOfDay * 86400000.0)))));
  }

  // A SPORTident card read now.
  std::shared_ptr<OrvikClient2::clsPhysicalCardData> SICard(int cardNumber,
                                                            std::vector<Cards::Punch> punches,
                                                            double finish, int finishMilliSec) {
    Cards::SICardOutline outline;
    outline.number = cardNumber;
    outline.punches = std::move(punches);
    outline.finish = finish;
    outline.finishMilliSec = finishMilliSec;
    auto siCard = Cards::SICard(outline);
    siCard->setReadDate(Platform::DateSerial::FromQDateTime(clock.CurrentDateTime()));
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetSICardData(siCard);
    return card;
  }
  // The finish desk reads it through its card manager.
  void ReadSI(int cardNumber, std::vector<Cards::Punch> punches, double finish,
              int finishMilliSec) {
    Manage(SICard(cardNumber, std::move(punches), finish, finishMilliSec));
  }
  // The score desk reads it through the score card manager and posts its points.
  void ReadScore(int cardNumber, std::vector<Cards::Punch> punches, double finish) {
    auto* component = desk->System().Component<OrvikClient2::ScoreCardManagerComponent>();
    ASSERT_NE(component, nullptr);
    const auto manager = component->StartCardReading(false, false);
    manager->AddReadCard(SICard(cardNumber, std::move(punches), finish, 0));
    manager->CheckData();
    ASSERT_TRUE(manager->IsComplete());
    manager->SendCommand(true);
  }
  // The finish desk reads an Emit card, whose times count from its own start.
  void ReadEmit(int cardNumber, std::vector<Cards::Punch> punches, double start, double finish) {
    Cards::EmitCardOutline outline;
    outline.number = cardNumber;
    outline.punches = std::move(punches);
    for (Cards::Punch& punch : outline.punches) punch.time -= start;
    // The unit's race end follows the finish punch.
    outline.raceEnd = finish - start + 5 * kSecond;
    outline.readTime = clock.CurrentDateTime().time().msecsSinceStartOfDay() / 86400000.0;
    QString text = Cards::EmitCardText(outline);
    text.replace(0, 8, kEventDay.toString(QStringLiteral("yyyyMMdd")));
    auto emitCard = std::make_shared<OrvikClient2::clsEmitCardData>();
    emitCard->setOrvikFormat(text);
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetEmitCardData(emitCard);
    Manage(card);
  }
  void Manage(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card) {
    desk->System().CardManagerObject()->ManageCompetitorCard(card, true, true, false, false, true,
                                                             true, -1, 0);
  }
  // A punch at each control of the runner's course as the desk knows it at
  // the read, spread over the run, but those at the positions missed.
  std::vector<Cards::Punch> CoursePunches(const clsRunnerData& runner, double start, double finish,
                                          const std::vector<int>& missed) {
    std::vector<Cards::Punch> punches;
    const OrvikClient2::clsCourseData& course = *runner.CourseData();
    const int controls = course.ControlCount();
    for (int k = 1; k <= controls; ++k)
      if (std::find(missed.begin(), missed.end(), k) == missed.end())
        punches.push_back(
            Cards::Punch{course.UnitCode(k, 1), start + (finish - start) * k / (controls + 1)});
    return punches;
  }
  // The runner's run on its course, read on its card.
  void ReadRun(const PlannedRun& run) {
    const clsRunnerData& runner = Runner(run.startNumber);
    std::vector<Cards::Punch> punches = CoursePunches(runner, run.start, run.finish, run.missed);
    if (runner.CardNumber() >= kFirstSICardNumber) {
      ReadSI(runner.CardNumber(), punches, run.finish, run.finishMilliSec);
      return;
    }
    const OrvikClient2::clsCourseData& course = *runner.CourseData();
    for (int kind = 1; kind <= course.FinishUnitCodeKind(); ++kind)
      punches.push_back(Cards::Punch{course.FinishUnitCode(kind), run.finish});
    if (run.backwards) punches[1].time = punches[0].time - kMinute;
    ReadEmit(runner.CardNumber(), punches, run.start, run.finish);
  }

  // What the desk does at a time of day; the steps run in their order of
  // time (those of one time in the order given), each one's records back on
  // every node before the next.
  void Plan(double at, std::function<void()> act) { steps.push_back({at, std::move(act)}); }
  void RunUntil(double time) {
    std::stable_sort(steps.begin() + static_cast<std::ptrdiff_t>(done), steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    for (; done < steps.size() && steps[done].at < time; ++done) {
      SetClock(steps[done].at);
      steps[done].act();
      Flush();
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  // A node joins now; every value it computes must be the one the root and
  // the desk hold after following the race.
  void CompareWithFreshNode(const char* batch) {
    SCOPED_TRACE(batch);
    std::unique_ptr<Node> fresh = Join(QStringLiteral("late%1").arg(++joined));
    ASSERT_TRUE(fresh);
    const NodeResults event = fresh->EventResults();
    ASSERT_GT(event.Count(), 0);
    const auto expectSame = [](const char* node, const NodeResults& live, const NodeResults& now) {
      const QStringList differences = live.DifferencesFrom(now);
      EXPECT_TRUE(differences.isEmpty())
          << differences.size() << " values differ on the " << node << " (live / fresh):\n"
          << differences.mid(0, 80).join(u'\n').toStdString();
    };
    expectSame("root", root->EventResults(), event);
    expectSame("desk", desk->EventResults(), event);
    expectSame("desk", desk->ForkRelayResults(), fresh->ForkRelayResults());
  }

  // The first day's results as its organisers publish them again (as the
  // series holds them now), read in through the desk's import of a file.
  void ImportFirstDay() {
    const QString path = events.filePath(QStringLiteral("D1-%1.xml").arg(++imports));
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreUtf16File(
        path, series.PrecedingResults(QStringLiteral("D2"))));
    auto* multiDay = dynamic_cast<OrvikClient2::clsMultiDayData*>(
        desk->System().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
    ASSERT_NE(multiDay, nullptr);
    const auto outcome =
        OrvikClient2::clsMultiDayResultFileImport(*multiDay, Journal()).ImportResultFile(path);
    EXPECT_TRUE(outcome.accepted) << outcome.message.toStdString();
    EXPECT_GT(outcome.changedCount, 0);
  }
  // The first-day result of a series entry, as the import file will hold it.
  void SetFirstDay(const QString& entryId, const QString& result, int rank) {
    const auto entry = series.entries->Item(QStringLiteral("MULTI_ENTRY_") + entryId);
    OrvikClient2::Testing::MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), result, rank);
  }

  const RaceSeed seed = RaceSeedOfEnvironment();
  // Every failure names the seed.
  testing::ScopedTrace seedTrace{__FILE__, __LINE__, "race seed: " + seed.replay};
  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock{QDateTime(kEventDay, QTime(9, 30))};
  Platform::ScopedClock scopedClock{clock};
  QTemporaryDir events;
  qint32 port = TestSupport::FreeLoopbackPort();
  std::unique_ptr<Node> root;
  std::unique_ptr<Node> desk;
  int joined = 0;
  OrvikClient2::MultiDayTest::Series series{QStringLiteral("Spring Week"), 3};
  int imports = 0;
  struct Step {
    double at;
    std::function<void()> act;
  };
  std::vector<Step> steps;
  size_t done = 0;
};

TEST_F(LiveAgainstFreshNodeTest, EveryNodeShowsWhatANodeJoiningNowShows) {
  std::mt19937 random(seed.race);
  const auto draw = [&](int below) {
    return static_cast<int>(random() % static_cast<unsigned>(below));
  };
  const OrvikClient2::clsMainData& main = *desk->System().DataSystemObject()->MainDataObject();
  std::vector<PlannedRun> runs;
  QList<int> notStarted;
  // W60's runners 158 and 159 move to the score class (below).
  const QList<int> toScore{158, 159};
  // The runners whose runs are fixed below start, whatever the draw.
  const QList<int> fixed{101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                         111, 146, 147, 148, 177, 178, 205};
  // Individual runners: a run of four minutes a control and up to a quarter
  // of an hour more; one in seventeen does not start, one in ten misses a control.
  for (const auto& runner : *main.RunnerDataTable()) {
    if (runner->RelayTeamData() || runner->StartListStartTime() == OrvikClient2::kNoTime) continue;
    const int number = runner->StartNumber();
    if (toScore.contains(number)) continue;
    const double start = runner->StartListStartTime();
    const OrvikClient2::clsCourseData* course = runner->CourseData();
    if (!course) {
      // Score-O: two in three of the score controls, one runner back late.
      std::vector<Cards::Punch> punches;
      double at = start;
      for (int code : {31, 33, 41, 45, 52, 62, 150})
        if (draw(3) != 0) punches.push_back(Cards::Punch{code, at += (5 + draw(4)) * kMinute});
      const double finish = number == 184 ? start + 63 * kMinute : at + 6 * kMinute;
      punches.push_back(Cards::Punch{100, finish - 30 * kSecond});
      Plan(finish + 90 * kSecond, [=, this] { ReadScore(runner->CardNumber(), punches, finish); });
      continue;
    }
    const int roll = draw(100);
    if ((roll < 6 && !fixed.contains(number)) || number == 125) {
      notStarted << number;
      continue;
    }
    const int controls = course->ControlCount();
    PlannedRun run{
        number, start, start + (controls * 4 + 5) * kMinute + draw(15 * 60) * kSecond, {}};
    if (roll < 16) run.missed = {1 + draw(controls)};
    runs.push_back(run);
  }
  const auto runOf = [&](int number) -> PlannedRun& {
    const auto found = std::find_if(runs.begin(), runs.end(),
                                    [&](const PlannedRun& r) { return r.startNumber == number; });
    if (found == runs.end())
      throw std::logic_error("the race plans no run of " + std::to_string(number));
    return *found;
  };
  // Forked relay FR-A: teams 1 and 2 complete at 11:31:00, apart by
  // milliseconds only; every member of theirs valid.
  for (int number = 101; number <= 110; ++number) runOf(number).missed.clear();
  runOf(105).finish = At(11, 31), runOf(105).finishMilliSec = 400;
  runOf(110).finish = At(11, 31), runOf(110).finishMilliSec = 100;
  runOf(104).finish = At(11, 20), runOf(109).finish = At(11, 25);
  // Equal running times in M21E.
  runOf(107).finish = runOf(107).start + (runOf(106).finish - runOf(106).start);
  // FR-B team 23: stage 1 valid, then a member of stage 2 misses a control.
  runOf(146).missed.clear(), runOf(147).missed.clear();
  runOf(148).missed = {2};
  // W16 (limit 1:00:00): one exactly at the limit, one a second over.
  runOf(177).finish = runOf(177).start + At(1, 0);
  runOf(178).finish = runOf(178).start + At(1, 0, 1);
  runOf(111).missed.clear();
  // An Emit card not cleared before the start: its punches run backwards.
  runOf(205).backwards = true;

  // Relays: MR from 11:00 over three legs, WR from 11:10 over two; a leg
  // starts at the finish before it, or at the restart of MR's third leg at
  // 12:40 for the teams whose second leg is still out then.
  const double restart = At(12, 40);
  const auto* relay = dynamic_cast<const OrvikClient2::clsRelayData*>(
      desk->System().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
  ASSERT_NE(relay, nullptr);
  QList<int> restarted;
  for (const auto& team : *relay->RelayTeamDataTable()) {
    const int number = team->TeamNumber();
    const bool men = team->RelayClassName() == QLatin1String("MR");
    double start = team->RelayClassData()->StartTime();
    for (int leg = 1; leg <= team->MemberCount(); ++leg) {
      const int runner = team->Member(leg)->StartNumber();
      double minutes = (men ? 40 : 32) + draw(10);
      if (number == 6) minutes = leg == 1 ? 58 : leg == 2 ? 66 : 62;
      if (number == 10) minutes = leg == 1 ? 58 : 63;
      PlannedRun run{runner, start, start + minutes * kMinute + draw(60) * kSecond, {}};
      // Team 3's first leg is timed twenty seconds before team 2's.
      if (number == 3 && leg == 1) run.finish = runOf(304).finish - 20 * kSecond;
      if ((number == 4 && leg == 3) || (number == 12 && leg == 1)) run.missed = {3};
      if (men && leg == 3 && start > restart) {
        run.start = restart;
        run.finish = restart + minutes * kMinute;
        restarted << runner;
      }
      // Team 11's second leg does not start (marked at 12:10).
      if (number == 11 && leg == 2) break;
      runs.push_back(run);
      start = run.finish;
    }
  }
  // The radio controls (Radio 1 at 150, Radio 2 at 160) send half of the
  // runners' passings as they happen; the cards come in at the finish.
  for (const PlannedRun& run : runs) {
    Plan(run.finish + 90 * kSecond, [=, this] { ReadRun(run); });
    if (draw(2) == 0) continue;
    const clsRunnerData& runner = Runner(run.startNumber);
    for (const Cards::Punch& punch : CoursePunches(runner, run.start, run.finish, run.missed))
      for (auto [code, point] : {std::pair{150, "POINT_Radio 1"}, std::pair{160, "POINT_Radio 2"}})
        if (punch.code == code)
          Plan(punch.time + 5 * kSecond, [this, number = run.startNumber, point, at = punch.time] {
            Journal().AddGotIntermediateTime(RunnerId(number), QString::fromLatin1(point), at);
          });
  }

  OrvikClient2::clsChangesData& journal = Journal();
  const auto judge = [&journal](int number, const QString& result, double penalty = 0.0) {
    journal.AddCompulsoryResultEdit(RunnerId(number), result, -1.0, 0, -1.0, 0, penalty, 0);
  };
  const auto limitW16 = [this, &journal](double limit) {
    const OrvikClient2::clsClassData& w16 = *Runner(173).ClassData();
    journal.AddClassLimitEdit(w16.ObjectId(), limit, w16.LimitPercent(),
                              static_cast<int>(w16.LimitRoundType()), w16.LimitRoundUnit(),
                              w16.FinishTimeLimit());
  };
  // MR team 5 runs its last two legs the other way round.
  Plan(At(11, 30), [this, &journal] {
    for (auto [leg, other] : {std::pair{314, 315}, std::pair{315, 314}}) {
      const clsRunnerData& runner = Runner(other);
      journal.AddRelayOrderEdit(RunnerId(leg), runner.RunnerName1(), runner.RunnerName2(),
                                runner.Age(), runner.Sex());
      journal.AddRunnerCardNumberEdit(RunnerId(leg), runner.CardNumber(), QString());
    }
  });
  // Course E's third control moves.
  Plan(At(11, 35), [this, &journal] {
    const OrvikClient2::clsCourseData& course = *Runner(173).CourseData();
    QStringList codes;
    for (int k = 1; k <= course.ControlCount(); ++k)
      codes << (k == 3 ? QStringLiteral("54") : course.UnitCodeToString(k));
    journal.AddCourseControlEdit(course.ObjectId(), course.IsLiftUpStart(), codes, false,
                                 QString());
  });
  // Runners 158 and 159 move to S60 one after the other, and their cards are
  // read the other way round: the nodes following the race meet them in the
  // order they moved, a node loading the journal in the order of their reads.
  // Each opens a route of its own, and both run 31 to the finish in one time.
  const OrvikClient2::clsClassData* scoreClass = Runner(181).ClassData();
  Plan(At(10, 50), [&, scoreClass] { journal.AddRunnerClassEdit(RunnerId(158), scoreClass); });
  // Runner 164 is put in S60 by mistake and back in W60 a minute later.
  Plan(At(10, 51), [&, scoreClass] { journal.AddRunnerClassEdit(RunnerId(164), scoreClass); });
  Plan(At(10, 52),
       [&, w60 = Runner(164).ClassData()] { journal.AddRunnerClassEdit(RunnerId(164), w60); });
  // The desk prints runner 120's score card: the score document of one
  // runner makes a score runner of any runner.
  Plan(At(10, 53), [this] {
    const OrvikClient2::clsDataSystem& data = *desk->System().DataSystemObject();
    OrvikClient2::clsScoreXmlData writer;
    writer.DataSet(data);
    OrvikClient2::clsStyleItem style;
    OrvikClient2::clsXmlGeneratedData holder;
    EXPECT_NE(writer.GetXmlDocument(
                  *desk->System().Component<OrvikClient2::XmlDataComponent>()->XmlData(), style,
                  QStringLiteral("score-competitor"),
                  Common::ObjectRef::Of(data.MainDataObject()->RunnerData(RunnerId(120))), holder),
              nullptr);
  });
  Plan(At(10, 55), [&, scoreClass] { journal.AddRunnerClassEdit(RunnerId(159), scoreClass); });
  // S60's runner 183 gets number 189, and runner 182 is deleted.
  Plan(At(11, 0), [&] { journal.AddRunnerChangeStartNumber(RunnerId(183), 189); });
  Plan(At(11, 2), [&] { journal.AddDeleteStartNumber(RunnerId(182)); });
  for (const auto& [number, first, read] :
       {std::tuple{159, 150, At(11, 40)}, std::tuple{158, 62, At(11, 50)}}) {
    const double start = Runner(number).StartListStartTime();
    const double finish = start + 40 * kMinute;
    const std::vector<Cards::Punch> punches{
        {first, start + 12 * kMinute}, {31, start + 25 * kMinute}, {100, finish - 30 * kSecond}};
    Plan(read, [=, this] { ReadScore(Runner(number).CardNumber(), punches, finish); });
  }
  Plan(At(11, 45), [&] { limitW16(At(0, 58)); });
  Plan(At(11, 50), [&] {
    judge(111, QStringLiteral("DISQ"));
    journal.AddRunnerNotCompeteEdit(RunnerId(115), true);
  });
  Plan(At(11, 55),
       [&] { journal.AddRelayTeamSimpleNotCompeteFlagEdit(QStringLiteral("RELAY_TEAM_9"), true); });
  Plan(At(12, 0), [&] { judge(301, QStringLiteral("DISQ")); });
  // The finish judge puts team 3 level with team 2 at the first change-over:
  // read first, it is placed again last.
  Plan(At(11, 58), [&] {
    journal.AddCompulsoryResultEdit(RunnerId(307), QStringLiteral("OK"), -1.0, 0, runOf(304).finish,
                                    0, 0.0, 0);
  });
  Plan(At(12, 5),
       [this, &journal] { journal.AddClassCountEdit(Runner(101).ClassData()->ObjectId(), 3, 5); });
  Plan(At(12, 10), [&] { judge(328, QStringLiteral("DNS")); });
  Plan(At(12, 15), [&] { judge(120, QString(), 2 * kMinute); });
  Plan(At(12, 20), [this, &journal] {
    journal.AddClassCourseEdit(Runner(157).ClassData()->ObjectId(), Runner(173).CourseData());
  });
  Plan(restart, [&] {
    journal.AddRelayRestartTimeEdit(QStringLiteral("RELAY_CLASS_MR"), 3, restart);
    for (int runner : restarted)
      journal.AddRunnerStartListStartTimeEdit(RunnerId(runner), restart, 0);
    journal.AddRelayRestartOperationDone(QStringLiteral("RELAY_CLASS_MR"), 3, true);
  });
  Plan(At(12, 50), [&] { limitW16(At(1, 0)); });
  Plan(At(12, 55), [&] { judge(111, QString()); });
  Plan(At(13, 0), [&] { judge(301, QString()); });
  // The series: the desk files the runners under their entries before the
  // first finish (113 under an entry the series lacks, 114 under none, 139
  // of W40 under the series' entry 2 of M21E, and the score runners), then
  // edits the entries while the race goes on and reads the first day's
  // results in again twice.
  Plan(At(9, 40), [&] {
    for (int number = 101; number <= 139; ++number) {
      if (number == 114) continue;
      const QString entryId = number == 113   ? QStringLiteral("913")
                              : number == 139 ? QStringLiteral("2")
                                              : QString::number(number);
      journal.AddRunnerMultiDayEntryIdEdit(RunnerId(number), entryId);
    }
    for (int number = 181; number <= 184; ++number)
      journal.AddRunnerMultiDayEntryIdEdit(RunnerId(number), QString::number(number));
  });
  const auto multiDayEdit = [](const QStringList& fields) {
    return fields.join(Common::DelimiterTokens::kItemDelimiter);
  };
  // Entry 104 moves to W21E; a person the series lacks is entered.
  Plan(At(11, 5), [&] {
    journal.AddMultiDayEntryPersonalEdit(
        multiDayEdit({"MULTI_ENTRY_104", "EID:104", "CLN:W21E", "RN1:Runner 104"}));
    journal.AddMultiDayEntryPersonalEdit(
        multiDayEdit({"MULTI_ENTRY_950", "EID:950", "CLN:M40", "RN1:Late Entry"}));
  });
  // Entry 105 enters the third day in a category of that day.
  Plan(At(11, 25), [&] {
    journal.AddMultiDayEventEntryEdit(
        multiDayEdit({"MULTI_ENTRY_105", "VID:D3", "ENT:true", "STN:405", "CTN:1=Elite"}));
  });
  // Entry 110 runs outside the competition for a while.
  for (const auto& [at, flag] : {std::pair{At(11, 30), "true"}, std::pair{At(12, 50), "false"}})
    Plan(at, [&, flag = QString::fromLatin1(flag)] {
      journal.AddMultiDayEntryPersonalEdit(multiDayEdit(
          {"MULTI_ENTRY_110", "EID:110", "CLN:M21E", "NCM:" + flag, "RN1:Runner 110"}));
    });
  // Entry 3, and entry 112 that runs today, are deleted.
  Plan(At(12, 10), [&] {
    journal.AddMultiDayEntryDeleteEntryId(QStringLiteral("MULTI_ENTRY_3"));
    journal.AddMultiDayEntryDeleteEntryId(QStringLiteral("MULTI_ENTRY_112"));
  });
  // The first day's organisers correct 101's time and reinstate 116; later
  // they take 101's correction back and add a result for entry 2.
  const auto first101 =
      series.entries->Item(QStringLiteral("MULTI_ENTRY_101"))->EventResult(QStringLiteral("D1"));
  Plan(At(12, 30), [this] {
    SetFirstDay(QStringLiteral("101"), QStringLiteral("1:35:00"), 9);
    SetFirstDay(QStringLiteral("116"), QStringLiteral("0:52:10"), 4);
    ImportFirstDay();
  });
  Plan(At(13, 50), [this, first101] {
    SetFirstDay(QStringLiteral("101"), first101->Result(), first101->Rank());
    SetFirstDay(QStringLiteral("2"), QStringLiteral("0:58:00"), 5);
    ImportFirstDay();
  });

  Plan(At(13, 45), [&] {
    for (int number : notStarted) judge(number, QStringLiteral("DNS"));
  });

  for (const auto& [end, batch] :
       {std::pair{At(11, 20), "the first finishes"}, std::pair{At(12, 0), "the first change-overs"},
        std::pair{At(12, 45), "the restart"}, std::pair{At(14, 0), "the last finishes"}}) {
    RunUntil(end);
    ASSERT_FALSE(HasFatalFailure());
    CompareWithFreshNode(batch);
  }
  ASSERT_EQ(done, steps.size());

  // What followed the race live once showed otherwise: MR team 4, out on its
  // last leg, keeps no rank at its first change-over; FR-B team 23, out in
  // stage 2, none in stage 1; FR-A teams 1 and 2, both home in 1:31:00,
  // share their rank.
  const OrvikClient2::clsRelayTeamData& mrTeam4 =
      *relay->RelayTeamDataTable()->Item(QStringLiteral("RELAY_TEAM_4"));
  EXPECT_EQ(mrTeam4.BasicResult(), QStringLiteral("DISQ"));
  EXPECT_EQ(mrTeam4.ElapseFinishRankToString(1), QString());
  const clsForkRelayData& forkRelay = *desk->ForkRelayData();
  const clsForkRelayTeamData& frTeam23 =
      *forkRelay.ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_23"));
  EXPECT_EQ(frTeam23.ResultToString(), QStringLiteral("DISQ"));
  EXPECT_EQ(frTeam23.ElapseRankToString(1), QString());
  const clsForkRelayTeamData& frTeam1 =
      *forkRelay.ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_1"));
  const clsForkRelayTeamData& frTeam2 =
      *forkRelay.ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_2"));
  EXPECT_EQ(frTeam1.ResultToString(), QStringLiteral("1:31:00"));
  EXPECT_EQ(frTeam2.ResultToString(), QStringLiteral("1:31:00"));
  EXPECT_GT(frTeam1.Rank(), 0);
  EXPECT_EQ(frTeam1.Rank(), frTeam2.Rank());

  // Every node once listed S60's runner 183, renumbered 189, twice: under
  // its old number, with the points of its card, and under its new one.
  const auto* score = dynamic_cast<const OrvikClient2::clsScoreData*>(
      desk->System().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
  ASSERT_NE(score, nullptr);
  EXPECT_FALSE(score->ScoreRunnerTable().HasKey(RunnerId(183)));
  const OrvikClient2::clsScoreResultList& s60 =
      score->ScoreClassData(Runner(181).ClassData()->ObjectId())->ResultList();
  QStringList listed;
  for (int position = 1; position <= s60.Count(); ++position)
    listed << s60.ScoreRunnerData(position)->RunnerDataObject()->ObjectId();
  EXPECT_EQ(listed.count(RunnerId(189)), 1) << listed.join(u' ').toStdString();
  EXPECT_GT(score->ScoreRunnerTable().Item(RunnerId(189))->StandardRawPoint(), 0.0F);
}

}  // namespace
}  // namespace OrvikForkRelay2::LiveAgainstFreshTest
