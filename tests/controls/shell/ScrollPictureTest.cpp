/*
 * Drives a scroll picture built through the control factory and checks its bar ranges, its content
 * position and its handling of presses and focus. The scrolling tests resize the content label,
 * call RefreshPosition so that the bars follow the new sizes, then move a bar and read the label's
 * position, which turns negative as it scrolls. A bar unit is 5 twips and a pixel 15 twips, so one
 * pixel of overflow adds 3 units to a bar's maximum.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <memory>

#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

constexpr int kBarPixels = 17;  // 255 twips

// A scroll picture made by its program name, its viewport given in pixels.
class ScrollPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture.reset(qobject_cast<ctlScrollPicture*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlScrollPicture"))));
    // Leaves SetUp on a null picture, before SetViewport would use it.
    ASSERT_NE(picture, nullptr);
    SetViewport(266, 200);
  }
  // Room for both bars is added even where one has nothing to scroll: a viewport of 266 by 200
  // makes a control of 283 by 217 pixels.
  void SetViewport(int width, int height) {
    picture->resize(width + kBarPixels, height + kBarPixels);
  }
  // Finds a bar by its object name; a name that no child carries gives nullptr.
  QScrollBar* Bar(const char* name) const {
    return picture->findChild<QScrollBar*>(QString::fromLatin1(name));
  }
  QWidget* Viewport() const { return picture->findChild<QWidget*>(QStringLiteral("Picture1")); }
  QLabel* Content() const { return picture->PictureBoxObject(); }

  std::unique_ptr<ctlScrollPicture> picture;
};

// 666 and 266 pixels are 9990 and 3990 twips: 6000 twips beyond the viewport.
TEST_F(ScrollPictureTest, TheBarsReachThePartOfTheContentThatDoesNotFit) {
  Content()->resize(666, 100);
  picture->RefreshPosition();
  QScrollBar* horizontal = Bar("HScroll1");
  // The overflow of 6000 twips makes 1200 units, and the page step is the viewport itself: 3990 /
  // 5 = 798.
  EXPECT_EQ(horizontal->maximum(), 1200);
  EXPECT_EQ(horizontal->pageStep(), 798);
  EXPECT_EQ(horizontal->singleStep(), 1);
  horizontal->setValue(horizontal->maximum());
  EXPECT_EQ(Content()->x(), -400) << "6000 twips";
  EXPECT_EQ(Bar("VScroll1")->maximum(), 0) << "the content fits the viewport's height";
}

TEST_F(ScrollPictureTest, ContentShrunkBelowTheViewportComesBackToTheCorner) {
  Content()->resize(1000, 900);
  picture->RefreshPosition();
  Bar("HScroll1")->setValue(Bar("HScroll1")->maximum());
  Bar("VScroll1")->setValue(Bar("VScroll1")->maximum());
  // Proves that the content had moved, here to y -700; otherwise the checks below would also pass
  // for content that was never scrolled.
  ASSERT_LT(Content()->y(), 0);
  Content()->resize(100, 50);
  picture->RefreshPosition();
  for (const char* name : {"HScroll1", "VScroll1"}) {
    EXPECT_EQ(Bar(name)->value(), 0) << name;
    EXPECT_EQ(Bar(name)->maximum(), 0) << name;
  }
  EXPECT_EQ(Content()->pos(), QPoint(0, 0));
}

TEST(ScrollPictureUnitsTest, LengthsRoundToWholeBarUnitsHalvesToEven) {
  // 62.5 twips are 12.5 units and go down to 12, while 67.5 are 13.5 units and go up to 14. The 2
  // and 3 twips, 0.4 and 0.6 units, round to the nearest.
  const struct {
    double twips;
    int units;
  } cases[] = {{62.5, 12}, {67.5, 14}, {6000, 1200}, {4000, 800}, {2, 0}, {3, 1}};
  for (const auto& c : cases) EXPECT_EQ(ctlScrollPicture::ToBarUnits(c.twips), c.units) << c.twips;
}

TEST_F(ScrollPictureTest, AViewportUnderOneUnitStillHasALargeStepOfOne) {
  // A side of -10 makes the control 7 pixels wide, narrower than a bar. The viewport then counts
  // as empty, not as negative: the maximum stays 300 * 3 = 900 instead of 930.
  for (int side : {0, -10}) {
    SetViewport(side, side);
    Content()->resize(300, 300);
    picture->RefreshPosition();
    for (const char* name : {"HScroll1", "VScroll1"}) {
      EXPECT_EQ(Bar(name)->pageStep(), 1) << name << " at " << side;
      EXPECT_EQ(Bar(name)->maximum(), 900) << name << " at " << side;
    }
  }
}

// A tall page reaches far beyond the 163835 twips a 16-bit bar could hold.
TEST_F(ScrollPictureTest, ATallPageScrollsToItsBottom) {
  const int pageHeight = 150000;
  Content()->resize(200, pageHeight);
  picture->RefreshPosition();
  QScrollBar* vertical = Bar("VScroll1");
  EXPECT_EQ(vertical->maximum(), (pageHeight - 200) * 3);
  vertical->setValue(vertical->maximum());
  EXPECT_EQ(Content()->y() + Content()->height(), Viewport()->height());
  // At 3 units to a pixel, 6600 units move the page up by 2200 pixels.
  vertical->setValue(6600);
  EXPECT_EQ(Content()->y(), -2200);
}

// Sends the press straight to the given widget, with the point in that widget's own coordinates,
// so no hit test chooses the receiver.
void PressAt(QWidget* widget, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), button, button,
                    shift);
  QApplication::sendEvent(widget, &press);
}

TEST_F(ScrollPictureTest, APressBesideTheContentIsReportedAndOneOnItIsNot) {
  struct Press {
    Qt::MouseButton button;
    Qt::KeyboardModifiers shift;
    float x;
    float y;
  };
  QList<Press> presses;
  QObject::connect(picture.get(), &ctlScrollPicture::OutAreaMouseDown,
                   [&](Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y) {
                     presses.append({button, shift, x, y});
                   });
  Content()->resize(100, 80);
  picture->RefreshPosition();
  // Qt passes an ignored press on to the parent widget, so this also shows that a press on the
  // content does not reach the viewport as one beside it.
  PressAt(Content(), QPoint(50, 40), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(presses.isEmpty()) << "a press on the content";
  PressAt(Viewport(), QPoint(150, 40), Qt::RightButton, Qt::ShiftModifier);
  PressAt(Viewport(), QPoint(20, 120), Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(presses.size(), 2);
  EXPECT_EQ(presses[0].button, Qt::RightButton);
  EXPECT_EQ(presses[0].shift, Qt::ShiftModifier);
  EXPECT_EQ(presses[0].x, 150.0F);
  EXPECT_EQ(presses[0].y, 40.0F);
  EXPECT_EQ(presses[1].y, 120.0F) << "below the content";
}

TEST_F(ScrollPictureTest, TheBarsPassTheFocusToTheContent) {
  picture->show();
  picture->activateWindow();
  // Qt has a focus widget only in an active window, so the picture is activated before a bar asks
  // for the focus.
  QApplication::setActiveWindow(picture.get());
  for (const char* name : {"HScroll1", "VScroll1"}) {
    Bar(name)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), Content()) << name;
  }
}

TEST_F(ScrollPictureTest, ScreenshotOfADrawingScrolledToItsMiddle) {
  QPixmap drawing(900, 700);
  drawing.fill(Qt::white);
  QPainter painter(&drawing);
  for (int i = 0; i < 900; i += 50) {
    painter.setPen(i == 450 ? Qt::red : Qt::gray);
    painter.drawLine(i, 0, i, 700);
    painter.drawLine(0, i, 900, i);
  }
  painter.drawText(QRect(0, 0, 900, 700), Qt::AlignCenter, QStringLiteral("Middle"));
  // The painter has to finish with the pixmap before the label takes it over.
  painter.end();
  Content()->setPixmap(drawing);
  // Setting a pixmap does not resize a label that no layout manages, so the content gets the
  // drawing's size here.
  Content()->resize(drawing.size());
  picture->RefreshPosition();
  for (const char* name : {"HScroll1", "VScroll1"}) Bar(name)->setValue(Bar(name)->maximum() / 2);
  // The overflow of 634 pixels is 1902 units; half of that, 951, moves the content by 317 pixels.
  EXPECT_EQ(Content()->x(), -(900 - 266) / 2);
  EXPECT_TRUE(SaveWindowScreenshot(*picture, QStringLiteral("ctlScrollPicture-middle")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
