#pragma once

#include <QString>
#include <QWidget>

#include "client/services/BrowserPageSetup.h"
#include "platform/Timer.h"

class QWebEngineView;

namespace OrvikClient2 {

// A hidden window that prints one generated page and then closes itself.
// The page is turned into a PDF by the web engine and handed to the printer
// (or, when the user is to be asked, opened with its viewer, whose print
// dialog the user answers). It prints once, when the page itself has loaded;
// a page that fails closes the window at once, one that takes more than 10
// seconds closes it unprinted. While any such window lives, the browser page
// setup holds the printing values; the last one to go writes back what it
// found.
class frmCommonBrowser : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint64 kLoadTimeoutMs = 10000;
  static constexpr qint64 kCloseDelayMs = 1000;

  explicit frmCommonBrowser(QWidget* parent = nullptr);
  ~frmCommonBrowser() override;

  void PrintUrl(const QString& address, bool showDialog);
  // Makes this window the one the styles' print actions open for a page.
  static void InstallForStyles();
  // The windows of this kind alive in the program.
  static int LoadedCount();

 signals:
  // The window is about to close itself.
  void Unloaded();

 private:
  void OnLoadFinished(bool ok);
  void OnPdfFinished(const QString& path, bool ok);
  void Unload();

  QWebEngineView* browser_;
  Platform::Timer timer_;
  bool showDialog_ = false;
  bool printed_ = false;
  bool unloading_ = false;
  BrowserPageSetup::Values savedPageSetup_;
};

}  // namespace OrvikClient2
