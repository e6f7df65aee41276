#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace OrvikClient2 {

class ClientSystemHost;
class clsMainData;
class clsPhysicalCardData;

// What the card reading services share: the flush after a card was handed
// over, the start-number dialog of a card and the result of the latest
// competitor they read.
namespace ReadingServiceSupport {

// The change journal first, then the operation log.
void FlushLogs(ClientSystemHost* clientSystem);

// Brings the open start-number dialog of the card forward, else opens one
// owned by the main window.
void ShowStartNumberDialog(ClientSystemHost& clientSystem, std::shared_ptr<clsPhysicalCardData> card);

struct LatestRunnerResult {
  QString result;
  QString message;
  bool disqualified = false;
};

// The result a desk shows for the runner of the latest competitor card: the
// open suspicious messages (else the penalty text) and, for a disqualified
// runner, the laps' detail first. Empty while the runner has not finished;
// a runner that is gone also clears `latestRunnerId`.
std::optional<LatestRunnerResult> LatestRunnerReport(ClientSystemHost& clientSystem,
                                                     const clsMainData& mainData,
                                                     QString& latestRunnerId);

}  // namespace ReadingServiceSupport
}  // namespace OrvikClient2
