#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// How much of the data that a computer adds to without end one computer may
// make every node store and load: the personal settings ("PERSONAL") keep at
// most kMaxPersonalItems items of one computer (and as many for all
// computers), the multi-day document ("MULTI-DAY") at most
// kMaxMultiDayLength characters. A later line of an item a computer keeps
// already replaces its value and adds no item. The root learns the data when
// its folder opens and after every renewal it stores, admits each change
// against what it holds and what it admitted before, and forgets an addition
// it admitted but could not store.
class SyncDataBounds {
 public:
  static constexpr int kMaxPersonalItems = 1000;
  // Half of what one message may carry: the initial data bring it whole.
  static constexpr qsizetype kMaxMultiDayLength = 64 * 1024 * 1024;

  explicit SyncDataBounds(int maxPersonalItems = kMaxPersonalItems,
                          qsizetype maxMultiDayLength = kMaxMultiDayLength)
      : maxPersonalItems_(maxPersonalItems), maxMultiDayLength_(maxMultiDayLength) {}

  // True for the data whose size these bounds keep.
  static bool IsBounded(const QString& dataName);
  // Forgets what it held of the data and learns its lines.
  void Learn(const QString& dataName, const QStringList& lines);
  // True when the change (`lines` joined by the line token; `isRenewal`:
  // they replace every line) keeps the data within its bounds; an addition
  // admitted is held from then on, a renewal once Learn takes its lines.
  bool Admit(bool isRenewal, const QString& dataName, const QString& lines);
  // Lets go of an addition admitted but not stored.
  void Forget(const QString& dataName, const QString& lines);

 private:
  // For each computer ("_" for all computers), the lines held of each item.
  using ItemLines = QHash<QString, int>;
  int maxPersonalItems_;
  qsizetype maxMultiDayLength_;
  QHash<QString, ItemLines> personalItems_;
  qsizetype multiDayLength_ = 0;
};

}  // namespace OrvikClient2
