#include "client/system/ClientSystemWindows.h"

namespace OrvikClient2 {

namespace {

class NoWindows : public ClientSystemWindows {
 public:
  void ShowLoadingWindow(QWidget*) override {}
  void CloseLoadingWindow() override {}
  void ShowDisconnectNotice(clsClientSystem&) override {}
};

ClientSystemWindows*& Installed() {
  static ClientSystemWindows* windows = nullptr;
  return windows;
}

}  // namespace

ClientSystemWindows& ClientSystemWindows::Current() {
  static NoWindows none;
  return Installed() != nullptr ? *Installed() : none;
}

void ClientSystemWindows::SetCurrent(ClientSystemWindows* windows) { Installed() = windows; }

}  // namespace OrvikClient2
