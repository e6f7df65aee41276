#include <gtest/gtest.h>

#include "ScreenLiveTestSupport.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// The classes of the rotation, at six lines a page. Settled leaders run
// about 1000 seconds; unsettled finishers 40000 seconds, more than the
// rank-fix time the last finish of the event (20:00, class 11) leaves them.
//  C1   12 runners, 3 points: 3 settled, passings at P1 (two), P2 and P3
//  C2    6 runners: 1 settled
//  C3   14 runners: 12 settled, 2 out                 (12 >= 2 x 6)
//  C4   10 runners: 7 settled, 3 unsettled, none out
//  C5   10 runners: 7 settled, 2 unsettled, 1 out     (7 / 10 = 0.7)
//  C6   10 runners: 6 settled, 3 unsettled, 1 out     (6 / 10 = 0.6)
//  C7   10 runners: 5 settled, 5 out
//  C8    4 runners, 1 point: all finished, one passing
//  C9    4 runners, 3 points: no results, passings at P2 and P3
//  C10   3 runners: nothing yet
//  C11   2 runners: the late finish
class ScreenRotationTest : public ScreenRealTimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenLive({{12, 3}, {6, 0}, {14, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0},
                                      {4, 1}, {4, 3}, {3, 0}, {2, 0}}));
    first = {0};
    for (int c = 1; c <= 11; ++c) first.push_back(first.back() + std::vector<int>{0, 12, 6, 14, 10, 10, 10, 10, 4, 4, 3, 2}[c - 1]);
    const auto settle = [&](int c, int settled, int unsettled) {
      for (int i = 1; i <= settled; ++i) Finish(root, first[c] + i, 1000 + 10 * i);
      for (int i = settled + 1; i <= settled + unsettled; ++i) Finish(root, first[c] + i, 40000 + 10 * i, 50000);
    };
    settle(1, 3, 0);
    Pass(root, 4, 1, 300);
    Pass(root, 5, 1, 310);
    Pass(root, 4, 2, 600);
    Pass(root, 4, 3, 900);
    settle(2, 1, 0);
    settle(3, 12, 0);
    settle(4, 7, 3);
    settle(5, 7, 2);
    settle(6, 6, 3);
    settle(7, 5, 0);
    settle(8, 4, 0);
    Pass(root, first[8] + 1, 1, 300);
    Pass(root, first[9] + 1, 2, 300);
    Pass(root, first[9] + 1, 3, 600);
    Finish(root, first[11] + 1, 3600, 72000);
    ASSERT_NO_FATAL_FAILURE(Flush(root));
    manager.Activate(6);
  }
  // The pages of `count` requests: "kind class point", "p/n" after list pages.
  QStringList Pages(int count, const std::optional<QStringList>& classes,
                    const std::optional<QStringList>& points = std::nullopt) {
    QStringList pages;
    for (int i = 0; i < count; ++i) {
      const ScreenPage page = Next(classes, points);
      QString text = Kind(page.get());
      if (page && page->PageIndex > 0) text += QStringLiteral(" %1/%2").arg(page->PageIndex).arg(page->PageSize);
      pages << text;
    }
    return pages;
  }
  static QStringList Classes(std::initializer_list<int> numbers) {
    QStringList ids;
    for (int n : numbers) ids << Class(n);
    return ids;
  }

  std::vector<int> first;
};

TEST_F(ScreenRotationTest, WhichClassesTurnAndWhatTheyShow) {
  const QString finish = QStringLiteral("FINISH_POINT");
  const struct {
    const char* what;
    std::optional<QStringList> classes;
    std::optional<QStringList> points;
    QStringList pages;
  } cases[] = {
      {"a followed class cycles through its finish and its points", Classes({1}), std::nullopt,
       {"3 C1", "4 C1 P3", "4 C1 P2", "4 C1 P1", "3 C1", "4 C1 P3"}},
      {"only the selected points", Classes({1}), QStringList{finish, Point(1), Point(3)},
       {"3 C1", "4 C1 P3", "4 C1 P1", "3 C1"}},
      {"the finish alone shows no point", Classes({1}), QStringList{finish}, {"3 C1", "3 C1"}},
      // The rotation goes on where the last case left it: a reset keeps its place.
      {"two classes show their finishes in turn", Classes({1, 2}), std::nullopt, {"3 C2", "3 C1", "3 C2"}},
      {"12 settled of 6 lines", Classes({3}), std::nullopt, {"3 C3 1/2"}},
      {"nobody out", Classes({4}), std::nullopt, {"3 C4 1/2"}},
      {"7 of 10 settled", Classes({5}), std::nullopt, {"3 C5 1/2"}},
      {"6 of 10 settled", Classes({6}), std::nullopt, {"3 C6"}},
      {"5 settled", Classes({7}), std::nullopt, {"3 C7"}},
      {"results but no candidate: its passing is passed over too", Classes({8}), std::nullopt, {"3 C8 1/1"}},
      {"no results: the last list with passings", Classes({9}), std::nullopt, {"4 C9 P3", "4 C9 P3"}},
      {"no results, the finish alone: nothing", Classes({9}), QStringList{finish}, {"none"}},
      {"nothing at all: the start lists", Classes({10}), std::nullopt, {"5 C10 1/1"}},
      {"no candidate under a point selection: nothing", Classes({4}), QStringList{Point(1)}, {"none"}},
      {"results, points only: the passing", Classes({8}), QStringList{Point(1)}, {"4 C8 P1"}},
      {"only the third qualifies", Classes({3, 4, 7}), std::nullopt, {"3 C7", "3 C7", "3 C7"}},
  };
  for (const auto& c : cases) {
    manager.Activate(6);
    manager.Init();
    EXPECT_EQ(Pages(int(c.pages.size()), c.classes, c.points), c.pages) << c.what;
  }
  // The only qualifying class settles right after its page: one pass over
  // the three, then the result pager's first class.
  for (int i = 6; i <= 10; ++i) Finish(root, first[7] + i, 2000 + i);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  manager.Activate(6);
  EXPECT_EQ(Pages(1, Classes({3, 4, 7})), QStringList{"3 C3 1/2"});
}

TEST_F(ScreenRotationTest, EveryOpenClassInClassOrder) {
  // C1, C2, C6, C7, C9 and C11 qualify (C9 by its passings).
  EXPECT_EQ(Pages(7, std::nullopt),
            (QStringList{"3 C1", "3 C2", "3 C6", "3 C7", "4 C9 P3", "3 C11", "3 C1"}));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
