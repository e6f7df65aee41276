/*
 * Drives a ctlFloatButton with synthetic mouse events and a test clock, and checks its signals,
 * its layout and what it paints. Mouse events go straight to the widget through Send, and the
 * pointer position that the leave check asks for comes from TestButton, so no real mouse is
 * involved. Leaving is noticed only as the clock advances, which is why those tests move time
 * forward by multiples of kLeaveTimerMs. The fixture logs Click, MouseIn and MouseOut in one list,
 * so their order can be checked as well as their number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "common/frmTwips.h"
#include "platform/TestClock.h"
#include "support/SignalLog.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

// A button whose pointer position the test decides.
class TestButton : public ctlFloatButton {
 public:
  using ctlFloatButton::ctlFloatButton;
  // Starts as true, so a button stays in its on-mouse state while time passes until a test sets
  // this to false.
  bool pointerOver = true;

 protected:
  bool IsPointerOver() const override { return pointerOver; }
};

// Delivers the event synchronously, so its effects and signals are complete when this returns.
void Send(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
  const QPointF point(2, 2);
  // For a release the set of held buttons is empty, because Qt reports the buttons still down
  // after the event; for a press it contains the button itself.
  QMouseEvent event(type, point, widget->mapToGlobal(point), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

class FloatButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button.resize(ToPixels(1500), ToPixels(600));
    button.setCaption1(QStringLiteral("Server"));
    button.setCaption2(QStringLiteral("Open the folder"));
    // Logging starts after the size and captions are set. The cast gives the log the class that
    // declares the signals.
    TestSupport::LogSignals(static_cast<ctlFloatButton&>(button), events,
                            {{&ctlFloatButton::Click, "Click"},
                             {&ctlFloatButton::MouseIn, "MouseIn"},
                             {&ctlFloatButton::MouseOut, "MouseOut"}});
  }
  // A caption line is as high as its text needs, and never lower than the design's.
  int LineHeight(int line) const {
    // At 15 twips to the pixel the least height is 13: a size hint of 17 gives 17, a hint of 10
    // gives 13. The hint depends on the font, so the layout tests compute their expected positions
    // from this.
    return std::max(ToPixels(195), button.CaptionLabel(line)->sizeHint().height());
  }
  void Move() { Send(&button, QEvent::MouseMove, Qt::NoButton); }
  void Press(Qt::MouseButton b = Qt::LeftButton) { Send(&button, QEvent::MouseButtonPress, b); }
  void Release(Qt::MouseButton b = Qt::LeftButton) { Send(&button, QEvent::MouseButtonRelease, b); }
  // Uses isHidden() because most tests never show the button, and isVisible() is false for any
  // child of a window that is not shown.
  bool OnMouseCaptionShown() const { return !button.CaptionOnMouseLabel(0)->isHidden(); }

  // The order of these members matters: the scope refers to the clock, and the button is built
  // after both and destroyed before them, so it lives entirely within the clock's scope.
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  TestButton button;
  QStringList events;
};

TEST_F(FloatButtonTest, MoveThenLeftPressAndReleaseClicksInTheOnMouseLook) {
  Move();
  EXPECT_EQ(events, QStringList{"MouseIn"});
  EXPECT_TRUE(OnMouseCaptionShown());
  Press();
  EXPECT_TRUE(button.IsPressed());
  Release();
  EXPECT_EQ(events, (QStringList{"MouseIn", "Click"}));
  EXPECT_TRUE(OnMouseCaptionShown()) << "the release shows the on-mouse look before Click";
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(FloatButtonTest, OnlyALeftPressAfterTheMouseWasSeenClicks) {
  const struct {
    const char* name;
    bool moveFirst;
    Qt::MouseButton button;
  } cases[] = {{"right", true, Qt::RightButton},
               {"middle", true, Qt::MiddleButton},
               {"left without a move first", false, Qt::LeftButton}};
  for (const auto& c : cases) {
    // A new button for each case, as the mouse state left by one would decide how the next one
    // takes its press.
    TestButton fresh;
    int clicks = 0;
    QObject::connect(&fresh, &ctlFloatButton::Click, [&] { ++clicks; });
    if (c.moveFirst) Send(&fresh, QEvent::MouseMove, Qt::NoButton);
    Send(&fresh, QEvent::MouseButtonPress, c.button);
    EXPECT_FALSE(fresh.IsPressed()) << c.name;
    // Holds for the case without a move too: that press is used up as the first sight of the
    // mouse, so it turns the on-mouse state on but does not count as a press.
    EXPECT_TRUE(fresh.IsMouseOn()) << c.name;
    Send(&fresh, QEvent::MouseButtonRelease, c.button);
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

TEST_F(FloatButtonTest, LeavingIsFoundOnEverySecondTickAndAHeldPressWaits) {
  Move();
  // Four intervals with a check on every second tick make two checks, both of which find the
  // pointer still over the button.
  clock.Advance(ctlFloatButton::kLeaveTimerMs * 4);
  EXPECT_TRUE(button.IsMouseOn()) << "still over the button";
  Press();
  button.pointerOver = false;
  clock.Advance(ctlFloatButton::kLeaveTimerMs * 10);
  EXPECT_TRUE(button.IsPressed()) << "a held press suspends the check";
  Release();
  EXPECT_EQ(events.count(QStringLiteral("Click")), 1) << "released off the button, still a click";
  // Two intervals include one check whether the tick count stands at odd or even, so the button
  // must now have noticed that the pointer is gone.
  clock.Advance(ctlFloatButton::kLeaveTimerMs * 2);
  EXPECT_FALSE(button.IsMouseOn());
  EXPECT_EQ(events, (QStringList{"MouseIn", "Click", "MouseOut"}));
  EXPECT_FALSE(OnMouseCaptionShown());
  button.pointerOver = true;
  Move();
  EXPECT_EQ(events.count(QStringLiteral("MouseIn")), 2);
}

TEST_F(FloatButtonTest, IconButtonStacksItsCaptionsAtTheBottom) {
  button.setStyle(ctlFloatButton::fbsIconButton);
  // The lines are stacked upwards from the bottom edge. With a button 40 pixels high and lines of
  // 17, the second caption starts at 23 and the first at 6.
  EXPECT_EQ(button.CaptionLabel(1)->y(), button.height() - LineHeight(1));
  EXPECT_EQ(button.CaptionLabel(0)->y(), button.height() - LineHeight(1) - LineHeight(0));
  EXPECT_EQ(button.CaptionLabel(0)->height(), LineHeight(0));
  EXPECT_EQ(button.CaptionLabel(0)->width(), button.width());
  button.setCaption2(QString());
  EXPECT_EQ(button.CaptionLabel(0)->y(), button.height() - LineHeight(0)) << "line 1 takes the bottom";
}

TEST_F(FloatButtonTest, ACaption1ChangeWaitsForTheNextLayout) {
  button.setStyle(ctlFloatButton::fbsIconButton);
  // Qt holds back the resize event of a hidden widget until it is shown, so the button must be
  // visible for the resize below to lay out the captions at once.
  button.show();
  button.setCaption1(QString());
  button.resize(button.width(), 50);
  // The place the first line was given while its text was empty; the new text must leave it there
  // until the next layout.
  const int placeOfEmptyLine = button.CaptionLabel(0)->y();
  EXPECT_EQ(button.CaptionLabel(1)->y(), 50 - LineHeight(1));
  button.setCaption1(QStringLiteral("Back"));
  EXPECT_EQ(button.CaptionLabel(0)->y(), placeOfEmptyLine);
  // The style does not change here, yet setting it again must still run the layout.
  button.setStyle(ctlFloatButton::fbsIconButton);
  EXPECT_EQ(button.CaptionLabel(0)->y(), 50 - LineHeight(1) - LineHeight(0));
}

TEST_F(FloatButtonTest, SizeConditionsLeaveTheCaptionsWhereTheyWere) {
  // In pixels, at 15 twips each, the first case is 100 wide and only about 9 high, and the second
  // is about 67 by 64, hardly wider than it is high.
  const struct {
    int style;
    int widthTwips;
    int heightTwips;
  } cases[] = {{ctlFloatButton::fbsIconBoxLeftAlign, 1500, 140},
               {ctlFloatButton::fbsIconBox, 1000, 960}};
  for (const auto& c : cases) {
    TestButton fresh;
    const QRect before = fresh.CaptionLabel(0)->geometry();
    fresh.resize(ToPixels(c.widthTwips), ToPixels(c.heightTwips));
    fresh.setStyle(c.style);
    // Just the top left corner is compared, so a caption may change its size without failing this.
    EXPECT_EQ(fresh.CaptionLabel(0)->geometry().topLeft(), before.topLeft()) << c.style;
  }
}

TEST_F(FloatButtonTest, RoundStyleRecoloursItsBodyAtOnceAndShowsOneLine) {
  button.setStyle(ctlFloatButton::fbsRoundButton);
  EXPECT_TRUE(button.IsBodyShapeShown());
  EXPECT_TRUE(button.CaptionLabel(1)->isHidden());
  button.setFillColor(QColor(10, 20, 30));
  // No ReDraw() comes between setting the colour and reading it, so the setter itself must pass it
  // on to the shape.
  EXPECT_EQ(button.BodyShapeFillColor(), QColor(10, 20, 30));
  button.setStyle(ctlFloatButton::fbsIconButton);
  EXPECT_FALSE(button.IsBodyShapeShown());
}

TEST_F(FloatButtonTest, IconRoundButtonDrawsItsSquareAndPictureOnTheSurface) {
  // At 15 twips to the pixel this is 32 by 60, so the square takes the upper 32 rows. The red
  // sample is then at (8, 8), x = 16 is the middle of the top edge, and y = 40 lies below the
  // square.
  button.resize(ToPixels(480), ToPixels(900));
  button.setBorderWidth(1);
  button.setBackColor(Qt::white);
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  button.setPicture(picture);
  button.setStyle(ctlFloatButton::fbsIconRoundButton);
  button.ReDraw();
  const QImage& surface = button.Surface();
  EXPECT_EQ(surface.pixelColor(ToPixels(120), ToPixels(120)), QColor(Qt::red));
  EXPECT_EQ(surface.pixelColor(16, 1), QColor(Qt::black)) << "outline on the top edge";
  // Alpha 0 although the back colour is white: the surface stays transparent where the style draws
  // nothing.
  EXPECT_EQ(surface.pixelColor(16, 40).alpha(), 0) << "nothing below the square";
}

TEST_F(FloatButtonTest, DrawImageShowsALookWithoutChangingTheState) {
  button.setStyle(ctlFloatButton::fbsIconButton);
  button.DrawImage(ctlFloatButton::kPressed);
  EXPECT_TRUE(OnMouseCaptionShown());
  EXPECT_FALSE(button.IsMouseOn());
  EXPECT_FALSE(button.IsPressed());
  // The look drawn before stays in place, so the caption is still shown; an implementation that
  // fell back to a default look would hide it.
  button.DrawImage(3);
  EXPECT_TRUE(OnMouseCaptionShown()) << "an unknown look draws nothing";
  // ReDraw goes back to the look of the real state, which DrawImage never changed: no mouse and no
  // press.
  button.ReDraw();
  EXPECT_FALSE(OnMouseCaptionShown());
}

TEST_F(FloatButtonTest, AMissingPictureIsTheBuiltInDisc) {
  const QImage before = button.Picture().toImage();
  QPixmap picture(8, 8);
  picture.fill(Qt::green);
  // Another picture is set first, so that the null one has something to replace. The comparison is
  // made on images because QPixmap has no equality operator.
  button.setPicture(picture);
  button.setPicture(QPixmap());
  EXPECT_EQ(button.Picture().toImage(), before);
  EXPECT_EQ(button.Picture().size(), QSize(48, 48));
}

TEST_F(FloatButtonTest, Screenshot) {
  QWidget host;
  host.resize(ToPixels(5400), ToPixels(1500));
  // The icon box keeps its captions right of a square as high as the button,
  // so it is a low, wide one.
  const struct {
    int style;
    int heightTwips;
  } buttons[] = {{ctlFloatButton::fbsIconBox, 450},
                 {ctlFloatButton::fbsRoundButton, 1400},
                 {ctlFloatButton::fbsIconRoundButton, 1400}};
  int left = 0;
  for (const auto& look : buttons) {
    auto* b = new ctlFloatButton(&host);
    b->setGeometry(left, 0, ToPixels(1700), ToPixels(look.heightTwips));
    b->setCaption1(QStringLiteral("Caption %1").arg(look.style));
    b->setCaption2(QStringLiteral("Second line"));
    b->setStyle(look.style);
    // The step is 100 twips more than the width of a button, which leaves a small gap; three steps
    // fill the 5400 twips of the host.
    left += ToPixels(1800);
  }
  host.show();
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlFloatButton")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
