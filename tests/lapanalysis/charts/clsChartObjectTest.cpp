/*
 * Feeds lines, points, labels and runner styles straight into a lap chart, without the code that
 * works them out from race data. Coordinates go in as chart units, are cut or dropped against the
 * chart area, and are read back from the chart's lists; the drawing test goes on to the painted
 * pixels. The area tests attach a picture first, because the area takes its size from it. The
 * runner tests attach an analyzer, which has to come before runner settings can be stored.
 */
#include <gtest/gtest.h>

#include "common/ComponentFactory.h"
#include "lapanalysis/charts/ChartTestSupport.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsPictureBox.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;

// A chart area of 400 x 300: the picture is 104 wider and 100 higher.
class ChartAreaTest : public ::testing::Test {
 protected:
  // Declared before the chart and so destroyed after it: the chart is handed just the address of
  // this picture.
  clsPictureBox picture_{504, 400};
  clsChartObject chart_;
  void SetUp() override { chart_.SetPictureObject(&picture_); }
};

TEST_F(ChartAreaTest, AreaIsThePictureLessItsMargins) {
  clsPictureBox picture(600, 400);
  clsChartObject chart;
  chart.SetPictureObject(&picture);
  // The area follows the picture it was given: 600 - 104 = 496 here, against 504 - 104 = 400 for
  // the fixture's chart.
  EXPECT_FLOAT_EQ(chart.Width(), 496);
  EXPECT_FLOAT_EQ(chart.Height(), 300);
  EXPECT_FLOAT_EQ(chart_.Width(), 400);
  EXPECT_FLOAT_EQ(chart_.Height(), 300);
}

struct ClipCase {
  const char* what;
  float x1, y1, x2, y2;
  // False when the whole line is dropped; the expected ends and edges of such a case are not
  // looked at.
  bool stored;
  float ex1, ey1, ex2, ey2;
  // Sum of the edges reported for the stored ends: 1 top, 2 bottom, 4 left, 8 right. A line from
  // the top edge to the bottom edge gives 1 + 2 = 3.
  int edges;
};

