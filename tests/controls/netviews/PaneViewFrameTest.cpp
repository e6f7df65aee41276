/*
 * Checks the frame that ctlPaneView puts around its content, using ctlLockView as the concrete
 * view. Mouse input goes to the title, the close button and the grid, and the outcome is read from
 * two places: the signals collected by the fixture and the calls collected by a listener. A view
 * reports to one of them at a time, so setting a listener silences the signals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/netviews/ctlLockView.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/ViewGrid.h"
#include "support/InstalledTexts.h"
#include "support/WidgetInput.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

class PaneViewFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(300, 200);
    view.show();
    QObject::connect(&view, &ctlPaneView::TitleClicked,
                     [this] { signals_ << QStringLiteral("title"); });
    QObject::connect(&view, &ctlPaneView::CloseClicked, [this](qint32 flag, QObject* near) {
      signals_ << QStringLiteral("close %1").arg(flag);
      signalNear = near;
    });
  }
  // Looks a child up by its object name; the result is null when the view has no such child.
  QWidget* Part(const char* name) const {
    return view.findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Mouse events of a scroll area arrive at its viewport, so presses go there and not to the grid
  // widget.
  QWidget* GridArea() const { return view.Grid()->viewport(); }

  InstalledTexts texts;
  ctlLockView view;
  QStringList signals_;
  QObject* signalNear = nullptr;
};

// Three presses give two title clicks: the left one on the title and the right one in the body.
TEST_F(PaneViewFrameTest, GesturesGoOutAsSignalsWithoutAListenerAndAsCallsWithOne) {
  PressWidgetAt(Part("imgTitle"), Qt::LeftButton);
  PressWidgetAt(GridArea(), Qt::RightButton);
  PressWidgetAt(GridArea(), Qt::LeftButton);
  EXPECT_EQ(signals_, (QStringList{"title", "title"}))
      << "a left press in the body is no title click";

  RecordingPaneViewListener listener;
  view.setEventListenerObject(&listener);
  PressWidgetAt(Part("imgTitle"), Qt::LeftButton);
  PressWidgetAt(GridArea(), Qt::RightButton);
  EXPECT_EQ(listener.calls, (QStringList{"title", "title"}));
  EXPECT_EQ(signals_.size(), 2) << "with a listener the view raises nothing";
}

TEST_F(PaneViewFrameTest, CloseButtonFollowsSetClosableAndInitBySmartView) {
  QObject neighbour;
  view.SetClosable(1, &neighbour);
  view.InitBySmartView();
  EXPECT_FALSE(view.IsCloseButtonShown());
  EXPECT_FALSE(view.TitleToolTip().isEmpty());

  // The number given here comes back with the click, as "close 3", together with the neighbour.
  view.SetClosable(3, &neighbour);
  EXPECT_TRUE(view.IsCloseButtonShown());
  // A flat button of 180 twips: a grey disc, red while pointed at or pressed.
  auto* close = qobject_cast<ctlFloatButton*>(Part("imgClose"));
  ASSERT_NE(close, nullptr);
  // At 15 twips to the pixel, 180 twips are 12 pixels. The pixel (6, 1) read below lies near the
  // top edge, in the middle of the disc.
  EXPECT_EQ(close->size(), QSize(12, 12));
  EXPECT_EQ(close->Picture().toImage().pixelColor(6, 1), QColor(112, 112, 112));
  EXPECT_EQ(close->PictureOnMouse().toImage().pixelColor(6, 1), QColor(154, 48, 48));
  EXPECT_EQ(close->PictureOnMouseDown().toImage(), close->PictureOnMouse().toImage());
  MoveAndClickWidgetAt(Part("imgClose"));
  EXPECT_EQ(signals_, QStringList{"close 3"});
  EXPECT_EQ(signalNear, &neighbour);

  RecordingPaneViewListener listener;
  view.setEventListenerObject(&listener);
  MoveAndClickWidgetAt(Part("imgClose"));
  EXPECT_EQ(listener.calls, QStringList{"close 3"});
  EXPECT_EQ(listener.near, &neighbour);

  view.InitBySmartView();
  MoveAndClickWidgetAt(Part("imgClose"));
  // The click before left the neighbour in this field, so null proves that this click was reported
  // too.
  EXPECT_EQ(listener.near, nullptr) << "InitBySmartView forgets the neighbour";
}

TEST_F(PaneViewFrameTest, ASetTooltipStaysAndTheCaptionIsTheViewsTitle) {
  Part("imgTitle")->setToolTip(QStringLiteral("kept"));
  view.InitBySmartView();
  EXPECT_EQ(view.TitleToolTip(), QStringLiteral("kept"));
  EXPECT_EQ(view.Caption(), QStringLiteral("Locks"));
}

TEST_F(PaneViewFrameTest, TheBodyKeepsItsPlaceBelowTheMinimumHeight) {
  const QRect placed = view.Grid()->geometry();
  // Below the band: 255 twips, or more where the title's font needs it.
  const QWidget* title = Part("lblTitle");
  // 255 twips are 17 pixels. If the title needs no more, the body starts at 17 and is 183 high in
  // a view of 200.
  const int band = std::max(17, title->y() + title->height() + 1);
  EXPECT_EQ(placed.top(), band);
  EXPECT_EQ(placed.height(), 200 - band);
  view.resize(300, 30);
  EXPECT_EQ(view.Grid()->geometry(), placed);
  // The button goes by the right edge: x is 284, and its 12 pixels leave 4 free.
  EXPECT_EQ(Part("imgClose")->x(), 300 - 16);
}

}  // namespace
}  // namespace OrvikClientCtrl2
