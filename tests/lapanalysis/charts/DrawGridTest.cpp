/*
 * Checks how the lap table of an analysis is drawn into a grid. The drawing code talks only to the
 * grid interface, so the tests hand it three kinds: one over a real table widget to read cells and
 * colours, one that records the calls to check their order, and the library's own, which does
 * nothing. In each case an analyzer is filled and executed first and then passed to DrawGrid with
 * the grid. The last test draws a sample event and saves pictures of the window.
 */
#include <gtest/gtest.h>

#include <QTableWidget>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/charts/clsGridObject.h"
#include "lapanalysis/files/clsFileControl.h"
#include "platform/CodePage.h"
#include "support/WindowScreenshot.h"
#include "tools/lapsite/LapTableGrid.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::kSkipLap;

// Every call the drawing makes, in order, with the colours it was given.
class RecordingGrid : public clsGridObject {
 public:
  QStringList calls;

  // Gives each colour role a number of its own, so that a recorded colour shows which role was
  // asked for: role 3 is logged as 103.
  qint32 Color(int colorType) const override { return 100 + colorType; }
  void setTextMatrix(int row, int col, const QString& text) override {
    calls << QStringLiteral("Text %1,%2 %3").arg(row).arg(col).arg(text);
  }
  void Clear() override { calls << QStringLiteral("Clear"); }
  void setVisible(bool visible) override { calls << QStringLiteral("Visible %1").arg(visible); }
  void setCols(int count) override { calls << QStringLiteral("Cols %1").arg(count); }
  void setRows(int count) override { calls << QStringLiteral("Rows %1").arg(count); }
  void setColWidth(int index, int width) override {
    calls << QStringLiteral("ColWidth %1 %2").arg(index).arg(width);
  }
  // All four numbers are logged as they come, including -1 for an end of the range that the caller
  // left out.
  void SelectCell(int row, int col, int rowSel, int colSel) override {
    calls << QStringLiteral("Select %1,%2 %3,%4").arg(row).arg(col).arg(rowSel).arg(colSel);
  }
  void setCellBackColor(qint32 color) override { calls << QStringLiteral("Back %1").arg(color); }
  void setCellAlignment(TvAlignTypeConst alignment) override {
    calls << QStringLiteral("Align %1").arg(alignment);
  }
  void setColAlignment(int index, TvAlignTypeConst alignment) override {
    calls << QStringLiteral("ColAlign %1 %2").arg(index).arg(alignment);
  }
  void setCellForeColor(qint32 color) override { calls << QStringLiteral("Fore %1").arg(color); }
};

