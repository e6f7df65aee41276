#pragma once

// Kinds shared by the main data's data events, the suspicious-result messages
// and the card-reading timing mode.
namespace OrvikClient2 {

// What happened to a competitor (or class, relay team, team) within one batch
// of change records. The values are fixed: other data objects and the views
// compare them as stored numbers.
enum OrvikDataEventType {
  odetGotPrimaryResult = 0,
  odetGotSecondaryResult = 1,
  odetGotCompulsoryResult = 2,
  odetResultChanged = 3,
  odetRankChanged = 4,
  odetPenacheckInfoChanged = 5,
  odetFinished = 6,
  odetGotIntermediate = 7,
  odetGotRunnerCardData = 8,
  odetPersonalInfoChanged = 9,
  odetClassPrizeQualChanged = 10,
  odetRelayTeamInfoChanged = 11,
};

// Why a competitor's result is suspicious.
enum OrvikSuspiciousReasonType {
  ostNone = 0,
  ostNoticeLog = 1,
  ostLatePossibility = 2,
  ostCardError = 3,
  ostIndefiniteResult = 4,
};

// Which timing a card read supplies; the system only ever uses the secondary one.
enum OrvikCardReaderTimingMode {
  ocrtmSecondary = 0,
};

}  // namespace OrvikClient2
