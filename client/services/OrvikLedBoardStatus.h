/*
 * Numbers three connection states, from disconnected through connecting to connected.
 */
#pragma once

namespace OrvikClient2 {

enum OrvikLedBoardStatus {
  olbsDisconnect = 0,
  olbsConnecting = 1,
  olbsConnect = 2,
};

}  // namespace OrvikClient2
