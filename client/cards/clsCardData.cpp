/*
 * Turns journal records into the card registry and tells listeners what changed. GotChangesData
 * picks a handler by the command word in field 3, and the handler edits the tables and raises
 * flags. CheckRefreshEvent turns raised flags into signals but leaves them standing, so ClearFlag
 * has to follow before the next batch. A registered read is one shared clsCardItem held by both
 * the main table and its status table, so an edit shows in either. The PhyisicalCardData overloads
 * wrap a read, a card or a runner for callers and answer nullptr unless the card is valid.
 */
#include "client/cards/clsCardData.h"

#include <QVariant>

#include "client/data/WarningDataLink.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalEmitItem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// The whole number a field begins with, rounded half to even; 0 when it
// begins with none. A number beyond 32 bits ends the record.
int32_t NumberField(const QString& text) {
  // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. The handlers parse their
  // numbers before they add anything, so the exception below leaves the tables as they were.
  const auto number =
      Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(QVariant(text)));
  if (!number)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("card record number out of range: ") + text);
  return *number;
}

// A field the registry keeps, as its record's builder had it: the builder
// writes every comma of a field as the comma escape, and the line rule
// bounds the field so.
QString KeptField(const Common::CclsSplit& lineData, int position) {
  return Common::basCommonFunction::UnescapeComma(lineData.Value(position));
}

// The writers put "EMIT" or "SI"; anything else is read as an Emit card.
OrvikCardDataType CardTypeFromText(const QString& text) {
  return text == QLatin1String("SI") ? ocdSI : ocdEmit;
}

// A physical card of the wrapper's making, or nullptr when it is not a valid card.
std::shared_ptr<clsPhysicalCardData> ValidOrNone(std::shared_ptr<clsPhysicalCardData> card) {
  return card && card->IsValid() ? card : nullptr;
}

}  // namespace

clsCardData::clsCardData(QObject* parent) : QObject(parent) { CreateTables(); }

clsCardData::~clsCardData() = default;

void clsCardData::Init() { CreateTables(); }

void clsCardData::LoadInitData() { CreateTables(); }

// Builds new tables instead of emptying the old ones, because callers may still hold those. All
// flags go up, so the next CheckRefreshEvent signals every table, even one that stayed empty.
void clsCardData::CreateTables() {
  cardTable_ = std::make_shared<CardItemTable>();
  attendedTable_ = std::make_shared<CardItemTable>();
  unattendedTable_ = std::make_shared<CardItemTable>();
  testTable_ = std::make_shared<CardItemTable>();
  // Cleared in place: only the inner per-number tables are ever handed out, and their holders keep
  // them alive.
  checkLists_.Clear();
  startCards_ = std::make_shared<NumberList>();
  startRunners_ = std::make_shared<NumberList>();
  notices_ = std::make_shared<NoticeList>();
  batteryCodes_ = std::make_shared<NumberList>();
  // With no battery codes listed there is nothing to confirm; the first new code turns this false.
  batteryConfirmed_ = true;
  SetAllFlags(true);
}

void clsCardData::SetAllFlags(bool value) {
  anyFlag_ = cardTableFlag_ = attendedFlag_ = unattendedFlag_ = testFlag_ = checkFlag_ =
      startFlag_ = value;
}

std::shared_ptr<clsCardItem> clsCardData::CardItem(const QString& objectId) const {
  const auto* found = objectId.isEmpty() ? nullptr : cardTable_->Find(objectId);
  return found ? *found : nullptr;
}

// Positions count from 1, so with three reads 1 to 3 are valid, and 0 or 4 gives nullptr.
std::shared_ptr<clsCardItem> clsCardData::CardItem(int position) const {
  if (position < 1 || position > cardTable_->Count()) return nullptr;
  return cardTable_->Item(position);
}

std::shared_ptr<const clsCardData::CardItemTable> clsCardData::CheckCardList(
    int32_t cardNumber) const {
  const auto* found = checkLists_.Find(QString::number(cardNumber));
  return found ? *found : nullptr;
}

// Check reads have no table here, since they live in checkLists_. RegisterRead uses the result
// without a test, which holds because GotChangesData passes it only the three statuses listed.
clsCardData::CardItemTable* clsCardData::StatusTable(OrvikCardStatus status) const {
  switch (status) {
    case ocsTest:
      return testTable_.get();
    case ocsUnattended:
      return unattendedTable_.get();
    case ocsAttended:
      return attendedTable_.get();
    default:
      return nullptr;
  }
}

