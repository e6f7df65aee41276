/*
 * Sorts failures into log entries written now and counts written later. Entry handles each failure
 * as it comes; TakeDueEntries, called with later ticks, turns the counts into summary entries and
 * drops idle addresses. Both draw on one listener-wide allowance through TakeListenerEntry, and
 * what it refuses moves into a listener total.
 */
#include "client/network/PasswordFailureLog.h"

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

QString WithAddress(const QString& text, const QString& key) {
  return text + QStringLiteral(" (") + key + u')';
}

}  // namespace

QString PasswordFailureLog::Entry(const QString& key, const QString& text, qint64 now) {
  Address& address = addresses_[key];
  if (now < address.periodEndTick) {
    ++address.unlogged;
  } else if (TakeListenerEntry(now)) {
    address.periodEndTick = now + periodMs_;
    return WithAddress(text, key);
  } else {
    // The address gets no period of its own here, so its next failure asks for the allowance
    // again.
    CountForListener(address, 1);
  }
  return QString();
}

bool PasswordFailureLog::TakeListenerEntry(qint64 now) {
  // A new period begins once the failures counted past the last one are logged.
  if (now >= listenerPeriodEndTick_ && listenerUnlogged_ == 0) {
    listenerPeriodEndTick_ = now + periodMs_;
    listenerLogged_ = 0;
  }
  if (listenerLogged_ >= listenerEntries_) return false;
  ++listenerLogged_;
  return true;
}

void PasswordFailureLog::CountForListener(Address& address, int failures) {
  listenerUnlogged_ += failures;
  address.inListenerCount = true;
}

QStringList PasswordFailureLog::TakeDueEntries(qint64 now) {
  QStringList entries;
  for (auto it = addresses_.begin(); it != addresses_.end(); ++it) {
    if (it->unlogged == 0 || now < it->periodEndTick) continue;
    if (TakeListenerEntry(now)) {
      entries << WithAddress(Common::basCommonFunction::FormatResourceText(
                                 QLatin1String(heldKey_),
                                 QString::number(it->unlogged)),
                             it.key());
      // A new period: an address that goes on is counted again, not logged each time.
      it->periodEndTick = now + periodMs_;
    } else {
      CountForListener(*it, it->unlogged);
    }
    // Cleared in both branches: the count has been written or moved to the listener total, and
    // keeping it would count the same failures twice.
    it->unlogged = 0;
  }
  if (listenerUnlogged_ > 0 && now >= listenerPeriodEndTick_) {
    int computers = 0;
    // An address is flagged once however many failures it added: three from one address and two
    // from another are reported as 5 failures and 2 computers.
    for (Address& address : addresses_) {
      computers += address.inListenerCount ? 1 : 0;
      address.inListenerCount = false;
    }
    entries << Common::basCommonFunction::FormatResourceText(
        QLatin1String(elsewhereKey_),
        QString::number(listenerUnlogged_), QString::number(computers));
    listenerUnlogged_ = 0;
    listenerPeriodEndTick_ = now + periodMs_;
    // The summary just written takes the first place in the new period's allowance.
    listenerLogged_ = 1;
  }
  // An address whose period is over and that holds nothing is forgotten.
  for (auto it = addresses_.begin(); it != addresses_.end();)
    it = it->unlogged == 0 && !it->inListenerCount && now >= it->periodEndTick
             ? addresses_.erase(it)
             : std::next(it);
  return entries;
}

bool PasswordFailureLog::HoldsFailures() const {
  if (listenerUnlogged_ > 0) return true;
  for (const Address& address : addresses_)
    if (address.unlogged > 0) return true;
  return false;
}

}  // namespace OrvikClient2
