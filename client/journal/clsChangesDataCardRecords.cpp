// The builders of the records of data class "CARD": read cards, their users
// and status, the start check and the reading notices. The start records
// leave field 4 empty and carry their number in field 5, as the card
// registry reads them.
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"

namespace OrvikClient2 {

using namespace ChangesRecordFields;

namespace {

// Counting from 0, a line's stamp is field 0, its key field 1, this data class field 2 and the
// command field 3, so the first entry of each list below lands in field 4.
const QString kCardClass = QStringLiteral("CARD");

// A card system of neither kind writes an empty field.
QString CardTypeText(OrvikCardDataType cardType) {
  switch (cardType) {
    case ocdEmit:
      return QStringLiteral("EMIT");
    case ocdSI:
      return QStringLiteral("SI");
  }
  // The empty text still takes up field 6, so the card text after it stays in field 7.
  return QString();
}

}  // namespace

// Like the other builders here, this only stocks a record: nothing leaves until FlashStock, and
// the data objects change when the record comes back in a replay. A check card has no object
// identity, so field 4 is held empty to keep the number in field 5.
void clsChangesData::AddGotCheckCard(int CardNumber, OrvikCardDataType CardType,
                                     const QString& CheckValue) {
  StockRecord(kCardClass, QStringLiteral("CHESK_CARD"),
              {QString(), Number(CardNumber), CardTypeText(CardType), CheckValue});
}

void clsChangesData::AddGotTestCard(const QString& ObjectId, int CardNumber,
                                    OrvikCardDataType CardType, const QString& CardValue) {
  StockRecord(kCardClass, QStringLiteral("TEST_CARD"),
              {ObjectId, Number(CardNumber), CardTypeText(CardType), CardValue});
}

void clsChangesData::AddGotAttendedCard(const QString& ObjectId, int CardNumber,
                                        const QString& UserObjectId, OrvikCardDataType CardType,
                                        const QString& CardValue) {
  // With the user last, fields 4 to 7 match those of TEST_CARD and UNATTENDED_CARD; the user
  // follows in field 8.
  StockRecord(kCardClass, QStringLiteral("ATTENDED_CARD"),
              {ObjectId, Number(CardNumber), CardTypeText(CardType), CardValue, UserObjectId});
}

void clsChangesData::AddGotUnattendedCard(const QString& ObjectId, int CardNumber,
                                          OrvikCardDataType CardType, const QString& CardValue) {
  StockRecord(kCardClass, QStringLiteral("UNATTENDED_CARD"),
              {ObjectId, Number(CardNumber), CardTypeText(CardType), CardValue});
}

void clsChangesData::AddChangeCardStatusToAttended(const QString& ObjectId,
                                                   const QString& UserObjectId) {
  // The three status builders share one command and differ in field 5; only this one adds a user,
  // in field 6.
  StockRecord(kCardClass, QStringLiteral("STATUS_EDIT"),
              {ObjectId, QStringLiteral("ATTENDED"), UserObjectId});
}

void clsChangesData::AddChangeCardStatusToUnattended(const QString& ObjectId) {
  StockRecord(kCardClass, QStringLiteral("STATUS_EDIT"), {ObjectId, QStringLiteral("UNATTENDED")});
}

void clsChangesData::AddChangeCardStatusToTest(const QString& ObjectId) {
  StockRecord(kCardClass, QStringLiteral("STATUS_EDIT"), {ObjectId, QStringLiteral("TEST")});
}

void clsChangesData::AddChangeCardUser(const QString& ObjectId, const QString& UserObjectId) {
  // The user sits in field 5 here, where STATUS_EDIT has its status.
  StockRecord(kCardClass, QStringLiteral("CARD_USER_EDIT"), {ObjectId, UserObjectId});
}

void clsChangesData::AddGotStartCard(int CardNumber) {
  StockRecord(kCardClass, QStringLiteral("START_CARD"), {QString(), Number(CardNumber)});
}

void clsChangesData::AddDeleteStartCard(int CardNumber) {
  StockRecord(kCardClass, QStringLiteral("DELETE_START_CARD"), {QString(), Number(CardNumber)});
}

void clsChangesData::AddDeleteAllStartCard() {
  // The single empty entry keeps field 4 present, as in the other start records, with no number
  // after it.
  StockRecord(kCardClass, QStringLiteral("DELETE_ALL_START_CARD"), {QString()});
}

void clsChangesData::AddStartRunnerCheck(int aRunnerStartNumber) {
  StockRecord(kCardClass, QStringLiteral("START_RUNNER"), {QString(), Number(aRunnerStartNumber)});
}

// Removes nothing itself: like the Add methods it stocks a record, so a later KillStock drops the
// deletion too.
void clsChangesData::DeleteStartRunnerCheck(int aRunnerStartNumber) {
  StockRecord(kCardClass, QStringLiteral("DELETE_START_RUNNER"),
              {QString(), Number(aRunnerStartNumber)});
}

void clsChangesData::AddCardReadingNotice(const QString& ClientName, const QString& CardId,
                                          const QString& RunnerIdList, const QString& Result) {
  // Commas inside the list are escaped, so "12,15" travels as "12/ov2ec/15", stays whole in field
  // 6 and leaves the result in field 7.
  StockRecord(kCardClass, QStringLiteral("CARD_READ"), {ClientName, CardId, RunnerIdList, Result});
}

void clsChangesData::AddBatteryShortUnitConfirm(bool Confirmed) {
  // The flag itself is field 4; no empty place is held before it.
  StockRecord(kCardClass, QStringLiteral("BATTERY_SHORT_UNIT_CONFIRMED"), {Flag(Confirmed)});
}

}  // namespace OrvikClient2
