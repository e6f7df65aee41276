#include "client/data/RunnerSearch.h"

#include <optional>

#include "client/cards/clsCardItem.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::RunnerSearch {

namespace {

// Numbers from here on are long enough to be the number of a second card.
constexpr int32_t kCardListSearchFrom = 10000;

QStringList NameTexts(const clsRunnerData& runner) {
  return {runner.RunnerName1(), runner.RunnerName2(), runner.ClubName1(),
          runner.ClubName2(),   runner.CountryName1(), runner.CountryName2(),
          runner.ResultToString(-1, false)};
}

bool CompetitorIdIs(const clsRunnerData& runner, const QString& keyWord) {
  for (const QString& id : {runner.CompetitorId(), runner.CompetitorId2(), runner.CompetitorId3()})
    if (Normalised(id) == keyWord) return true;
  return false;
}

bool HoldsReadCard(const clsRunnerData& runner, int32_t number, const CardItemSource* cards) {
  if (!cards) return false;
  for (const QString& objectId : runner.CardObjectIdList()) {
    const clsCardItem* card = cards->CardItem(objectId);
    if (card && card->CardNumber() == number) return true;
  }
  return false;
}

bool MatchesNumber(const clsRunnerData& runner, const QString& keyWord,
                   std::optional<int32_t> number, const CardItemSource* cards) {
  if (number && (runner.StartNumber() == *number || runner.CardNumber() == *number)) return true;
  if (CompetitorIdIs(runner, keyWord)) return true;
  return number && *number >= kCardListSearchFrom && HoldsReadCard(runner, *number, cards);
}

bool ContainsText(const clsRunnerData& runner, const QString& keyWord) {
  QStringList texts = NameTexts(runner);
  texts << runner.SecondaryResult();
  for (const QString& text : texts)
    if (Normalised(text).contains(keyWord)) return true;
  return CompetitorIdIs(runner, keyWord);
}

bool MatchesPattern(const clsRunnerData& runner, const QString& pattern) {
  for (const QString& text : NameTexts(runner))
    if (Platform::Like(Normalised(text), pattern)) return true;
  return false;
}

}  // namespace

QString Normalised(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text.trimmed(), true, true, true, true, true, false)
      .trimmed();
}

QStringList SearchResult(const Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>& runners,
                         const QString& keyWord, const CardItemSource* cards) {
  const QString key = Normalised(keyWord);
  QStringList found;
  auto collect = [&](auto matches) {
    for (const auto& runner : runners)
      if (matches(*runner)) found << runner->ObjectId();
  };
  if (Platform::NumberText::IsNumeric(key)) {
    // A number beyond the 32-bit range can still be a competitor id.
    const std::optional<int32_t> number =
        Platform::Rounding::ToLongHalfEven(*Platform::NumberText::ToNumber(key));
    collect([&](const clsRunnerData& runner) { return MatchesNumber(runner, key, number, cards); });
  } else if (key.isEmpty() || key == QLatin1String("*")) {
    return found;
  } else if (!key.contains(QLatin1Char('?')) && !key.contains(QLatin1Char('*'))) {
    collect([&](const clsRunnerData& runner) { return ContainsText(runner, key); });
  } else {
    collect([&](const clsRunnerData& runner) { return MatchesPattern(runner, key); });
  }
  return found;
}

}  // namespace OrvikClient2::RunnerSearch