// Raises only the table's own flag. The caller must raise anyFlag_ too, or CheckRefreshEvent
// returns before looking at it.
void clsCardData::FlagStatusTable(OrvikCardStatus status) {
  if (status == ocsTest) testFlag_ = true;
  if (status == ocsUnattended) unattendedFlag_ = true;
  if (status == ocsAttended) attendedFlag_ = true;
}

// Command words are matched exactly, letter case included, and a record with any other word
// changes nothing and raises no flag. `isInitData` holds back the per-read signals while a load
// replays the journal.
void clsCardData::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  const QString command = lineData.Value(3);
  if (command == QLatin1String("START_CARD")) {
    AddStartNumber(*startCards_, lineData);
  } else if (command == QLatin1String("DELETE_START_CARD")) {
    RemoveStartNumber(*startCards_, lineData);
  } else if (command == QLatin1String("START_RUNNER")) {
    AddStartNumber(*startRunners_, lineData);
  } else if (command == QLatin1String("DELETE_START_RUNNER")) {
    RemoveStartNumber(*startRunners_, lineData);
  } else if (command == QLatin1String("DELETE_ALL_START_CARD")) {
    // A new list, not a cleared one, so a caller still holding the old list keeps its numbers.
    startCards_ = std::make_shared<NumberList>();
    anyFlag_ = startFlag_ = true;
  } else if (command == QLatin1String("DELETE_ALL_START_RUNNER")) {
    startRunners_ = std::make_shared<NumberList>();
    anyFlag_ = startFlag_ = true;
  } else if (command == QLatin1String("CHESK_CARD")) {
    AddCheckRead(lineData, isInitData);
  } else if (command == QLatin1String("TEST_CARD")) {
    RegisterRead(lineData, ocsTest, isInitData);
  } else if (command == QLatin1String("UNATTENDED_CARD")) {
    RegisterRead(lineData, ocsUnattended, isInitData);
  } else if (command == QLatin1String("ATTENDED_CARD")) {
    RegisterRead(lineData, ocsAttended, isInitData);
  } else if (command == QLatin1String("STATUS_EDIT")) {
    EditStatus(lineData);
  } else if (command == QLatin1String("CARD_USER_EDIT")) {
    EditUser(lineData);
  } else if (command == QLatin1String("CARD_READ")) {
    AddReaderNotice(lineData, isInitData);
  } else if (command == QLatin1String("BATTERY_SHORT_UNIT_CONFIRMED")) {
    // "True" in any letter case confirms; every other text, an empty field included, sets the
    // units back to unconfirmed.
    batteryConfirmed_ = lineData.Value(4).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    anyFlag_ = true;
    if (!isInitData) emit RefreshedBatteryShortUnit();
  }
}

void clsCardData::AddStartNumber(NumberList& list, const Common::CclsSplit& lineData) {
  const int32_t number = NumberField(lineData.Value(5));
  // The key is made from the parsed number, not the field's text, so two spellings of one number
  // share an entry. A number sent twice is kept once, though the refresh flags still go up.
  const QString key = QString::number(number);
  if (!list.HasKey(key)) list.Add(number, key);
  anyFlag_ = startFlag_ = true;
}

void clsCardData::RemoveStartNumber(NumberList& list, const Common::CclsSplit& lineData) {
  const QString key = QString::number(NumberField(lineData.Value(5)));
  if (list.HasKey(key)) list.Remove(key);
  anyFlag_ = startFlag_ = true;
}

// Check reads carry no identity and stay out of cardTable_, so CardItem never finds them. They are
// added without a key: a card checked three times leaves three entries under its number.
void clsCardData::AddCheckRead(const Common::CclsSplit& lineData, bool isInitData) {
  auto item = std::make_shared<clsCardItem>();
  item->setCardNumber(NumberField(lineData.Value(5)));
  item->setCardType(CardTypeFromText(lineData.Value(6)));
  item->setCardValue(KeptField(lineData, 7));
  item->setStatus(ocsCheck);
  const QString key = QString::number(item->CardNumber());
  if (!checkLists_.HasKey(key)) checkLists_.Add(std::make_shared<CardItemTable>(), key);
  checkLists_.Item(key)->Add(item);
  anyFlag_ = checkFlag_ = true;
  if (!isInitData) emit GotCard(item);
}

