#include <QApplication>
#include <QPointer>
#include <QProcess>

#include "client/browserprint/frmCommonBrowser.h"
#include "client/styles/BrowserPrintWindows.h"
#include "client/styles/StyleEventFixture.h"
#include "platform/RecordingProcessLauncher.h"
#include "support/EventLoopWait.h"

namespace OrvikClient2 {
namespace {

using TestSupport::WaitFor;

// A style's page print on a real client system of the demo event, with the
// browser print window installed as the program's start installs it.
class StyleBrowserPrintTest : public StyleTest::StyleEventTest {
 protected:
  StyleBrowserPrintTest() { Platform::ProcessLauncher::SetCurrent(&launcher); }
  ~StyleBrowserPrintTest() override {
    BrowserPrintWindows::SetOpener({});
    Platform::ProcessLauncher::SetCurrent(nullptr);
  }

  static frmCommonBrowser* OpenWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<frmCommonBrowser*>(widget)) return window;
    return nullptr;
  }

  Platform::RecordingProcessLauncher launcher;
};

TEST_F(StyleBrowserPrintTest, APrintActionOpensTheBrowserPrintWindowThatPrintsThePage) {
  frmCommonBrowser::InstallForStyles();
  WriteFile(userStyles + QStringLiteral("page.html"),
            "<html><body><h1>Style page of the Cup</h1></body></html>");
  WriteStyle(QStringLiteral("Page"), R"(<command><action>
      <print-by-webbrowser-no-dialog>"$style\page.html"</print-by-webbrowser-no-dialog>
    </action></command>)");
  Start();
  ASSERT_TRUE(Apply(QStringLiteral("Page")));
  QPointer<frmCommonBrowser> window = OpenWindow();
  ASSERT_TRUE(window) << "the action made the window";
  int unloaded = 0;
  QObject::connect(window, &frmCommonBrowser::Unloaded, [&] { ++unloaded; });
  ASSERT_TRUE(WaitFor([&] { return !launcher.Launches().isEmpty(); }, 30000));
  const auto& print = launcher.Launches().first();
  EXPECT_EQ(print.kind, Platform::RecordingProcessLauncher::Kind::Print) << "no dialog was asked for";
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {print.target, QStringLiteral("-")});
  pdftotext.waitForFinished(10000);
  EXPECT_TRUE(pdftotext.readAllStandardOutput().contains("Style page of the Cup"));
  EXPECT_TRUE(WaitFor([&] { return unloaded == 1; }, 5000)) << "it closes itself after printing";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace OrvikClient2
