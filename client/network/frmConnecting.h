#pragma once

#include "client/network/ConnectionProgressWindow.h"

namespace OrvikClient2 {

class clsNetworkSystem;

// The connecting window of a process without event data: it follows the
// network data alone through one connection attempt, closes 300 ms after the
// connection stands, and at once when the next attempt starts or either
// password window takes over.
class frmConnecting : public ConnectionProgressWindow {
  Q_OBJECT

 public:
  explicit frmConnecting(QWidget* parent = nullptr);

  void SetNetworkSystemObject(clsNetworkSystem* networkSystem);

  static constexpr int kUnloadDelayMs = 300;

 private:
  void OnSavedInitData() override;
};

}  // namespace OrvikClient2