QString clsCardData::RegisteredReadId(const Common::CclsSplit& lineData) {
  const QString command = lineData.Value(3);
  const bool registers = command == QLatin1String("TEST_CARD") ||
                         command == QLatin1String("UNATTENDED_CARD") ||
                         command == QLatin1String("ATTENDED_CARD");
  return registers && lineData.Value(2) == QLatin1String("CARD") ? lineData.Value(4) : QString();
}

// Enters a read in cardTable_ and in the one status table that fits it. Both hold the same item,
// which is what lets EditStatus move it later without a copy.
void clsCardData::RegisterRead(const Common::CclsSplit& lineData, OrvikCardStatus status,
                               bool isInitData) {
  const QString objectId = RegisteredReadId(lineData);
  // A read sent again (its echo lost) or a record without identity registers nothing.
  if (objectId.isEmpty() || cardTable_->HasKey(objectId)) return;
  auto item = std::make_shared<clsCardItem>();
  item->setObjectId(objectId);
  item->setCardNumber(NumberField(lineData.Value(5)));
  item->setCardType(CardTypeFromText(lineData.Value(6)));
  item->setCardValue(KeptField(lineData, 7));
  // Only an attended record names a user; for the other statuses the user stays unset.
  if (status == ocsAttended) item->setUserObjectId(lineData.Value(8));
  item->setStatus(status);
  cardTable_->Add(item, objectId);
  StatusTable(status)->Add(item, objectId);
  anyFlag_ = cardTableFlag_ = true;
  FlagStatusTable(status);
  // Runs during a load as well, so the battery codes and warnings are rebuilt from the replayed
  // reads.
  CheckEmitCardWarnings(*item, Common::CbasGeneral::TextToDate(lineData.Value(0), 0.0),
                        lineData.Value(1));
  if (!isInitData) emit GotCard(item);
}

// Moves a read between status tables: out of the present one, then into the new one, raising both
// flags. An unattended read edited to "ATTENDED" with "RUNNER_57" in field 6 leaves
// unattendedTable_, joins attendedTable_ and gets that user. Leaving the attended status drops the
// user.
void clsCardData::EditStatus(const Common::CclsSplit& lineData) {
  const QString objectId = lineData.Value(4);
  if (const auto item = CardItem(objectId)) {
    if (CardItemTable* present = StatusTable(item->Status())) {
      if (item->Status() == ocsAttended) item->setUserObjectId(QString());
      // The test covers a read whose status names a table that does not hold it, as after an edit
      // with a status word other than the three below.
      if (present->HasKey(objectId)) present->Remove(objectId);
      FlagStatusTable(item->Status());
    }
    const QString newStatus = lineData.Value(5);
    OrvikCardStatus status = ocsNone;
    if (newStatus == QLatin1String("TEST")) status = ocsTest;
    if (newStatus == QLatin1String("UNATTENDED")) status = ocsUnattended;
    if (newStatus == QLatin1String("ATTENDED")) status = ocsAttended;
    if (status != ocsNone) {
      item->setStatus(status);
      item->setUserObjectId(status == ocsAttended ? lineData.Value(6) : QString());
      StatusTable(status)->Add(item, item->ObjectId());
      FlagStatusTable(status);
    }
  }
  anyFlag_ = cardTableFlag_ = true;
}

// Changes the user only; status and tables stay as they are, so a release also needs a status
// edit. An empty field 5 clears the user. With anyFlag_ alone raised, listeners get just
// Refreshed.
void clsCardData::EditUser(const Common::CclsSplit& lineData) {
  if (const auto item = CardItem(lineData.Value(4))) item->setUserObjectId(lineData.Value(5));
  anyFlag_ = true;
}

void clsCardData::AddReaderNotice(const Common::CclsSplit& lineData, bool isInitData) {
  const auto item = CardItem(lineData.Value(5));
  // A notice is kept only if its read is already registered, so the read's own record has to come
  // earlier in the journal.
  if (!item) return;
  auto notice = std::make_shared<clsCardReaderNotice>();
  notice->ClientComputerName = KeptField(lineData, 4);
  notice->CardItem = item;
  notice->PhysicalCardItem = std::make_shared<clsPhysicalCardData>();
  notice->PhysicalCardItem->SetCardItem(item);
  // The sender joins several candidate runners with commas: "RUNNER_3,RUNNER_8" fills
  // RunnerIdList, while a single id or an empty field goes to RunnerId.
  const QString runners = KeptField(lineData, 6);
  if (runners.contains(QLatin1Char(',')))
    notice->RunnerIdList = runners.split(QLatin1Char(','));
  else
    notice->RunnerId = runners;
  notice->ManagedResult = KeptField(lineData, 7);
  notices_->Add(notice);
  if (!isInitData) emit GotReaderNotice(notice);
}