// Two classes on one course of two controls (three legs). In M21 Ann, Bob,
// Cid and Dan run leg 1 first to fourth; Eve skips control 2.
class DrawGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The padding of the cells depends on this code page: the arrow of a skipped leg takes two
    // bytes in CP932, so five spaces and the arrow fill seven columns.
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932"));
    auto m21 = AddClass(QStringLiteral("M21"));
    AddRunner(*m21, QStringLiteral("Ann Berg"), {60, 120, 30}, QStringLiteral("0:03:30"));
    AddRunner(*m21, QStringLiteral("Bob"), {70, 110, 40}, QStringLiteral("0:03:40"));
    AddRunner(*m21, QStringLiteral("Cid"), {80, 150, 50}, QStringLiteral("0:04:40"));
    AddRunner(*m21, QStringLiteral("Dan"), {90, 130, 60}, QStringLiteral("0:04:40"));
    AddRunner(*m21, QStringLiteral("Eve"), {100, kSkipLap, 170}, QStringLiteral("0:04:30"));
    AddRunner(*AddClass(QStringLiteral("W21")), QStringLiteral("Fay"), {65, 125, 35},
              QStringLiteral("0:03:45"));
  }
  // The code page is a setting of the whole process, so the one found at the start is put back for
  // the tests that follow.
  void TearDown() override { Platform::CodePage::SetSystemCodePage(savedCodePage_); }

  // Both classes get course number 1, which is what lets the mixed test select them together.
  std::shared_ptr<clsClassData> AddClass(const QString& name) {
    auto classData = root_->AddClass(name);
    classData->ControlCount = 2;
    classData->CourseNum = 1;
    return classData;
  }
  // Replaces the analyzer held by the fixture, so a reference from an earlier call is dead after
  // the next one.
  clsAnalyzer& Analyze(const QString& className) {
    analyzer_ = root_->NewAnalyzer();
    analyzer_->AddClass(className);
    analyzer_->Execute();
    return *analyzer_;
  }
  // The column of a runner in the drawn table.
  int Column(const QString& name) const {
    for (int i = 1; i <= analyzer_->Count(); ++i)
      if (analyzer_->Item(i)->RunnerName() == name) return i;
    return -1;
  }
  // A cell that was never filled has no item and reads as an empty text, so a comparison fails
  // instead of crashing. Background has no such check and needs a cell that exists.
  QString Cell(int row, int col) const {
    return table_.item(row, col) ? table_.item(row, col)->text() : QString();
  }
  QColor Background(int row, int col) const { return table_.item(row, col)->background().color(); }
  // Red is in the lowest byte of the number, then green, then blue, the reverse of the usual Qt
  // order, so the parts are taken out one by one.
  QColor Role(TvColorTypeConst role) const {
    const qint32 rgb = host_.Color(role);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16);
  }
  static QString Text(const char* key) {
    return basTelvaneCommon::GetResourceText(QLatin1String(key));
  }

  // Read while the fixture is constructed, which is before SetUp changes the code page.
  QByteArray savedCodePage_ = Platform::CodePage::SystemCodePage();
  TelvaneTest::LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  std::unique_ptr<clsAnalyzer> analyzer_;
  clsGraphicControl& graphics_ = root_->GraphicControl();
  QTableWidget table_;
  // Works on table_ by reference and therefore has to come after it.
  LapSiteTool::LapTableGrid host_{table_};
};

// With 2 controls the elapsed block starts at row 8 and the totals stand
// at rows 19 and 24; the best three legs are marked, the fourth is not.
TEST_F(DrawGridTest, TwoControlsGiveTwentySevenRowsWithTheBestLegsMarked) {
  graphics_.DrawGrid(Analyze(QStringLiteral("M21")), host_);
  ASSERT_EQ(table_.rowCount(), 27);
  // One column of labels and one for each of the five runners of M21.
  EXPECT_EQ(table_.columnCount(), 6);
  const QList<std::pair<int, QString>> labels{
      {0, Text("RES_META_NAME")},
      {4, Text("RES_META_SPLITS")},
      {5, QStringLiteral("S→1")},
      {8, Text("RES_META_ELAPSE")},
      {9, QStringLiteral("→1")},
      {19, Text("RES_META_TOTAL")},
      {20, Text("RES_META_MISTAKE")},
      {24, Text("RES_META_TOTAL")},
      {26, Text("RES_META_WITHOUT_MISTAKE_2")},
      {12, Text("RES_META_ANALYSIS_RESULT") + QStringLiteral("(%)")}};
  for (const auto& [row, label] : labels) EXPECT_EQ(Cell(row, 0), label) << row;

  const int ann = Column(QStringLiteral("Ann Berg"));
  const int bob = Column(QStringLiteral("Bob"));
  const int dan = Column(QStringLiteral("Dan"));
  const int eve = Column(QStringLiteral("Eve"));
  // The space in the name is dropped when it is drawn.
  EXPECT_EQ(Cell(0, ann), QStringLiteral("AnnBerg"));
  EXPECT_EQ(Cell(3, bob), QStringLiteral("   2"));
  // Four columns for the rank with its bracket, then seven for the time.
  EXPECT_EQ(Cell(5, ann), QStringLiteral("  1)   1:00"));
  EXPECT_EQ(Background(5, ann), Role(TV_COLOR_RANK1));
  EXPECT_EQ(Background(5, bob), Role(TV_COLOR_RANK2));
  EXPECT_EQ(Cell(5, dan), QStringLiteral("  4)   1:30"));
  // Rank 4 is still written, but the background is the one of an ordinary lap.
  EXPECT_EQ(Background(5, dan), Role(TV_COLOR_LAP));
  // Eve's skipped leg has no rank: four spaces, then the mark right-aligned in seven columns.
  EXPECT_EQ(Cell(6, eve), QStringLiteral("    ") + QStringLiteral("     ↓"));
  EXPECT_EQ(Background(6, eve), Role(TV_COLOR_LAP));
  // The last row of the elapsed block is the finish: 60 + 120 + 30 seconds make 3:30, the best
  // total.
  EXPECT_EQ(Cell(11, ann), QStringLiteral("  1)   3:30"));
  EXPECT_EQ(Background(11, ann), Role(TV_COLOR_RANK1));
  EXPECT_EQ(Background(19, ann), Role(TV_COLOR_RELATIVETOTAL));
  EXPECT_EQ(Background(24, ann), Role(TV_COLOR_MISSTOTAL));
  EXPECT_EQ(Background(24, 0), Role(TV_COLOR_MISSTOTAL_TITLE));
  EXPECT_TRUE(table_.isVisible());
}

