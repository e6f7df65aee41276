/*
 * Reads the typed age and card number, and compares gathered values with the runner's present ones
 * to stock log lines and change records. StockLogLines and StockChanges compare independently, so
 * both need the runner as it was before the edit; once it holds the new values, the compared items
 * no longer differ.
 */
#include "controls/edit/clsRunnerNameInput.h"

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

// A number that cannot be rounded to an int gives 0, the same as an empty box. Halves go to the
// even neighbour: 30.5 becomes 30 and 31.5 becomes 32.
int clsRunnerNameInput::ReadAge(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(text)).value_or(0);
}

bool clsRunnerNameInput::IsCardNumberText(const QString& text) {
  if (text.isEmpty()) return true;
  const auto number = Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  // The range is tested after rounding: 12.5 passes and is read as 12, while 3000000000 is refused
  // for exceeding 2147483647.
  return number && Platform::Rounding::ToLongHalfEven(*number).has_value();
}

// Unreadable text gives 0 just like an empty box, so callers need IsCardNumberText first to tell
// the two apart.
int clsRunnerNameInput::ReadCardNumber(const QString& text) {
  const auto number = Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  return number ? Platform::Rounding::ToLongHalfEven(*number).value_or(0) : 0;
}

// Number and memo count as one item, because the log line and the record each carry both.
bool clsRunnerNameInput::CardChanged(const OrvikClient2::clsRunnerData& runner,
                                     const RunnerNameValues& values) {
  return values.CardMemo != runner.CardMemo() || values.CardNumber != runner.CardNumber();
}

void clsRunnerNameInput::StockLogLines(OrvikClient2::clsOperationData& log,
                                       const OrvikClient2::clsRunnerData& runner,
                                       const RunnerNameValues& values) {
  // Personal data and group members go by their flags, not by a comparison, so a box retyped with
  // its old text still gives a line.
  if (values.PersonalDataChanged) log.AddChangePersonalInfoLog(runner, values.RunnerName1);
  if (CardChanged(runner, values))
    log.AddChangeCardNumberLog(runner, values.CardNumber, values.CardMemo);
  if (values.GroupMembersChanged) log.AddChangeGroupMemberLog(runner, values.RunnerName1);
  if (values.NotCompete != runner.NotCompeteFlag())
    log.AddChangeNotCompeteLog(runner, values.NotCompete);
  if (values.SubstitutionEntry != runner.SubstitutionEntryFlag())
    log.AddChangeSubstitutionEntryLog(runner, values.SubstitutionEntry);
  if (values.OpenEntry != runner.OpenEntryFlag())
    log.AddChangeOpenEntryLog(runner, values.OpenEntry);
  if (values.PhoneNumber != runner.PhoneNumber())
    log.AddChangeRunnerPhoneNumberLog(runner, values.PhoneNumber);
  if (values.CompetitorId != runner.CompetitorId())
    log.AddChangeRunnerCompetitorIdLog(runner, values.CompetitorId);
}

void clsRunnerNameInput::StockChanges(OrvikClient2::clsChangesData& journal,
                                      const QString& objectId,
                                      const OrvikClient2::clsRunnerData& runner,
                                      const RunnerNameValues& values) {
  // The record takes all eight values even when one was touched, so the others must already hold
  // the stored ones; an age left at its default would go out as 0.
  if (values.PersonalDataChanged)
    journal.AddRunnerNameEdit(objectId, values.RunnerName1, values.RunnerName2, values.ClubName1,
                              values.ClubName2, values.CountryName1, values.CountryName2,
                              values.Age, values.Sex);
  if (values.GroupMembersChanged) journal.AddRunnerGroupMemberEdit(objectId, values.GroupMembers);
  if (values.NotCompete != runner.NotCompeteFlag())
    journal.AddRunnerNotCompeteEdit(objectId, values.NotCompete);
  if (values.SubstitutionEntry != runner.SubstitutionEntryFlag())
    journal.AddRunnerSubstitutionEntryFlagEdit(objectId, values.SubstitutionEntry);
  if (values.OpenEntry != runner.OpenEntryFlag())
    journal.AddRunnerOpenEntryFlagEdit(objectId, values.OpenEntry);
  if (CardChanged(runner, values))
    journal.AddRunnerCardNumberEdit(objectId, values.CardNumber, values.CardMemo);
  if (values.PhoneNumber != runner.PhoneNumber())
    journal.AddRunnerPhoneNumberEdit(objectId, values.PhoneNumber);
  if (values.CompetitorId != runner.CompetitorId())
    journal.AddRunnerCompetitorIdEdit(objectId, values.CompetitorId, QString(), QString());
  // The memo gives a record but no log line.
  if (values.Memo != runner.Memo()) journal.AddRunnerMemoEdit(objectId, values.Memo);
}

}  // namespace OrvikClientCtrl2