// Unpacks the read to look for weak batteries and for a code 99 on Emit cards; SI cards and
// invalid ones are passed over.
void clsCardData::CheckEmitCardWarnings(const clsCardItem& item, double sourceDate,
                                        const QString& sourceId) {
  auto card = std::make_shared<clsPhysicalCardData>();
  // The wrapper needs a shared item of its own, and only a reference is at hand here, so it gets a
  // copy.
  card->SetCardItem(std::make_shared<clsCardItem>(item));
  if (!card->IsValid() || card->CardType() != ocdEmit) return;
  const clsEmitCardData& emitCard = *card->EmitCardData();
  if (const auto* codes = emitCard.BatteryShortCodeList()) {
    for (const int32_t code : *codes) {
      const QString key = QString::number(code);
      // A code already listed is skipped, so a second read with the same code does not undo an
      // earlier confirmation; only a new code asks for one.
      if (batteryCodes_->HasKey(key)) continue;
      batteryCodes_->Add(code, key);
      batteryConfirmed_ = false;
      emit RefreshedBatteryShortUnit();
    }
  }
  // The warning store is linked from outside by SetWarningDataObject; until then the card is
  // registered without a warning.
  if (emitCard.IsExists99() && warningData_) {
    WarningItemValues warning;
    warning.ConfirmedFlag = false;
    warning.Expression = Common::basCommonFunction::GetResourceText(
        QStringLiteral("RES_CLIENT_WARNING_EMIT_CARD_99_EXISTS"));
    warning.TargetObjectId = item.ObjectId();
    warning.SourceDate = sourceDate;
    warning.SourceId = sourceId;
    warning.WarningType = kEmitCardWarning;
    warningData_->AddWarningItem(warning);
  }
}

// The table signals go out first and Refreshed last, so a listener to Refreshed runs after the
// listeners to the single tables. The flags are not lowered here, and a second call without
// ClearFlag would repeat the signals.
void clsCardData::CheckRefreshEvent(bool isInitData) {
  if (!anyFlag_) return;
  if (checkFlag_) emit RefreshedCheckCardList();
  if (startFlag_) emit RefreshedStartCardList();
  if (testFlag_) emit RefreshedTestCardTable();
  if (unattendedFlag_) emit RefreshedUnattendedCardTable();
  if (attendedFlag_) emit RefreshedAttendedCardTable();
  if (cardTableFlag_) emit RefreshedCardTable();
  if (isInitData) emit Initialized();
  emit Refreshed();
}

void clsCardData::ClearFlag() {
  if (anyFlag_) SetAllFlags(false);
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(const QString& objectId) const {
  // The prefix is tested with letter case, although the lookup behind it ignores case.
  if (!objectId.startsWith(QLatin1String("CARD_"))) return nullptr;
  return PhyisicalCardData(CardItem(objectId));
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(
    std::shared_ptr<clsCardItem> item) const {
  if (!item) return nullptr;
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetCardItem(std::move(item));
  // Validity can be judged only once the card is wrapped, so each overload builds the wrapper
  // first and may then discard it.
  return ValidOrNone(std::move(card));
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(
    std::shared_ptr<clsEmitCardData> emitCard) const {
  if (!emitCard) return nullptr;
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetEmitCardData(std::move(emitCard));
  return ValidOrNone(std::move(card));
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(
    std::shared_ptr<clsSICardData> siCard) const {
  if (!siCard) return nullptr;
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetSICardData(std::move(siCard));
  return ValidOrNone(std::move(card));
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(
    const clsLocalEmitItem& item) const {
  return PhyisicalCardData(std::shared_ptr<clsEmitCardData>(item.EmitCardData()));
}

std::shared_ptr<clsPhysicalCardData> clsCardData::PhyisicalCardData(
    const clsRunnerData& runner) const {
  // The first id in the runner's list counts as the card in use; any further ids are not tried,
  // even when the first is not registered.
  const QStringList ids = runner.CardObjectIdList();
  if (ids.isEmpty()) return nullptr;
  return PhyisicalCardData(CardItem(ids.first()));
}

}  // namespace OrvikClient2