// The grid is hidden before anything else and shown once, at the end, on
// the first lap cell of the first runner.
TEST_F(DrawGridTest, TheGridIsHiddenWhileItIsFilledAndShownOnce) {
  RecordingGrid grid;
  graphics_.DrawGrid(Analyze(QStringLiteral("M21")), grid);
  ASSERT_GT(grid.calls.size(), 10);
  // Rows and columns must be set before the widths, since a width needs its column. The labels get
  // 1230 and each runner 1080.
  EXPECT_EQ(
      grid.calls.mid(0, 10),
      QStringList({"Visible 0", "Clear", "Rows 27", "Cols 6", "ColWidth 0 1230", "ColWidth 1 1080",
                   "ColWidth 2 1080", "ColWidth 3 1080", "ColWidth 4 1080", "ColWidth 5 1080"}));
  // Row 5 is the first lap and column 1 the first runner; the selection also leaves the cursor
  // there when the grid appears.
  EXPECT_EQ(grid.calls.mid(grid.calls.size() - 2), QStringList({"Select 5,1 -1,-1", "Visible 1"}));
  EXPECT_EQ(grid.calls.filter(QStringLiteral("Visible")).size(), 2);
  // The first block: its labels, then its runner cells, in the grid's own colours.
  const qsizetype block = grid.calls.indexOf(QStringLiteral("ColAlign 0 0"));
  EXPECT_EQ(
      grid.calls.mid(block + 1, 5),
      QStringList({"Select 0,0 1,-1", QStringLiteral("Back %1").arg(100 + TV_COLOR_NAME_TITLE),
                   "Select 0,1 1,5", QStringLiteral("Align %1").arg(TV_ALIGN_LEFT),
                   QStringLiteral("Back %1").arg(100 + TV_COLOR_NAME)}));
  // The marks are made by the background alone; the drawing sets no text colour here.
  EXPECT_TRUE(grid.calls.filter(QStringLiteral("Fore")).isEmpty());
}

// Nothing to show: the grid is cleared, also of an earlier analysis, and stays hidden.
TEST_F(DrawGridTest, AnAnalysisWithoutRunnersOrControlsLeavesTheGridClearedAndHidden) {
  AddClass(QStringLiteral("Empty"));
  // Added through the root and not through the helper of the fixture, so the class is given no
  // control count. Its runner has a result, so only the missing controls can stop the drawing.
  root_->AddClass(QStringLiteral("NoControls"))->AddLap()->SetResult(QStringLiteral("0:10:00"));
  for (const char* className : {"Empty", "NoControls"}) {
    SCOPED_TRACE(className);
    // Fills the real table first, so that the empty checks below prove a clearing and not just an
    // untouched table.
    graphics_.DrawGrid(Analyze(QStringLiteral("M21")), host_);
    RecordingGrid grid;
    // Ends the life of the M21 analyzer; from here on only this reference may be used, and it is
    // valid until the next pass of the loop.
    clsAnalyzer& nothing = Analyze(QLatin1String(className));
    graphics_.DrawGrid(nothing, grid);
    EXPECT_EQ(grid.calls, QStringList({"Visible 0", "Clear"}));
    graphics_.DrawGrid(nothing, host_);
    EXPECT_EQ(table_.rowCount(), 0);
    EXPECT_EQ(table_.columnCount(), 0);
    EXPECT_FALSE(table_.isVisible());
  }
}

