/*
 * Turns hand-timed finish data and pending alerts into elements appended to a caller's parent
 * element. Manual finish lines go straight from the data to the document, with marker values
 * replaced by placeholder text. Warnings are first gathered as WarningEntry values from the
 * suspicious runners, the warning items and the card data, and are written in one pass at the end.
 * The main data is needed throughout because runners are looked up in it, while the other three
 * sources may be null and then add nothing.
 */
#include "client/styles/DeskListXmlWriter.h"

#include <algorithm>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/clsWarningData.h"
#include "client/services/clsWarningItem.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;

// No item: the shorter of two unpaired lists has ended.
constexpr int32_t kNoItemNumber = -2;
// Kept apart from -1.0 and 0.0, which are markers with placeholder texts of their own. All three
// are exact in a double, so comparing them with == is reliable.
constexpr double kNoItemTime = -2.0;
// A card read this recently is still being dealt with (30 seconds).
constexpr double kUnattendedAfter = 0.000347222;

QString ManualFinishTimeText(double time) {
  if (time == -1.0) return QStringLiteral("========");
  if (time == 0.0) return QStringLiteral("--:--:--");
  if (time == kNoItemTime) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternHH);
}

// Every line gets all three attributes, whatever the markers. For number 12 the runner is looked
// up as "RUNNER_12"; if there is none, the number is still written and only the name becomes
// dashes. kNoItemNumber matches no branch, so number and name stay empty.
void AddManualFinishLine(const XmlElement& list, const clsMainData& main, double time,
                         int32_t number) {
  QString numberText, name;
  if (number == -1) {
    numberText = QStringLiteral("========");
    name = QStringLiteral("============");
  } else if (number == 0) {
    numberText = QStringLiteral("--------");
    name = QStringLiteral("------------");
  } else if (number != kNoItemNumber) {
    numberText = QString::number(number);
    // Other negative numbers, such as -5, reach this branch too; they skip the lookup and get the
    // dashed name.
    const clsRunnerData* runner =
        number >= 1 ? main.RunnerData(QStringLiteral("RUNNER_%1").arg(number)) : nullptr;
    name = runner ? runner->RunnerName() : QStringLiteral("------------");
  }
  list.AppendElement(QStringLiteral("manual-finish"))
      .SetAttribute(QStringLiteral("time"), ManualFinishTimeText(time))
      .SetAttribute(QStringLiteral("number"), numberText)
      .SetAttribute(QStringLiteral("name"), name);
}

// One entry of the warning list; `type` empty for an unnamed kind.
struct WarningEntry {
  QString type;
  bool confirmed = false;
  // Null when no runner is known; the runner attributes are then written empty rather than left
  // out.
  const clsRunnerData* runner = nullptr;
  QString message;
};

// A kind outside 0 to 3 gives an empty name, which makes AddWarningEntry omit the "type" attribute
// altogether.
QString WarningTypeName(int32_t type) {
  switch (type) {
    case 0:
      return QStringLiteral("unknown-id");
    case 1:
      return QStringLiteral("rank-fix-warning");
    case 2:
      return QStringLiteral("irregular-start-time");
    case 3:
      return QStringLiteral("emit-card-warning");
    default:
      return QString();
  }
}

void AddWarningEntry(const XmlElement& list, const WarningEntry& entry) {
  const XmlElement element = list.AppendElement(QStringLiteral("warning"));
  if (!entry.type.isEmpty()) element.SetAttribute(QStringLiteral("type"), entry.type);
  // An unconfirmed entry carries an empty value here, not "FALSE", and the attribute is present
  // either way.
  element.SetAttribute(QStringLiteral("confirmed"),
                       entry.confirmed ? QStringLiteral("TRUE") : QString());
  const clsRunnerData* runner = entry.runner;
  element
      .SetAttribute(QStringLiteral("start-number"),
                    runner ? runner->StartNumberToString(QStringLiteral("0")) : QString())
      .SetAttribute(QStringLiteral("class-name"), runner ? runner->ClassName() : QString())
      .SetAttribute(QStringLiteral("runner-name"), runner ? runner->RunnerName() : QString())
      .SetAttribute(QStringLiteral("message"), entry.message);
}

}  // namespace

