// The sample event's score-orienteering class S60 on a screen node joined to
// the root: its pages stand in the order of points, as the score desk ranks
// them, and show the points.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/network/NetworkTestSupport.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/DelimiterTokens.h"
#include "platform/TestClock.h"
#include "screen/ScreenPicture.h"
#include "screen/ScreenRealTimeRotation.h"
#include "screen/clsScreenController.h"
#include "screen/clsScreenRealTimeManager.h"
#include "screen/clsScreenResultManager.h"
#include "support/DemoEventCopy.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenTest {
namespace {

const QString kScoreClass = QStringLiteral("CLASS_S60");

// "rank name result" of each line.
QStringList Lines(const clsScreenContents& page) {
  QStringList lines;
  for (const clsScreenResultItem& item : page.ResultItems)
    lines << item.RankToString + u' ' + item.RunnerName + u' ' + item.ResultToString;
  return lines;
}

struct ScoreClock {
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(11, 0))};
  Platform::ScopedClock scope{clock};
};

// Installed before the nodes exist, so the clock outlives every timer.
class ScreenScoreClassTest : public ScoreClock, public ScreenNetwork {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(JoinAll([&] {
      // The real-time pages follow individual arrivals only on an event
      // without relays.
      ASSERT_FALSE(TestSupport::CopyDemoEventWithoutRelays(folder.path()).isEmpty());
      ASSERT_TRUE(root.OpenRoot(folder.path(), port));
      ASSERT_TRUE(WaitFor([&] { return Main(root).ClassData(kScoreClass) != nullptr; }));
    }));
    // The fastest runner has the fewest points.
    const struct {
      const char* runner;
      int seconds;
      const char* points;
    } finishes[] = {
        {"RUNNER_183", 3601, "67"}, {"RUNNER_184", 3725, "97"}, {"RUNNER_181", 3840, "110"}};
    for (const auto& finish : finishes) Finish(finish.runner, finish.seconds, finish.points);
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return ScoreLines(screen).size() == 3; }));
    // The real-time pages follow the arrivals from here on.
    realTime.setClientSystemObject(&screen.clientSystem);
    realTime.setContentsInterval(10);
    realTime.Activate(6);
    Finish("RUNNER_182", 3750, "149");
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return ScoreLines(screen).size() == 4; }));
  }
  void Finish(const char* runner, int seconds, const char* points) {
    Journal(root).AddGotPrimaryTime(QLatin1String(runner), QStringLiteral("OK"), seconds * kSecond,
                                    0, (36000 + seconds) * kSecond, 0);
    Journal(root).AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_COMPULSORY_POINT"),
                           QStringList{QLatin1String(runner), QLatin1String(points), "0"}.join(
                               Common::DelimiterTokens::kItemDelimiter));
  }
  // The score desk's order: "rank name points" of each line of the class's score list.
  static QStringList ScoreLines(Program& program) {
    const OrvikClient2::clsClassData* classData = Main(program).ClassData(kScoreClass);
    const OrvikClient2::clsScoreClassData* scoreClass =
        classData != nullptr ? classData->ScoreClassData() : nullptr;
    QStringList lines;
    if (scoreClass == nullptr) return lines;
    for (int i = 1; i <= scoreClass->ResultList().Count(); ++i) {
      const OrvikClient2::clsScoreRunnerData& runner = *scoreClass->ResultList().ScoreRunnerData(i);
      lines << runner.RankToString() + u' ' + runner.RunnerDataObject()->RunnerName() + u' ' +
                   runner.Result();
    }
    return lines;
  }

  clsScreenRealTimeManager realTime;
};

TEST_F(ScreenScoreClassTest, AScoreClassStandsInTheOrderOfPointsWithItsPoints) {
  const QStringList desk = ScoreLines(screen);
  EXPECT_EQ(desk, QStringList({"1 鈴木 彩 149pt", "2 佐藤 健 110pt", "3 高橋 舞 97pt",
                               "4 Lars Holm 67pt"}));

  // The screen's result list page of the class.
  clsScreenResultManager pager;
  pager.setClientSystemObject(&screen.clientSystem);
  const ScreenPage page = pager.NextContents(sctResultList, QStringList{kScoreClass});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Lines(*page), desk);
  for (const clsScreenResultItem& item : page->ResultItems) EXPECT_EQ(item.TopDiff, QString());
  ScreenPicture picture;
  picture.resize(1024, 768);
  clsScreenController drawer;
  drawer.setFontName(clsScreenController::kDefaultFontName);
  drawer.DataSet(&screen.clientSystem, &picture, nullptr);
  drawer.DrawContents(page.get());
  EXPECT_TRUE(SaveWindowScreenshot(picture, QStringLiteral("frmScreen-score-class")));

  // The real-time finish page of the class follows the same order.
  const OrvikClient2::clsClassData& classData = *Main(screen).ClassData(kScoreClass);
  const ScreenPage finishPage = ScreenRealTimePages::FinishPage(classData, 6);
  EXPECT_EQ(Lines(*finishPage), desk);

  // The arrival's page: the same order, the arrival highlighted at its place.
  const ScreenPage arrival =
      realTime.NextContents(sctRealTimeIndivFinish, std::nullopt, std::nullopt);
  ASSERT_NE(arrival, nullptr);
  EXPECT_EQ(Lines(*arrival), desk);
  ASSERT_FALSE(arrival->ResultItems.empty());
  EXPECT_EQ(arrival->ResultItems[0].ForeColor, clsScreenResultItem::kYellow);
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
