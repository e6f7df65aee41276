/*
 * Flushes the logs, opens the start-number dialog and builds the latest runner's report for the
 * reading services. Nothing is kept here between calls: the caller holds the latest runner's id
 * and passes it by reference, so LatestRunnerReport can clear it. A dialog is found again by its
 * card's object id, so a repeated request for a card reuses the open one.
 */
#include "client/readers/ReadingServiceSupport.h"

#include <cmath>

#include "client/base/clsPhysicalCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/frmEmitInputNumber.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2::ReadingServiceSupport {

void FlushLogs(ClientSystemHost* clientSystem) {
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  if (dataSystem && dataSystem->ChangesDataObject()) dataSystem->ChangesDataObject()->FlashStock();
  // Fetched from the host rather than the data system, so the operation log is flushed even when
  // there is no change journal.
  if (clsOperationData* log = clientSystem ? clientSystem->OperationDataObject() : nullptr)
    log->FlashStock();
}

void ShowStartNumberDialog(ClientSystemHost& clientSystem, std::shared_ptr<clsPhysicalCardData> card) {
  if (frmEmitInputNumber* open = frmEmitInputNumber::OpenDialogOfCard(card->ObjectId())) {
    // A minimized window has to be restored first; raising it alone would leave it minimized.
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  auto* dialog = new frmEmitInputNumber(clientSystem.MainFormObject());
  dialog->setClientSystemObject(&clientSystem);
  dialog->setPhysicalCardDataObject(std::move(card));
  dialog->show();
}

std::optional<LatestRunnerResult> LatestRunnerReport(ClientSystemHost& clientSystem,
                                                     const clsMainData& mainData,
                                                     QString& latestRunnerId) {
  const clsRunnerData* runner =
      latestRunnerId.isEmpty() ? nullptr : mainData.RunnerData(latestRunnerId);
  if (!runner) {
    latestRunnerId.clear();
    return std::nullopt;
  }
  LatestRunnerResult report;
  for (const clsSuspiciousMessage& suspicious : runner->SuspiciousMessageList())
    if (!suspicious.ConfirmedFlag) report.message += suspicious.Message + QStringLiteral("\r\n");
  if (report.message.isEmpty() && runner->PenaltyTime() != 0) {
    const double penalty = runner->PenaltyTime();
    report.message = Common::basCommonFunction::GetResourceText(
        penalty > 0 ? QStringLiteral("RES_SUSPICIOUS_MESSAGE_PENALTY_TIME")
                    : QStringLiteral("RES_SUSPICIOUS_MESSAGE_HANDY_TIME"));
    // The choice of text already tells the sign, so a penalty of -30 shows the span of 30.
    report.message += QStringLiteral(" (") + Common::CbasGeneral::FormatTimeSpan(std::abs(penalty)) +
                      QLatin1Char(')');
  }
  report.disqualified = runner->DisqualifyFlag();
  if (report.disqualified) {
    report.result = runner->BasicResult();
    // Without lap data the message stays as built above; with it the detail goes on its own line
    // in front.
    if (auto laps = clientSystem.DataSystemObject()->LapData(latestRunnerId))
      report.message = laps->DisqDetail() + QStringLiteral("\r\n") + report.message;
  } else {
    report.result = runner->ResultToString(-1, false);
  }
  // An unfinished runner gives no report but keeps latestRunnerId, so a later call can report the
  // same runner once finished.
  if (runner->Status() != OrvikRunnerStatus::orsFinish) return std::nullopt;
  return report;
}

}  // namespace OrvikClient2::ReadingServiceSupport
