/*
 * Answers a competitor search by scanning the index's values in table order. SearchResult
 * normalises the key word, updates the index and takes one of three routes: a number is compared
 * with numbers and ids, plain text is looked for inside the joined texts, and a key with wildcards
 * is tested as a pattern. Positions belong to the Update just made, so the index must not be
 * updated again during the scan.
 */
#include "client/entities/RunnerSearch.h"

#include <algorithm>
#include <optional>

#include "client/base/clsCardItem.h"
#include "client/entities/RunnerSearchIndex.h"
#include "common/CbasGeneralText.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::RunnerSearch {

namespace {

// Numbers from here on are long enough to be the number of a second card.
constexpr int32_t kCardListSearchFrom = 10000;

// Identities that the source does not know are passed over; without a source no read card matches.
bool HoldsReadCard(const RunnerSearchTexts& texts, int32_t number, const CardItemSource* cards) {
  if (!cards) return false;
  for (const QString& objectId : texts.CardObjectIds()) {
    const clsCardItem* card = cards->CardItem(objectId);
    if (card && card->CardNumber() == number) return true;
  }
  return false;
}

bool MatchesNumber(const RunnerSearchIndex& index, int position, const QString& keyWord,
                   std::optional<int32_t> number, const CardItemSource* cards) {
  const RunnerSearchIndex::Numbers& numbers = index.NumbersAt(position);
  // number is empty when the key does not fit 32 bits, which leaves only the competitor id test
  // below.
  if (number && (numbers.startNumber == *number || numbers.cardNumber == *number)) return true;
  // The flag in the compact Numbers entry is tested first, so a runner without ids costs no visit
  // to its texts.
  if (numbers.hasCompetitorIds && index.At(position).texts.HasCompetitorId(keyWord)) return true;
  return numbers.hasReadCards && number && *number >= kCardListSearchFrom &&
         HoldsReadCard(index.At(position).texts, *number, cards);
}

// The characters up to the first wildcard, which every whole text the
// pattern matches starts with.
QString LiteralHead(const QString& pattern) {
  // "ab*c" gives "ab"; a pattern that opens with a wildcard gives an empty text.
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
  // Tested after normalising, so a key word of blanks alone ends here too, before the index is
  // brought up to date.
  if (key.isEmpty() || key == QLatin1String("*")) return found;
  index.Update(runners);
  const int count = index.Count();
  // Numeric keys take this route only: "12" does not find a club named "Team 12". The test also
  // guarantees the value that ToNumber is dereferenced for below.
  if (Platform::NumberText::IsNumeric(key)) {
    // A number beyond the 32-bit range can still be a competitor id.
    const std::optional<int32_t> number =
        Platform::Rounding::ToLongHalfEven(*Platform::NumberText::ToNumber(key));
    for (int position = 0; position < count; ++position)
      if (MatchesNumber(index, position, key, number, cards)) found << index.At(position).objectId;
  } else if (!key.contains(QLatin1Char('?')) && !key.contains(QLatin1Char('*'))) {
    // A key with "#" or "[" but neither "?" nor "*" also comes here and is looked for as plain
    // text.
    const RunnerSearchTexts::Key inside(key);
    // holding is the next position whose texts hold the key, or Count() when none is left, which
    // position never reaches.
    int holding = index.NextHolding(inside, 0);
    for (int position = 0; position < count; ++position) {
      // Merges text matches and id matches in table order, each runner once: with the text held at
      // 3 and 7 and an id match at 5, the result is 3, 5, 7.
      if (position == holding) {
        found << index.At(position).objectId;
        holding = index.NextHolding(inside, position + 1);
      } else if (index.NumbersAt(position).hasCompetitorIds &&
                 index.At(position).texts.HasCompetitorId(key)) {
        found << index.At(position).objectId;
      }
    }
  } else {
    const Platform::LikePattern pattern(key);
    // The pattern must fit one of the runner's texts by itself; the head search below only narrows
    // down the candidates.
    auto matches = [&](int position) {
      const auto& texts = index.At(position).texts.PatternTexts();
      return std::any_of(texts.begin(), texts.end(),
                         [&](const QString& text) { return pattern.Matches(text); });
    };
    // Only runners holding the pattern's literal head somewhere can match it.
    const QString head = LiteralHead(key);
    const RunnerSearchTexts::Key headKey(head);
    // With an empty head there is nothing to jump to, so next returns its argument and each
    // position is tested in turn.
    auto next = [&](int from) { return head.isEmpty() ? from : index.NextHolding(headKey, from); };
    for (int position = next(0); position < count; position = next(position + 1))
      if (matches(position)) found << index.At(position).objectId;
  }
  return found;
}

}  // namespace OrvikClient2::RunnerSearch
