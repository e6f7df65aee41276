/*
 * Composes the texts shown for a card that was read: who it belongs to, the result and a memo that
 * may be framed. Compose does all the work in one pass from its arguments and returns a finished
 * value; the helpers above it only format the card number and the competitor's line.
 */
#include "controls/cardreader/CompetitorCardDisplay.h"

#include "client/cards/clsCardManager.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;

namespace {

// The card manager's sound case of an open entry.
constexpr int kOpenEntrySoundCase = 4;
const QString kDisplayLineBreak = QStringLiteral("\r\n");

QString CardNumberHead(int32_t cardNumber) {
  return u'<' + QString::number(cardNumber) + QStringLiteral("> ");
}

// A relay member is named by team and leg, everyone else by name and club.
QString CompetitorLine(const OrvikClient2::clsRunnerData& runner) {
  const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData();
  if (team == nullptr) return runner.RunnerName() + u' ' + runner.ClubName();
  return team->TeamName() + u' ' + GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() +
         QString::number(runner.RelayOrder()) + GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed() +
         u' ' + runner.RunnerName();
}

}  // namespace

CompetitorCardDisplay CompetitorCardDisplay::Compose(int32_t cardNumber,
                                                     const OrvikClient2::clsRunnerData* runner,
                                                     const QString& result,
                                                     const OrvikClient2::clsCardManager* cardManager) {
  CompetitorCardDisplay display;
  // A card without a runner still gets a display: the result then goes below the card number
  // inside the info text, and the separate result and memo are not filled.
  if (runner == nullptr) {
    display.info_ = CardNumberHead(cardNumber) + kDisplayLineBreak + result;
    return display;
  }
  display.hasRunner_ = true;
  display.info_ = Common::basCommonFunction::ToControlText(
      CardNumberHead(cardNumber) + runner->StartNumberToString(QStringLiteral("(000)")) +
      kDisplayLineBreak + CompetitorLine(*runner));
  display.result_ = result;
  // Without a card manager, or with that sound case set to oestNoChange, an open entry gets no
  // mark.
  const bool openEntrySounded =
      cardManager != nullptr &&
      cardManager->SoundType(kOpenEntrySoundCase) != OrvikClient2::oestNoChange;
  // The runner's own memo takes precedence; the open-entry mark only fills an empty one. The mark
  // is framed, and so is any memo with text, while an empty memo has no frame.
  if (runner->CardMemo().isEmpty() && openEntrySounded && runner->OpenEntryFlag()) {
    display.memo_ = GetResourceText("RES_MARK_DIRECT_ENTRY");
    display.memoFramed_ = true;
  } else {
    display.memo_ = runner->CardMemo();
    display.memoFramed_ = !display.memo_.isEmpty();
  }
  return display;
}

}  // namespace OrvikClientCtrl2
