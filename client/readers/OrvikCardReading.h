#pragma once

namespace OrvikClient2 {

// What a reading service does with a read card.
enum OrvikCardReadingMode {
  ocrmNone = 0,
  ocrmCheck = 1,
  ocrmTest = 2,
  ocrmCompetition = 3,
  ocrmOther = 4,
  ocrmNumberOnly = 5,
};

// The connection status of a card reader and of its reading service.
enum OrvikCardReadingStatus {
  ocrsDisconnect = 0,
  ocrsConnecting = 1,
  ocrsConnect = 2,
};

// The Emit device behind a reader; other values read their bytes as an ECU.
enum OrvikEmitHardwareType : int {
  oehtReadingUnit = 0,
  oehtMtr = 1,
  oehtEcu = 2,
};

}  // namespace OrvikClient2
