#pragma once

#include <QtGlobal>

namespace OrvikClient2 {

// The wrong passwords a listener compares, from all its peers together: a
// few at once, and one more each time a refill time has passed since the
// oldest one spent.
class PasswordBudget {
 public:
  PasswordBudget(int tries, qint64 refillMs) : tries_(tries), refillMs_(refillMs) {}

  int Left(qint64 now) const;
  // How long until the budget holds `tries` again (0 when it does now).
  qint64 MsUntil(int tries, qint64 now) const;
  void Spend(qint64 now);

 private:
  int tries_;
  qint64 refillMs_;
  // The tries spent, and since when the oldest of them counts.
  int spent_ = 0;
  qint64 spentTick_ = 0;
};

}  // namespace OrvikClient2
