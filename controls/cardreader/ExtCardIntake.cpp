/*
 * Reads the type and text of an outside card object by member name, parses the text with the
 * matching card class and hands the card to clsCardData. Whatever stops this on the way ends in
 * nullptr.
 */
#include "controls/cardreader/ExtCardIntake.h"

#include <exception>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsSICardData.h"
#include "client/cards/clsCardData.h"
#include "common/basCommonFunctionDebugLog.h"
#include "controls/cardreader/ExtReaderMembers.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsPhysicalCardData;

std::shared_ptr<clsPhysicalCardData> ExtCardIntake::Take(const OrvikClient2::clsCardData& cards,
                                                         QObject* cardDataObject) {
  if (cardDataObject == nullptr) return nullptr;
  try {
    // ReadText throws when a member is missing or gives no text; the handler below turns that into
    // a log line and no card.
    const QString type = ExtReaderMembers::ReadText(cardDataObject, "CardDataType");
    const bool isSI = type == QLatin1String("clsExtCardData") || type == QLatin1String("clsSICardData");
    const bool isEmit = type == QLatin1String("clsEmitCardData");
    if (!isSI && !isEmit) return nullptr;
    const QString text = ExtReaderMembers::ReadText(cardDataObject, "OrvikFormat");
    // The size is checked before any parsing. A text of exactly 16384 characters still passes.
    if (text.size() > kMaxCardTextLength) return nullptr;
    if (isEmit) {
      auto emitCard = std::make_shared<OrvikClient2::clsEmitCardData>();
      emitCard->setOrvikFormat(text);
      // No number check is made here as for SPORTident below; PhyisicalCardData decides about the
      // Emit card.
      return cards.PhyisicalCardData(std::move(emitCard));
    }
    auto siCard = std::make_shared<OrvikClient2::clsSICardData>();
    siCard->setOrvikFormat(text);
    // A text of another version, or a garbled one, leaves the card empty.
    if (siCard->CardNumber() <= 0) return nullptr;
    return cards.PhyisicalCardData(std::move(siCard));
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ExtCardIntake.Take ") +
                                             QString::fromLocal8Bit(error.what()));
    return nullptr;
  }
}

}  // namespace OrvikClientCtrl2
