/*
 * Reads typed card numbers and stocks what differs from the competitor's record, as a log line and
 * as change records. Both stocking methods use the same two comparisons, one for the first card
 * with the memo and one for places 2 to 5, so values equal to the record stock nothing in either.
 */
#include "controls/edit/clsRunnerCardInput.h"

#include <algorithm>

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

std::optional<int32_t> clsRunnerCardInput::ReadNumber(const QString& text) {
  if (text.isEmpty()) return 0;
  const std::optional<double> number =
      Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (!number) return std::nullopt;
  // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The sign is tested after
  // rounding: -0.4 becomes 0 and passes as no card.
  const std::optional<int32_t> card = Platform::Rounding::ToLongHalfEven(*number);
  if (!card || *card < 0) return std::nullopt;
  return card;
}

void clsRunnerCardInput::CloseGaps(std::array<int32_t, 5>& numbers) {
  // For example 0, 7, 0, 5, 9 becomes 7, 5, 9, 0, 0; an unstable partition could swap the cards.
  std::stable_partition(numbers.begin(), numbers.end(), [](int32_t number) { return number != 0; });
}

bool clsRunnerCardInput::FirstCardChanged(const OrvikClient2::clsRunnerData& runner,
                                          const RunnerCardValues& values) {
  return values.Memo != runner.CardMemo() || values.Numbers[0] != runner.CardNumber();
}

bool clsRunnerCardInput::FurtherCardChanged(const OrvikClient2::clsRunnerData& runner,
                                            const RunnerCardValues& values) {
  if (!values.MultiCard) return false;
  // Places count from 1 and the array from 0, so place 2 is Numbers[1].
  for (int place = 2; place <= OrvikClient2::clsRunnerData::kCardNumberCount; ++place)
    if (values.Numbers[place - 1] != runner.CardNumberAt(place)) return true;
  return false;
}

void clsRunnerCardInput::StockLogLine(OrvikClient2::clsOperationData& log,
                                      const OrvikClient2::clsRunnerData& runner,
                                      const RunnerCardValues& values) {
  const auto& n = values.Numbers;
  // Further cards are tested first because their line carries the first number too; in the other
  // order a change of both would log the first card alone.
  if (FurtherCardChanged(runner, values))
    log.AddChangeMultiCardNumber(runner, n[0], n[1], n[2], n[3], n[4]);
  else if (FirstCardChanged(runner, values))
    log.AddChangeCardNumberLog(runner, n[0], values.Memo);
}

void clsRunnerCardInput::StockChanges(OrvikClient2::clsChangesData& journal,
                                      const QString& objectId,
                                      const OrvikClient2::clsRunnerData& runner,
                                      const RunnerCardValues& values) {
  const auto& n = values.Numbers;
  if (FirstCardChanged(runner, values))
    journal.AddRunnerCardNumberEdit(objectId, n[0], values.Memo);
  // Not an else: going from cards 7, 5 to 8, 6 stocks both records.
  if (FurtherCardChanged(runner, values))
    journal.AddRunnerMultiCardNumberEdit(objectId, n[1], n[2], n[3], n[4]);
}

}  // namespace OrvikClientCtrl2
