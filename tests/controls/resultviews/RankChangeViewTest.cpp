#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPicture>
#include <optional>

#include "client/entities/clsClassData.h"
#include "controls/resultviews/ctlRankChangeView.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlScrollPicture.h"
#include "platform/TestClock.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using ShellTest::kSecond;

// Comes first, so that it outlives the nodes and the view's timer.
struct RankChangeClock {
  Platform::TestClock clock{QDateTime(QDate(2026, 6, 7), QTime(10, 50))};
};

// The desk A records finishes; B shows the chart of M21E (runners 101 to
// 114, starting 10:00 every four minutes) in a view host of type 24, at
// 10:50 on the test clock.
class RankChangeViewTest : public RankChangeClock, public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    if (HasFatalFailure()) return;
    clockScope.emplace(clock);
    view = HostView<ctlRankChangeView>(host, ovtRankChangeView, QRect(0, 0, 760, 420));
    ASSERT_NE(view, nullptr);
    QObject::connect(&host, &ctlView::ObjectClicked,
                     [this](const QString& objectId) { reports << "object " + objectId; });
    QObject::connect(&host, &ctlView::TitleClicked, [this] { reports << QStringLiteral("title"); });
  }

  QLabel* Surface() const { return view->ScrollPicture()->PictureBoxObject(); }
  bool Drawn() const { return !Surface()->picture().isNull(); }
  // Whether the row (0 the first) wears the red frame, in pixels of the surface.
  bool Framed(int row) const {
    return Surface()->grab().toImage().pixelColor(47, 24 + 18 * row + 17) == QColor(255, 0, 0);
  }
  void FinishOnDesk(int startNumber, int minutes) {
    RecordOnDesk(
        [&](OrvikClient2::clsChangesData& journal) {
          journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(startNumber),
                                    QStringLiteral("OK"), minutes * 60 * kSecond, 0,
                                    10.5 / 24, 0);
        },
        [&] {
          return Main(viewer).RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber))->Status() ==
                 OrvikClient2::OrvikRunnerStatus::orsFinish;
        });
  }

  std::optional<Platform::ScopedClock> clockScope;
  ctlView host{&window};
  ctlRankChangeView* view = nullptr;
  QStringList reports;
};

TEST_F(RankChangeViewTest, FinishesOfADeskShowAndAClickSelectsARowOnce) {
  view->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
  EXPECT_TRUE(view->ScrollPicture()->isHidden()) << "no finisher yet";

  FinishOnDesk(101, 40);
  FinishOnDesk(102, 45);
  clock.Advance(3000);
  ASSERT_TRUE(view->ScrollPicture()->isVisible());
  EXPECT_EQ(Surface()->height(), (2 * 270 + 720) / 15);

  // 600 + 100 twips right and 360 + 100 down: inside the first row.
  ClickWidgetAt(Surface(), QPoint(46, 30));
  EXPECT_EQ(reports, QStringList{"object RUNNER_101"});
  EXPECT_TRUE(Framed(0));

  Surface()->clear();
  clock.Advance(3000);
  EXPECT_TRUE(Drawn()) << "the timer redraws";
  EXPECT_TRUE(Framed(0)) << "the click point is kept";
  EXPECT_FALSE(Framed(1));
  EXPECT_EQ(reports.size(), 1) << "a timer redraw reports nothing";

  ClickWidgetAt(Surface(), QPoint(46, 42));
  EXPECT_EQ(reports.last(), "object RUNNER_101") << "the boundary of two rows: the upper one";
  ClickWidgetAt(Surface(), QPoint(46, 50));
  EXPECT_EQ(reports.last(), "object RUNNER_102");
  EXPECT_TRUE(Framed(1));
  EXPECT_FALSE(Framed(0));
  ASSERT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RankChangeView")));

  const int before = reports.size();
  ClickWidgetAt(Surface(), QPoint(400, 30));
  EXPECT_EQ(reports.size(), before) << "beside the rows";
  EXPECT_FALSE(Framed(0));
  EXPECT_FALSE(Framed(1));

  Surface()->clear();
  PressKeyOn(Surface(), Qt::Key_F5);
  EXPECT_TRUE(Drawn()) << "F5 redraws at once";

  ClickWidgetAt(Surface(), QPoint(46, 30), Qt::RightButton);
  EXPECT_EQ(reports.mid(before), QStringList{"title"}) << "the right button on the surface";
  ClickWidgetAt(view, QPoint(view->width() - 10, view->ScrollPicture()->y() - 3), Qt::RightButton);
  EXPECT_EQ(reports.mid(before), QStringList({"title", "title"})) << "on the tool strip";
}

// A class whose only finisher is disqualified hides the chart at the next
// tick; a runner finishing in it brings the chart back.
TEST_F(RankChangeViewTest, AClassWithoutAFirstPlaceHidesTheChart) {
  view->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
  FinishOnDesk(101, 40);
  clock.Advance(3000);
  ASSERT_TRUE(view->ScrollPicture()->isVisible());
  RecordOnDesk(
      [](OrvikClient2::clsChangesData& journal) {
        journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_101"), QStringLiteral("DISQ"), -1.0,
                                        0, -1.0, 0, 0, 0);
      },
      [this] { return Main(viewer).RunnerData(QStringLiteral("RUNNER_101"))->DisqualifyFlag(); });
  clock.Advance(3000);
  EXPECT_TRUE(view->ScrollPicture()->isHidden());
  FinishOnDesk(102, 45);
  clock.Advance(3000);
  EXPECT_TRUE(view->ScrollPicture()->isVisible());
}

}  // namespace
}  // namespace OrvikClientCtrl2
