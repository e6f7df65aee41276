/*
 * Chooses a lookup for each suggestion box: typed text is searched as it is, while an empty
 * second-form or club box goes from the key of the name it follows to related keys, and from those
 * to names. The name database is held by reference and must outlive the object.
 */
#include "controls/edit/clsRunnerNameSuggestions.h"

#include "client/journal/clsLocalNameData.h"

namespace OrvikClientCtrl2 {

namespace {

// The one key of a text, as the lookups of exactly that name take it.
QStringList ExactNameKey(const QString& text) {
  return {OrvikClient2::clsLocalNameData::SearchKey(text)};
}

}  // namespace

QStringList clsRunnerNameSuggestions::RunnerName1(const QString& runnerName1) const {
  // This box follows no other, so an empty text leaves nothing to look up.
  if (runnerName1.isEmpty()) return {};
  return names_.GetRunnerName1ListFromRunnerName1(runnerName1);
}

QStringList clsRunnerNameSuggestions::RunnerName2(const QString& runnerName2,
                                                  const QString& runnerName1) const {
  if (!runnerName2.isEmpty()) return names_.GetRunnerName2ListFromRunnerName2(runnerName2);
  // Two steps: the first name's key gives the keys of the second forms stored with it, and those
  // keys give the names.
  return names_.GetRunnerName2ListFromRunner2Key(
      names_.GetRunner2KeyListFromRunner1Key(ExactNameKey(runnerName1), true));
}

QStringList clsRunnerNameSuggestions::ClubName1(const QString& clubName1,
                                                const QString& runnerName1) const {
  if (!clubName1.isEmpty()) return names_.GetClubName1ListFromClubName1(clubName1);
  return names_.GetClubName1ListFromClub1Key(
      names_.GetClub1KeyListFromRunner1Key(ExactNameKey(runnerName1), true));
}

QStringList clsRunnerNameSuggestions::ClubName2(const QString& clubName2,
                                                const QString& clubName1) const {
  if (!clubName2.isEmpty()) return names_.GetClubName2ListFromClubName2(clubName2);
  return names_.GetClubName2ListFromClub2Key(
      names_.GetClub2KeyListFromClub1Key(ExactNameKey(clubName1), true));
}

}  // namespace OrvikClientCtrl2
