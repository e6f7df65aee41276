#pragma once

#include <QPointer>
#include <QStringList>

class QWidget;

namespace OrvikClient2 {

class clsChangesData;
class clsClientSystem;
class clsDataSystem;
class clsLocalSystem;
class clsNetworkSystem;

// The windows the client system and its start-up open: the loading window
// that stands for the start logo, and the notice shown when a client loses
// its link unexpectedly. The client system reaches them only through this
// interface; tests install a recording stand-in.
class ClientSystemWindows {
 public:
  virtual ~ClientSystemWindows() = default;

  // Shown modeless over `owner` (without owner when there is none); it tells
  // the reading of the styles and ends the logo through the local system's
  // LocalLoadFinished.
  virtual void ShowLoadingWindow(QWidget* owner, clsLocalSystem& localSystem);
  virtual void CloseLoadingWindow();
  // Shown modeless over `owner` while the local system's name database is
  // searched; it follows the search and closes itself when it ends.
  virtual void ShowLoadNameDataWindow(QWidget* owner, clsLocalSystem& localSystem);
  // Offers to reconnect (the disconnect notice, over the main window).
  virtual void ShowDisconnectNotice(clsClientSystem& clientSystem);
  // Lists the journal's records still waiting to be sent and offers to send
  // them again.
  virtual void ShowRetryWindow(QWidget* owner, clsChangesData& changesData);
  // Shows the progress of a connection's initial data and of its loading.
  virtual void ShowInitDataWindow(QWidget* owner, clsDataSystem& dataSystem,
                                  clsNetworkSystem& networkSystem);
  // Lists the table lines that failed to load; closing it disconnects.
  virtual void ShowDataErrorWindow(QWidget* owner, const QStringList& errorList,
                                   clsNetworkSystem& networkSystem);
  // The first-run set-up of this user's folders and settings, run from the
  // installation folder `programFolder`: shown modeless over `owner`, it
  // works from its timer.
  virtual void ShowSetupWindow(QWidget* owner, const QString& programFolder);
  // The same set-up at a program's start, before any window: shown, it works
  // at once and closes before this returns.
  virtual void RunSetupWindow(const QString& programFolder);

  // The windows of the program: these unless a test installed others.
  static ClientSystemWindows& Current();
  // Installs `windows` (nullptr: back to the program's). The caller keeps ownership.
  static void SetCurrent(ClientSystemWindows* windows);

 private:
  // The loading window while it is open (kept as an object: no widget header here).
  QPointer<QObject> loadingWindow_;
};

}  // namespace OrvikClient2
