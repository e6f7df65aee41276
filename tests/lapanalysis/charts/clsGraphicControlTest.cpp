/*
 * Turns analysed lap data into each kind of lap chart and checks the result twice, as lists and as
 * pixels. The graphics control reads the fixture's analyzer and fills the chart object with scale
 * lines, runner lines or points, and edge labels. Painting is a second step, made by the chart
 * object itself onto the attached picture, so tests that look at the lists skip it. The chart has
 * to have its picture before anything is laid out, which the shared setup sees to.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "lapanalysis/charts/ChartTestSupport.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/charts/clsPictureBox.h"
#include "lapanalysis/common/basTelvaneCommonPicture.h"
#include <QDir>

namespace {

using namespace Telvane2;

class ChartDrawingTest : public ::testing::Test {
 protected:
  TelvaneTest::LibraryFolder folder_;
  TelvaneTest::ChartFixture fixture_;
  // Gives a chart area of 700 - 104 = 596 by 500 - 100 = 400.
  clsPictureBox picture_{700, 500};
  clsChartObject chart_;
  clsGraphicControl graphics_;

  void SetUp() override { chart_.SetPictureObject(&picture_); }
  // Lays the chart out without painting it. The defaults show the whole chart at its plain size,
  // from its top left corner.
  void Draw(TvChartModeConst mode, float ratioX = 1, float ratioY = 1, float positionX = 0, float positionY = 0) {
    graphics_.DrawChart(fixture_.Analyzer(), chart_, mode, ratioX, ratioY, positionX, positionY);
  }
  // A set, so a runner with many line segments counts once and the order of the list does not
  // matter.
  QSet<int> Runners(const std::vector<clsChartLine>& list) const {
    QSet<int> runners;
    for (const clsChartLine& line : list) runners.insert(line.RunnerIndex);
    return runners;
  }
  // Picks labels whose edge value equals the given one (1 top, 4 left, 8 right) and keeps their
  // order in the list, so two edges can be compared text by text.
  QStringList Labels(int edge) const {
    QStringList texts;
    for (const clsChartChar& label : chart_.EdgeLabels())
      if (label.EdgeStatus == edge) texts << label.Expression;
    return texts;
  }
};

TEST_F(ChartDrawingTest, EveryModeAddsItsScaleAndOneLineOrPointPerRunner) {
  // Items are counted from 1. The values are set before drawing, because the layout reads them
  // from the analyzer.
  fixture_.Analyzer().Item(1)->SetQuillonX(20);
  fixture_.Analyzer().Item(1)->SetQuillonY(-30);
  fixture_.Analyzer().Item(2)->SetQuillonX(-40);
  struct Case {
    TvChartModeConst mode;
    QSet<int> lineRunners;
    QSet<int> pointRunners;
    const char* leftLabel;  // one text the left edge must carry
  };
  // The analyzer's order is the result order: Anna, Bo, Dan, Cia.
  const Case cases[] = {
      {TV_CHART_NORMAL, {1, 2, 3, 4}, {}, "S"},
      {TV_CHART_REALTIME, {1, 2}, {}, "F"},
      {TV_CHART_RELATIVE, {1, 2, 3, 4}, {}, "2"},
      {TV_CHART_RELATIVE_110, {1, 2, 3, 4}, {}, "3"},
      {TV_CHART_RELATIVE_130, {1, 2, 3, 4}, {}, "1"},
      {TV_CHART_CRUISE_MISSRATE, {}, {1, 2, 3, 4}, "2"},  // "0" lies above y = 20
      {TV_CHART_CRUISE_HALFRATIO, {}, {1, 2, 3, 4}, "100%"},
      {TV_CHART_QUILLON, {}, {1, 2, 3, 4}, "0"},
  };
  // The same chart takes the modes one after another, so the empty sets also prove that a new
  // layout removes the lines and points of the mode before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Draw(c.mode);
    EXPECT_EQ(chart_.ChartMode(), c.mode);
    EXPECT_EQ(Runners(chart_.RunnerLines()), c.lineRunners);
    EXPECT_EQ(Runners(chart_.RunnerPoints()), c.pointRunners);
    EXPECT_FALSE(chart_.BackLines().empty());
    EXPECT_TRUE(Labels(4).contains(QLatin1String(c.leftLabel))) << Labels(4).join(QLatin1Char(' ')).toStdString();
    // The right edge repeats the left edge's texts in the same order.
    EXPECT_EQ(Labels(4), Labels(8));
  }
}

TEST_F(ChartDrawingTest, TimeChartsLabelTheControlsAndStopAtAMissingSplit) {
  Draw(TV_CHART_NORMAL);
  // Three controls make four legs, bounded by five labels from start to finish.
  EXPECT_EQ(Labels(4), (QStringList{"S", "1", "2", "3", "F"}));
  // Cia (4th in the result order) skipped control 3: her chart line still
  // reaches the finish through the modified split.
  int ciaSegments = 0;
  // Counts her segments: the comparison adds 1 for a line of runner 4 and 0 for another.
  for (const clsChartLine& line : chart_.RunnerLines()) ciaSegments += line.RunnerIndex == 4;
  EXPECT_GE(ciaSegments, 3);
  EXPECT_TRUE(Labels(1).contains(QStringLiteral("0:00")));
}

TEST_F(ChartDrawingTest, RatiosAndPositionsAreClampedAndStored) {
  // A horizontal ratio of 0.2 is raised to 0.5 and a vertical one of 0.5 to 1, so the two
  // directions have different lower limits.
  Draw(TV_CHART_NORMAL, 0.2f, 0.5f, 0.5f, 3);
  EXPECT_FLOAT_EQ(chart_.RatioX(), 0.5f);
  EXPECT_FLOAT_EQ(chart_.RatioY(), 1);
  EXPECT_FLOAT_EQ(chart_.PositionY(), 0);  // (1 - 1) x 1 / 1
  EXPECT_FLOAT_EQ(chart_.PositionX(), 0);  // narrower than the area
  EXPECT_FLOAT_EQ(chart_.HeightOccupied(), 1);
  // At ratio 2 the chart is twice as high as the area. The furthest position is (2 - 1) / 2 = 0.5,
  // to which the 1 asked for is cut, and the area shows 1 / 2 of the height.
  Draw(TV_CHART_NORMAL, 1, 2, 0, 1);
  EXPECT_FLOAT_EQ(chart_.PositionY(), 0.5f);
  EXPECT_FLOAT_EQ(chart_.HeightOccupied(), 0.5f);
}

TEST_F(ChartDrawingTest, AutoSizeWidensThePictureToTheWholeChart) {
  // Has to be set before the layout, which is where the picture is widened.
  chart_.AutoSize = true;
  Draw(TV_CHART_QUILLON, 3);
  // Three times the area's 596 is 1788. The picture grows with it, so the full width of the chart
  // is in view and the occupied share is 1.
  EXPECT_NEAR(chart_.Width(), 3 * (700 - 104), 1.0);
  EXPECT_NEAR(chart_.WidthOccupied(), 1, 0.01);
}

TEST_F(ChartDrawingTest, MoreThanFiftyOneLegsIsAnError) {
  // 51 controls make 52 legs, one more than a chart can take. The count is overwritten in this
  // test's own analyzer, which is built anew for the next test.
  fixture_.Analyzer().ControlCount = 51;
  EXPECT_ANY_THROW(Draw(TV_CHART_NORMAL));
}

// Each mode drawn and saved as PNG: the saved image carries the runners'
// colours and the black frame. The images stay in the screenshot folder.
TEST_F(ChartDrawingTest, EveryModeSavedAsPngShowsItsRunners) {
  ASSERT_TRUE(basTelvaneCommon::IsPngWriterAvailable());
  // Walks the mode constants by number, so they must stay consecutive, with the normal chart first
  // and the quillon chart last. A mode added after that needs a new upper bound.
  for (int mode = TV_CHART_NORMAL; mode <= TV_CHART_QUILLON; ++mode) {
    SCOPED_TRACE(mode);
    Draw(static_cast<TvChartModeConst>(mode));
    chart_.DrawChart();
    // The folder hangs on ORVIK_BUILD_DIR, which the test run has to set for the images to land in
    // the build tree.
    const QString folder = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/lapchart_mode%1.png").arg(mode);
    ASSERT_TRUE(basTelvaneCommon::SavePictureAsPng(picture_, path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // Image comparison takes the pixel format into account, so the loaded file is first brought to
    // the picture's RGB32.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), picture_.Image()) << "saved without loss";
    EXPECT_EQ(image.pixelColor(52, 200), QColor(Qt::black));  // the frame's left side
    // Searches inside the frame for one pixel of exactly runner 1's colour and stops at the first.
    // A blended edge pixel would not match, so some part of the line must be painted in full
    // colour.
    bool red = false;
    for (int y = 50; y < image.height() - 50 && !red; ++y)
      for (int x = 52; x < image.width() - 52 && !red; ++x) red = image.pixelColor(x, y) == QColor(255, 0, 0);
    // The miss rate chart is let through without a red pixel; the other modes must show one.
    EXPECT_TRUE(red || mode == TV_CHART_CRUISE_MISSRATE) << "runner 1 in red";
  }
}

}  // namespace
