/*
 * Prepares one runner's texts for repeated searching: the constructor normalises every text once,
 * and the two lookups then work on those copies alone. Contains finds a key inside a text,
 * normally by scanning one joined string, while HasCompetitorId wants a whole id, so the ids stay
 * out of that string.
 */
#include "client/data/RunnerSearchTexts.h"

#include <algorithm>

#include "client/data/RunnerSearch.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

// Between the joined texts; a key holding it is looked for text by text.
constexpr QChar kSeparator = u'\n';

}  // namespace

RunnerSearchTexts::RunnerSearchTexts(const clsRunnerData& runner)
    : patternTexts_{RunnerSearch::Normalised(runner.RunnerName1()),
                    RunnerSearch::Normalised(runner.RunnerName2()),
                    RunnerSearch::Normalised(runner.ClubName1()),
                    RunnerSearch::Normalised(runner.ClubName2()),
                    RunnerSearch::Normalised(runner.CountryName1()),
                    RunnerSearch::Normalised(runner.CountryName2()),
                    RunnerSearch::Normalised(runner.ResultToString(-1, false))},
      secondaryResult_(RunnerSearch::Normalised(runner.SecondaryResult())),
      competitorIds_{RunnerSearch::Normalised(runner.CompetitorId()),
                     RunnerSearch::Normalised(runner.CompetitorId2()),
                     RunnerSearch::Normalised(runner.CompetitorId3())} {
  // The separator keeps a key from matching across two texts: with "ab" and "cd" joined, "bc" is
  // not found.
  for (const QString& text : patternTexts_) joined_ += text + kSeparator;
  joined_ += secondaryResult_;
}

RunnerSearchTexts::Key::Key(const QString& normalisedKey)
    : matcher_(normalisedKey), holdsSeparator_(normalisedKey.contains(kSeparator)) {}

bool RunnerSearchTexts::Contains(const Key& key) const {
  auto holds = [&](const QString& text) { return key.matcher_.indexIn(text) >= 0; };
  if (!key.holdsSeparator_) return holds(joined_);
  // A key of "b", newline, "c" would match across the joined "ab" and "cd", so each text is
  // scanned alone.
  return holds(secondaryResult_) || std::any_of(patternTexts_.begin(), patternTexts_.end(), holds);
}

bool RunnerSearchTexts::HasCompetitorId(const QString& key) const {
  return std::find(competitorIds_.begin(), competitorIds_.end(), key) != competitorIds_.end();
}

}  // namespace OrvikClient2
