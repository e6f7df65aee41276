#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace OrvikClient2 {

class DistinctListMap;

// The positions [first, end) of the keys of an ascending table that begin
// with `key`, found by binary search.
std::pair<qsizetype, qsizetype> KeysBeginningWith(const QStringList& table, const QString& key);

// The names of a sorted key table laid out in key order, so that the names
// of every key beginning like a typed text come from one binary search and
// one walk, without a look-up per key: a short prefix meets thousands of
// keys at each keystroke.
class NamePrefixIndex {
 public:
  NamePrefixIndex() = default;
  // `keyTable` ascending; `namesByKey` the names of each of its keys.
  NamePrefixIndex(const QStringList& keyTable, const DistinctListMap& namesByKey);

  // The names of the keys that begin with `key`, each once (letter case
  // ignored) where it is first met, keys in table order; as the names map
  // gives them key by key.
  QStringList NamesOfPrefix(const QString& key) const;

 private:
  struct Name {
    QString text;
    // The key position where the same name (folded) was met before it, or -1.
    qsizetype seenAtKey;
  };

  QStringList keys_;
  // The first name of each key position, and the end of the last.
  QList<qsizetype> firstName_{0};
  QList<Name> names_;
};

}  // namespace OrvikClient2
