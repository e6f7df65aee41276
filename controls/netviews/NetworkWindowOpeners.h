#pragma once

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class frmChat;
class frmNetworkTime;

// The openers of the network windows among the shell's window openers. Each
// of these windows is open at most once per process: an open one is brought
// forward (restored when minimised) and returned; else a new one is shown
// modeless, owned by the client system's main window.
namespace basClientControl {

frmChat* ShowChatWindow(OrvikClient2::clsClientSystem& aClientSystem);
// A new window is shown first, then given the operation log, the change
// journal and the client system, so that its first pass starts on screen.
frmNetworkTime* ShowNetworkTimeWindow(OrvikClient2::clsClientSystem& aClientSystem);

}  // namespace basClientControl

}  // namespace OrvikClientCtrl2
