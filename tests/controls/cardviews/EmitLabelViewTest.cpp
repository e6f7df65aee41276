/*
 * Tests the label view as a widget: its size stays the same, clicks turn it over, and it paints
 * ground, faces and marks in the expected colours. SetUp makes the view through the control
 * factory and runs a check that a test may hand to it. Painting is tested by grabbing the view
 * into an image and reading pixels, at cell positions that come from EmitLabelDrawing::CodeToCell
 * and are turned from twips into pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "client/entities/clsEmitChecker.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ControlFactory.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2::CourseCheckTest;

const QColor kLabelGroundColour{224, 224, 224};
const QColor kLabelFrontColour{255, 255, 151};
const QColor kLabelBackColour{255, 255, 255};

// The centre of a cell in pixels.
QPoint LabelCellCentre(const EmitLabelDrawing::Cell& cell) {
  // A pixel is 15 twips here, so a cell is 16 pixels wide and the first centre is at 12; column 4
  // gives (60 + 960 + 120) / 15 = 76.
  return {(60 + 240 * cell.column + 120) / 15, (60 + 240 * cell.row + 120) / 15};
}

QPoint LabelCentreOf(int code, int side) {
  // The optional is dereferenced unchecked, so pass only codes that have a cell.
  return LabelCellCentre(*EmitLabelDrawing::CodeToCell(code, side));
}

// A card that missed the fourth control and the finish of its course.
class EmitLabelViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.reset(qobject_cast<ctlEmitLabelView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEmitLabelView"))));
    ASSERT_NE(view, nullptr);
    // The card lacks 60, the fourth control, and the finish 90, but has 47 after the gap, so one
    // miss lies inside the course and one at its end.
    card = EmitCard(EmitRun({{31, 1}, {45, 2}, {132, 3}, {47, 4}}));
    course = MakeCourse(WithFinish(Controls({31, 45, 132, 60, 47}), {90}));
    checker.Check(card, nullptr, course, false, false);
  }

  // grab() paints the view into a pixmap, so the view need not be shown on screen.
  QImage Picture() const { return view->grab().toImage(); }
  QColor PixelAt(const QPoint& point) const { return Picture().pixelColor(point); }
  // True when some pixel of the code's cell is drawn in the colour, near enough.
  bool CellHolds(int code, int side, const QColor& color) const {
    // One picture serves all 225 pixels of the scan; PixelAt would paint the view anew for each.
    // Seven pixels either way from the centre stay inside the 16 pixel cell.
    const QImage picture = Picture();
    const QPoint centre = LabelCentreOf(code, side);
    for (int y = centre.y() - 7; y <= centre.y() + 7; ++y)
      for (int x = centre.x() - 7; x <= centre.x() + 7; ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        // Smoothed text blends into the face at its edges, so a difference of up to 39 per channel
        // is accepted and one matching pixel is enough.
        if (std::abs(pixel.red() - color.red()) < 40 &&
            std::abs(pixel.green() - color.green()) < 40 &&
            std::abs(pixel.blue() - color.blue()) < 40)
          return true;
      }
    return false;
  }
  void Click() { ClickWidgetAt(view.get(), QPoint(20, 20)); }
  QString TooltipAt(const QPoint& point) {
    SendMouseAt(view.get(), QEvent::MouseMove, Qt::NoButton, point);
    return view->toolTip();
  }

  std::unique_ptr<ctlEmitLabelView> view;
  std::shared_ptr<OrvikClient2::clsEmitCardData> card;
  std::shared_ptr<OrvikClient2::clsCourseData> course;
  OrvikClient2::clsEmitChecker checker;
};

TEST_F(EmitLabelViewTest, KeepsTheLabelSizeWhateverTheHostAsks) {
  view->resize(400, 120);
  EXPECT_EQ(view->size(), QSize(169, 281));
}

TEST_F(EmitLabelViewTest, ClicksTurnTheLabelOverAndThePlainPictureTurnsToTheFront) {
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kFrontPicture);
  Click();
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kBackPicture);
  Click();
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kFrontPicture);
  ClickWidgetAt(view.get(), QPoint(20, 20), Qt::RightButton);
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kFrontPicture);

  // Going to the plain picture from the back also resets the side: turning the background on again
  // gives the front, not the back.
  view->setLabelSide(EmitLabelDrawing::kBack);
  view->setDrawBackGround(false);
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kPlainPicture);
  Click();
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kPlainPicture);
  view->setDrawBackGround(true);
  EXPECT_EQ(view->PictureIndex(), ctlEmitLabelView::kFrontPicture);
}

TEST_F(EmitLabelViewTest, FacesShowTheGroundThroughCornersAndHole) {
  struct Case {
    const char* name;
    int side;
    bool background;
    QColor face;
    QColor ground;
  };
  const Case cases[] = {
      {"Front", EmitLabelDrawing::kFront, true, kLabelFrontColour, kLabelGroundColour},
      {"Back", EmitLabelDrawing::kBack, true, kLabelBackColour, kLabelGroundColour},
      {"Plain", EmitLabelDrawing::kFront, false, Qt::white, Qt::white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->setLabelSide(c.side);
    view->setDrawBackGround(c.background);
    // Pixel (168, 280) is the last of the 169 by 281 label. Pixel (84, 141) lies in the hole, the
    // blank cells of columns 4 and 5 in rows 7 to 9, and (84, 8) is in row 0, above the cells with
    // codes.
    EXPECT_EQ(PixelAt(QPoint(0, 0)), c.ground);
    EXPECT_EQ(PixelAt(QPoint(168, 280)), c.ground);
    EXPECT_EQ(PixelAt(QPoint(84, 141)), c.ground);
    EXPECT_EQ(PixelAt(QPoint(84, 8)), c.face);
  }
}

// A check on both faces: punches as grey circles at their own cells (the
// back mirrored), the missed control and finish in red.
TEST_F(EmitLabelViewTest, DrawsTheCheckOnBothFaces) {
  view->setEmitCheckerObject(&checker);
  for (int side : {EmitLabelDrawing::kFront, EmitLabelDrawing::kBack}) {
    SCOPED_TRACE(side);
    view->setLabelSide(side);
    const QColor face = side == EmitLabelDrawing::kFront ? kLabelFrontColour : kLabelBackColour;
    // Right of the centre lies inside a punch circle and off the dot.
    EXPECT_EQ(PixelAt(LabelCentreOf(45, side) + QPoint(5, 0)), EmitLabelDrawing::kPunchColor);
    // Code 46 is on neither the card nor the course, so its cell shows the bare face beside the
    // dot.
    EXPECT_EQ(PixelAt(LabelCentreOf(46, side) + QPoint(5, 0)), face);
    EXPECT_TRUE(CellHolds(60, side, EmitLabelDrawing::kMissedColor));
    EXPECT_TRUE(CellHolds(90, side, EmitLabelDrawing::kMissedColor));
    EXPECT_FALSE(CellHolds(45, side, EmitLabelDrawing::kMissedColor));
    EXPECT_TRUE(CellHolds(45, side, Qt::black));
    EXPECT_TRUE(CellHolds(46, side, EmitLabelDrawing::kDotColor));
    EXPECT_FALSE(CellHolds(46, side, Qt::black));
  }
}

TEST_F(EmitLabelViewTest, TooltipFollowsThePointerOnTheFaceShown) {
  EXPECT_EQ(TooltipAt(QPoint(8, 8)), QStringLiteral("10,-1"));
  Click();
  EXPECT_EQ(TooltipAt(LabelCentreOf(31, EmitLabelDrawing::kBack)), QStringLiteral("31"));
  EXPECT_EQ(TooltipAt(LabelCentreOf(177, EmitLabelDrawing::kBack)), QStringLiteral("77"));
  // The move before left "77", so this also shows that the hole clears the tooltip.
  EXPECT_EQ(TooltipAt(QPoint(84, 141)), QString());
  EXPECT_EQ(TooltipAt(QPoint(8, 8)), QStringLiteral("1,-1"));
}

TEST_F(EmitLabelViewTest, ScreenshotsOfBothFaces) {
  view->setEmitCheckerObject(&checker);
  EXPECT_TRUE(SaveWindowScreenshot(*view, QStringLiteral("EmitLabelViewFront")));
  Click();
  EXPECT_TRUE(SaveWindowScreenshot(*view, QStringLiteral("EmitLabelViewBack")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
