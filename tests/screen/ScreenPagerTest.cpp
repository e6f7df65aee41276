/*
 * Tests how the result and start pagers cut classes into pages of 12 lines and walk through them.
 * NextContents hands out one page per call: it takes a class's pages at that class's turn, queues
 * them, and goes on to the next class when they are used up. The cycle position and the queue live
 * in the pager, so tests call Init to begin again. Steps turns a series of calls into short texts
 * that show class, page and line count.
 */
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "client/entities/clsClassData.h"
#include "screen/clsScreenResultManager.h"
#include "screen/clsScreenStartManager.h"

namespace OrvikScreen2::ScreenTest {
namespace {

QString ClassId(int number) { return QStringLiteral("CLASS_C%1").arg(number); }

// "class:page/pages:lines" of each step.
template <class Pager>
QStringList Steps(Pager& pager, qint32 kind, const std::optional<QStringList>& selection, int count) {
  QStringList steps;
  for (int i = 0; i < count; ++i) {
    // The selection goes along with each call, while the place in the cycle is kept by the pager
    // between calls.
    const ScreenPage page = pager.NextContents(kind, selection);
    if (!page) {
      steps << QStringLiteral("none");
      continue;
    }
    EXPECT_EQ(page->ContentsType, kind);
    // Start lists fill StartItems, and the result kinds used here fill ResultItems.
    const int lines = static_cast<int>(kind == sctStartList ? page->StartItems.size() : page->ResultItems.size());
    // PageIndex counts from 1, and PageSize is the number of pages, not of lines. mid(6) cuts
    // CLASS_ off, so C2:2/2:1 is the second of two pages of CLASS_C2, with one line.
    steps << QStringLiteral("%1:%2/%3:%4").arg(page->ClassObjectId.mid(6)).arg(page->PageIndex).arg(page->PageSize).arg(lines);
  }
  return steps;
}

class ScreenPagerTest : public ScreenEventRoot {
 protected:
  void SetUp() override {
    // 12, 13, 24, 0 and 30 runners; everyone but class 5 finished.
    ASSERT_NO_FATAL_FAILURE(OpenEvent({12, 13, 24, 0, 30}));
    // Runners are numbered through the classes: 12 + 13 + 24 = 49 covers classes 1 to 3, and class
    // 5 has runners 50 to 79.
    ASSERT_NO_FATAL_FAILURE(FinishRunners(root, 1, 49));
    results.setClientSystemObject(&root.clientSystem);
    starts.setClientSystemObject(&root.clientSystem);
  }
  clsScreenResultManager results;
  clsScreenStartManager starts;
};

TEST_F(ScreenPagerTest, PagesOfOneClassByItsSize) {
  // With 12 lines to a page, 13 runners need a second page for one line, 24 fill two pages
  // exactly, and an empty class has no page.
  const struct {
    int classNumber;
    int pages;
    int lastPageLines;
  } cases[] = {{1, 1, 12}, {2, 2, 1}, {3, 2, 12}, {4, 0, 0}};
  for (const auto& c : cases) {
    const auto pages = results.ResultContentsList(ClassId(c.classNumber));
    // An unknown class gives no value, whereas a known class without lines gives an empty list.
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(int(pages->size()), c.pages) << c.classNumber;
    // back() must not be called on an empty list.
    if (c.pages == 0) continue;
    EXPECT_EQ(int(pages->back()->ResultItems.size()), c.lastPageLines);
    EXPECT_EQ(pages->back()->PageSize, c.pages);
    EXPECT_EQ(pages->back()->PageIndex, c.pages);
  }
  EXPECT_FALSE(results.ResultContentsList(QStringLiteral("CLASS_NONE")).has_value());
  // The start list of class 5 has its 30 runners, the result list none.
  EXPECT_EQ(starts.StartContentsList(ClassId(5))->size(), 3U);
  EXPECT_TRUE(results.ResultContentsList(ClassId(5))->empty());
}

TEST_F(ScreenPagerTest, OnePageLimitShowsTheFirstPageOfEachClass) {
  FinishRunners(root, 50, 79);
  results.setLimitOnePage(true);
  const auto pages = results.ResultContentsList(ClassId(5));
  ASSERT_EQ(pages->size(), 1U);
  EXPECT_EQ(pages->front()->PageIndex, 1);
  // The limit drops pages but not their count, so the page still says 1 of 3.
  EXPECT_EQ(pages->front()->PageSize, 3);
  EXPECT_EQ(pages->front()->ResultItems.size(), 12U);
  // Class 5 is named first in the selection, yet class 1 comes first, as the table order decides.
  EXPECT_EQ(Steps(results, sctResultList, QStringList{ClassId(5), ClassId(1)}, 3),
            (QStringList{"C1:1/1:12", "C5:1/3:12", "C1:1/1:12"}));
}

TEST_F(ScreenPagerTest, SelectionsAndCycles) {
  // None and empty both mean every class; classes in table order.
  const QStringList everyClass{"C1:1/1:12", "C2:1/2:12", "C2:2/2:1", "C3:1/2:12", "C3:2/2:12", "C1:1/1:12"};
  EXPECT_EQ(Steps(results, sctResultList, std::nullopt, 6), everyClass);
  // Without this the second series would go on after the class 1 page that ended the first.
  // Classes 4 and 5 have no results and are passed over.
  results.Init();
  EXPECT_EQ(Steps(results, sctResultList, QStringList(), 6), everyClass);
  // Classes of 2, 0 and 1 pages.
  results.Init();
  EXPECT_EQ(Steps(results, sctRealTimeIndivFinish, QStringList{ClassId(3), ClassId(4), ClassId(1)}, 4),
            (QStringList{"C1:1/1:12", "C3:1/2:12", "C3:2/2:12", "C1:1/1:12"}));
  // A last selected class without results: the result pager begins again in
  // the same step, the start pager answers none first.
  results.Init();
  EXPECT_EQ(Steps(results, sctResultList, QStringList{ClassId(1), ClassId(4)}, 2),
            (QStringList{"C1:1/1:12", "C1:1/1:12"}));
  EXPECT_EQ(Steps(starts, sctStartList, QStringList{ClassId(1), ClassId(4)}, 3),
            (QStringList{"C1:1/1:12", "none", "C1:1/1:12"}));
  // Ids that name no class: nothing at all.
  EXPECT_EQ(Steps(results, sctResultList, QStringList{"CLASS_NONE"}, 1), QStringList{"none"});
}

TEST_F(ScreenPagerTest, InitInTheMiddleOfAClassDropsItsPages) {
  // This leaves page 2 of class 2 in the queue. After Init the class starts again at page 1
  // instead of showing that page.
  EXPECT_EQ(Steps(results, sctResultList, QStringList{ClassId(2), ClassId(3)}, 1), QStringList{"C2:1/2:12"});
  results.Init();
  EXPECT_EQ(Steps(results, sctResultList, QStringList{ClassId(2), ClassId(3)}, 2),
            (QStringList{"C2:1/2:12", "C2:2/2:1"}));
}

TEST_F(ScreenPagerTest, QueuedPagesKeepTheirDataAndTheNextTurnShowsTheEdit) {
  // Class 2's pages are built at its turn; its last runner finishes first
  // afterwards and is at the top only on the class's next turn.
  ASSERT_EQ(Steps(results, sctResultList, QStringList{ClassId(2)}, 1), QStringList{"C2:1/2:12"});
  Journal(root).AddGotPrimaryTime(QStringLiteral("RUNNER_25"), QStringLiteral("OK"), 100 * kSecond, 0,
                                  37100 * kSecond, 0);
  int batches = 0;
  QObject::connect(root.clientSystem.DataSystemObject(), &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                   [&] { ++batches; });
  ASSERT_TRUE(Journal(root).FlashStock());
  // The refresh has to be over before the next page is taken, or the unchanged rank would prove
  // nothing.
  ASSERT_TRUE(WaitFor([&] { return batches > 0; }));
  const ScreenPage queued = results.NextContents(sctResultList, QStringList{ClassId(2)});
  ASSERT_EQ(queued->ResultItems.size(), 1U);
  EXPECT_EQ(queued->ResultItems[0].RunnerObjectId, QStringLiteral("RUNNER_25"));
  EXPECT_EQ(queued->ResultItems[0].RankToString, QStringLiteral("13"));
  // The queue is empty again, so this call builds the class's pages from the edited data.
  const ScreenPage next = results.NextContents(sctResultList, QStringList{ClassId(2)});
  EXPECT_EQ(next->ResultItems[0].RunnerObjectId, QStringLiteral("RUNNER_25"));
  EXPECT_EQ(next->ResultItems[0].RankToString, QStringLiteral("1"));
  // The winner has 100 seconds and the gap of 15'13" is 913, so the second place ran 1013.
  EXPECT_EQ(next->ResultItems[1].TopDiff, QStringLiteral("+15'13\""));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
