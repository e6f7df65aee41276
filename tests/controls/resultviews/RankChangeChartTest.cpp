/*
 * Checks the rank change chart of one class at a fixed moment, noon, so that no running time
 * depends on the real clock. Each scene is played into the root's journal as finishes,
 * disqualifications and runners still out, and the chart is then built from the main data. Its
 * rows, boxes, counts and marks are compared as start numbers and multiples of the row height and
 * box width, which keeps the expectations free of drawing units. Further tests draw the chart on
 * an image to check the selected row, and check the text in the boxes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/RankChangeChart.h"
#include "controls/resultviews/RankChangePicture.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using ShellTest::kSecond;

// Times are fractions of a day: noon is 0.5, and 30 minutes are 30 / 1440.
constexpr double kChartNoon = 12 / 24.0;
constexpr double kChartMinute = 60 * kSecond;
constexpr int kFirstM21E = 101;
constexpr int kLastM21E = 114;

QString ChartRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

// Puts row and label into one string, so a wrong row shows up in the same list comparison as a
// wrong text. Rows count from 0, the leader.
QString Marked(int row, const QString& label) {
  return QString::number(row) + QLatin1Char(' ') + label;
}
QString FixedLine(int row) {
  return Marked(row, "< " + GetResourceText("RES_RANK_CHANGE_RANK_FIXED"));
}
QString PeopleLine(int row, int count) {
  return Marked(row, GetResourceText("RES_RANK_CHANGE_UPPER") + QString::number(count) +
                         GetResourceText("RES_RANK_CHANGE_PEOPLE"));
}

// A runner still on the course at noon, or not yet started.
struct RunnerOut {
  int number;
  // Running time at noon before the penalty; below 0 a start after noon.
  double minutes;
  double penaltyMinutes = 0;
  // When set, minutes is not used for the start.
  bool noStartTime = false;
};
// A box at the boundary below a row (in rows from the first row's top) and
// in a column of boxes (in box widths).
struct ChartBox {
  int number;
  // 0 is the top edge of the leader's row, 1 the edge between the first two rows. With two rows, 2
  // is the lower edge of the last.
  float boundary;
  float column;
  // Compares the floats exactly, so a box has to sit on a whole boundary and column and not merely
  // near it.
  bool operator==(const ChartBox&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChartBox. Without it a failure would print raw bytes.
void PrintTo(const ChartBox& box, std::ostream* out) {
  *out << box.number << " at boundary " << box.boundary << ", column " << box.column;
}

// One state of class M21E at noon: whoever is neither finished,
// disqualified nor out did not start.
struct ChartScene {
  const char* what;
  std::vector<std::pair<int, int>> finishes;  // start number, minutes
  std::vector<RunnerOut> out;
  std::vector<int> disqualified;
  // With fewer rows than prizes there is no prize mark, so the scenes that keep 6 and have one to
  // three rows expect the winner's mark alone.
  int prizes = 6;
  int qualifying = 0;
  // Start numbers from the leader down; attachments runs parallel to it, with the number of
  // runners counted at each row.
  std::vector<int> rows;
  std::vector<int> attachments;
  std::vector<ChartBox> boxes;
  // A function, so that the resource texts are fetched when the test runs and not when the
  // parameters are built.
  std::function<QStringList()> lines;
  std::function<QStringList()> symbols = [] {
    return QStringList{Marked(0, GetResourceText("RES_RANK_CHANGE_WIN"))};
  };
};

void PrintTo(const ChartScene& scene, std::ostream* out) {
  *out << scene.what;
}

class RankChangeChartTest : public ShellTest::SampleEventNodes,
                            public ::testing::WithParamInterface<ChartScene> {
 protected:
  // Brings all of M21E into a known state and returns once the root has worked the batch in.
  // Numbers outside 101 to 114 are not looked after here.
  void Play(const std::vector<std::pair<int, int>>& finishes, const std::vector<RunnerOut>& out,
            const std::vector<int>& disqualified, int prizes = 6, int qualifying = 0) {
    OrvikClient2::clsChangesData& journal = Journal(root);
    // Starts with the whole class; whoever is named in a list is taken out. Taking a number twice
    // does no harm, which a runner who finishes and is then disqualified relies on.
    std::vector<int> silent;
    for (int number = kFirstM21E; number <= kLastM21E; ++number) silent.push_back(number);
    const auto take = [&](int number) { std::erase(silent, number); };
    for (const auto& [number, minutes] : finishes) {
      // All finishers get the same clock time, 11:00, so only the running time can order them.
      journal.AddGotPrimaryTime(ChartRunner(number), QStringLiteral("OK"), minutes * kChartMinute,
                                0, 11 / 24.0, 0);
      take(number);
    }
    // Comes after the finishes, so that the disqualification is the later entry for a runner in
    // both lists.
    for (const int number : disqualified) {
      journal.AddCompulsoryResultEdit(ChartRunner(number), QStringLiteral("DISQ"), -1.0, 0, -1.0,
                                      0, 0, 0);
      take(number);
    }
    for (const RunnerOut& runner : out) {
      // For 46 minutes the start is 11:14, and for -5 it is 12:05, after the chart's moment. 55
      // minutes with a penalty of 10 give 11:15.
      const double start =
          runner.noStartTime ? 10.0
                             : kChartNoon - (runner.minutes - runner.penaltyMinutes) * kChartMinute;
      journal.AddRunnerStartListStartTimeEdit(ChartRunner(runner.number), start, 0);
      if (runner.penaltyMinutes != 0)
        journal.AddCompulsoryResultEdit(ChartRunner(runner.number), QString(), -1.0, 0, -1.0, 0,
                                        runner.penaltyMinutes * kChartMinute, 0);
      take(runner.number);
    }
    // The rest must not stay open: a runner without a result would be counted as still out and
    // change the numbers in every scene.
    for (const int number : silent)
      journal.AddCompulsoryResultEdit(ChartRunner(number), QStringLiteral("DNS"), -1.0, 0, -1.0, 0,
                                      0, 0);
    journal.AddClassCountEdit(QStringLiteral("CLASS_M21E"), prizes, qualifying);
    int batches = 0;
    // Waiting for the refresh event suits every scene, whatever its lists hold. The lambda refers
    // to the local counter, so the connection has to be cut before Play returns.
    const QMetaObject::Connection counting =
        QObject::connect(root.clientSystem.DataSystemObject(),
                         &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { ++batches; });
    SendAndWait(root, [&] { return batches > 0; });
    QObject::disconnect(counting);
  }
  OrvikClient2::clsClassData& M21E() { return *Main(root).ClassData(QStringLiteral("CLASS_M21E")); }
  // Cuts "RUNNER_101" down to 101. No runner has number 0, which the click test uses for nobody.
  static int NumberOf(const OrvikClient2::clsRunnerData* runner) {
    return runner->ObjectId().mid(QStringLiteral("RUNNER_").size()).toInt();
  }
};

TEST_P(RankChangeChartTest, RowsBoxesCountsAndMarks) {
  const ChartScene& scene = GetParam();
  Play(scene.finishes, scene.out, scene.disqualified, scene.prizes, scene.qualifying);
  // Asserted first, since the chart is built only for a class that has a first place to show.
  ASSERT_TRUE(RankChangeChart::IsEligible(&M21E()));
  const RankChangeChart chart(M21E(), kChartNoon);
  std::vector<int> rows, attachments;
  for (const auto& row : chart.Rows()) {
    rows.push_back(NumberOf(row->RunnerData()));
    attachments.push_back(row->AttachmentCount());
    EXPECT_EQ(row->Position(), chart.Layout().rowHeight * row->Index());
  }
  EXPECT_EQ(rows, scene.rows);
  EXPECT_EQ(attachments, scene.attachments);
  std::vector<ChartBox> boxes;
  // Boxes are compared in the chart's own order. Dividing by row height and box width turns a
  // position into boundary and column, so two boxes at one boundary differ by their column.
  for (const auto& box : chart.Boxes())
    boxes.push_back({NumberOf(box->RunnerData()), box->PosY() / chart.Layout().rowHeight,
                     box->PosX() / chart.Layout().boxWidth});
  EXPECT_EQ(boxes, scene.boxes);
  QStringList lines, symbols;
  for (const RankChangeChart::Mark& line : chart.Lines()) lines << Marked(line.row, line.label);
  for (const RankChangeChart::Mark& symbol : chart.Symbols())
    symbols << Marked(symbol.row, symbol.label);
  EXPECT_EQ(lines, scene.lines());
  EXPECT_EQ(symbols, scene.symbols());
}

// The first two scenes fence in the limit for a box. With a winner at 60 minutes, 46 gets one; at
// 100 minutes, 82 does and 79 does not. As 46 of 60 is only 77 percent, the limit is no single
// percentage of the winning time. Runners below it are still counted at the leader, so attachments
// can exceed the boxes.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RankChangeChartTest,
    ::testing::Values(
        ChartScene{"winner 60 min: 10 min out is counted at the leader, 46 min gets a box",
                   {{101, 60}},
                   {{102, 10}, {103, 46}},
                   {},
                   6,
                   0,
                   {101},
                   {2},
                   {{103, 0, 0}},
                   [] { return QStringList{PeopleLine(0, 2)}; }},
        ChartScene{"winner 100 min: 82 min gets a box, 79 min none",
                   {{101, 100}},
                   {{102, 82}, {103, 79}},
                   {},
                   6,
                   0,
                   {101},
                   {2},
                   {{102, 0, 0}},
                   [] { return QStringList{PeopleLine(0, 2)}; }},
        ChartScene{"50 min and 55 min with a penalty both stand between 40 and 52 min",
                   {{101, 40}, {102, 52}, {103, 58}},
                   {{104, 50}, {105, 55, 10}},
                   {},
                   6,
                   0,
                   {101, 102, 103},
                   {0, 2, 0},
                   {{104, 1, 0}, {105, 1, 1}},
                   [] { return QStringList{FixedLine(0)}; }},
        ChartScene{"slower than every finisher: a box below the last row, counted nowhere",
                   {{101, 40}, {102, 45}},
                   {{103, 60}},
                   {},
                   6,
                   0,
                   {101, 102},
                   {0, 0},
                   {{103, 2, 0}},
                   [] { return QStringList{FixedLine(1)}; }},
        ChartScene{"not yet started and without a start time: counted at the leader, no box",
                   {{101, 40}},
                   {{102, -5}, {103, 0, 0, true}},
                   {},
                   6,
                   0,
                   {101},
                   {2},
                   {},
                   [] { return QStringList{PeopleLine(0, 2)}; }},
        ChartScene{"nobody left: only the rank-fixed line at the last row",
                   {{101, 40}, {102, 52}},
                   {},
                   {},
                   6,
                   0,
                   {101, 102},
                   {0, 0},
                   {},
                   [] { return QStringList{FixedLine(1)}; }},
        ChartScene{"prize 3 and qualify 5 counted over rows without the disqualified",
                   {{101, 40}, {102, 41}, {103, 42}, {104, 43}, {105, 44}, {106, 45}, {107, 46}},
                   {},
                   {103},
                   3,
                   5,
                   {101, 102, 104, 105, 106, 107},
                   {0, 0, 0, 0, 0, 0},
                   {},
                   [] { return QStringList{FixedLine(5)}; },
                   [] {
                     // Marks stand at the row of the place less one: prize 3 at row 2,
                     // qualification 5 at row 4. Without 103 row 2 is 104, who had the fourth best
                     // time.
                     return QStringList{Marked(0, GetResourceText("RES_RANK_CHANGE_WIN")),
                                        Marked(2, GetResourceText("RES_RANK_CHANGE_PRIZE")),
                                        Marked(4, GetResourceText("RES_RANK_CHANGE_QUAL"))};
                   }},
        ChartScene{"one runner out below the winner: the prize and qualification lines",
                   {{101, 40}, {102, 41}, {103, 42}, {104, 43}, {105, 44}, {106, 45}},
                   {{107, 40.5}},
                   {},
                   2,
                   4,
                   {101, 102, 103, 104, 105, 106},
                   {0, 1, 0, 0, 0, 0},
                   {{107, 1, 0}},
                   [] {
                     // The runner out has 40.5 minutes and can no longer beat the 40 of row 0,
                     // whose rank is fixed. One runner can still get in above the prize row and
                     // the qualification row. Row 2 is third of four qualifying places and would
                     // at worst become fourth, so its qualification is fixed.
                     return QStringList{
                         FixedLine(0), PeopleLine(1, 1),
                         Marked(2, "< " + GetResourceText("RES_RANK_CHANGE_QUAL_FIXED")),
                         PeopleLine(3, 1)};
                   },
                   [] {
                     return QStringList{Marked(0, GetResourceText("RES_RANK_CHANGE_WIN")),
                                        Marked(1, GetResourceText("RES_RANK_CHANGE_PRIZE")),
                                        Marked(3, GetResourceText("RES_RANK_CHANGE_QUAL"))};
                   }}));

// A class whose first place is disqualified, or without finishers, has no chart.
TEST_F(RankChangeChartTest, AClassWithoutAFirstPlaceToShowHasNoChart) {
  EXPECT_FALSE(RankChangeChart::IsEligible(nullptr));
  EXPECT_FALSE(RankChangeChart::IsEligible(&M21E())) << "no finisher";
  // 101 is the only finisher and is disqualified, and everybody else did not start.
  Play({{101, 40}}, {}, {101});
  EXPECT_FALSE(RankChangeChart::IsEligible(&M21E()));
}

// Rows are hit edges included; on the boundary of two rows only the upper
// one is framed; beside the rows nothing is. Drawn on an image, the frame is
// red in the hit row only.
TEST_F(RankChangeChartTest, AClickSelectsOneRowTheUpperOneOnABoundary) {
  Play({{101, 40}, {102, 52}, {103, 58}}, {{104, 50}}, {});
  const RankChangeChart chart(M21E(), kChartNoon);
  // Chart coordinates are in twips, 15 to a pixel here, hence the divisions by 15 below.
  const float top = RankChangeChart::kOriginY, left = chart.Layout().rowOriginX;
  const float height = chart.Layout().rowHeight, width = chart.Layout().rowWidth;
  struct Click {
    const char* what;
    float x, y;
    int selected;  // start number, 0 for none
    int framedRow;
  };
  // Hit and miss lie close together: the lower right corner of the last row still selects 103,
  // while one twip below the last row selects nobody.
  const std::vector<Click> clicks{
      {"inside the second row", left + 100, top + height + 100, 102, 1},
      {"on the boundary of the first two rows", left + 100, top + height, 101, 0},
      {"the right edge of the last row", left + width, top + 3 * height, 103, 2},
      {"beside the rows", left + width + 100, top + 100, 0, -1},
      {"below the last row", left + 100, top + 3 * height + 1, 0, -1},
      {"no point", 0, 0, 0, -1},
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.what);
    QImage image(1200, int(chart.SurfaceHeight() / 15), QImage::Format_RGB32);
    // A background that is not red, so a pixel nothing was drawn on cannot pass for the frame.
    image.fill(QColor(0, 0, 96));
    QPainter painter(&image);
    RankChangePicture picture(&painter, RankChangeChart::kSurfaceWidth, 0,
                              chart.SurfaceHeight());
    // The rows come first because drawing them finds the selected runner, whom DrawRest needs.
    const OrvikClient2::clsRunnerData* selected = chart.DrawRows(picture, click.x, click.y);
    chart.DrawRest(picture, selected);
    // Painting is ended before the image is read.
    painter.end();
    EXPECT_EQ(selected != nullptr ? NumberOf(selected) : 0, click.selected);
    // The red frame runs 15 twips inside the row: its lower edge, near the row's left end.
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(image.pixelColor(int((left + 105) / 15), int((top + height * (row + 1) - 15) / 15)) ==
                    QColor(255, 0, 0),
                row == click.framedRow)
          << "row " << row;
  }
}

// Without a selected runner a box shows the running time; with one, "+" and
// the time already used beyond its result (equal counts as beyond), or "-"
// and the time still left to beat it.
TEST(RankChangeBoxLabelTest, RunningTimeOrTheMarginToTheSelectedResult) {
  // A base of 0 stands for no selected runner. 42:06 against 45:00 leaves 174 seconds, shown as
  // 2'54". As fractions of a day such differences need not be exact, so cutting off instead of
  // rounding could show a second too few.
  const struct {
    double running, base;
    const char* label;
  } cases[] = {
      {42 * kChartMinute + 6 * kSecond, 0, "0:42:06"},
      {75 * kChartMinute, 0, "1:15:00"},
      {45 * kChartMinute, 45 * kChartMinute, "+0'00\""},
      {47 * kChartMinute + 5 * kSecond, 45 * kChartMinute, "+2'05\""},
      {42 * kChartMinute + 6 * kSecond, 45 * kChartMinute, "-2'54\""},
      {30 * kChartMinute, 45 * kChartMinute, "-15'00\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clsRankChangeMikikan::TimeLabel(c.running, c.base), QString::fromUtf8(c.label))
        << c.running << " against " << c.base;
}

}  // namespace
}  // namespace OrvikClientCtrl2
