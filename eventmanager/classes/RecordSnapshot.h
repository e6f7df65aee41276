#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/KeyedCollection.h"

namespace OrvikEventManager2 {

// The records of a table as they stood when a window read them, by identity.
// The table may change while the window is open (records added, deleted,
// reordered or the whole table reloaded); a write-back goes to each record
// it was read from that the table still holds, and to no other.
template <class T>
class RecordSnapshot {
 public:
  using Table = Platform::KeyedCollection<std::shared_ptr<T>>;

  void Take(const Table& table) {
    records_.clear();
    for (const auto& record : table) records_.push_back(record);
  }
  int Count() const { return static_cast<int>(records_.size()); }
  // The records' texts in the order they were taken; a record that ended gives "".
  QStringList Texts(const std::function<QString(const T&)>& text) const {
    QStringList texts;
    for (const auto& kept : records_) {
      const std::shared_ptr<T> record = kept.lock();
      texts << (record ? text(*record) : QString());
    }
    return texts;
  }
  // Calls `write` with each record still in the table and its 0-based index here.
  void WriteKept(const Table& table, const std::function<void(T&, int)>& write) const {
    std::unordered_set<const T*> held;
    for (const auto& record : table) held.insert(record.get());
    for (int index = 0; index < Count(); ++index) {
      const std::shared_ptr<T> record = records_[index].lock();
      if (record && held.count(record.get()) > 0) write(*record, index);
    }
  }
  void Clear() { records_.clear(); }

 private:
  std::vector<std::weak_ptr<T>> records_;
};

}  // namespace OrvikEventManager2
