#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/base/clsSuspiciousMessage.h"
#include "client/services/WaitingCards.h"

namespace OrvikClient2 {
class clsCardData;
class clsCardItem;
class clsMainData;
class clsWarningData;
class clsWarningItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What one row of the suspicious results list stands for.
struct SuspiciousRowItem {
  enum class Kind { Message, Warning, UnattendedCard, Battery };
  Kind kind = Kind::Message;
  // A runner's suspicious message (Message).
  OrvikClient2::clsSuspiciousMessage message{};
  std::shared_ptr<OrvikClient2::clsWarningItem> warning{};
  std::shared_ptr<OrvikClient2::clsCardItem> card{};
  // The weak-battery notice (Battery): "BATTERY_SHORT_UNIT", a TAB, then
  // the shown text: the message and each unit code, ascending, after a space.
  QString batteryText{};
};

// Everything the event centre should look at before it trusts the results,
// as the rows of one list: the suspicious messages of every suspicious
// runner, the warnings, the read cards without a competitor that have
// waited more than 30 seconds, and one row for the Emit units with a weak
// battery, in that order and each group in its data's order. Columns: the
// confirmed mark, start number, class, runner name, message.
class SuspiciousListRows {
 public:
  static constexpr int kColumnCount = 5;
  static const QString kBatteryRowKey;

  // Rebuilds the items and their texts from the data objects (any may be
  // missing) as they stand at `now`.
  void Refresh(const OrvikClient2::clsMainData* mainData, const OrvikClient2::clsCardData* cardData,
               const OrvikClient2::clsWarningData* warningData, const QDateTime& now);

  const QList<SuspiciousRowItem>& Items() const { return items_; }
  // One list of texts per item, in item order.
  const QList<QStringList>& Rows() const { return rows_; }

 private:
  void AddMessages(const OrvikClient2::clsMainData& mainData, const QString& confirmedMark);
  void AddWarnings(const OrvikClient2::clsWarningData& warningData,
                   const OrvikClient2::clsMainData* mainData,
                   const OrvikClient2::clsCardData* cardData, const QString& confirmedMark);
  void AddWaitingCards(const OrvikClient2::clsCardData* cardData, const QDateTime& now);
  void AddBattery(const OrvikClient2::clsCardData& cardData, const QString& confirmedMark);

  OrvikClient2::WaitingCards waitingCards_;
  QList<SuspiciousRowItem> items_;
  QList<QStringList> rows_;
};

}  // namespace OrvikClientCtrl2
