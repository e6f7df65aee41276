#pragma once

#include <QtGlobal>
#include <deque>
#include <optional>
#include <utility>

namespace OrvikClient2 {

// Notes a node keeps about messages that a peer may never answer, oldest
// first and never more than a fixed number: a new note pushes out the oldest,
// so no peer can make the ledger grow without bound.
template <typename Entry>
class BoundedLedger {
 public:
  explicit BoundedLedger(qsizetype capacity) : capacity_(capacity) {}

  void Add(Entry entry) {
    if (static_cast<qsizetype>(entries_.size()) >= capacity_) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }

  // Takes out the oldest entry for which `matches` holds.
  template <typename Predicate>
  std::optional<Entry> TakeFirst(Predicate matches) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (!matches(*entry)) continue;
      Entry taken = std::move(*entry);
      entries_.erase(entry);
      return taken;
    }
    return std::nullopt;
  }

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(entries_, matches);
  }

  void Clear() { entries_.clear(); }
  qsizetype Count() const { return static_cast<qsizetype>(entries_.size()); }

 private:
  std::deque<Entry> entries_;
  qsizetype capacity_;
};

}  // namespace OrvikClient2
