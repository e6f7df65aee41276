/*
 * Helpers for a run over several cards: one puts the card ids in reading order, the other keeps a
 * list widget in step with its lines.
 */
#include "controls/cardviews/RecheckTargets.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"

namespace OrvikClientCtrl2::RecheckTargets {

QStringList OrderedByReadTime(const OrvikClient2::clsCardData* cards,
                              const QStringList& cardObjectIds) {
  struct ReadTarget {
    double readDate;
    QString cardId;
  };
  std::vector<ReadTarget> ordered;
  // From the end and sorted stably: a card read at the same moment as ones
  // before it in the list goes before them.
  for (auto target = cardObjectIds.crbegin(); target != cardObjectIds.crend(); ++target) {
    // Without card data the result is empty.
    const auto physical = cards != nullptr ? cards->PhyisicalCardData(*target) : nullptr;
    if (physical != nullptr) ordered.push_back(ReadTarget{physical->ReadDate(), *target});
  }
  // Example: A and B read at the same moment arrive here as B, A, and the stable sort keeps them
  // so.
  std::stable_sort(ordered.begin(), ordered.end(), [](const ReadTarget& a, const ReadTarget& b) {
    return a.readDate < b.readDate;
  });
  QStringList result;
  result.reserve(static_cast<qsizetype>(ordered.size()));
  for (const ReadTarget& target : ordered) result << target.cardId;
  return result;
}

void ShowLines(QListWidget& list, const QStringList& lines) {
  // Changing texts in place keeps the items, and with them the selection; a different count
  // rebuilds the list.
  if (list.count() != lines.size()) {
    list.clear();
    list.addItems(lines);
    return;
  }
  for (int row = 0; row < lines.size(); ++row) {
    QListWidgetItem* line = list.item(row);
    if (line->text() != lines.at(row)) line->setText(lines.at(row));
  }
}

}  // namespace OrvikClientCtrl2::RecheckTargets
