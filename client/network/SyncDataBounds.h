#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// How much of the data that a computer adds to without end one computer may
// make every node store and load: the personal settings ("PERSONAL") keep at
// most kMaxPersonalItems items of one computer (and as many for all
// computers), and each of the personal settings and the multi-day document
// ("MULTI-DAY") holds at most kMaxDataLength characters in all. A later line
// of an item a computer keeps already replaces its value and adds no item,
// but its line still lengthens the file; and a line names its computer
// itself, so only the whole length bounds what one node may write. The root learns the data when
// its folder opens and after every renewal it stores, admits each change
// against what it holds and what it admitted before, and forgets an addition
// it admitted but could not store.
class SyncDataBounds {
 public:
  static constexpr int kMaxPersonalItems = 1000;
  // Half of what one message may carry: the initial data bring each whole.
  static constexpr qsizetype kMaxDataLength = 64 * 1024 * 1024;

  explicit SyncDataBounds(int maxPersonalItems = kMaxPersonalItems,
                          qsizetype maxDataLength = kMaxDataLength)
      : maxPersonalItems_(maxPersonalItems), maxDataLength_(maxDataLength) {}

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
  // True when the personal lines add no more items to any computer than its bound.
  bool AdmitPersonalItems(bool isRenewal, const QStringList& lines) const;
  qsizetype& LengthHeld(const QString& dataName);

  int maxPersonalItems_;
  qsizetype maxDataLength_;
  QHash<QString, ItemLines> personalItems_;
  qsizetype personalLength_ = 0;
  qsizetype multiDayLength_ = 0;
};

}  // namespace OrvikClient2
