/*
 * Takes a snapshot of one runner's values for the search and answers whether a key occurs in them.
 * The constructor normalises the texts and joins them into one string, so that Contains needs a
 * single scan for an ordinary key. Nothing is updated later: a changed value calls for a new set,
 * which gets a new serial.
 */
#include "client/entities/RunnerSearchTexts.h"

#include <algorithm>
#include <atomic>

#include "client/entities/RunnerSearch.h"
#include "client/entities/RunnerSearchIndex.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

// Raised before use, so the first set gets 1 and a default-made set keeps 0.
std::atomic<quint64> serials{0};

}  // namespace

RunnerSearchTexts::RunnerSearchTexts(const clsRunnerData& runner)
    : startNumber_(runner.StartNumber()),
      cardNumber_(runner.CardNumber()),
      competitorIds_{RunnerSearch::Normalised(runner.CompetitorId()),
                     RunnerSearch::Normalised(runner.CompetitorId2()),
                     RunnerSearch::Normalised(runner.CompetitorId3())},
      patternTexts_{RunnerSearch::Normalised(runner.RunnerName1()),
                    RunnerSearch::Normalised(runner.RunnerName2()),
                    RunnerSearch::Normalised(runner.ClubName1()),
                    RunnerSearch::Normalised(runner.ClubName2()),
                    RunnerSearch::Normalised(runner.CountryName1()),
                    RunnerSearch::Normalised(runner.CountryName2()),
                    RunnerSearch::Normalised(runner.ResultToString(-1, false))},
      secondaryResult_(RunnerSearch::Normalised(runner.SecondaryResult())),
      cardObjectIds_(runner.CardObjectIdList()),
      serial_(++serials) {
  // One separator follows each pattern text and none follows the secondary result, so the reserved
  // length is exact.
  qsizetype length = secondaryResult_.size();
  for (const QString& text : patternTexts_) length += text.size() + 1;
  joined_.reserve(length);
  for (const QString& text : patternTexts_) joined_.append(text).append(kSeparator);
  joined_ += secondaryResult_;
}

RunnerSearchTexts::Key::Key(const QString& normalisedKey)
    : matcher_(normalisedKey), holdsSeparator_(normalisedKey.contains(kSeparator)) {}

bool RunnerSearchTexts::Contains(const Key& key) const {
  auto holds = [&](const QString& text) { return key.matcher_.indexIn(text) >= 0; };
  if (!key.holdsSeparator_) return holds(joined_);
  // In the joined string the texts "a" and "b" would wrongly match the key "a\nb", which neither
  // of them holds.
  return holds(secondaryResult_) || std::any_of(patternTexts_.begin(), patternTexts_.end(), holds);
}

bool RunnerSearchTexts::HasCompetitorId(const QString& key) const {
  // An empty key equals an unused id, so it matches a runner with fewer than three ids.
  return std::find(competitorIds_.begin(), competitorIds_.end(), key) != competitorIds_.end();
}

bool RunnerSearchTexts::HasCompetitorIds() const {
  return std::any_of(competitorIds_.begin(), competitorIds_.end(),
                     [](const QString& id) { return !id.isEmpty(); });
}

KeptRunnerSearchTexts::~KeptRunnerSearchTexts() {
  RunnerSearchIndex::NoteChange(runner_);
}

}  // namespace OrvikClient2
