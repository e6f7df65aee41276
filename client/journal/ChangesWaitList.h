#pragma once

#include <QHash>
#include <QList>
#include <QString>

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
  bool HasKey(const QString& key) const { return positions_.contains(key); }
  // Entries oldest first.
  const QList<Entry>& Entries() const { return entries_; }

  // Appends at the end; false, and nothing changes, when the key is already waiting.
  bool Add(const QString& key, const QString& body);
  // False when the key is not waiting.
  bool Remove(const QString& key);
  void Clear();

 private:
  QList<Entry> entries_;
  // Key to the entry's sequence number: its position in entries_ plus
  // first_. Records come back oldest first, so a removal at the front
  // renumbers nothing; one from within renumbers the entries after it.
  QHash<QString, qsizetype> positions_;
  qsizetype first_ = 0;
};

}  // namespace OrvikClient2
