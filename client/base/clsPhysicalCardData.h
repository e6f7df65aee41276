#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/base/OrvikCardDataType.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"

namespace OrvikClient2 {

// A read punching card of either card system behind one interface: the
// identity, number, reading time and text form of the card, and its punches
// without the start record. The wrapper decides nothing about the card.
//
// The setters belong to the client system library: each is called once, on a
// new wrapper, and the wrapper stays unchanged afterwards. Cards are shared,
// not copied: EmitCardData and SICardData hand out the held object.
class clsPhysicalCardData {
 public:
  bool IsValid() const { return isValid_; }
  OrvikCardDataType CardType() const { return cardType_; }
  std::shared_ptr<clsEmitCardData> EmitCardData() const { return emitCard_; }
  std::shared_ptr<clsSICardData> SICardData() const { return siCard_; }

  // From the card item when the wrapper was built from one, else from the card.
  QString ObjectId() const;
  int32_t CardNumber() const;
  QString CardNumberToString(const QString& formatExpression = QStringLiteral("\\<0000\\>")) const;
  // Always from the held card.
  double ReadDate() const;
  QString OrvikFormat() const;

  // The punches that are visits to controls, numbered from 1: an Emit card's
  // start record and the reading unit's own record are left out.
  int32_t PunchCountWithoutStartAndReader() const;
  int32_t ControlCodeWithoutStart(int punchIndex) const;
  // Time of day of the punch, not wrapped at midnight; no milliseconds.
  double PunchHourWithoutStart(int punchIndex) const;

  // Library-internal setters.
  // A registered read: its stored text form is decoded once here.
  void SetCardItem(std::shared_ptr<clsCardItem> cardItem);
  void SetEmitCardData(std::shared_ptr<clsEmitCardData> emitCard);
  void SetSICardData(std::shared_ptr<clsSICardData> siCard);
  // An MTR data message (CardBinary, TimeStampTime); a time stamp of exactly
  // -1 takes the message's own.
  template <class EmitMtrData>
  void SetEmitMtrData(const EmitMtrData& mtrData, double timeStamp) {
    SetEmitBinaryData(mtrData.CardBinary(),
                      timeStamp == -1.0 ? mtrData.TimeStampTime() : timeStamp);
  }
  // Card memory as SetBinaryData of the Emit card takes it; a truncated frame
  // raises to the caller and leaves the wrapper empty.
  void SetEmitBinaryData(const QByteArray& packageData, double timeStamp);
  // One ECU message; a message that does not decode leaves IsValid false.
  void SetEcuMessageData(const QString& aMessage, int32_t aControlCode, double aEventDate,
                         int32_t aTargetEventDateDiff, int32_t aDataIndex, int32_t aTargetStartPos);

 private:
  void HoldEmitCard(std::shared_ptr<clsEmitCardData> emitCard);
  bool HoldsEmit() const { return cardType_ == ocdEmit && emitCard_ != nullptr; }
  bool HoldsSI() const { return cardType_ == ocdSI && siCard_ != nullptr; }

  std::shared_ptr<clsCardItem> cardItem_;
  std::shared_ptr<clsEmitCardData> emitCard_;
  std::shared_ptr<clsSICardData> siCard_;
  bool isValid_ = false;
  OrvikCardDataType cardType_ = ocdEmit;
};

// Further cards of one runner, whose punches complete its main card.
using PhysicalCardList = std::vector<std::shared_ptr<clsPhysicalCardData>>;

}  // namespace OrvikClient2
