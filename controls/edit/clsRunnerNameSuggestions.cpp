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
  if (runnerName1.isEmpty()) return {};
  return names_.GetRunnerName1ListFromRunner1Key(
      names_.GetRunner1KeyListFromRunnerName1(runnerName1));
}

QStringList clsRunnerNameSuggestions::RunnerName2(const QString& runnerName2,
                                                  const QString& runnerName1) const {
  return names_.GetRunnerName2ListFromRunner2Key(
      runnerName2.isEmpty()
          ? names_.GetRunner2KeyListFromRunner1Key(ExactNameKey(runnerName1), true)
          : names_.GetRunner2KeyListFromRunnerName2(runnerName2));
}

QStringList clsRunnerNameSuggestions::ClubName1(const QString& clubName1,
                                                const QString& runnerName1) const {
  return names_.GetClubName1ListFromClub1Key(
      clubName1.isEmpty() ? names_.GetClub1KeyListFromRunner1Key(ExactNameKey(runnerName1), true)
                          : names_.GetClub1KeyListFromClubName1(clubName1));
}

QStringList clsRunnerNameSuggestions::ClubName2(const QString& clubName2,
                                                const QString& clubName1) const {
  return names_.GetClubName2ListFromClub2Key(
      clubName2.isEmpty() ? names_.GetClub2KeyListFromClub1Key(ExactNameKey(clubName1), true)
                          : names_.GetClub2KeyListFromClubName2(clubName2));
}

}  // namespace OrvikClientCtrl2
