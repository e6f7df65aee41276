/*
 * Draws screen pages of many kinds in a real window and saves a picture of each, checking the page
 * kind before most shots and measuring pixels in two cases. The fixture puts finishes into a root
 * event, then binds a reply node and the window to it. From there a page reaches the window by one
 * of two paths: a mode change sent through the node, or a page built by hand and given straight to
 * the drawer. The relay measurement skips the window and draws on a bare picture.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ScreenTestSupport.h"
#include "client/browserprint/HtmlPageView.h"
#include "client/system/ClientSystemTestSupport.h"
#include "platform/TestClock.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenController.h"
#include "screen/clsScreenStatus.h"
#include "screen/frmScreen.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// A line text of its fields, in their order.
QString LineText(const QStringList& fields) { return fields.join(QStringLiteral("/ov2sid/")); }
QString PageText(const QStringList& fields) { return fields.join(QStringLiteral("/ov2scd/")); }

// Fields count by position, so the empty ones must stay: name is the 4th, club the 7th, rank the
// 11th, result the 12th. The colour and the True/False flag switch together.
QString ResultLine(const QString& name, const QString& club, const QString& rank, const QString& result,
                   const QString& topDiff, bool highlighted = false) {
  return LineText({"R", "", "", name, "", "", club, "", "", "", rank, result, "",
                   highlighted ? "65535" : "16777215", highlighted ? "True" : "False", topDiff});
}

// The windowed screen on the root of the relay event of the fixtures, whose
// classes, relay class and points the pages name.
class ScreenScreenshotTest : public ScreenEventRoot {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder.path()));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    // Runner 101 runs 1601 seconds, 26:41, and finishes at second 38101 of the day, 10:35:01,
    // before the fixed clock's 10:42:17.
    for (int number : {101, 201, 301, 102})
      Journal(root).AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(number), QStringLiteral("OK"),
                                      (1500 + number) * kSecond, 0, (38000 + number) * kSecond, 0);
    ASSERT_TRUE(Journal(root).FlashStock());
    // The window starts after the results have arrived, so its first page already has lines to
    // show.
    ASSERT_TRUE(WaitFor([&] { return Main(root).ClassData(QStringLiteral("CLASS_H21"))->ResultList().Count() >= 3; }));
    node.setClientSystemObject(&root.clientSystem);
    window.resize(800, 600);
    window.DataSet(&root.clientSystem, &node);
    window.show();
    window.StartScreen();
    window.Drawer()->setFontName(clsScreenController::kDefaultFontName);
  }
  // The tests read LastPage right after this call without waiting, so they rely on the new page
  // being in the window when ChangeMode returns.
  void SetMode(int mode, const QString& html = QString()) {
    clsScreenStatus status;
    status.ScreenMode = mode;
    status.ContentsInterval = 10;
    status.ContentsLineSize = 6;
    status.HtmlFileName = html;
    node.ChangeMode(status);
  }
  // Bypasses the node. A wrong kind leaves this helper before drawing, so that picture is not
  // saved, while the calling test goes on.
  void ShowText(const QString& text, qint32 kind, const QString& name) {
    clsScreenContents page;
    page.setSerializedExpression(text);
    ASSERT_EQ(page.ContentsType, kind) << name.toStdString();
    window.Drawer()->DrawContents(&page);
    SaveWindowScreenshot(window, name);
  }

  // Members are destroyed in reverse order: the window before the node it shows, and the scope
  // before the clock it refers to.
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(10, 42, 17))};
  Platform::ScopedClock scopedClock{clock};
  clsScreenReply node;
  frmScreen window;
};

TEST_F(ScreenScreenshotTest, EveryKindOfPage) {
  ASSERT_EQ(window.LastPage()->ContentsType, sctResultList);
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-result-list"));
  SetMode(2);
  ASSERT_EQ(window.LastPage()->ContentsType, sctStartList);
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-start-list"));
  SetMode(0);
  ASSERT_EQ(window.LastPage()->ContentsType, sctClock);
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-clock"));
  window.Drawer()->DrawContents(nullptr);
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-no-data"));

  // The gaps agree with the times: 28:21 is 1'40" behind 26:41, and 1:01:41 is 35'00" behind it.
  const QString lines = ResultLine("Anders", "OK Skog", "1", "26:41", "", true) + "/ov2scd/" +
                        ResultLine("Dag Hammarskjöld-Lindqvist", "OK Skog", "2", "28:21", "+1'40\"") + "/ov2scd/" +
                        ResultLine("Gustav", "Nord OK", "3", "1:01:41", "+35'00\"");
  ShowText(PageText({"3", "CLASS_H21", "", "0", "0", "11"}) + "/ov2scd/" + lines, sctRealTimeIndivFinish,
           QStringLiteral("frmScreen-kind3-finish"));
  ShowText(PageText({"4", "CLASS_H21", "POINT_Radio1", "0", "0", "6"}) + "/ov2scd/" + lines,
           sctRealTimeIndivIntermediate, QStringLiteral("frmScreen-kind4-point"));
  // A start page in the real-time mode is never written: made here by hand.
  clsScreenContents starts;
  starts.ContentsType = sctStartListInRealTime;
  starts.ClassObjectId = QStringLiteral("CLASS_H21");
  starts.LineSize = 6;
  for (const char* name : {"Anders", "Bertil", "Carl"}) {
    clsScreenStartItem item;
    item.RunnerName = QLatin1String(name);
    // The size is read before the push, so the starts are 10:00, 10:01 and 10:02.
    item.StartTimeToString = QStringLiteral("10:0%1").arg(starts.StartItems.size());
    starts.StartItems.push_back(item);
  }
  window.Drawer()->DrawContents(&starts);
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-kind5-start"));
  // Team lines end at the flag, with no 16th field for the gap; the second team carries its +4:12
  // in the result field.
  const QString team = LineText({"T", "", "", "Forest A", "", "", "OK Skog", "", "", "", "1", "1:25:03", "",
                                 "65535", "True"});
  const QString behind = LineText({"T", "", "", "Forest B", "", "", "OK Skog", "", "", "", "2", "+4:12", "",
                                   "16777215", "False"});
  ShowText(PageText({"6", "RELAY_CLASS_H21", "", "0", "0", "2", "0", "6", team, behind}), sctRealTimeRelay,
           QStringLiteral("frmScreen-kind6-relay"));
  // This page has a two-field header, and its lines have three fields without a leading letter.
  // The 12 equals the number of lines added below.
  QStringList approach{"7", "12"};
  for (int i = 1; i <= 12; ++i)
    approach << LineText({QStringLiteral("Runner %1").arg(i), "H21", QStringLiteral("(%1)").arg(100 + i)});
  ShowText(PageText(approach), sctApproaching, QStringLiteral("frmScreen-kind7-approaching"));
}

TEST_F(ScreenScreenshotTest, AnHtmlPageAfterItsFirstFrame) {
  QFile file(node.ContentsFolder() + QStringLiteral("/welcome.html"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><body style='background:#ffffff;font-size:40px'><h1>Welcome</h1>"
             "<p>Results at the finish tent.</p></body></html>");
  // Closing flushes the text to disk before the mode change makes the screen load it.
  file.close();
  SetMode(5, QStringLiteral("welcome.html"));
  ASSERT_TRUE(WaitFor([&] { return window.Browser()->isVisible(); }, 20000));
  // The first frame of the page: its dark heading on the white page.
  ASSERT_TRUE(WaitFor([&] {
    // Both tests use one grab. White near the bottom alone would also fit a page still without
    // text, and dark pixels alone a picture with a dark background.
    const QImage picture = window.grab().toImage();
    if (picture.pixelColor(picture.width() / 2, picture.height() - 10) != Qt::white) return false;
    for (int y = 0; y < picture.height() / 3; y += 2)
      for (int x = 0; x < picture.width() / 2; x += 2)
        if (qGray(picture.pixel(x, y)) < 100) return true;
    return false;
  }, 20000));
  SaveWindowScreenshot(window, QStringLiteral("frmScreen-html"));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest

namespace OrvikScreen2::ScreenTest {
namespace {

// The right end, top and bottom of the bright pixels in the rectangle.
struct InkBounds {
  // Starting values lie outside any picture, so the first bright pixel replaces them all. Without
  // one, right stays -1.
  int right = -1, top = 1 << 20, bottom = -1;
};
InkBounds InkOf(const QImage& image, const QRect& area) {
  InkBounds ink;
  // QRect's bottom and right are inclusive, hence <=. The bounds are in picture coordinates, not
  // relative to the area.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) > 128) {
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

TEST_F(ScreenScreenshotTest, ARelayResultWithAPlusIsSmallerFurtherLeftAndLower) {
  ScreenPicture picture;
  picture.resize(1024, 768);
  clsScreenController drawer;
  drawer.DataSet(&root.clientSystem, &picture, nullptr);
  // All texts but the result are blank, so the two drawings differ in nothing else. The area
  // reaches x = 1023, the last column of the 1024-wide picture.
  const auto resultInk = [&](const QString& result) {
    clsScreenContents page;
    page.setSerializedExpression(PageText({"6", "RELAY_CLASS_H21", "", "0", "0", "1", "0", "6",
                                           LineText({"T", "", "", "", "", "", "", "", "", "", "", result, "",
                                                     "16777215", "False"})}));
    drawer.DrawContents(&page);
    return InkOf(picture.Image(), QRect(600, 130, 424, 110));
  };
  const InkBounds plain = resultInk(QStringLiteral("4:12"));
  const InkBounds plus = resultInk(QStringLiteral("+4:12"));
  // 4 units further left, drawn from 8 units lower in a smaller font.
  EXPECT_NEAR(plain.right - plus.right, 4, 1);
  EXPECT_GT(plus.top, plain.top);
  EXPECT_LT(plus.bottom - plus.top, plain.bottom - plain.top);
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
