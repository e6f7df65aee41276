#pragma once

namespace OrvikClient2 {

// How this node is linked to the event's data: not at all, as the root that
// opened the data folder, or as a client of another node over TCP.
enum class OrvikNetworkConnectionType { onctNone = 0, onctFolder = 1, onctWinsock = 2 };

}  // namespace OrvikClient2
