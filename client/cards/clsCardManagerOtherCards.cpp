// The card manager's check and test cards, and undoing card handling.
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;

}  // namespace

// Works from the card number alone: the registry of card items is never consulted, so reading the
// same check card again logs and stocks another check. The card is dereferenced at once and must
// not be null.
clsCardManagerResult clsCardManager::ManageCheckCard(std::shared_ptr<clsPhysicalCardData> card,
                                                     bool aSendCommand, bool aFlashCommand,
                                                     bool aPlaySound) {
  CardRunnerList runners;
  if (const auto* numbered = MainData().RunnerListFromCardNumber(card->CardNumber())) {
    // The number index yields raw pointers. Each is exchanged for a shared one through Runner, and
    // an identity it doesn't return is dropped, so a listed number can still end in an empty list
    // and count as unknown.
    for (clsRunnerData* runner : *numbered)
      if (auto shared = Runner(runner->ObjectId())) runners << shared;
  }
  clsCardManagerResult result;
  result.RunnerList = runners;
  QString caption;
  if (runners.isEmpty()) {
    result.ManagedResult = GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD");
    caption = result.ManagedResult;
  } else {
    if (card->CardType() == ocdEmit && card->EmitCardData())
      result.ManagedResult = card->EmitCardData()->AllDisplay();
    // Several runners may be entered with one number; the log caption names them all, joined by a
    // space.
    QStringList names;
    for (const auto& runner : runners)
      names << runner->StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
                   runner->RunnerName1();
    caption = names.join(QLatin1Char(' '));
  }
  if (aSendCommand) {
    if (CardOperationLog* log = OperationLog()) {
      const QString text = card->CardType() == ocdEmit && card->EmitCardData()
                               ? caption + QStringLiteral(" [") +
                                     card->EmitCardData()->AllDisplay() + QLatin1Char(']')
                               : caption;
      log->AddCheckCardLog(*card, runners, text);
    }
    // For a known card without an Emit display the result text is empty, so the value is the time
    // followed by a lone space.
    const QString checkValue =
        Platform::Clock::Current().CurrentDateTime().toString(
            QStringLiteral("yyyy/MM/dd hh:mm:ss")) +
        QLatin1Char(' ') + result.ManagedResult;
    Changes().AddGotCheckCard(card->CardNumber(), card->CardType(), checkValue);
    // Flushing is asked for only inside this block: without aSendCommand nothing is stocked here
    // and aFlashCommand has no effect.
    if (aFlashCommand) FlushChangesAndLog();
  }
  // The case is given directly instead of going through BeepByResult, so the start alert, memo and
  // open entry cases never sound for a check card.
  if (aPlaySound) BeepByCase(runners.isEmpty() ? kErrorCase : kNormalCase);
  return result;
}

// The registry item decides among three outcomes. A card without an item gives its run time and is
// recorded as a test card; one already held as a test card gives the time with a remark; one held
// with another status gives only the remark, without time or detail.
clsCardManagerResult clsCardManager::ManageTestCard(std::shared_ptr<clsPhysicalCardData> card,
                                                    bool aSendCommand, bool aFlashCommand,
                                                    bool aPlaySound) {
  const auto item = CardData().CardItem(card->ObjectId());
  clsDataSystem& data = *host_->DataSystemObject();
  // Every type other than ocdEmit is read as an SI card. Either call may yield no lap data, which
  // leaves run time and detail empty.
  const auto laps = card->CardType() == ocdEmit ? data.LapDataByEmitCard(card->EmitCardData())
                                                : data.LapDataBySICard(card->SICardData());
  const QString runTime = laps ? laps->TestRunTimeToString(clsLapData::kTimePattern, true) : QString();
  const QString detail = laps ? laps->TestRunDisqDetail() : QString();
  clsCardManagerResult result;
  QString memo;
  if (!item) {
    result.ManagedResult = runTime;
    result.TestRunDetail = detail;
  } else if (item->Status() == ocsTest) {
    memo = GetResourceText("RES_CARD_MANAGER_ALREADY");
    result.ManagedResult = runTime + QStringLiteral(" (") + memo + QLatin1Char(')');
    result.TestRunDetail = detail;
  } else {
    memo = GetResourceText("RES_CARD_MANAGER_ANOTHER_MODE");
    result.ManagedResult = memo;
  }
  if (aSendCommand) {
    if (CardOperationLog* log = OperationLog()) log->AddReadTestCardLog(*card, memo);
    // A card with an item gets the log line but no second record, so a competitor's card read in
    // test mode keeps its status.
    if (!item)
      Changes().AddGotTestCard(card->ObjectId(), card->CardNumber(), card->CardType(),
                               card->OrvikFormat());
    if (aFlashCommand) FlushChangesAndLog();
  }
  // The faults found decide the sound, not the result text; a detail of blanks only counts as
  // none.
  if (aPlaySound) BeepByCase(result.TestRunDetail.trimmed().isEmpty() ? kNormalCase : kErrorCase);
  return result;
}

