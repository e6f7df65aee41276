#pragma once

class QWidget;

namespace OrvikClient2 {

class clsClientSystem;

// The windows the client system and its start-up open: the loading window
// that stands for the start logo, and the notice shown when a client loses
// its link unexpectedly. Reached only through this interface, so the client
// system runs headless; programs install the real windows, tests a recorder.
class ClientSystemWindows {
 public:
  virtual ~ClientSystemWindows() = default;

  // Shown modeless over `owner` (without owner when there is none).
  virtual void ShowLoadingWindow(QWidget* owner) = 0;
  virtual void CloseLoadingWindow() = 0;
  virtual void ShowDisconnectNotice(clsClientSystem& clientSystem) = 0;

  // The windows of the program: none until the program or a test installs its own.
  static ClientSystemWindows& Current();
  // Installs `windows` (nullptr: back to none). The caller keeps ownership.
  static void SetCurrent(ClientSystemWindows* windows);
};

}  // namespace OrvikClient2
