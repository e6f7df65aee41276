#pragma once

namespace OrvikClient2 {

// The state of a node's link to its source of data.
enum class OrvikNetworkStatus { onsDisconnect = 0, onsConnecting = 1, onsConnect = 2 };

}  // namespace OrvikClient2
