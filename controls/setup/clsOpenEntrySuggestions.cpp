/*
 * Follows the keys of the local name database from the field being typed to the names that belong
 * with it. Each method first engages the lists it will refill, returns them empty when there is no
 * database, then looks up keys, crosses to the keys of the other fields and turns those into
 * names. The flag of the crossing lookups is true for a key made from the typed text and false for
 * keys that came out of an earlier lookup.
 */
#include "controls/setup/clsOpenEntrySuggestions.h"

#include <cmath>

#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralText.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsLocalNameData;

// The typed text in search-key form, as a list of one because the key lookups take lists.
QStringList OpenEntryExactKey(const QString& text) {
  return {clsLocalNameData::SearchKey(text)};
}

// Lists cleared by a change start empty.
clsOpenEntrySuggestions::Lists ClearedOpenEntryLists(std::initializer_list<clsOpenEntrySuggestions::List> lists) {
  // The array starts with every entry disengaged, which means "leave alone"; assigning an empty
  // list is what tells the caller to clear one.
  clsOpenEntrySuggestions::Lists result;
  for (const auto list : lists) result[list] = QStringList();
  return result;
}

}  // namespace

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromRunnerName1(const QString& runnerName1) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kRunnerName1, kRunnerName2, kClubName1, kClubName2});
  if (!names_) return lists;
  const clsLocalNameData& names = *names_;
  lists[kRunnerName1] = names.GetRunnerName1ListFromRunnerName1(runnerName1);
  // The first list comes from the text itself, the other three from its exact key, so they fill
  // once the typed text is a whole known name.
  const QStringList exact = OpenEntryExactKey(runnerName1);
  lists[kRunnerName2] =
      names.GetRunnerName2ListFromRunner2Key(names.GetRunner2KeyListFromRunner1Key(exact, true));
  const QStringList clubKeys = names.GetClub1KeyListFromRunner1Key(exact, true);
  lists[kClubName1] = names.GetClubName1ListFromClub1Key(clubKeys);
  // Goes on from the clubs found and not from the runner, so it offers the second names that
  // belong to those clubs.
  lists[kClubName2] =
      names.GetClubName2ListFromClub2Key(names.GetClub2KeyListFromClub1Key(clubKeys, false));
  return lists;
}

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromRunnerName2(const QString& runnerName2) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kRunnerName1, kRunnerName2});
  if (!names_) return lists;
  const clsLocalNameData& names = *names_;
  const QStringList keys = names.GetRunner2KeyListFromRunnerName2(runnerName2);
  lists[kRunnerName2] = names.GetRunnerName2ListFromRunnerName2(runnerName2);
  // Works backwards from second-name keys to first names. The club lists stay disengaged and keep
  // their contents.
  lists[kRunnerName1] =
      names.GetRunnerName1ListFromRunner1Key(names.GetRunner1KeyListFromRunner2Key(keys, false));
  return lists;
}

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromClubName1(const QString& clubName1) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kRunnerName1, kRunnerName2, kClubName1, kClubName2});
  if (!names_) return lists;
  const clsLocalNameData& names = *names_;
  lists[kClubName1] = names.GetClubName1ListFromClubName1(clubName1);
  const QStringList exact = OpenEntryExactKey(clubName1);
  lists[kClubName2] =
      names.GetClubName2ListFromClub2Key(names.GetClub2KeyListFromClub1Key(exact, true));
  // The mirror of FromRunnerName1: the club's runner keys are fetched once and give both
  // runner-name lists.
  const QStringList runnerKeys = names.GetRunner1KeyListFromClub1Key(exact, true);
  lists[kRunnerName1] = names.GetRunnerName1ListFromRunner1Key(runnerKeys);
  lists[kRunnerName2] = names.GetRunnerName2ListFromRunner2Key(
      names.GetRunner2KeyListFromRunner1Key(runnerKeys, false));
  return lists;
}

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromClubName2(const QString& clubName2) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kClubName1, kClubName2});
  if (!names_) return lists;
  const clsLocalNameData& names = *names_;
  const QStringList keys = names.GetClub2KeyListFromClubName2(clubName2);
  lists[kClubName2] = names.GetClubName2ListFromClubName2(clubName2);
  lists[kClubName1] =
      names.GetClubName1ListFromClub1Key(names.GetClub1KeyListFromClub2Key(keys, false));
  return lists;
}

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromCardNumber(const QString& cardNumberText) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kRunnerName1, kRunnerName2, kClubName1, kClubName2});
  if (!names_) return lists;
  const clsLocalNameData& names = *names_;
  // Full-width digits are made ordinary first, so they read as a number too.
  const double number =
      Common::CbasGeneral::VariantToNumber(Common::CbasGeneral::ToHalfWidth(cardNumberText));
  // A number beyond the card numbers finds nobody.
  const double rounded = std::nearbyint(number);
  // The range is tested before the cast, because converting a double that does not fit the integer
  // is undefined. 123.4 becomes 123; 0, a negative number and anything above 2147483647 become 0.
  const qint32 cardNumber =
      rounded >= 1 && rounded <= 2147483647.0 ? static_cast<qint32>(rounded) : 0;
  const QStringList runnerKeys = names.GetRunner1KeyListFromCardNumber(cardNumber);
  const QStringList clubKeys = names.GetClub1KeyListFromRunner1Key(runnerKeys, false);
  lists[kRunnerName1] = names.GetRunnerName1ListFromRunner1Key(runnerKeys);
  lists[kRunnerName2] = names.GetRunnerName2ListFromRunner2Key(
      names.GetRunner2KeyListFromRunner1Key(runnerKeys, false));
  lists[kClubName1] = names.GetClubName1ListFromClub1Key(clubKeys);
  lists[kClubName2] =
      names.GetClubName2ListFromClub2Key(names.GetClub2KeyListFromClub1Key(clubKeys, false));
  return lists;
}

clsOpenEntrySuggestions::Lists clsOpenEntrySuggestions::FromCompetitorId(const QString& competitorId) const {
  clsOpenEntrySuggestions::Lists lists = ClearedOpenEntryLists({kRunnerName1, kRunnerName2, kClubName1, kClubName2, kCardNumber});
  // An empty id is not looked up, but all five lists are still cleared.
  if (!names_ || competitorId.isEmpty()) return lists;
  for (const auto& person : names_->GetListFromCompetitorId(competitorId)) {
    if (!person) continue;
    // The lists can be dereferenced because all five were engaged above. A card number of 0 stands
    // for no card and is not offered.
    if (person->CardNumber() != 0) lists[kCardNumber]->append(QString::number(person->CardNumber()));
    // The order must match the List values from kRunnerName1 to kClubName2, because the loop below
    // uses one index for both the text and its list.
    const QString texts[] = {person->RunnerName1(), person->RunnerName2(), person->ClubName1(),
                             person->ClubName2()};
    for (int list = kRunnerName1; list <= kClubName2; ++list)
      if (!texts[list].isEmpty()) lists[list]->append(texts[list]);
  }
  return lists;
}

}  // namespace OrvikClientCtrl2
