/*
 * Draws pages into a ScreenPicture through clsScreenController and judges the outcome from the
 * pixels. ScreenDrawingTest opens an event and joins picture, browser and drawer in SetUp; its
 * Draw() resizes, draws and returns a copy of the picture. Layout checks ask whether rectangles at
 * known coordinates hold anything bright, others compare whole pictures. ScreenHtmlDrawingTest
 * adds HTML pages, which load asynchronously, so its tests wait for the browser to become visible.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ScreenTestSupport.h"
#include "client/network/NetworkTestSupport.h"
#include "client/browserprint/HtmlPageView.h"
#include "platform/TestClock.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenController.h"

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own libraries free some objects with a sized delete of
// another size; that one check is off in this test program.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace OrvikScreen2::ScreenTest {
namespace {

bool Ink(QRgb pixel) { return qRed(pixel) > 128 || qGreen(pixel) > 128 || qBlue(pixel) > 128; }

// True when some pixel in the rectangle (pixels) is bright.
bool HasInk(const QImage& image, int x0, int y0, int x1, int y1) {
  // The bounds are clamped to the image and the right and bottom edges are excluded, so a
  // rectangle reaching past the picture is cut and one wholly outside counts as dark.
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
      if (Ink(image.pixel(x, y))) return true;
  return false;
}

// The first rows of each run of bright rows between x0 and x1, from row y0 down.
QList<int> InkRunStarts(const QImage& image, int x0, int x1, int y0 = 0) {
  QList<int> starts;
  bool inRun = false;
  for (int y = y0; y < image.height(); ++y) {
    // A run already bright at y0 counts as starting there. Bright rows 5 to 9 and 20 to 24 give 5
    // and 20.
    const bool ink = HasInk(image, x0, y, x1, y + 1);
    if (ink && !inRun) starts << y;
    inRun = ink;
  }
  return starts;
}

int InkTop(const QImage& image) {
  const QList<int> starts = InkRunStarts(image, 0, image.width());
  return starts.isEmpty() ? -1 : starts.front();
}

clsScreenResultItem Line(const QString& rank, const QString& name, const QString& result,
                         const QString& topDiff = QString()) {
  clsScreenResultItem item;
  item.RankToString = rank;
  item.RunnerName = name;
  item.ResultToString = result;
  item.TopDiff = topDiff;
  return item;
}

class ScreenDrawingTest : public ScreenEventRoot {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenEvent({2}));
    picture.resize(1024, 768);
    // Hidden until a page shows it, as in the screen windows.
    browser.hide();
    drawer.setFontName(clsScreenController::kDefaultFontName);
    drawer.DataSet(&root.clientSystem, &picture, &browser);
  }
  // The copy is deep, so an image kept by a test survives later draws into the same picture.
  QImage Draw(const clsScreenContents& page, QSize size = QSize(1024, 768)) {
    picture.resize(size);
    drawer.DrawContents(&page);
    return picture.Image().copy();
  }
  clsScreenContents RealTime(int lineSize, int lines, const QString& topDiff = QString()) {
    clsScreenContents page;
    page.InitByRealTimeIndivFinish(QStringLiteral("CLASS_C1"), lineSize);
    for (int i = 1; i <= lines; ++i)
      page.ResultItems.push_back(Line(QString::number(i), QStringLiteral("Runner"), QStringLiteral("1:00"), topDiff));
    return page;
  }

  ScreenPicture picture;
  OrvikClient2::HtmlPageView browser{&picture};
  clsScreenController drawer;
};

TEST_F(ScreenDrawingTest, RealTimeRowsFollowTheLineSize) {
  // The rank column; the title lies above the first row.
  const struct {
    // Six rows of 100 and twelve of 50 both take 600 pixels, while three rows keep 100 rather than
    // spreading to 200.
    int lineSize, spacing;
  } cases[] = {{6, 100}, {3, 100}, {12, 50}};
  for (const auto& c : cases) {
    const QList<int> starts = InkRunStarts(Draw(RealTime(c.lineSize, c.lineSize)), 28, 128, 130);
    ASSERT_EQ(starts.size(), c.lineSize) << c.lineSize;
    for (int i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], c.spacing, 1) << c.lineSize;
  }
}

TEST_F(ScreenDrawingTest, NarrowAndWideLayouts) {
  // The cases sit on both sides of the switch to the wide layout: 10 and 11 lines at 1024x768, 7
  // and 8 at 1920x1080.
  const struct {
    QSize size;
    int lineSize;
    bool wide;
  } cases[] = {
      {{1024, 768}, 10, false}, {{1024, 768}, 11, true}, {{1920, 1080}, 7, false}, {{1920, 1080}, 8, true},
  };
  for (const auto& c : cases) {
    const QImage image = Draw(RealTime(c.lineSize, 1, QStringLiteral("+1'00\"")), c.size);
    // Coordinates are written for 1024x768 and scaled to the case's size. At 1920x1080 sx is
    // 1.875, so 966 to 990 becomes 1811 to 1856.
    const double sx = c.size.width() / 1024.0, sy = c.size.height() / 768.0;
    const int top = int(140 * sy), bottom = int(230 * sy);
    // Narrow: the result ends at 980; wide: at 800, and the time behind follows it.
    EXPECT_EQ(HasInk(image, int(966 * sx), top, int(990 * sx), bottom), !c.wide) << c.lineSize;
    EXPECT_EQ(HasInk(image, int(770 * sx), top, int(803 * sx), bottom), c.wide) << c.lineSize;
  }
}

TEST_F(ScreenDrawingTest, TextsTooWideAreCutFromTheirFarSide) {
  const QString rank = QStringLiteral("1234567890");
  const QString name = QStringLiteral("Ebenezer Bartholomew Featherstonehaugh-Winterbottom");
  clsScreenContents page;
  page.InitByResultList(QStringLiteral("CLASS_C1"), 1, 1, 12);
  page.ResultItems = {Line(rank, name, QString())};
  const QImage whole = Draw(page);
  // Nothing outside the columns: the rank from 8 to 78, the name from 100 to 570.
  EXPECT_FALSE(HasInk(whole, 0, 100, 5, 160));
  EXPECT_FALSE(HasInk(whole, 81, 100, 97, 160));
  EXPECT_FALSE(HasInk(whole, 573, 100, 578, 160));
  // The picture is that of a tail of the rank and a head of the name.
  const auto matches = [&](const QString& rankPart, const QString& namePart) {
    page.ResultItems = {Line(rankPart, namePart, QString())};
    return Draw(page) == whole;
  };
  int tail = -1, head = -1;
  // The first match gives the longest tail that draws like the whole rank; k = 3 tries "4567890".
  // Starting at 1 keeps the full text from matching itself, and tail stays -1 if nothing shorter
  // matches.
  for (int k = 1; k < rank.size(); ++k) {
    page.ResultItems = {Line(rank.mid(k), QString(), QString())};
    const QImage rankOnly = Draw(page);
    page.ResultItems = {Line(rank, QString(), QString())};
    if (Draw(page) == rankOnly) {
      tail = k;
      break;
    }
  }
  // Here k falls, so the first match is the longest head. Rank and name are each tried alone, so a
  // difference in one column cannot hide a match in the other; the last check joins both parts.
  for (int k = name.size() - 1; k > 0; --k) {
    page.ResultItems = {Line(QString(), name.left(k), QString())};
    const QImage nameOnly = Draw(page);
    page.ResultItems = {Line(QString(), name, QString())};
    if (Draw(page) == nameOnly) {
      head = k;
      break;
    }
  }
  EXPECT_GT(tail, 0);
  EXPECT_GT(head, 0);
  EXPECT_TRUE(matches(rank.mid(tail), name.left(head)));
}

TEST_F(ScreenDrawingTest, ApproachingColumnsByTheNumberOfNames) {
  // A column takes nine names here: the 10th opens a second, the 19th a third, the 28th a fourth.
  // The starts lie 1024 / columns apart, as 10, 351 and 692 for three.
  const struct {
    int names;
    QList<int> columns;
  } cases[] = {{9, {10}}, {10, {10, 522}}, {19, {10, 351, 692}}, {28, {10, 266, 522, 778}}};
  for (const auto& c : cases) {
    clsScreenContents page;
    page.InitByApproaching(12);
    for (int i = 1; i <= c.names; ++i) {
      clsScreenApproachItem item;
      item.RunnerTeamNumber = QStringLiteral("(%1)").arg(i, 3, 10, QLatin1Char('0'));
      item.RunnerTeamName = QStringLiteral("Ai");
      page.ApproachItems.push_back(item);
    }
    const QImage image = Draw(page);
    // The first row of names: a name at each column's start, nothing just before it.
    for (int x : c.columns) {
      EXPECT_TRUE(HasInk(image, x - 2, 92, x + 40, 150)) << c.names << " at " << x;
      if (x > 10) {
        EXPECT_FALSE(HasInk(image, x - 14, 92, x - 4, 150)) << c.names << " at " << x;
      }
    }
    // Two and four columns share the starts 10 and 522; a name at 266 appears only with four.
    EXPECT_EQ(HasInk(image, 266 - 2, 92, 266 + 40, 150), c.names >= 28) << c.names;
  }
}

TEST_F(ScreenDrawingTest, ClockTopStaysCentredAndNoDataAndAGoneClassLeaveTheirMarks) {
  // The time is fixed, so both heights draw the same clock and only its position can differ: the
  // top moves by half of the 168 pixels, 84.
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(9, 5, 7))};
  Platform::ScopedClock scoped{clock};
  clsScreenContents clockPage;
  clockPage.InitByClock();
  const int tall = InkTop(Draw(clockPage, {1024, 768}));
  const int low = InkTop(Draw(clockPage, {1024, 600}));
  EXPECT_NEAR(tall - low, (768 - 600) / 2, 1);

  // The picture still has the 1024x600 of the last Draw. Images of different sizes are unequal, so
  // the comparisons below draw at that size too.
  drawer.DrawContents(nullptr);
  const QImage noData = picture.Image().copy();
  EXPECT_TRUE(HasInk(noData, 58, 58, 200, 110));
  EXPECT_FALSE(HasInk(noData, 300, 200, 1024, 768));
  clsScreenContents kindless;
  EXPECT_EQ(Draw(kindless, {1024, 600}), noData);

  clsScreenContents gone;
  // A class the event does not have gives the no-data picture even though the page carries a
  // result line. The page after it names a real class but an absent point, with the same outcome.
  gone.InitByResultList(QStringLiteral("CLASS_GONE"), 1, 1, 12);
  gone.ResultItems = {Line("1", "Ann", "1:00")};
  EXPECT_EQ(Draw(gone, {1024, 600}), noData);
  clsScreenContents point;
  point.InitByRealTimeIndivIntermediate(QStringLiteral("CLASS_C1"), QStringLiteral("POINT_GONE"), 6);
  EXPECT_EQ(Draw(point, {1024, 600}), noData);
}

class ScreenHtmlDrawingTest : public ScreenDrawingTest {
 protected:
  clsScreenContents Html(const QString& name) {
    // The file is written only when absent, and it is closed when the function returns, before a
    // test draws the page.
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) file.write("<html><body style='background:#fff'>x</body></html>");
    clsScreenContents page;
    page.InitByHtmlFile(path);
    return page;
  }
};

TEST_F(ScreenHtmlDrawingTest, TheSameFileLoadsOnceAndAListPageInBetweenReloadsIt) {
  picture.show();
  int completed = 0;
  QObject::connect(&browser, &OrvikClient2::HtmlPageView::NavigateComplete2, [&] { ++completed; });
  const clsScreenContents page = Html(QStringLiteral("a.html"));
  drawer.DrawContents(&page);
  EXPECT_TRUE(drawer.NavigationPending());
  EXPECT_FALSE(browser.isVisible());
  ASSERT_TRUE(WaitFor([&] { return browser.isVisible(); }, 20000));
  const int loads = completed;
  // Drawing the same file again must start no navigation; the wait gives a stray completion time
  // to arrive before the counts are compared.
  drawer.DrawContents(&page);
  EXPECT_FALSE(drawer.NavigationPending());
  OrvikClient2::NetworkTest::Settle(200);
  EXPECT_EQ(completed, loads);
  EXPECT_TRUE(browser.isVisible());

  clsScreenContents list;
  list.InitByResultList(QStringLiteral("CLASS_C1"), 1, 1, 12);
  // With no load under way, a list page hides the browser, forgets the file and moves to
  // about:blank, so the next draw of the HTML page has to load it again.
  drawer.DrawContents(&list);
  EXPECT_FALSE(browser.isVisible());
  EXPECT_TRUE(drawer.CurrentHtmlFile().isEmpty());
  EXPECT_EQ(browser.LocationUrl(), QStringLiteral("about:blank"));
  drawer.DrawContents(&page);
  EXPECT_TRUE(drawer.NavigationPending());
  ASSERT_TRUE(WaitFor([&] { return browser.isVisible(); }, 20000));
}

TEST_F(ScreenHtmlDrawingTest, AnotherPageWhileLoadingLeavesTheLoadToComplete) {
  picture.show();
  const clsScreenContents page = Html(QStringLiteral("b.html"));
  drawer.DrawContents(&page);
  clsScreenContents list;
  list.InitByResultList(QStringLiteral("CLASS_C1"), 1, 1, 12);
  // Drawn during the load, the list page does not drop it: the file stays current, and the browser
  // appears once the load completes although the list was drawn last.
  drawer.DrawContents(&list);
  EXPECT_TRUE(drawer.NavigationPending());
  EXPECT_EQ(drawer.CurrentHtmlFile(), page.HtmlFileName);
  EXPECT_FALSE(browser.isVisible());
  ASSERT_TRUE(WaitFor([&] { return browser.isVisible(); }, 20000));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
