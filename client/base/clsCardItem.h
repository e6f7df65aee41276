#pragma once

#include <QString>
#include <cstdint>

#include "client/base/OrvikCardDataType.h"

namespace OrvikClient2 {

// Where a registered card read stands. The registry uses 1 to 4; an item built
// for a caller's own use keeps ocsNone.
enum OrvikCardStatus {
  ocsNone = 0,
  ocsCheck = 1,
  ocsTest = 2,
  ocsUnattended = 3,
  ocsAttended = 4,
  ocsStart = 5,
};

// One registered card read: plain stored values. One item may stand in several
// registry tables at once, so it is shared, never copied, once registered.
class clsCardItem {
 public:
  int32_t CardNumber() const { return cardNumber_; }
  void setCardNumber(int32_t value) { cardNumber_ = value; }
  // "CARD_..." as the card classes build it; empty for a check read.
  QString ObjectId() const { return objectId_; }
  void setObjectId(const QString& value) { objectId_ = value; }
  OrvikCardDataType CardType() const { return cardType_; }
  void setCardType(OrvikCardDataType value) { cardType_ = value; }
  // The card's own text form, or for a check read the recorded check text.
  QString CardValue() const { return cardValue_; }
  void setCardValue(const QString& value) { cardValue_ = value; }
  // The runner the read is assigned to; empty when none.
  QString UserObjectId() const { return userObjectId_; }
  void setUserObjectId(const QString& value) { userObjectId_ = value; }
  OrvikCardStatus Status() const { return status_; }
  void setStatus(OrvikCardStatus value) { status_ = value; }

  // Empty for card 0, otherwise the number in the common number notation.
  QString CardNumberToString(const QString& formatExpression = QStringLiteral("\\<0000\\>")) const;

 private:
  int32_t cardNumber_ = 0;
  QString objectId_;
  OrvikCardDataType cardType_ = ocdEmit;
  QString cardValue_;
  QString userObjectId_;
  OrvikCardStatus status_ = ocsNone;
};

}  // namespace OrvikClient2
