#include <gtest/gtest.h>

#include "ScreenLiveTestSupport.h"
#include "screen/clsScreenRealTimeManager.h"

namespace OrvikScreen2::ScreenTest {
namespace {

TEST_F(ScreenRealTimeTest, ArrivalPagesShowTheLeadersAndTheArrivalsAtTheirPlace) {
  // Five classes of 12; runner p of a class runs 1000 + 10p seconds, so its
  // place is p. All but the arrivals below finished before the screen looked.
  ASSERT_NO_FATAL_FAILURE(OpenLive({{12, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0}}));
  const struct {
    int lines;
    int classNumber;
    std::vector<int> places;
    QString ranks;
  } cases[] = {
      {6, 1, {8}, "1 2 3 7 8* 9"},          {6, 2, {5}, "1 2 3 4 5* 6"},
      {6, 3, {4}, "1 2 3 4* 5 6"},          {6, 4, {10, 12}, "1 2 3 4 10* 12*"},
      {3, 5, {5}, "4 5* 6"},
  };
  const auto number = [](int classNumber, int place) { return 12 * (classNumber - 1) + place; };
  for (int c = 1; c <= 5; ++c)
    for (int place = 1; place <= 12; ++place) {
      const auto& arrivals = cases[c - 1].places;
      if (std::find(arrivals.begin(), arrivals.end(), place) == arrivals.end())
        Finish(root, number(c, place), 1000 + 10 * place);
    }
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(manager.QueueCount(), 0) << "an inactive builder collects nothing";
  for (const auto& c : cases) {
    manager.Activate(c.lines);
    for (int place : c.places) Finish(root, number(c.classNumber, place), 1000 + 10 * place);
    const int stepsBefore = steps;
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    EXPECT_EQ(steps, stepsBefore + 1) << c.classNumber;
    const ScreenPage page = Next();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Kind(page.get()), "3 C" + QString::number(c.classNumber));
    EXPECT_EQ(page->LineSize, c.lines);
    EXPECT_EQ(Ranks(*page), c.ranks) << c.classNumber;
  }
}

TEST_F(ScreenRealTimeTest, APassageFarDownGivesWayToFinishes) {
  // Class 1 times P1 and 19 runners passed it; classes 2 and 3 finish.
  ASSERT_NO_FATAL_FAILURE(OpenLive({{22, 1}, {3, 0}, {3, 0}}));
  for (int n = 1; n <= 19; ++n) Pass(root, n, 1, 600 + n);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  const struct {
    int passing;
    std::vector<int> finishes;
    QStringList pages;
    int queuedAfterFirst;
  } cases[] = {
      // Two finishes waiting: the passage is dropped.
      {20, {23, 26}, {"3 C2", "3 C3"}, 2},
      // One: it waits behind it.
      {21, {24}, {"3 C2", "4 C1 P1"}, 2},
      // None: it is shown at once, among the leaders.
      {22, {}, {"4 C1 P1"}, 1},
  };
  for (const auto& c : cases) {
    manager.Activate(6);
    Pass(root, c.passing, 1, 700 + c.passing);
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    for (int finish : c.finishes) {
      Finish(root, finish, 1500);
      ASSERT_NO_FATAL_FAILURE(Flush(root));
    }
    QStringList pages;
    ScreenPage page = Next();
    pages << Kind(page.get());
    EXPECT_EQ(manager.QueueCount(), c.queuedAfterFirst) << c.passing;
    for (int i = 1; i < c.pages.size(); ++i) {
      page = Next();
      pages << Kind(page.get());
    }
    EXPECT_EQ(pages, c.pages) << c.passing;
    if (page->ContentsType == sctRealTimeIndivIntermediate) {
      EXPECT_EQ(Ranks(*page), QStringLiteral("1 2 3 %1 %2*").arg(c.passing - 1).arg(c.passing));
    }
  }
}

TEST_F(ScreenRealTimeTest, ANewArrivalOfThePageOnShowStepsAtOnceAndJoinsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenLive({{12, 0}, {12, 0}}));
  manager.Activate(6);
  // Nothing shown yet: the first arrival steps.
  Finish(root, 1, 1000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(steps, 1);
  ScreenPage page = Next();
  EXPECT_EQ(Ranks(*page), QStringLiteral("1*"));
  // Two seconds later a second runner of the class finishes: both are lit.
  clock.Advance(2000);
  Finish(root, 2, 1100);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(steps, 2);
  page = Next();
  EXPECT_EQ(Kind(page.get()), QStringLiteral("3 C1"));
  EXPECT_EQ(Ranks(*page), QStringLiteral("1* 2*"));
  // Another class's finish waits for the page's own tick.
  Finish(root, 13, 1000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Kind(Next().get()), QStringLiteral("3 C2"));
}

TEST_F(ScreenRealTimeTest, AShownArrivalExpiresAfterTheIntervalAndAWaitingOneNever) {
  ASSERT_NO_FATAL_FAILURE(OpenLive({{12, 0}, {12, 0}}));
  manager.Activate(6);
  Finish(root, 1, 1000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(Ranks(*Next()), QStringLiteral("1*"));
  clock.Advance(10000);
  EXPECT_EQ(Ranks(*Next()), QStringLiteral("1*")) << "ten seconds are not more than the interval";
  clock.Advance(1);
  ScreenPage page = Next();
  EXPECT_EQ(manager.QueueCount(), 0);
  EXPECT_EQ(Ranks(*page), QStringLiteral("1")) << "the rotation's page, nothing lit";

  Finish(root, 2, 1100);
  Finish(root, 13, 1000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(Kind(Next().get()), QStringLiteral("3 C1"));
  clock.Advance(60000);
  page = Next();
  EXPECT_EQ(Kind(page.get()), QStringLiteral("3 C2"));
  EXPECT_EQ(Ranks(*page), QStringLiteral("1*"));
  EXPECT_EQ(manager.QueueCount(), 1);
  Next();
  EXPECT_EQ(manager.QueueCount(), 0);
}

TEST_F(ScreenRealTimeTest, PassagesWithoutATimeOrAListAreDroppedAtThePageRequest) {
  ASSERT_NO_FATAL_FAILURE(OpenLive({{6, 1}, {6, 0}}));
  manager.Activate(6);
  const struct {
    const char* what;
    std::function<void()> records;
  } cases[] = {
      {"the time removed before its page",
       [&] {
         Pass(root, 1, 1, 600);
         ASSERT_NO_FATAL_FAILURE(Flush(root));
         PassAt(root, 1, Point(1), 0);
       }},
      // The decided case: a class holding no list for the point has no page for it.
      {"a class without the point", [&] { Pass(root, 7, 1, 600); }},
  };
  for (const auto& c : cases) {
    manager.Activate(6);
    c.records();
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    EXPECT_GE(manager.QueueCount(), 1) << c.what;
    const ScreenPage page = Next();
    EXPECT_EQ(manager.QueueCount(), 0) << c.what;
    EXPECT_NE(page != nullptr ? page->ContentsType : 0, sctRealTimeIndivIntermediate) << c.what;
  }
}

TEST_F(ScreenRealTimeTest, TheLastDataEventOfARefreshDecidesTheStep) {
  ASSERT_NO_FATAL_FAILURE(OpenLive({{6, 1}, {6, 1}}));
  // The data events of each refresh as the builder sees them.
  QStringList events;
  QObject::connect(root.clientSystem.DataSystemObject(), &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] {
    events.clear();
    for (const auto& event : Main(root).DataEventList())
      if (event->EventType == OrvikClient2::odetFinished || event->EventType == OrvikClient2::odetGotIntermediate)
        events << QStringLiteral("%1 %2").arg(int(event->EventType)).arg(event->ObjectId.mid(7));
  });
  // The screen follows class 1 and shows its rotation page. A refresh brings a
  // passing of class 1 and, last, a finish of class 2: no step.
  const struct {
    int passing, finish;
    QStringList events;
    int steps;
  } cases[] = {{1, 7, {"7 1", "6 7"}, 0}, {8, 2, {"7 8", "6 2"}, 1}};
  for (const auto& c : cases) {
    manager.Activate(6);
    steps = 0;
    Next(QStringList{Class(1)});
    Pass(root, c.passing, 1, 600);
    Finish(root, c.finish, 1000);
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    // Passings come as their records are replayed, finishes at the end of the refresh.
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(steps, c.steps) << c.finish;
  }
}

// The relay fixture with twelve more teams in H21: fifteen teams.
class ScreenRelayRealTimeTest : public ScreenRealTimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Open([&] { WriteRelayEvent(folder.path(), 12); }, 3));
  }
  // The first leg of team `team`, `seconds` after the relay start at 10:00.
  void FirstLeg(int team, int seconds) {
    Finish(root, 100 * team + 1, seconds, 36000 + seconds);
  }
};

