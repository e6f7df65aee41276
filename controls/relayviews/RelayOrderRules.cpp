/*
 * Gathers the rules for editing a relay team's order as free functions that keep no state: name
 * suggestions, the memo summary, member choices, age reading, name lists and a check of typed
 * text. HoldsName is the shared comparison that DistinctNames and MemberChoices use to drop
 * repeats.
 */
#include "controls/relayviews/RelayOrderRules.h"

#include <QVariant>
#include <cmath>

#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::RelayOrderRules {

// The first forms come straight from the typed text. The second forms take two steps: the search
// key of the typed form leads to the keys of its second forms, and these are turned into names.
NameSuggestions FirstFormSuggestions(const OrvikClient2::clsLocalNameData& names,
                                     const QString& runnerName1) {
  return {
      names.GetRunnerName1ListFromRunnerName1(runnerName1),
      names.GetRunnerName2ListFromRunner2Key(names.GetRunner2KeyListFromRunner1Key(
          {OrvikClient2::clsLocalNameData::SearchKey(runnerName1)}, true))};
}

NameSuggestions SecondFormSuggestions(const OrvikClient2::clsLocalNameData& names,
                                      const QString& runnerName2) {
  return {
      names.GetRunnerName1ListFromRunner1Key(names.GetRunner1KeyListFromRunner2Key(
          {OrvikClient2::clsLocalNameData::SearchKey(runnerName2)}, true)),
      names.GetRunnerName2ListFromRunnerName2(runnerName2)};
}

QString AttributeSummary(const QStringList& checkedNotCompete, const QStringList& checkedMemo,
                         const QString& simpleMemo) {
  QString summary;
  // Each part brings its own leading space, and the final trim removes the outer ones, including
  // the one left by an empty memo. "A", "B" and " c " give "A B c".
  for (const QString& name : checkedNotCompete + checkedMemo) summary += QLatin1Char(' ') + name;
  summary += QLatin1Char(' ') + simpleMemo.trimmed();
  return summary.trimmed();
}

QString MemberKey(const QString& runnerName1) {
  return Common::CbasGeneral::RemoveSpaces(runnerName1);
}

QList<OrvikClient2::clsClubMemberItem> MemberChoices(
    const QList<OrvikClient2::clsClubMemberItem>& teamRunners,
    const QList<OrvikClient2::clsClubMemberItem>& clubRunners) {
  QList<OrvikClient2::clsClubMemberItem> choices;
  QStringList keys;
  // The team's list goes first, so its entry wins over a club entry with the same key: a team
  // runner "A B" keeps out a club runner "ab". Repeats within one list are dropped too, and of
  // several items with an empty key only the first stays.
  for (const auto* list : {&teamRunners, &clubRunners})
    for (const OrvikClient2::clsClubMemberItem& item : *list) {
      const QString key = MemberKey(item.RunnerName1);
      if (HoldsName(keys, key)) continue;
      keys << key;
      choices << item;
    }
  return choices;
}

int ReadAge(const QString& typed) {
  const double number = Common::CbasGeneral::VariantToNumber(
      QVariant(Common::CbasGeneral::ToHalfWidth(typed.trimmed())));
  // Infinite values and NaN cannot be rounded to a whole number, so they count as no age.
  if (!std::isfinite(number)) return 0;
  return Platform::Rounding::ToLongHalfEven(number).value_or(0);
}

QStringList DistinctNames(const QStringList& names) {
  QStringList distinct;
  for (const QString& name : names)
    if (!HoldsName(distinct, name)) distinct << name;
  return distinct;
}

QStringList AttributeNames(const Platform::KeyedCollection<QString>& table) {
  QStringList names;
  // The collection counts its positions from 1, so Count itself is the last valid one.
  for (int position = 1; position <= table.Count(); ++position) names << table.Item(position);
  return DistinctNames(names);
}

bool HoldsName(const QStringList& names, const QString& name) {
  return names.contains(name, Qt::CaseInsensitive);
}

bool IsStorableText(const QString& text) {
  QString field = text;
  // Only the checked copy loses its CR LF pairs, so ordinary line breaks pass: "A\r\nB" is tested
  // as "AB", while "A\nB" keeps its lone LF.
  field.remove(QStringLiteral("\r\n"));
  return !Common::DelimiterTokens::CouldSplitCommaEscapedField(field) &&
         !Common::DelimiterTokens::ContainsDelimiterToken(field);
}

}  // namespace OrvikClientCtrl2::RelayOrderRules