TEST_F(ChartAreaTest, RunnerLinesAreCutToTheAreaAndTellTheirEdges) {
  // In the first case y grows 3 per unit of x, so y = 300 is reached at x = 100 + 250 / 3 =
  // 183.333. The corner (0, 0) reports the top edge alone and (400, 300) the bottom edge alone. An
  // end at y = 299.95 counts as touching the bottom though it is not moved, while 299.8 does not.
  // An end at x = -5 after a start inside is stored uncut.
  const ClipCase cases[] = {
      {"leaves through the bottom", 100, 50, 200, 350, true, 100, 50, 183.333f, 300, 2},
      {"through the top-left corner", -50, -50, 50, 50, true, 0, 0, 50, 50, 1},
      {"enters at the left", -100, 100, 100, 200, true, 0, 150, 100, 200, 4},
      {"leaves at the right", 350, 100, 450, 300, true, 350, 100, 400, 200, 8},
      {"inside, ends on the bottom edge", 10, 10, 50, 299.95f, true, 10, 10, 50, 299.95f, 2},
      {"inside, ends just above it", 10, 10, 50, 299.8f, true, 10, 10, 50, 299.8f, 0},
      {"both ends right of the area", 500, 10, 600, 20, false, 0, 0, 0, 0, 0},
      {"end left of the area counts as inside", 10, 10, -5, 20, true, 10, 10, -5, 20, 0},
      {"from the top edge to the bottom edge", 0, 0, 400, 300, true, 0, 0, 400, 300, 3},
      {"both above the area", 10, -10, 20, -5, false, 0, 0, 0, 0, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One chart serves the whole table, so the previous case's line must go before the size and
    // the front entry can speak for this case.
    chart_.ClearChart();
    chart_.AddRunnerLine(c.x1, c.y1, c.x2, c.y2, 3);
    // Fatal on purpose: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(chart_.RunnerLines().size(), c.stored ? 1u : 0u);
    if (!c.stored) continue;
    const clsChartLine& line = chart_.RunnerLines().front();
    EXPECT_NEAR(line.X1, c.ex1, 0.01);
    EXPECT_NEAR(line.Y1, c.ey1, 0.01);
    EXPECT_NEAR(line.X2, c.ex2, 0.01);
    EXPECT_NEAR(line.Y2, c.ey2, 0.01);
    EXPECT_EQ(line.EdgeStatus, c.edges);
    EXPECT_EQ(line.RunnerIndex, 3);
  }
}

TEST_F(ChartAreaTest, BackLinesPointsAndEdgeTextsOutsideTheAreaAreDropped) {
  // A back line with one end outside is dropped whole, where a runner line would be cut at the
  // edge.
  chart_.AddBackLine(10, 10, 401, 10, 0xC0C0C0);  // X2 beyond Width
  chart_.AddBackLine(0, 0, 400, 300, 0xC0C0C0);
  chart_.AddRunnerPoint(400, 300, 1);  // the corner is inside
  chart_.AddRunnerPoint(-1, 10, 1);
  // Positions on the left edge (4) are measured down the height, so 301 is past the end at 300. On
  // the top edge (1) they run along the width, where 200 fits.
  chart_.AddEdgeLabel(QStringLiteral("x"), 4, 301, 0);
  chart_.AddEdgeLabel(QStringLiteral("y"), 1, 200, 0);
  chart_.AddEdgeLabel(QStringLiteral("z"), 3, 9999, 0);  // no edge: kept, never drawn
  ASSERT_EQ(chart_.BackLines().size(), 1u);
  EXPECT_EQ(chart_.BackLines().front().LineColor, 0xC0C0C0);
  EXPECT_EQ(chart_.RunnerPoints().size(), 1u);
  ASSERT_EQ(chart_.EdgeLabels().size(), 2u);
  EXPECT_EQ(chart_.EdgeLabels().at(0).Expression, QStringLiteral("y"));
}

TEST_F(ChartAreaTest, RunnerListsStayInRunnerOrderNewestFirstWithinARunner) {
  chart_.AddRunnerLine(10, 10, 20, 20, 2);
  chart_.AddRunnerLine(30, 30, 40, 40, 1);
  // A new line goes in front of the lines its runner already has. Inserting runner 2 (x 10),
  // runner 1 (x 30) and runner 2 (x 50) therefore gives the order 30, 50, 10.
  chart_.AddRunnerLine(50, 50, 60, 60, 2);
  ASSERT_EQ(chart_.RunnerLines().size(), 3u);
  EXPECT_EQ(chart_.RunnerLines().at(0).RunnerIndex, 1);
  EXPECT_FLOAT_EQ(chart_.RunnerLines().at(1).X1, 50);
  EXPECT_FLOAT_EQ(chart_.RunnerLines().at(2).X1, 10);
}

TEST(ChartGeometryTest, DistanceToASegment) {
  struct Case {
    float px, py, x1, y1, x2, y2, distance;
  };
  // From (0, 10) the foot on the slanted segment is its end (10, 0), hence the square root of 200,
  // 14.142. Past an end the distance to that end counts: from (40, 0) to (20, 10) it is the square
  // root of 500, 22.361. A segment of no length has equal x and equal y, yet must be measured as a
  // point and not answered with the 9999 of horizontal and vertical lines.
  const Case cases[] = {
      {0, 10, 10, 0, 20, 0, 9999},      // horizontal: never measured
      {0, 10, 10, 0, 10, 20, 9999},     // vertical
      {0, 10, 10, 0, 20, 10, 14.142f},  // foot at (10, 0)
      {0, 0, 10, 0, 20, 10, 10},        // beyond the first end
      {40, 0, 10, 0, 20, 10, 22.361f},  // beyond the second end
      {3, 4, 0, 0, 0, 0, 5},            // a point
  };
  for (const Case& c : cases)
    EXPECT_NEAR(clsChartObject::DistanceToSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.distance, 0.001)
        << c.px << "," << c.py;
  // A horizontal line has no single x at a given y, and a vertical one no single y at a given x.
  // Both helpers then answer 1000000, far outside the chart, instead of dividing by zero.
  EXPECT_FLOAT_EQ(clsChartObject::LineXAtY(0, 0, 10, 0, 5), 1000000);
  EXPECT_FLOAT_EQ(clsChartObject::LineYAtX(5, 0, 5, 10, 5), 1000000);
}

TEST_F(ChartAreaTest, MouseFindsTheNearestRunnerWithinSixUnits) {
  chart_.AddRunnerLine(10, 10, 100, 100, 2);
  chart_.AddRunnerLine(0.5f, 40, 30, 70, 1);
  chart_.AddRunnerLine(200, 150, 300, 150, 4);  // horizontal: never picked
  chart_.AddRunnerPoint(350, 250, 5);
  // Mouse positions are in picture units, so the offsets are added to reach a chosen chart point.
  const float ox = clsChartObject::kOffsetX;
  const float oy = clsChartObject::kOffsetY;
  // (50, 52) lies 2 / 1.414 = 1.41 from runner 2's diagonal. A result of 0 in the later checks
  // means that no runner is near enough.
  EXPECT_EQ(chart_.MousePointRunnerIndex(50 + ox, 52 + oy), 2);
  EXPECT_EQ(chart_.MousePointRunnerIndex(250 + ox, 150 + oy), 0);
  EXPECT_EQ(chart_.MousePointRunnerIndex(353 + ox, 254 + oy), 5);  // 5 from the point
  EXPECT_EQ(chart_.MousePointRunnerIndex(354 + ox, 255 + oy), 0);  // 6.4 from it
  // In the left margin the position moves onto the left edge, next to runner 1's start.
  EXPECT_EQ(chart_.MousePointRunnerIndex(10, 41 + oy), 1);
  EXPECT_EQ(chart_.MousePointRunnerIndex(200 + ox, 20 + oy), 0);
}

class ChartRunnerTest : public ::testing::Test {
 protected:
  TelvaneTest::LibraryFolder folder_;
  TelvaneTest::ChartFixture fixture_;
  // Declared last and so destroyed first, while the fixture that owns its analyzer still exists.
  clsChartObject chart_;
};

TEST_F(ChartRunnerTest, DefaultStylesByRunnerIndex) {
  chart_.SetAnalyzer(&fixture_.Analyzer());
  struct Case {
    int index, color, width;
  };
  // The low byte of a colour is red: runner 1's default 0x0000FF is the pure red that the PNG test
  // of the chart modes searches for.
  for (const Case& c : {Case{1, 0x0000FF, 2}, Case{2, 0xFF0000, 2}, Case{3, 0x008000, 2}, Case{4, 0x80C080, 1}}) {
    int color = -1, width = -1, flag = -1;
    chart_.GetRunnerStyle(c.index, color, width, flag);
    EXPECT_EQ(color, c.color) << c.index;
    EXPECT_EQ(width, c.width) << c.index;
    EXPECT_EQ(flag, 0);
  }
  // Width -1 hides a runner. The style then reports width 0 and leaves the colour variable alone,
  // which the starting value 7 reveals, while the raw setting still reads -1.
  chart_.SetRunnerSetting(2, 0x123456, -1, 0);
  int color = 7, width = 7, flag = 7;
  chart_.GetRunnerStyle(2, color, width, flag);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(color, 7);  // not given for a hidden runner
  chart_.GetRunnerSetting(2, color, width, flag);
  EXPECT_EQ(width, -1);
  // The fixture's class has four runners, so index 5 is out of range.
  EXPECT_THROW(chart_.SetRunnerSetting(5, 0, 1, 0), Platform::RuntimeError);
}

TEST_F(ChartRunnerTest, SettingsSurviveReattachingTheSameDataSetOnly) {
  chart_.SetRunnerSetting(1, 0x112233, 3, 1);  // no analyzer: nothing happens
  chart_.SetAnalyzer(&fixture_.Analyzer());
  int color = 0, width = 0, flag = 0;
  chart_.GetRunnerSetting(1, color, width, flag);
  // A stored width of 0 means that nothing was set for this runner, so the call made before the
  // analyzer was attached left no trace.
  EXPECT_EQ(width, 0);
  chart_.SetRunnerSetting(1, 0x112233, 3, 1);
  // The second setting is kept apart from the first: its width 4 must not overwrite the 3 read
  // back below.
  chart_.SetRunnerSetting2(1, 0x445566, 4);
  fixture_.Analyze();  // the same class again
  chart_.SetAnalyzer(&fixture_.Analyzer());
  chart_.GetRunnerSetting(1, color, width, flag);
  EXPECT_EQ(color, 0x112233);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(flag, 1);
  int backColor = 0, backWidth = 0;
  chart_.GetRunnerSetting2(1, backColor, backWidth);
  EXPECT_EQ(backWidth, 4);
  // One more runner: another data set.
  TelvaneTest::AddRunner(*fixture_.Root().ClassData(QStringLiteral("M21")), QStringLiteral("Eva"),
                         {99, 99, 99, 99}, QStringLiteral("6:36"));
  fixture_.Analyze();
  chart_.SetAnalyzer(&fixture_.Analyzer());
  chart_.GetRunnerSetting(1, color, width, flag);
  EXPECT_EQ(width, 0);
}

// Pixel probes: an emphasised runner lies over the others, flag 2 and width
// -1 are not drawn, and the frame is black.
TEST_F(ChartRunnerTest, DrawingOrderAndHiddenRunners) {
  clsPictureBox picture(504, 400);
  chart_.SetPictureObject(&picture);
  chart_.SetAnalyzer(&fixture_.Analyzer());
  // Runners 1 and 2 cross at x = 200, y = 100.25, so the first probe hits a spot where both lines
  // are drawn and shows which one is on top.
  chart_.AddRunnerLine(10, 100, 390, 100.5f, 1);
  chart_.AddRunnerLine(10, 100.5f, 390, 100, 2);
  chart_.AddRunnerLine(10, 200, 390, 200.5f, 3);
  chart_.AddRunnerLine(10, 250, 390, 250.5f, 4);
  chart_.SetRunnerSetting(2, 0x00FF00, 5, 1);  // emphasised, drawn last
  chart_.SetRunnerSetting(3, 0xFF0000, 2, 2);  // drawn in neither pass
  chart_.SetRunnerSetting(4, 0xFF0000, -1, 0);
  chart_.DrawChart();
  // Turns chart units into a picture pixel by adding the chart's offsets.
  const auto at = [&picture](float x, float y) {
    return picture.Image().pixelColor(static_cast<int>(x + clsChartObject::kOffsetX),
                                      static_cast<int>(y + clsChartObject::kOffsetY));
  };
  EXPECT_EQ(at(200, 100), QColor(0, 255, 0));
  EXPECT_EQ(at(200, 200), QColor(Qt::white));
  EXPECT_EQ(at(200, 250), QColor(Qt::white));
  // The picture is 104 wider than the area; half of that, 52, is the column of the frame's left
  // side.
  EXPECT_EQ(picture.Image().pixelColor(52, 200), QColor(Qt::black));
}

TEST(ChartFactoryTest, HostsCreateTheChartByName) {
  // Hosts know the class by this string alone, so it must stay registered under it even if the C++
  // name changes.
  EXPECT_NE(Common::ComponentFactory::Create<clsChartObject>(QStringLiteral("Telvane2.clsChartObject")), nullptr);
}

}  // namespace
