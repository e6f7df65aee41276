#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainterPath>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>

#include "client/entities/clsClassData.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/resultviews/RankChangeChart.h"
#include "controls/resultviews/ctlRankChangeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCombo.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledLanguage.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {
namespace {

using ShellTest::kSecond;

// What a painter draws, recorded instead of painted: the filled boxes and
// the texts, each where it lands on the device, in the order drawn.
class DrawingRecord : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QRectF place;
  };
  struct Item {
    QRectF fill;  // empty for a text
    std::optional<Text> text;
  };

  explicit DrawingRecord(QSize size) : size_(size), engine_(items_) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const QList<Item>& Items() const { return items_; }

  // The texts a later box or another later text covers, that leave the box
  // they stand on, or that pass the device's edges.
  QStringList CutTexts() const {
    QStringList cuts;
    const QRectF device(QPointF(0, 0), size_);
    for (int i = 0; i < items_.size(); ++i) {
      if (!items_[i].text) continue;
      const Text& text = *items_[i].text;
      // Glyphs drawn at fractions of a pixel may touch a neighbour's edge.
      const QRectF inner = text.place.adjusted(0.5, 0.5, -0.5, -0.5);
      if (!device.contains(inner)) cuts << text.text + QStringLiteral(": beyond the picture");
      for (int j = i + 1; j < items_.size(); ++j) {
        const Item& later = items_[j];
        // A label's shadow stands a pixel off it, in pieces where a
        // fallback font draws some of its letters.
        const bool covers =
            later.text ? later.text->text != text.text &&
                             later.text->place.adjusted(1, 1, -1, -1).intersects(inner)
                       : later.fill.intersects(inner);
        if (covers)
          cuts << text.text + QStringLiteral(": covered by ") +
                      (later.text ? later.text->text : QStringLiteral("a box"));
      }
      for (int k = i - 1; k >= 0; --k) {
        if (items_[k].text || !items_[k].fill.contains(inner.topLeft())) continue;
        if (!items_[k].fill.contains(inner)) cuts << text.text + QStringLiteral(": leaves its box");
        break;
      }
    }
    return cuts;
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(QList<Item>& items) : items_(items) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & DirtyBrush) brush_ = state.brush();
      if (state.state() & DirtyTransform) transform_ = state.transform();
    }
    void drawRects(const QRectF* rects, int count) override {
      if (brush_.style() == Qt::NoBrush) return;
      for (int i = 0; i < count; ++i) items_.append({transform_.mapRect(rects[i]), std::nullopt});
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      const QRectF place(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
      items_.append({QRectF(), Text{item.text(), transform_.mapRect(place)}});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}

   private:
    QList<Item>& items_;
    QBrush brush_;
    QTransform transform_;
  };

  QSize size_;
  QList<Item> items_;
  mutable Engine engine_;
};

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
  const RankChangeLayout& Layout() const { return view->Chart()->Layout(); }
  // A point of the surface in pixels, `x` and `y` twips from the first row's top left.
  QPoint InRows(float x, float y) const {
    return QPoint(int((Layout().rowOriginX + x) / 15), int((RankChangeChart::kOriginY + y) / 15));
  }
  // Whether the row (0 the first) wears the red frame: its lower edge, 15
  // twips inside the row, near the row's left end.
  bool Framed(int row) const {
    return Surface()->grab().toImage().pixelColor(
               InRows(105, Layout().rowHeight * (row + 1) - 15)) == QColor(255, 0, 0);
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
  EXPECT_EQ(Surface()->height(), int(2 * Layout().rowHeight + 720) / 15);

  // 100 twips right and down: inside the first row.
  ClickWidgetAt(Surface(), InRows(100, 100));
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

  ClickWidgetAt(Surface(), InRows(100, Layout().rowHeight));
  EXPECT_EQ(reports.last(), "object RUNNER_101") << "the boundary of two rows: the upper one";
  ClickWidgetAt(Surface(), InRows(100, Layout().rowHeight + 120));
  EXPECT_EQ(reports.last(), "object RUNNER_102");
  EXPECT_TRUE(Framed(1));
  EXPECT_FALSE(Framed(0));
  ASSERT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RankChangeView")));

  const int reported = reports.size();
  ClickWidgetAt(Surface(), InRows(Layout().rowWidth + 150, 100));
  EXPECT_EQ(reports.size(), reported) << "beside the rows";
  EXPECT_FALSE(Framed(0));
  EXPECT_FALSE(Framed(1));

  before = Shown();
  LetAMinutePass();
  PressKeyOn(Surface(), Qt::Key_F5);
  EXPECT_NE(Shown(), before) << "F5 redraws at once";

  ClickWidgetAt(Surface(), InRows(100, 100), Qt::RightButton);
  EXPECT_EQ(reports.mid(reported), QStringList{"title"}) << "the right button on the surface";
  ClickWidgetAt(view, QPoint(view->width() - 10, view->ScrollPicture()->y() - 3), Qt::RightButton);
  EXPECT_EQ(reports.mid(reported), QStringList({"title", "title"})) << "on the tool strip";
}