void DeskListXmlWriter::AddManualFinishNode(const XmlElement& parent) const {
  for (int mode = 1; mode <= 3; ++mode) {
    const XmlElement list = parent.AppendElement(QStringLiteral("manual-finish-list"));
    list.SetAttribute(QStringLiteral("mode"), QString::number(mode));
    // The list element is already appended, so the document has three lists, one for each mode,
    // even without manual finish data.
    if (!manualFinish_) continue;
    const QList<int32_t>& numbers = manualFinish_->FinishNumberList(mode);
    const QList<double>& times = manualFinish_->FinishTimeList(mode);
    // The number list sets the line count. With three numbers and two times, the third line gets
    // kNoItemTime and so an empty time.
    for (int line = 0; line < numbers.size(); ++line)
      AddManualFinishLine(list, main_, times.value(line, kNoItemTime), numbers.at(line));
    const QList<int32_t>& unpairedNumbers = manualFinish_->UnpairedFinishNumberList(mode);
    const QList<double>& unpairedTimes = manualFinish_->UnpairedFinishTimeList(mode);
    // Here either list may be the longer one: two numbers and three times give three lines, the
    // last with a time but a blank number and name.
    const qsizetype unpaired = std::max(unpairedNumbers.size(), unpairedTimes.size());
    for (qsizetype line = 0; line < unpaired; ++line)
      AddManualFinishLine(list, main_, unpairedTimes.value(line, kNoItemTime),
                          unpairedNumbers.value(line, kNoItemNumber));
  }
}

void DeskListXmlWriter::AddWarningNode(const XmlElement& parent) const {
  QList<WarningEntry> entries;
  for (const auto& suspicious : *main_.SuspiciousRunnerTable()) {
    if (!suspicious) continue;
    for (const clsSuspiciousMessage& message : suspicious->SuspiciousMessageList()) {
      const clsRunnerData* runner = main_.RunnerData(message.ObjectId);
      // Messages whose object id finds no runner are dropped, so a "result-warning" entry has a
      // runner in every case.
      if (runner)
        entries.append(
            {QStringLiteral("result-warning"), message.ConfirmedFlag, runner, message.Message});
    }
  }
  if (warnings_) {
    // Item positions start at 1, so the count itself is the last valid position.
    for (int position = 1; position <= warnings_->WarningItemCount(); ++position) {
      const auto item = warnings_->WarningItem(position);
      WarningEntry entry{WarningTypeName(item->WarningType), item->ConfirmedFlag, nullptr,
                         item->Expression};
      // Only kind 3 aimed at a "CARD_" object can name a runner, by way of the card's user. If any
      // step of that chain yields nothing, the entry is still listed, just without a runner.
      if (item->WarningType == 3 && cards_ &&
          item->TargetObjectId.startsWith(QLatin1String("CARD_")))
        if (const auto card = cards_->CardItem(item->TargetObjectId);
            card && !card->UserObjectId().isEmpty())
          entry.runner = main_.RunnerData(card->UserObjectId());
      entries.append(entry);
    }
  }
  if (cards_) {
    // Taken once, so that all cards are measured against the same moment. Times count in days: a
    // card read 20 seconds ago (about 0.00023) is passed over, one read 45 seconds ago (about
    // 0.00052) is listed.
    const double now = Platform::Clock::Current().Now();
    // Serves as a template for each card. QString::replace changes the string in place, so the
    // loop works on a copy to keep "$1" for the next card.
    const QString unattended = Common::basCommonFunction::GetResourceText(
        QStringLiteral("RES_MESSAGE_UNATTENDED_CARD_EXISTS"));
    for (const auto& card : *cards_->UnattendedCardTable()) {
      const auto read = cards_->PhyisicalCardData(card);
      if (read && now - read->ReadDate() > kUnattendedAfter)
        entries.append({QStringLiteral("unattended-card"), false, nullptr,
                        QString(unattended)
                            .replace(QStringLiteral("$1"), QString::number(card->CardNumber()))});
    }
    const auto codes = cards_->BatteryShortCodeList();
    if (codes && codes->Count() > 0) {
      // Sorting needs a list of its own, as the codes are reached through const card data. Codes
      // 12 and 5 end up as " 5 12" after the message text, in a single entry for all units.
      QList<int32_t> sorted(codes->begin(), codes->end());
      std::sort(sorted.begin(), sorted.end());
      QString message = Common::basCommonFunction::GetResourceText(
          QStringLiteral("RES_MESSAGE_EMIT_BATTERY_SHORT"));
      for (int32_t code : sorted) message += QLatin1Char(' ') + QString::number(code);
      entries.append({QStringLiteral("unit-battery-short"), cards_->BatteryShortCodeConfirmed(),
                      nullptr, message});
    }
  }
  // Appended even when nothing was gathered, so a reader finds an empty "warning-list" rather than
  // none.
  const XmlElement list = parent.AppendElement(QStringLiteral("warning-list"));
  for (const WarningEntry& entry : entries) AddWarningEntry(list, entry);
}

}  // namespace OrvikClient2
