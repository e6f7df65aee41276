#include "client/journal/NamePrefixIndex.h"

#include <QHash>
#include <algorithm>

#include "client/journal/LocalNameTables.h"

namespace OrvikClient2 {

std::pair<qsizetype, qsizetype> KeysBeginningWith(const QStringList& table, const QString& key) {
  // They stand together from where the key itself would stand.
  const auto from = std::lower_bound(table.begin(), table.end(), key);
  const auto to =
      std::partition_point(from, table.end(), [&key](const QString& stored) { return stored.startsWith(key); });
  return {from - table.begin(), to - table.begin()};
}

NamePrefixIndex::NamePrefixIndex(const QStringList& keyTable, const DistinctListMap& namesByKey)
    : keys_(keyTable) {
  firstName_.reserve(keys_.size() + 1);
  names_.reserve(keys_.size());
  // Folding each name once here spares it at every keystroke.
  QHash<QString, qsizetype> lastKeyOfName;
  lastKeyOfName.reserve(keys_.size());
  for (qsizetype position = 0; position < keys_.size(); ++position) {
    if (const QStringList* names = namesByKey.Find(keys_[position]))
      for (const QString& name : *names) {
        const QString folded = name.toCaseFolded();
        const auto last = lastKeyOfName.constFind(folded);
        names_.append({name, last == lastKeyOfName.cend() ? -1 : *last});
        lastKeyOfName.insert(folded, position);
      }
    firstName_.append(names_.size());
  }
}

QStringList NamePrefixIndex::NamesOfPrefix(const QString& key) const {
  if (key.isEmpty()) return {};
  const auto [first, end] = KeysBeginningWith(keys_, key);
  QStringList listed;
  listed.reserve(firstName_[end] - firstName_[first]);
  // A name met at a key of the range before is listed there already.
  for (qsizetype n = firstName_[first]; n < firstName_[end]; ++n)
    if (names_[n].seenAtKey < first) listed.append(names_[n].text);
  return listed;
}

}  // namespace OrvikClient2
