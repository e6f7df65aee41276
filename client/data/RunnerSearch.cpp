/*
 * Finds runners by a typed keyword and returns their object ids in the order of the index. The
 * keyword is normalised first, and its form then picks one of three tests: a number is compared
 * with start number, card numbers and competitor ids, plain text is looked for inside the runner's
 * texts, and a pattern with ? or * is matched against them. Each test runs over the entries that
 * the index supplies for the given runner table.
 */
#include "client/data/RunnerSearch.h"

#include <algorithm>
#include <optional>

#include "client/cards/clsCardItem.h"
#include "client/data/RunnerSearchIndex.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::RunnerSearch {

namespace {

// Numbers from here on are long enough to be the number of a second card.
constexpr int32_t kCardListSearchFrom = 10000;

// Without a card source, or when an id leads to no card, there is simply no match.
bool HoldsReadCard(const clsRunnerData& runner, int32_t number, const CardItemSource* cards) {
  if (!cards) return false;
  for (const QString& objectId : runner.CardObjectIdList()) {
    const clsCardItem* card = cards->CardItem(objectId);
    if (card && card->CardNumber() == number) return true;
  }
  return false;
}

bool MatchesNumber(const RunnerSearchTexts& texts, const clsRunnerData& runner,
                   const QString& keyWord, std::optional<int32_t> number,
                   const CardItemSource* cards) {
  // The number is empty when the keyword does not fit 32 bits; the competitor id is still compared
  // as text on the next line.
  if (number && (texts.StartNumber() == *number || texts.CardNumber() == *number)) return true;
  if (texts.HasCompetitorId(keyWord)) return true;
  // The cards read for a runner are searched last and only from 10000 up: 9999 can match the start
  // number or card number above but not a read card.
  return number && *number >= kCardListSearchFrom && HoldsReadCard(runner, *number, cards);
}

// The characters up to the first wildcard, which every whole text the
// pattern matches starts with.
QString LiteralHead(const QString& pattern) {
  // "ab*c" gives "ab", while "*ab" gives an empty head.
  qsizetype length = 0;
  while (length < pattern.size() && !QStringView(u"?*#[").contains(pattern[length])) ++length;
  return pattern.left(length);
}

}  // namespace

QString Normalised(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text.trimmed(), true, true, true, true, true, false)
      .trimmed();
}

QStringList SearchResult(RunnerSearchIndex& index,
                         const Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>& runners,
                         const QString& keyWord, const CardItemSource* cards) {
  const QString key = Normalised(keyWord);
  QStringList found;
  auto collect = [&](auto matches) {
    for (const RunnerSearchIndex::Entry& entry : index.Entries(runners))
      if (matches(entry.texts, *entry.runner)) found << entry.runner->ObjectId();
  };
  // Tested first, so a keyword of digits is never looked for inside names or other texts. It also
  // makes it valid to dereference ToNumber below.
  if (Platform::NumberText::IsNumeric(key)) {
    // A number beyond the 32-bit range can still be a competitor id.
    const std::optional<int32_t> number =
        Platform::Rounding::ToLongHalfEven(*Platform::NumberText::ToNumber(key));
    collect([&](const RunnerSearchTexts& texts, const clsRunnerData& runner) {
      return MatchesNumber(texts, runner, key, number, cards);
    });
  } else if (key.isEmpty() || key == QLatin1String("*")) {
    // An empty keyword or a lone * finds nobody instead of listing every runner.
    return found;
  } else if (!key.contains(QLatin1Char('?')) && !key.contains(QLatin1Char('*'))) {
    // Only ? and * make a pattern, so "a#1" is searched for literally here. The key is built once,
    // outside the loop over the runners.
    const RunnerSearchTexts::Key inside(key);
    collect([&](const RunnerSearchTexts& texts, const clsRunnerData&) {
      return texts.Contains(inside) || texts.HasCompetitorId(key);
    });
  } else {
    // Only runners holding the pattern's literal head somewhere can match it.
    const QString head = LiteralHead(key);
    const RunnerSearchTexts::Key headKey(head);
    collect([&](const RunnerSearchTexts& texts, const clsRunnerData&) {
      // A cheap test that spares most runners the pattern match. An empty head, as in "*son",
      // rules nobody out, so every runner goes on to the match.
      if (!head.isEmpty() && !texts.Contains(headKey)) return false;
      return std::any_of(texts.PatternTexts().begin(), texts.PatternTexts().end(),
                         [&](const QString& text) { return Platform::Like(text, key); });
    });
  }
  return found;
}

}  // namespace OrvikClient2::RunnerSearch
