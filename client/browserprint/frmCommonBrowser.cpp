/*
 * Prints one page in steps driven by signals: PrintUrl starts the load, OnLoadFinished has the
 * engine write a PDF, OnPdfFinished hands that file to the process launcher, and Unload ends the
 * window. One timer serves twice, first as the limit on the whole wait and then as the short delay
 * before closing. Failures and timeouts also end in Unload, so the window needs no owner to delete
 * it.
 */
#include "client/browserprint/frmCommonBrowser.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "client/styles/BrowserPrintWindows.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/ProcessLauncher.h"

namespace OrvikClient2 {

namespace {

// Raised in the constructor and lowered in the destructor, so a window that waits for its deferred
// deletion still counts.
int loadedWindows = 0;

}  // namespace

frmCommonBrowser::frmCommonBrowser(QWidget* parent)
    : QWidget(parent), browser_(new QWebEngineView(this)) {
  setAttribute(Qt::WA_DontShowOnScreen);
  ++loadedWindows;
  savedPageSetup_ = BrowserPageSetup::Read();
  BrowserPageSetup::Write(BrowserPageSetup::PrintingValues());

  timer_.setSingleShot(true);
  timer_.setInterval(kLoadTimeoutMs);
  connect(&timer_, &Platform::Timer::timeout, this, &frmCommonBrowser::Unload);
  connect(browser_->page(), &QWebEnginePage::loadFinished, this, [this](bool ok) {
    Common::RunEventHandler(QStringLiteral("frmCommonBrowser.objBrowser_NavigateComplete"),
                            [this, ok] { OnLoadFinished(ok); });
  });
  connect(browser_->page(), &QWebEnginePage::pdfPrintingFinished, this,
          [this](const QString& path, bool ok) {
            Common::RunEventHandler(QStringLiteral("frmCommonBrowser.PrintFinished"),
                                    [this, &path, ok] { OnPdfFinished(path, ok); });
          });
}

frmCommonBrowser::~frmCommonBrowser() {
  --loadedWindows;
  if (loadedWindows == 0) BrowserPageSetup::Write(savedPageSetup_);
}

int frmCommonBrowser::LoadedCount() { return loadedWindows; }

void frmCommonBrowser::InstallForStyles() {
  // Each page gets a window of its own, which deletes itself once it printed.
  BrowserPrintWindows::SetOpener([](const QString& address, bool showDialog) {
    (new frmCommonBrowser())->PrintUrl(address, showDialog);
  });
}

void frmCommonBrowser::PrintUrl(const QString& address, bool showDialog) {
  // An address without a scheme is taken as a local path, a relative one starting from the current
  // folder.
  browser_->load(QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile));
  showDialog_ = showDialog;
  // OnLoadFinished leaves this timer running, so the 10 seconds cover loading and PDF writing
  // together.
  timer_.start(kLoadTimeoutMs);
}

void frmCommonBrowser::OnLoadFinished(bool ok) {
  if (!ok) {
    Unload();
    return;
  }
  // loadFinished reports the page itself, not its frames; and a page prints
  // once, however often it reports.
  if (printed_ || unloading_) return;
  // Set before the PDF is requested, because printToPdf returns at once and another loadFinished
  // may come while it is still writing.
  printed_ = true;
  const QString tempFolder = Common::basCommonFunction::GetAppTempFolder();
  if (tempFolder.isEmpty()) {  // no folder of this user's own to print through
    Unload();
    return;
  }
  // A new UUID in each name keeps windows that print at the same time from writing over each
  // other's file.
  const QString pdfPath = QDir(tempFolder).filePath(QStringLiteral("print-%1.pdf")
                                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           BrowserPageSetup::MarginsMillimetres(), QPageLayout::Millimeter);
  browser_->page()->printToPdf(pdfPath, layout);
}

void frmCommonBrowser::OnPdfFinished(const QString& path, bool ok) {
  if (ok) {
    Platform::ProcessLauncher& launcher = Platform::ProcessLauncher::Current();
    if (showDialog_)
      launcher.OpenDocument(path);
    else
      launcher.PrintDocument(path);
  }
  // Replaces what is left of the load limit with the one-second delay. It also runs when the PDF
  // failed, so the window closes in that case too.
  timer_.start(kCloseDelayMs);
}

void frmCommonBrowser::Unload() {
  // The timer and a failed load can both lead here; the flag lets Unloaded go out once.
  if (unloading_) return;
  unloading_ = true;
  timer_.stop();
  emit Unloaded();
  // Deletion waits for the event loop, since this can run inside a signal from the browser's own
  // page, which goes down with this window.
  deleteLater();
}

}  // namespace OrvikClient2
