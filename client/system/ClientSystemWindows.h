#pragma once

#include <QPointer>

class QWidget;

namespace OrvikClient2 {

class LocalStartUp;
class clsClientSystem;

// The windows the client system and its start-up open: the loading window
// that stands for the start logo, and the notice shown when a client loses
// its link unexpectedly. The client system reaches them only through this
// interface; tests install a recording stand-in.
class ClientSystemWindows {
 public:
  virtual ~ClientSystemWindows() = default;

  // Shown modeless over `owner` (without owner when there is none); it ends
  // the logo through the local system's LocalLoadFinished.
  virtual void ShowLoadingWindow(QWidget* owner, LocalStartUp& localSystem);
  virtual void CloseLoadingWindow();
  // Offers to reconnect; the program's own notice window is still to come, so
  // by default nothing is shown.
  virtual void ShowDisconnectNotice(clsClientSystem& clientSystem);

  // The windows of the program: these unless a test installed others.
  static ClientSystemWindows& Current();
  // Installs `windows` (nullptr: back to the program's). The caller keeps ownership.
  static void SetCurrent(ClientSystemWindows* windows);

 private:
  // The loading window while it is open (kept as an object: no widget header here).
  QPointer<QObject> loadingWindow_;
};

}  // namespace OrvikClient2
