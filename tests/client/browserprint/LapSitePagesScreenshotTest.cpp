#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/browserprint/HtmlPageView.h"
#include <QProcess>

#include "support/EventLoopWait.h"
#include "support/WindowScreenshot.h"

namespace {

// The pages of the lap-analysis site export as a browser shows them.
TEST(LapSitePagesScreenshotTest, IndexResultAnalysisLegDataAndChartPages) {
  QTemporaryDir site;
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/tools/lapsite/orvik-lap-site"),
             {qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/DemoEvent.lxm"), site.path(),
              QStringLiteral("--chart-modes=0,2,5")});
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0);
  for (const char* page : {"index", "result_m21e", "lap_m21e", "leg_m21e", "chart_m21e"}) {
    SCOPED_TRACE(page);
    OrvikClient2::HtmlPageView view;
    view.resize(1000, 720);
    view.show();
    bool loaded = false;
    QObject::connect(&view, &OrvikClient2::HtmlPageView::NavigateComplete2, [&loaded] { loaded = true; });
    view.NavigateToFile(site.filePath(QLatin1String(page) + QStringLiteral(".html")));
    ASSERT_TRUE(TestSupport::WaitFor([&loaded] { return loaded; }, 30000));
    // The first frame with text on it.
    ASSERT_TRUE(TestSupport::WaitFor([&view] {
      const QImage picture = view.grab().toImage();
      for (int y = 0; y < picture.height() / 3; y += 2)
        for (int x = 0; x < picture.width() / 2; x += 2)
          if (qGray(picture.pixel(x, y)) < 120) return true;
      return false;
    }, 30000));
    EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("lapsite-") + QLatin1String(page)));
  }
}

}  // namespace
