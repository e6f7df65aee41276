#pragma once

#include <QHash>
#include <cstdint>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// The runners that hold each card number, so that a card read at a desk finds
// its runners without a scan. A runner is listed under every non-zero number
// it holds (up to five), once per number; the runners of one number keep the
// order in which they entered. A number has an entry only while some runner
// holds it.
class CardNumberIndex {
 public:
  // The runners of one number, keyed by their ObjectId.
  using RunnerList = Platform::KeyedCollection<clsRunnerData*>;

  void AddRunner(clsRunnerData& runner);
  // Takes the runner out under each of its numbers. A number without an entry
  // is passed over rather than ending the walk: otherwise a runner listed
  // under a later number would stay there after it left the tables.
  void RemoveRunner(const clsRunnerData& runner);
  // The index's own list (callers only read it); nullptr when nobody holds the number.
  const RunnerList* RunnerListFromCardNumber(int32_t cardNumber) const;
  // Numbers that have an entry.
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  QHash<int32_t, std::shared_ptr<RunnerList>> entries_;
};

}  // namespace OrvikClient2
