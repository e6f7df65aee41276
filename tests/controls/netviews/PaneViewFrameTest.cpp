#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "controls/netviews/ctlLockView.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/ViewGrid.h"
#include "support/InstalledTexts.h"

namespace OrvikClientCtrl2 {
namespace {

void Press(QWidget* widget, Qt::MouseButton button) {
  const QPointF point(3, 3);
  QMouseEvent event(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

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
  QWidget* Part(const char* name) const {
    return view.findChild<QWidget*>(QString::fromLatin1(name));
  }
  QWidget* GridArea() const { return view.Grid()->viewport(); }

  InstalledTexts texts;
  ctlLockView view;
  QStringList signals_;
  QObject* signalNear = nullptr;
};

TEST_F(PaneViewFrameTest, GesturesGoOutAsSignalsWithoutAListenerAndAsCallsWithOne) {
  Press(Part("imgTitle"), Qt::LeftButton);
  Press(GridArea(), Qt::RightButton);
  Press(GridArea(), Qt::LeftButton);
  EXPECT_EQ(signals_, (QStringList{"title", "title"}))
      << "a left press in the body is no title click";

  RecordingPaneViewListener listener;
  view.setEventListenerObject(&listener);
  Press(Part("imgTitle"), Qt::LeftButton);
  Press(GridArea(), Qt::RightButton);
  EXPECT_EQ(listener.calls, (QStringList{"title", "title"}));
  EXPECT_EQ(signals_.size(), 2) << "with a listener the view raises nothing";
}

TEST_F(PaneViewFrameTest, CloseButtonFollowsSetClosableAndInitBySmartView) {
  QObject neighbour;
  view.SetClosable(1, &neighbour);
  view.InitBySmartView();
  EXPECT_FALSE(view.IsCloseButtonShown());
  EXPECT_FALSE(view.TitleToolTip().isEmpty());

  view.SetClosable(3, &neighbour);
  EXPECT_TRUE(view.IsCloseButtonShown());
  Press(Part("imgClose"), Qt::LeftButton);
  EXPECT_EQ(signals_, QStringList{"close 3"});
  EXPECT_EQ(signalNear, &neighbour);

  RecordingPaneViewListener listener;
  view.setEventListenerObject(&listener);
  Press(Part("imgClose"), Qt::LeftButton);
  EXPECT_EQ(listener.calls, QStringList{"close 3"});
  EXPECT_EQ(listener.near, &neighbour);

  view.InitBySmartView();
  Press(Part("imgClose"), Qt::LeftButton);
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
  EXPECT_EQ(placed.top(), 17);
  EXPECT_EQ(placed.height(), 200 - 17);
  view.resize(300, 30);
  EXPECT_EQ(view.Grid()->geometry(), placed);
  EXPECT_EQ(Part("imgClose")->x(), 300 - 16);
}

}  // namespace
}  // namespace OrvikClientCtrl2