// Every text of the chart stands whole: the rows' ranks, names and results,
// the boxes' names and time labels, the symbols and the marker labels, with
// a row selected, in English and in Japanese, in the program's screen font
// and in a user's DejaVu Sans.
TEST_F(RankChangeViewTest, EveryTextOfTheChartStandsWhole) {
  bool finished = false;
  for (const auto& [language, face] : {std::pair{"en", ""}, std::pair{"en", "DejaVu Sans"},
                                       std::pair{"ja", ""}, std::pair{"ja", "DejaVu Sans"}}) {
    SCOPED_TRACE(std::string(language) + " " + face);
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(language));
    Common::basCommonFunction::UserDisplaySettings display;
    display.fontName = QString::fromLatin1(face);
    Common::basCommonFunction::WriteUserDisplaySettings(display);
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    ctlView shown{&window};
    ctlRankChangeView* chartView =
        HostView<ctlRankChangeView>(shown, ovtRankChangeView, QRect(0, 0, 760, 420));
    ASSERT_NE(chartView, nullptr);
    chartView->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
    if (!finished) {
      FinishOnDesk(101, 40);
      FinishOnDesk(102, 45);
      FinishOnDesk(103, 38);
      finished = true;
    }
    clock.Advance(3000);
    ASSERT_NE(chartView->Chart(), nullptr);
    ASSERT_FALSE(chartView->Chart()->Boxes().empty()) << "runners still out";
    QLabel* surface = chartView->ScrollPicture()->PictureBoxObject();
    const RankChangeLayout& layout = chartView->Chart()->Layout();
    ClickWidgetAt(surface, QPoint(int(layout.rowOriginX + 100) / 15,
                                  int(RankChangeChart::kOriginY + layout.rowHeight + 100) / 15));
    DrawingRecord record(surface->size());
    surface->render(&record);
    const QStringList cuts = record.CutTexts();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
    EXPECT_GT(record.Items().size(), 10);
    EXPECT_TRUE(SaveWindowScreenshot(
        *chartView, QStringLiteral("RankChangeView-texts-%1%2")
                        .arg(QLatin1String(language), *face ? QStringLiteral("-dejavu") : QString())));
  }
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
  ASSERT_FALSE(TestSupport::CopyDemoEventBeforeRace(folder.path()).isEmpty());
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
  ASSERT_NE(view->Chart(), nullptr);
  const RankChangeLayout& layout = view->Chart()->Layout();
  const int row = int(layout.rowHeight);
  ASSERT_EQ(surface->height(), (2000 * row + 720) / 15);
  auto* bar = view->ScrollPicture()->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  bar->setValue(bar->maximum());
  const int lastRowTop = (360 + 1999 * row) / 15 + surface->y();
  const int viewport = surface->parentWidget()->height();
  EXPECT_GE(lastRowTop, 0);
  EXPECT_LE(lastRowTop + row / 15, viewport) << "the last row is in sight";

  QStringList reports;
  QObject::connect(view.get(), &ctlPaneView::ObjectClicked,
                   [&](const QString& objectId) { reports << objectId; });
  ClickWidgetAt(surface, QPoint(int(layout.rowOriginX + 100) / 15, (360 + 1999 * row + 100) / 15));
  EXPECT_EQ(reports, QStringList{longClass.ResultList().RunnerData(2000)->ObjectId()});
  view.reset();
}

}  // namespace
}  // namespace OrvikClientCtrl2
