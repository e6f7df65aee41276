/*
 * Lists the Emit cards that the local log holds for one event and the registry lacks, and answers
 * questions about a listed card. Collect starts afresh, filters the log, resolves items to
 * physical cards and stores each with the user id from the log and a finished display row. The
 * entries are a snapshot: a card registered later stays listed until Collect runs again.
 * StartNumberOf and IsWaiting take such an entry but look at the main data or journal passed with
 * the call.
 */
#include "controls/cardreader/OfflineEmitCards.h"

#include <QSet>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalEmitItem.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::OrvikLocalEmitItemType;

const QString kOfflineTimePattern = QStringLiteral("hh\\:nn\\:ss");

// The runner recorded with the card wins. Without one, the card manager's matches count only when
// there is exactly one; with two matches, or no manager, the row shows the unknown text instead of
// picking a name.
QString UserName(const OfflineEmitCards::Card& entry, const OrvikClient2::clsMainData& mainData,
                 const OrvikClient2::clsCardManager* cardManager) {
  if (!entry.userObjectId.isEmpty())
    if (const auto* runner = mainData.RunnerData(entry.userObjectId)) return runner->RunnerName();
  if (cardManager != nullptr) {
    const auto runners = cardManager->FindCompetitorCardUserList(entry.card.get(), -1);
    if (runners.size() == 1 && runners.first()) return runners.first()->RunnerName();
  }
  return GetResourceText("RES_META_ECARD_UNKNOWN");
}

}  // namespace

void OfflineEmitCards::Collect(const OrvikClient2::clsLocalEmitData& log, const QString& eventId,
                               const OrvikClient2::clsCardData& registry,
                               const OrvikClient2::clsMainData& mainData,
                               const OrvikClient2::clsCardManager* cardManager) {
  cards_.clear();
  unreadable_ = 0;
  QSet<QString> listed;
  for (const OrvikClient2::clsLocalEmitItem& item : log.ItemList()) {
    if (item.ItemType != OrvikLocalEmitItemType::oleCompetition || item.EventId != eventId)
      continue;
    auto card = registry.PhyisicalCardData(item);
    // Unreadable items are counted per log item, before duplicates are dropped, since without a
    // card there is no object id to compare.
    if (!card) {
      ++unreadable_;
      continue;
    }
    const QString objectId = card->ObjectId();
    if (listed.contains(objectId) || registry.CardItem(objectId)) continue;
    listed.insert(objectId);
    Card entry{card, log.CardUserObjectId(eventId, objectId), QString()};
    entry.row = RowText(*card, UserName(entry, mainData, cardManager));
    cards_.append(std::move(entry));
  }
}

QString OfflineEmitCards::RowText(const OrvikClient2::clsPhysicalCardData& card,
                                  const QString& userName) {
  const auto emitCard = card.EmitCardData();
  // A card without Emit data still gets a row; its activation time is then formatted from 0.0.
  const double activate = emitCard ? emitCard->ActivateTime() : 0.0;
  return (card.CardNumber() < 100000 ? QStringLiteral(" ") : QString()) +
         card.CardNumberToString(QStringLiteral("\\<0000\\>")) + QStringLiteral("   ") +
         GetResourceText("RES_META_ACTIVATE_TIME") + QLatin1Char(' ') +
         Platform::Format::Value(activate, kOfflineTimePattern) + QStringLiteral("   ") +
         GetResourceText("RES_META_READ_TIME") + QLatin1Char(' ') +
         Platform::Format::Value(card.ReadDate(), kOfflineTimePattern) + QStringLiteral("   ") +
         GetResourceText("RES_META_ECARD_USER") + QLatin1Char(' ') + userName;
}

bool OfflineEmitCards::IsWaiting(const Card& card, const OrvikClient2::clsChangesData& journal) {
  const QString objectId = card.card->ObjectId();
  bool waiting = false;
  journal.ForEachWaitingRecord([&](const Common::CclsSplit& lineData) {
    // The OR keeps an earlier match, because the callback cannot end the walk and later records
    // would otherwise overwrite the answer.
    waiting = waiting || OrvikClient2::clsCardData::RegisteredReadId(lineData) == objectId;
  });
  return waiting;
}

int32_t OfflineEmitCards::StartNumberOf(const Card& card, const OrvikClient2::clsMainData& mainData) {
  if (card.userObjectId.isEmpty()) return -1;
  const auto* runner = mainData.RunnerData(card.userObjectId);
  return runner ? runner->StartNumber() : -1;
}

}  // namespace OrvikClientCtrl2
