/*
 * Sorts control names by making a text key for each, comparing only the keys and handing back the
 * names as they were given.
 */
#include "eventmanager/document/basScoreControlOrder.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/NumberText.h"

namespace OrvikEventManager2::basScoreControlOrder {

QString SortKey(const QString& controlName) {
  const std::optional<double> number = Platform::NumberText::ToNumber(controlName);
  return number ? Platform::Format::Value(*number, QStringLiteral("000")) : controlName;
}

QStringList Sorted(const QStringList& controlNames) {
  QList<std::pair<QString, QString>> keyed;
  // Walked backwards, so that a stable sort puts the later of equal keys first.
  for (auto name = controlNames.crbegin(); name != controlNames.crend(); ++name)
    keyed.append({SortKey(*name), *name});
  // Only the keys are compared: 31, 7, 007 have the keys 031, 007, 007 and come out as 007, 7, 31.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList sorted;
  for (const auto& entry : keyed) sorted << entry.second;
  return sorted;
}

}  // namespace OrvikEventManager2::basScoreControlOrder
