#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace OrvikClient2 {

// The records a node flushed or sent and has not yet seen come back in a
// replay: record bodies in the order they were sent, each under its record
// key. Keys are base-62 texts, so they compare with letter case significant:
// "001c" and "001C" are two records.
class ChangesWaitList {
 public:
  struct Entry {
    QString Key;
    QString Body;
  };

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.isEmpty(); }
  bool HasKey(const QString& key) const { return sequenceOfKey_.contains(key); }
  // Entries oldest first.
  const QList<Entry>& Entries() const { return entries_; }

  // Appends at the end; false, and nothing changes, when the key is already waiting.
  bool Add(const QString& key, const QString& body);
  // False when the key is not waiting.
  bool Remove(const QString& key) { return Take(key).has_value(); }
  // The body of the key's entry, which leaves the list; none when the key is not waiting.
  std::optional<QString> Take(const QString& key);
  void Clear();

 private:
  QList<Entry> entries_;
  // The sequence number of each entry of entries_, ascending; a key's entry
  // is found by its number, so a removal renumbers nothing. Echoes come back
  // oldest first, and removing the first entry of a list moves no other.
  QList<quint64> sequences_;
  QHash<QString, quint64> sequenceOfKey_;
  quint64 nextSequence_ = 0;
};

}  // namespace OrvikClient2
