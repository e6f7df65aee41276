#include <gtest/gtest.h>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/MikikanListRows.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::OrvikRunnerSex;
using ShellTest::kSecond;

QStringList FirstCells(const QList<QStringList>& rows) {
  QStringList cells;
  for (const QStringList& row : rows) cells << row[0];
  return cells;
}

// The root on the sample event, where all 80 runners (101 to 180) count as
// out until a desk records them.
class MikikanListRowsTest : public ShellTest::SampleEventNodes {
 protected:
  void Finish(const QString& runner) {
    Journal(root).AddGotPrimaryTime(runner, QStringLiteral("OK"), 40 * 60 * kSecond, 0,
                                    11 * 3600 * kSecond, 0);
  }
};

TEST_F(MikikanListRowsTest, EveryRunnerOutInRunnerTableOrderWithTheSixCells) {
  const QList<QStringList> rows = MikikanListRows::Rows(Main(root));
  ASSERT_EQ(rows.size(), 84);
  ASSERT_EQ(Main(root).NotFinishCount(), 84);
  const OrvikClient2::clsRunnerData& first = *Main(root).RunnerData(1);
  EXPECT_EQ(rows[0].join(QLatin1Char('|')),
            QStringList({"(101)", "M21E", "10:00:00", first.RunnerName(), first.ClubName(), ""})
                .join(QLatin1Char('|')));
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), MikikanListRows::kColumns);
}

// A finish, a did-not-start, start-number, start-time and age edits in one
// batch: the finished and the absent leave, each row keeps its table place.
TEST_F(MikikanListRowsTest, ABatchOfDeskRecordsShowsInTheRows) {
  Finish(QStringLiteral("RUNNER_101"));
  Journal(root).AddCompulsoryResultEdit(QStringLiteral("RUNNER_102"), QStringLiteral("DNS"), -1.0,
                                        0, -1.0, 0, 0, 0);
  Journal(root).AddRunnerChangeStartNumber(QStringLiteral("RUNNER_136"), 7);
  Journal(root).AddRunnerChangeStartNumber(QStringLiteral("RUNNER_137"), 1234);
  Journal(root).AddRunnerStartListStartTimeEdit(QStringLiteral("RUNNER_103"), 10.0, 0);
  Journal(root).AddRunnerNameEdit(QStringLiteral("RUNNER_104"), QStringLiteral("Sho Kimura"),
                                  QString(), QStringLiteral("Tohoku"), QString(), QString(),
                                  QString(), 34, OrvikRunnerSex::Male);
  SendAndWait(root,
              [this] { return Main(root).RunnerData(QStringLiteral("RUNNER_7")) != nullptr; });

  const QList<QStringList> rows = MikikanListRows::Rows(Main(root));
  ASSERT_EQ(rows.size(), 82);
  const QStringList numbers = FirstCells(rows);
  EXPECT_FALSE(numbers.contains(QStringLiteral("(101)")));
  EXPECT_FALSE(numbers.contains(QStringLiteral("(102)")));
  // A new start number moves the runner to the end of the runner table.
  EXPECT_EQ(numbers.indexOf(QStringLiteral("(007)")), numbers.indexOf(QStringLiteral("(184)")) + 1)
      << "the table's order, not the start numbers'";
  EXPECT_EQ(numbers.indexOf(QStringLiteral("(1234)")),
            numbers.indexOf(QStringLiteral("(007)")) + 1);
  EXPECT_EQ(rows[0][0], QStringLiteral("(103)"));
  EXPECT_EQ(rows[0][2], QString()) << "no start time";
  EXPECT_EQ(rows[1][0], QStringLiteral("(104)"));
  EXPECT_EQ(rows[1][5], QStringLiteral("34"));
  EXPECT_EQ(rows[2][5], QString()) << "no age";
}

// The count of runners out says 3 more or 5 fewer than the runners found:
// the rows are the runners found, no blank row and none left off.
TEST_F(MikikanListRowsTest, ACountThatDiffersFromTheRunnersFoundChangesNothing) {
  const QStringList found = FirstCells(MikikanListRows::Rows(Main(root)));
  for (const int shift : {3, -5}) {
    SCOPED_TRACE(shift);
    for (int k = 0; k < std::abs(shift); ++k)
      shift > 0 ? Main(root).IncreaseStartCount() : Main(root).IncreaseFinishCount();
    EXPECT_EQ(Main(root).NotFinishCount(), 84 + shift);
    EXPECT_EQ(FirstCells(MikikanListRows::Rows(Main(root))), found);
    for (int k = 0; k < std::abs(shift); ++k)
      shift > 0 ? Main(root).DecreaseStartCount() : Main(root).DecreaseFinishCount();
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
