#include "client/base/clsPhysicalCardData.h"

namespace OrvikClient2 {

void clsPhysicalCardData::HoldEmitCard(std::shared_ptr<clsEmitCardData> emitCard) {
  // A card that its input could not fill (a garbled text form or ECU message)
  // is no card: the registry and the readers drop a wrapper that is not valid.
  isValid_ = emitCard->IsValid();
  cardType_ = ocdEmit;
  emitCard_ = std::move(emitCard);
}

void clsPhysicalCardData::SetCardItem(std::shared_ptr<clsCardItem> cardItem) {
  cardItem_ = std::move(cardItem);
  if (cardItem_->CardType() == ocdEmit) {
    auto card = std::make_shared<clsEmitCardData>();
    card->setOrvikFormat(cardItem_->CardValue());
    HoldEmitCard(std::move(card));
  } else if (cardItem_->CardType() == ocdSI) {
    siCard_ = std::make_shared<clsSICardData>();
    siCard_->setOrvikFormat(cardItem_->CardValue());
    cardType_ = ocdSI;
    isValid_ = true;
  }
}

void clsPhysicalCardData::SetEmitCardData(std::shared_ptr<clsEmitCardData> emitCard) {
  HoldEmitCard(std::move(emitCard));
}

void clsPhysicalCardData::SetSICardData(std::shared_ptr<clsSICardData> siCard) {
  siCard_ = std::move(siCard);
  cardType_ = ocdSI;
  isValid_ = true;
}

void clsPhysicalCardData::SetEmitBinaryData(const QByteArray& packageData, double timeStamp) {
  auto card = std::make_shared<clsEmitCardData>();
  card->SetBinaryData(packageData, timeStamp);
  HoldEmitCard(std::move(card));
}

void clsPhysicalCardData::SetEcuMessageData(const QString& aMessage, int32_t aControlCode,
                                            double aEventDate, int32_t aTargetEventDateDiff,
                                            int32_t aDataIndex, int32_t aTargetStartPos) {
  auto card = std::make_shared<clsEmitCardData>();
  card->SetEcuMessageData(aMessage, aControlCode, aEventDate, aTargetEventDateDiff, aDataIndex,
                          aTargetStartPos);
  HoldEmitCard(std::move(card));
}

QString clsPhysicalCardData::ObjectId() const {
  if (cardItem_) return cardItem_->ObjectId();
  if (HoldsEmit()) return emitCard_->ObjectId();
  if (HoldsSI()) return siCard_->ObjectId();
  return QString();
}

int32_t clsPhysicalCardData::CardNumber() const {
  if (cardItem_) return cardItem_->CardNumber();
  if (HoldsEmit()) return emitCard_->CardNumber();
  if (HoldsSI()) return siCard_->CardNumber();
  return 0;
}

QString clsPhysicalCardData::CardNumberToString(const QString& formatExpression) const {
  if (cardItem_) return cardItem_->CardNumberToString(formatExpression);
  if (HoldsEmit()) return emitCard_->CardNumberToString(formatExpression);
  if (HoldsSI()) return siCard_->CardNumberToString(formatExpression);
  return QString();
}

double clsPhysicalCardData::ReadDate() const {
  if (HoldsEmit()) return emitCard_->ReadDate();
  if (HoldsSI()) return siCard_->ReadDate();
  return 0.0;
}

QString clsPhysicalCardData::OrvikFormat() const {
  if (HoldsEmit()) return emitCard_->OrvikFormat();
  if (HoldsSI()) return siCard_->OrvikFormat();
  return QString();
}

int32_t clsPhysicalCardData::PunchCountWithoutStartAndReader() const {
  // Not clamped: a card of fewer than two records gives a negative count.
  if (HoldsEmit()) return emitCard_->PunchCount() - 2;
  if (HoldsSI()) return siCard_->PunchCountWithoutStart();
  return 0;
}

int32_t clsPhysicalCardData::ControlCodeWithoutStart(int punchIndex) const {
  if (HoldsEmit()) return emitCard_->UnitCode(punchIndex + 1);
  if (HoldsSI()) return siCard_->ControlCodeWithoutStart(punchIndex);
  return 0;
}

double clsPhysicalCardData::PunchHourWithoutStart(int punchIndex) const {
  if (HoldsEmit()) return emitCard_->ActivateTime() + emitCard_->UnitTime(punchIndex + 1);
  if (HoldsSI()) return siCard_->PunchTimeWithoutStart(punchIndex);
  return 0.0;
}

}  // namespace OrvikClient2
