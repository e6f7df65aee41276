#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include "client/browserprint/frmCommonBrowser.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/TemporaryHome.h"

// The web engine's own libraries are not built with the sanitizer and free
// some of their objects with a sized delete of another size; that check is
// off for this program alone (every other check stays on).
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

namespace OrvikClient2 {
namespace {

using Launch = Platform::RecordingProcessLauncher::Launch;
using TestSupport::WaitFor;

// The web engine needs shared GL contexts set before the application exists,
// and runs headless here without its sandbox.
const bool kWebEngineReady = [] {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  return true;
}();

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  pdftotext.waitForFinished(10000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class BrowserPrintWindowTest : public ::testing::Test {
 protected:
  BrowserPrintWindowTest() { Platform::ProcessLauncher::SetCurrent(&launcher); }
  ~BrowserPrintWindowTest() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Platform::ProcessLauncher::SetCurrent(nullptr);
  }

  QString WritePage(const QString& name, const QString& html) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    return file.fileName();
  }

  // A new window whose end is noted in `unloaded`.
  frmCommonBrowser* NewWindow() {
    auto* window = new frmCommonBrowser;
    QObject::connect(window, &frmCommonBrowser::Unloaded, [this] { ++unloaded; });
    return window;
  }

  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  Platform::RecordingProcessLauncher launcher;
  QTemporaryDir folder;
  int unloaded = 0;
};

TEST_F(BrowserPrintWindowTest, PrintsAGeneratedPageOnceThoughItsFramesLoadAgainThenCloses) {
  WritePage(QStringLiteral("frame-a.html"), QStringLiteral("<p>frame one</p>"));
  WritePage(QStringLiteral("frame-b.html"), QStringLiteral("<p>frame two</p>"));
  const QString page = WritePage(
      QStringLiteral("results.html"),
      QStringLiteral("<html><body><h1>Results of the Spring Sprint</h1>"
                     "<iframe id='f' src='frame-a.html'></iframe>"
                     "<script>setTimeout(function(){document.getElementById('f').src="
                     "'frame-b.html';}, 50);</script></body></html>"));
  QPointer<frmCommonBrowser> window = NewWindow();
  window->PrintUrl(page, false);
  ASSERT_TRUE(WaitFor([&] { return !launcher.Launches().isEmpty(); }, 30000));
  WaitFor([] { return false; }, 300);  // the frame's second page meanwhile
  ASSERT_EQ(launcher.Launches().size(), 1);
  const Launch& print = launcher.Launches().first();
  EXPECT_EQ(print.kind, Platform::RecordingProcessLauncher::Kind::Print);
  EXPECT_TRUE(PdfText(print.target).contains(QStringLiteral("Results of the Spring Sprint")));

  // One second after the print the window closes.
  clock.Advance(frmCommonBrowser::kCloseDelayMs - 1);
  EXPECT_EQ(unloaded, 0);
  clock.Advance(1);
  EXPECT_EQ(unloaded, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(BrowserPrintWindowTest, AskingTheUserOpensThePrintInItsViewer) {
  const QString page = WritePage(QStringLiteral("list.html"), QStringLiteral("<p>Start list</p>"));
  NewWindow()->PrintUrl(page, true);
  ASSERT_TRUE(WaitFor([&] { return !launcher.Launches().isEmpty(); }, 30000));
  EXPECT_EQ(launcher.Launches().first().kind, Platform::RecordingProcessLauncher::Kind::Open);
  clock.Advance(frmCommonBrowser::kCloseDelayMs);
  EXPECT_EQ(unloaded, 1);
}

TEST_F(BrowserPrintWindowTest, APageThatFailsOrHangsClosesTheWindowUnprinted) {
  NewWindow()->PrintUrl(folder.filePath(QStringLiteral("missing.html")), false);
  ASSERT_TRUE(WaitFor([&] { return unloaded == 1; }, 30000));

  // A server that takes the request and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  NewWindow()->PrintUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()), false);
  ASSERT_TRUE(WaitFor([&] { return silent.hasPendingConnections(); }, 30000));
  clock.Advance(frmCommonBrowser::kLoadTimeoutMs - 1);
  EXPECT_EQ(unloaded, 1);
  clock.Advance(1);
  EXPECT_EQ(unloaded, 2);
  EXPECT_TRUE(launcher.Launches().isEmpty());
}

TEST_F(BrowserPrintWindowTest, TheLastWindowToCloseWritesBackThePageSetupItFound) {
  const BrowserPageSetup::Values before = {"&w&bPage &p", "&d", "0.75", "0.75", "0.5", ""};
  const struct {
    bool firstClosesLast;
    BrowserPageSetup::Values after;
  } cases[] = {{true, before}, {false, BrowserPageSetup::PrintingValues()}};
  ASSERT_EQ(frmCommonBrowser::LoadedCount(), 0);
  for (const auto& entry : cases) {
    BrowserPageSetup::Write(before);
    auto first = std::make_unique<frmCommonBrowser>();
    EXPECT_EQ(BrowserPageSetup::Read(), BrowserPageSetup::PrintingValues());
    const QMarginsF margins = BrowserPageSetup::MarginsMillimetres();
    for (const double margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
      EXPECT_NEAR(margin, 10.0, 0.001) << "the engine prints with margins of 10 mm";
    auto second = std::make_unique<frmCommonBrowser>();
    if (entry.firstClosesLast)
      second.reset();
    else
      first.reset();
    EXPECT_EQ(BrowserPageSetup::Read(), BrowserPageSetup::PrintingValues())
        << "another window still prints";
    first.reset();
    second.reset();
    EXPECT_EQ(BrowserPageSetup::Read(), entry.after) << entry.firstClosesLast;
  }
}

}  // namespace
}  // namespace OrvikClient2
