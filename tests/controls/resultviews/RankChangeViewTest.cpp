#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "client/entities/clsClassData.h"
#include "controls/resultviews/ctlRankChangeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCombo.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlScrollPicture.h"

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
  QImage Shown() const { return Surface()->grab().toImage(); }
  // Moves the clock on by a minute without firing the timer: the running
  // times in the boxes change only when the chart is redrawn.
  void LetAMinutePass() { clock.SetDateTime(clock.CurrentDateTime().addSecs(60)); }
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

  QImage before = Shown();
  LetAMinutePass();
  EXPECT_EQ(Shown(), before) << "not redrawn before the tick";
  clock.Advance(3000);
  EXPECT_NE(Shown(), before) << "the timer redraws";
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

  const int reported = reports.size();
  ClickWidgetAt(Surface(), QPoint(400, 30));
  EXPECT_EQ(reports.size(), reported) << "beside the rows";
  EXPECT_FALSE(Framed(0));
  EXPECT_FALSE(Framed(1));

  before = Shown();
  LetAMinutePass();
  PressKeyOn(Surface(), Qt::Key_F5);
  EXPECT_NE(Shown(), before) << "F5 redraws at once";

  ClickWidgetAt(Surface(), QPoint(46, 30), Qt::RightButton);
  EXPECT_EQ(reports.mid(reported), QStringList{"title"}) << "the right button on the surface";
  ClickWidgetAt(view, QPoint(view->width() - 10, view->ScrollPicture()->y() - 3), Qt::RightButton);
  EXPECT_EQ(reports.mid(reported), QStringList({"title", "title"})) << "on the tool strip";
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

// The sample event with M21E grown to 2,000 runners, all finished by a
// journal the root replays when it opens.
void WriteLongClass(const QString& folder) {
  constexpr int kLongClassRunners = 2000;
  QString starts = QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number\r\n");
  QString journal;
  for (int n = 1; n <= kLongClassRunners; ++n) {
    starts += QStringLiteral("%1,M21E,Runner %1,Club,10:00:00,%2\r\n").arg(n).arg(9000000 + n);
    journal += QStringLiteral("2026/06/07 10:50:00,L%1,MAIN,GOT_PRIMARY_TIME,RUNNER_%1,OK,"
                              "0:%2:%3,0,11:00:00,0\r\n")
                   .arg(n)
                   .arg(30 + n / 60, 2, 10, QLatin1Char('0'))
                   .arg(n % 60, 2, 10, QLatin1Char('0'));
  }
  const auto write = [&](const QString& name, const QString& text) {
    QFile file(folder + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text));
  };
  write(QStringLiteral("Startlist.dat"), starts);
  write(QStringLiteral("Changes.dat"), journal);
}

// 2,000 rows are 540,720 twips of surface: far beyond 16 bits of 5-twip
// scroll steps. The bar reaches the last row, and a click there selects
// its runner.
TEST(RankChangeLongClassTest, TheChartScrollsToTheLastOfTwoThousandFinishers) {
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  WriteLongClass(folder.path());
  ShellTest::Program root{QStringLiteral("hq"), true};
  ASSERT_TRUE(root.OpenRoot(folder.path(), TestSupport::FreeLoopbackPort()));
  OrvikClient2::clsMainData& main = *root.clientSystem.DataSystemObject()->MainDataObject();
  OrvikClient2::clsClassData& longClass = *main.ClassData(QStringLiteral("CLASS_M21E"));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return longClass.ResultList().Count() == 2000; }));

  std::unique_ptr<ctlRankChangeView> view(qobject_cast<ctlRankChangeView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRankChangeView"))));
  ASSERT_NE(view, nullptr);
  view->resize(700, 400);
  view->show();
  view->setClientSystemObject(&root.clientSystem);
  view->ClassCombo()->setClassData(&longClass);
  QLabel* surface = view->ScrollPicture()->PictureBoxObject();
  ASSERT_EQ(surface->height(), (2000 * 270 + 720) / 15);
  auto* bar = view->ScrollPicture()->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  bar->setValue(bar->maximum());
  const int lastRowTop = (360 + 1999 * 270) / 15 + surface->y();
  const int viewport = surface->parentWidget()->height();
  EXPECT_GE(lastRowTop, 0);
  EXPECT_LE(lastRowTop + 18, viewport) << "the last row is in sight";

  QStringList reports;
  QObject::connect(view.get(), &ctlPaneView::ObjectClicked,
                   [&](const QString& objectId) { reports << objectId; });
  ClickWidgetAt(surface, QPoint(46, (360 + 1999 * 270) / 15 + 9));
  EXPECT_EQ(reports, QStringList{longClass.ResultList().RunnerData(2000)->ObjectId()});
  view.reset();
}

}  // namespace
}  // namespace OrvikClientCtrl2
