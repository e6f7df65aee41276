#include "client/network/PasswordBudget.h"

#include <algorithm>

namespace OrvikClient2 {

int PasswordBudget::Left(qint64 now) const {
  const qint64 regained = (now - spentTick_) / refillMs_;
  const qint64 spent = std::max<qint64>(0, spent_ - regained);
  return tries_ - static_cast<int>(spent);
}

qint64 PasswordBudget::MsUntil(int tries, qint64 now) const {
  const int missing = std::min(tries, tries_) - Left(now);
  if (missing <= 0) return 0;
  // The tries come back one each refill time, counted from the oldest spent.
  const qint64 regained = (now - spentTick_) / refillMs_;
  return spentTick_ + (regained + missing) * refillMs_ - now;
}

void PasswordBudget::Spend(qint64 now) {
  // What was regained since is taken in first; the time of the oldest spent
  // try moves on by the tries regained.
  const int spent = tries_ - Left(now);
  const int regained = spent_ - spent;
  spentTick_ = spent == 0 ? now : spentTick_ + regained * refillMs_;
  spent_ = std::min(tries_, spent + 1);
}

}  // namespace OrvikClient2
