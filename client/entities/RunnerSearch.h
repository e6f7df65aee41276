#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class RunnerSearchIndex;
class clsCardItem;
class clsRunnerData;

// The read cards as the competitor search looks them up by identity.
class CardItemSource {
 public:
  virtual ~CardItemSource() = default;
  // nullptr when there is no such card.
  virtual const clsCardItem* CardItem(const QString& objectId) const = 0;
};

// The competitor search of the search windows: by start number, card number,
// competitor id, name, club, country or result text, ignoring letter case and
// the difference between full-width and half-width characters.
namespace RunnerSearch {

// The key word and runner texts in the form they are compared in.
QString Normalised(const QString& text);

// The ObjectIds of the matching runners in table order, each once. A number
// matches start and first card numbers and competitor ids (from 10000 also
// the runner's other read cards); "?", "*", "#" and "[...]" make a pattern
// for a whole name, club, country or result; any other text is looked for
// inside them. An empty key word or "*" alone finds nothing. `index` keeps
// the runners' search values between searches (one index per runner table).
QStringList SearchResult(RunnerSearchIndex& index,
                         const Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>& runners,
                         const QString& keyWord, const CardItemSource* cards);

}  // namespace RunnerSearch
}  // namespace OrvikClient2
