/*
 * Gathers what is to be checked into two parallel lists, items_ and rows_, which must stay equal
 * in length and order so that row i shows item i. Refresh empties both and calls the four Add
 * methods, whose call order is the order of the groups on show. An Add method appends an item and
 * its row together, or neither. RunnerCells supplies the three middle columns, with or without a
 * runner.
 */
#include "controls/liveviews/SuspiciousListRows.h"

#include <algorithm>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/clsWarningData.h"
#include "client/services/clsWarningItem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/RunnerRowCells.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kNoRunner = QStringLiteral("---");

// Start number, class and name of a runner, "---" in each without one.
QStringList RunnerCells(const OrvikClient2::clsRunnerData* runner) {
  if (runner == nullptr) return {kNoRunner, kNoRunner, kNoRunner};
  return {RunnerRowCells::StartNumberCell(*runner), runner->ClassName(), runner->RunnerName()};
}

// The runner an Emit card warning is about: the user of the card it names.
const OrvikClient2::clsRunnerData* WarnedCardUser(const OrvikClient2::clsWarningItem& warning,
                                                  const OrvikClient2::clsMainData* mainData,
                                                  const OrvikClient2::clsCardData* cardData) {
  // Several steps can end without a runner, and nullptr then makes RunnerCells show dashes:
  // another warning type, absent data, a target id without the prefix, an unknown card or a card
  // with no user.
  if (warning.WarningType != OrvikClient2::owtEmitCardWarning || mainData == nullptr ||
      cardData == nullptr || !warning.TargetObjectId.startsWith(QLatin1String("CARD_")))
    return nullptr;
  const auto card = cardData->CardItem(warning.TargetObjectId);
  if (!card || card->UserObjectId().isEmpty()) return nullptr;
  return mainData->RunnerData(card->UserObjectId());
}

}  // namespace

const QString SuspiciousListRows::kBatteryRowKey = QStringLiteral("BATTERY_SHORT_UNIT");

void SuspiciousListRows::Refresh(const OrvikClient2::clsMainData* mainData,
                                 const OrvikClient2::clsCardData* cardData,
                                 const OrvikClient2::clsWarningData* warningData,
                                 const QDateTime& now) {
  items_.clear();
  rows_.clear();
  const QString confirmedMark = GetResourceText("RES_CLIENT_CONTROL_WARNING_CONFIRMED_FLAG");
  if (mainData != nullptr) AddMessages(*mainData, confirmedMark);
  if (warningData != nullptr) AddWarnings(*warningData, mainData, cardData, confirmedMark);
  // Called without a test for null: the pointer goes on to waitingCards_, a member that lasts from
  // one refresh to the next while items_ and rows_ are rebuilt.
  AddWaitingCards(cardData, now);
  if (cardData != nullptr) AddBattery(*cardData, confirmedMark);
}

void SuspiciousListRows::AddMessages(const OrvikClient2::clsMainData& mainData,
                                     const QString& confirmedMark) {
  const auto suspicious = mainData.SuspiciousRunnerTable();
  if (!suspicious) return;
  for (const OrvikClient2::clsRunnerData* listed : *suspicious) {
    if (listed == nullptr) continue;
    for (const OrvikClient2::clsSuspiciousMessage& message : listed->SuspiciousMessageList()) {
      // The item goes in before the runner is looked up, because both branches below append one
      // row for it.
      items_.append({.kind = SuspiciousRowItem::Kind::Message, .message = message});
      // A message about a runner no longer held shows an empty row.
      const OrvikClient2::clsRunnerData* runner = mainData.RunnerData(message.ObjectId);
      if (runner == nullptr) {
        rows_.append(QStringList());
        continue;
      }
      rows_.append(QStringList{message.ConfirmedFlag ? confirmedMark : QString()} +
                   RunnerCells(runner) + QStringList{message.Message});
    }
  }
}

void SuspiciousListRows::AddWarnings(const OrvikClient2::clsWarningData& warningData,
                                     const OrvikClient2::clsMainData* mainData,
                                     const OrvikClient2::clsCardData* cardData,
                                     const QString& confirmedMark) {
  // Positions count from 1. A missing warning is skipped before anything is appended, which keeps
  // the two lists level.
  for (int position = 1; position <= warningData.WarningItemCount(); ++position) {
    const auto warning = warningData.WarningItem(position);
    if (!warning) continue;
    items_.append({.kind = SuspiciousRowItem::Kind::Warning, .warning = warning});
    rows_.append(QStringList{warning->ConfirmedFlag ? confirmedMark : QString()} +
                 RunnerCells(WarnedCardUser(*warning, mainData, cardData)) +
                 QStringList{warning->Expression});
  }
}

void SuspiciousListRows::AddWaitingCards(const OrvikClient2::clsCardData* cardData,
                                         const QDateTime& now) {
  const QString text = GetResourceText("RES_MESSAGE_UNATTENDED_CARD_EXISTS");
  for (const auto& card : waitingCards_.Waiting(cardData, now)) {
    items_.append({.kind = SuspiciousRowItem::Kind::UnattendedCard, .card = card});
    // QString::replace changes the string it is called on, so each card fills in its own copy and
    // `text` keeps its $1 for the next. The mark cell is empty because no confirmed state is read
    // for these cards.
    rows_.append(QStringList{QString()} + RunnerCells(nullptr) +
                 QStringList{QString(text).replace(QLatin1String("$1"),
                                                   QString::number(card->CardNumber()))});
  }
}

void SuspiciousListRows::AddBattery(const OrvikClient2::clsCardData& cardData,
                                    const QString& confirmedMark) {
  const auto codes = cardData.BatteryShortCodeList();
  // Without codes there is no row at all; otherwise one row stands for all units together.
  if (!codes || codes->Count() == 0) return;
  // Sorted in a copy, so the order in the card data is left as it is.
  QList<int32_t> sorted;
  sorted.reserve(codes->Count());
  for (int32_t code : *codes) sorted.append(code);
  std::sort(sorted.begin(), sorted.end());
  QString message = GetResourceText("RES_MESSAGE_EMIT_BATTERY_SHORT");
  // Codes 40 and 12 add a space, 12, a space and 40 to the resource text.
  for (int32_t code : sorted) message += QLatin1Char(' ') + QString::number(code);
  // The item carries key and message in one string with a TAB between them; the row shows the
  // message alone.
  items_.append({.kind = SuspiciousRowItem::Kind::Battery,
                 .batteryText = kBatteryRowKey + QLatin1Char('\t') + message});
  rows_.append(QStringList{cardData.BatteryShortCodeConfirmed() ? confirmedMark : QString()} +
               RunnerCells(nullptr) + QStringList{message});
}

}  // namespace OrvikClientCtrl2