TEST_F(ScreenRelayRealTimeTest, RelayArrivalsAmongTheTeamsAtTheLeadersStage) {
  EXPECT_EQ(Next(), nullptr) << "no relay class has a first place";
  // Teams 11 to 22 run leg 1, team 10 + p in place p; the fixture's own
  // teams wait at the start.
  const auto legTime = [](int place) { return 1800 + 30 * place; };
  for (int place = 1; place <= 12; ++place)
    if (place != 9 && place != 5) FirstLeg(10 + place, legTime(place));
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  const struct {
    int place;
    QString ranks;
  } cases[] = {{5, "1 2 3 4 5*"}, {9, "1 2 3 4 8 9*"}};
  for (const auto& c : cases) {
    manager.Activate(6);
    FirstLeg(10 + c.place, legTime(c.place));
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    const ScreenPage page = Next();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Kind(page.get()), QStringLiteral("6 H21"));
    EXPECT_EQ(page->FinishedMemberCount, 1);
    EXPECT_EQ(Ranks(*page), c.ranks);
    EXPECT_EQ(page->RelayItems.front().ResultToString, QStringLiteral("30:30"));
    EXPECT_EQ(page->RelayItems[1].ResultToString, QStringLiteral("+ 0:30"));
  }
  // A runner of no team is not followed in a relay event.
  manager.Activate(6);
  Finish(root, 901, 2000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(manager.QueueCount(), 1);
  const ScreenPage page = Next();
  EXPECT_EQ(manager.QueueCount(), 0);
  EXPECT_EQ(Kind(page.get()), QStringLiteral("6 H21"));
  EXPECT_EQ(Ranks(*page), QStringLiteral("1 2 3 4 5 6")) << "the rotation's page";
}

TEST(ScreenRelayResultTexts, TheLeadersTimeAndTheOthersGaps) {
  const struct {
    QStringList texts;
    QStringList shown;
  } cases[] = {
      {{"0:45:12", "0:46:17", "1:47:15", "0:57:12", "DNF", "0:45:12"},
       {"45:12", "+ 1:05", "+ 1:02:03", "+ 12:00", "DNF", "0:45:12"}},
      {{"DNF", "0:46:17"}, {"DNF", "0:46:17"}},
  };
  for (const auto& c : cases) {
    clsScreenContents page;
    for (const QString& text : c.texts) page.RelayItems.emplace_back().ResultToString = text;
    RewriteRelayResultTexts(page);
    QStringList shown;
    for (const auto& line : page.RelayItems) shown << line.ResultToString;
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