TEST_F(DrawGridTest, AMixedDataSetShowsTheClassBeforeTheRank) {
  analyzer_ = root_->NewAnalyzer();
  analyzer_->AddCourse(1);
  analyzer_->Execute();
  ASSERT_TRUE(analyzer_->DataSetIsMix);
  graphics_.DrawGrid(*analyzer_, host_);
  // The ranks are those of the whole course: Fay's 3:45 comes after 3:30 and 3:40 from M21, so she
  // is third although she is alone in her class.
  EXPECT_EQ(Cell(3, Column(QStringLiteral("Fay"))), QStringLiteral("W21   3"));
  EXPECT_EQ(Cell(3, Column(QStringLiteral("Ann Berg"))), QStringLiteral("M21   1"));
}

// The library's own grid object is a null grid.
TEST_F(DrawGridTest, TheLibrarysGridObjectAnswersNoColourAndTakesEveryCall) {
  clsGridObject grid;
  // The list also has numbers below and above the named roles, so a colour lookup must not rely on
  // the range of its argument.
  for (int colorType : {-1, int(TV_COLOR_NAME), int(TV_COLOR_MISS), int(TV_COLOR_RANK3), 23, 1000})
    EXPECT_EQ(grid.Color(colorType), 0) << colorType;
  EXPECT_NO_THROW(graphics_.DrawGrid(Analyze(QStringLiteral("M21")), grid));
}

// The sample event's largest class, and the classes of one course together.
TEST_F(DrawGridTest, Screenshots) {
  // The path is built from an environment variable. If it is not set, the path starts at the root
  // of the file system and the load is expected to fail, which ends the test here.
  ASSERT_TRUE(root_->FileControl().LoadLapFile(qEnvironmentVariable("ORVIK_SOURCE_DIR") +
                                               QStringLiteral("/samples/LapFiles/DemoEvent.lxm")));
  int largest = 1;
  for (int c = 2; c <= root_->ClassCount(); ++c)
    if (root_->ClassData(c)->LapCount() > root_->ClassData(largest)->LapCount()) largest = c;
  analyzer_ = root_->NewAnalyzer();
  analyzer_->AddClass(largest);
  analyzer_->Execute();
  // The size is set before the drawing and is also the size of the saved picture.
  table_.resize(1280, 900);
  graphics_.DrawGrid(*analyzer_, host_);
  EXPECT_TRUE(SaveWindowScreenshot(table_, QStringLiteral("lapgrid-largest-class")));

  for (const QString& line : root_->ClassAndCourseList()) {
    const clsTelvane2::DataSetValue dataSet = clsTelvane2::SeparateClassAndCourseValue(line);
    // A class index of 0 marks a line that stands for a course; lines for single classes are
    // passed over.
    if (dataSet.ClassIndex != 0) continue;
    analyzer_ = root_->NewAnalyzer();
    analyzer_->AddCourse(dataSet.CourseNum);
    analyzer_->Execute();
    ASSERT_TRUE(analyzer_->DataSetIsMix);
    graphics_.DrawGrid(*analyzer_, host_);
    EXPECT_TRUE(SaveWindowScreenshot(table_, QStringLiteral("lapgrid-mixed-course")));
    // One shared course is enough, so the first one found ends the test. Getting past the loop
    // means that there was none, and that counts as a failure.
    return;
  }
  ADD_FAILURE() << "the sample has no shared course";
}

}  // namespace
