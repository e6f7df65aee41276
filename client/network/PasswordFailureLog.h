#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// Which wrong passwords of a listener go into its error list, so that a
// computer guessing from any number of addresses cannot fill the list or
// the node log: the first failure of an address in a period is written at
// once and the rest are counted in one entry at the period's end, and the
// listener writes at most a few entries a period, counting the failures
// past them in one entry of its own.
class PasswordFailureLog {
 public:
  // The counting entries say "RES_NETWORK_WRONG_NODE_PASSWORDS_HELD" and
  // "..._ELSEWHERE", or the texts named.
  PasswordFailureLog(qint64 periodMs, int listenerEntries,
                     const char* heldKey = "RES_NETWORK_WRONG_NODE_PASSWORDS_HELD",
                     const char* elsewhereKey = "RES_NETWORK_WRONG_NODE_PASSWORDS_ELSEWHERE")
      : periodMs_(periodMs),
        listenerEntries_(listenerEntries),
        heldKey_(heldKey),
        elsewhereKey_(elsewhereKey) {}

  // The entry for a failure of the address `key`, `text` and the address;
  // empty when the failure is counted for a later entry.
  QString Entry(const QString& key, const QString& text, qint64 now);
  // The counting entries whose periods have ended.
  QStringList TakeDueEntries(qint64 now);
  // True while failures wait to be counted in an entry.
  bool HoldsFailures() const;

 private:
  struct Address {
    qint64 periodEndTick = 0;
    int unlogged = 0;
    bool inListenerCount = false;
  };

  // True when the listener may write one more entry this period.
  bool TakeListenerEntry(qint64 now);
  void CountForListener(Address& address, int failures);

  qint64 periodMs_;
  int listenerEntries_;
  const char* heldKey_;
  const char* elsewhereKey_;
  QHash<QString, Address> addresses_;
  qint64 listenerPeriodEndTick_ = 0;
  int listenerLogged_ = 0;
  int listenerUnlogged_ = 0;
};

}  // namespace OrvikClient2
