#pragma once

#include <QSet>
#include <QString>
#include <random>

#include "client/journal/ReplayedKeys.h"

namespace OrvikClient2 {

// Makes the 15-character record keys of one process: "10", the node key and
// four base-62 characters of counter × 100 + r, where the counter runs 1 to
// 100000 and then starts again at 1, and r is a fresh pseudo-random number 0
// to 99 for every attempt.
//
// The journal replays a key only once (a record sent again after a lost
// confirmation keeps its key), so a key must never be given twice: not while
// it waits, and not after the counter wrapped either. The maker therefore
// skips every key it gave before and every key the journal already holds.
class ChangesKeyMaker {
 public:
  static constexpr int kCounterLimit = 100000;

  // Seeds the pseudo-random numbers; the journal does so once, from the clock's tick count.
  void Seed(quint64 seed) { random_.seed(static_cast<std::mt19937::result_type>(seed)); }
  QString NewKey(const QString& nodeKey, const ReplayedKeys& journalKeys);
  int KeyCounter() const { return keyCounter_; }

 private:
  int keyCounter_ = 0;
  std::mt19937 random_;
  std::uniform_int_distribution<int> hundredth_{0, 99};
  QSet<QString> givenKeys_;
};

}  // namespace OrvikClient2