// The log line carries no runner because the card went to nobody. What is stocked depends on the
// item: none means a new unattended record, unattended or attended stays as it is, and another
// status is put back to unattended.
void clsCardManager::CancelManageCompetitorCard(std::shared_ptr<clsPhysicalCardData> card) {
  const auto item = CardData().CardItem(card->ObjectId());
  if (CardOperationLog* log = OperationLog())
    log->AddReadCompetitorCardLog(nullptr, *card,
                                  GetResourceText("RES_CARD_MANAGER_CANCEL_MANAGE"));
  if (!item) {
    Changes().AddGotUnattendedCard(card->ObjectId(), card->CardNumber(), card->CardType(),
                                   card->OrvikFormat());
  } else if (item->Status() != ocsUnattended && item->Status() != ocsAttended) {
    Changes().AddChangeCardStatusToUnattended(card->ObjectId());
  }
}

// Records take effect only when they are replayed, so the runner's course, gate time and exclusion
// time tested further down are still those from before the removal.
bool clsCardManager::RemoveCompetitorCardData(const QString& runnerObjectId) {
  const auto runner = Runner(runnerObjectId);
  if (!runner) return false;
  const QStringList cardIds = runner->CardObjectIdList();
  // Only the first card has to be in the registry; this test comes before any log line or record.
  if (cardIds.isEmpty() || !CardData().CardItem(cardIds.first())) return false;
  // Every further read of the runner is released too; an identity the
  // registry does not hold is released in the journal all the same.
  if (CardOperationLog* log = OperationLog()) {
    log->AddRemovePenacheckLog(*runner);
    for (const QString& id : cardIds)
      if (const auto item = CardData().CardItem(id)) log->AddRemoveCardUserRelationLog(*item, *runner);
  }
  clsChangesData& changes = Changes();
  // Each card needs both records: one empties its user, the other returns it to the unattended
  // cards.
  for (const QString& id : cardIds) {
    changes.AddChangeCardUser(id, QString());
    changes.AddChangeCardStatusToUnattended(id);
  }
  const QString runnerId = runner->ObjectId();
  changes.AddGotCardData(runnerId, QString());
  changes.AddGotCardCheckTime(runnerId, -1.0);
  const clsCourseData* course = runner->CourseData();
  // The gate time is reset only where the course starts on lift-up and the time came from a punch;
  // a gate time of other origin is kept.
  if (course && course->IsLiftUpStart() && runner->StartGateTimeIsPunchTime())
    changes.AddGotStartGateTime(runnerId, 10.0, 0);
  // The times the cards gave: always the secondary ones (see ManageCompetitorCard).
  changes.AddGotSecondaryTime(runnerId, QString(), -1.0, 0, -1.0, 0);
  if (runner->SecondaryExclusionTime() != 0.0) changes.AddGotSecondaryExclusionTime(runnerId, 0.0);
  // Flushes without being asked, unlike the Manage methods, and the changes go out even when there
  // is no operation log.
  if (CardOperationLog* log = OperationLog()) log->FlashStock();
  changes.FlashStock();
  return true;
}

}  // namespace OrvikClient2
