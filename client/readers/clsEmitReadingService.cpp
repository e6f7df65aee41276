/*
 * Turns what the Emit card reader reports into journal entries, signals and card handling. A card
 * goes from reader_ to OnGotCardData, is logged raw, compared by StockCard with the cards already
 * known, logged by mode when new, and then passed to listeners and HandleCard. readCards_ is
 * filled from the registry and the local journal when a client system is set, and again when that
 * system connects. The MTR and ECU calls mostly pass straight on to reader_.
 */
#include "client/readers/clsEmitReadingService.h"

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsConfigData.h"
#include "client/readers/StartNumberInput.h"
#include "client/readers/ctlSubInfoController.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Clock.h"

namespace OrvikClient2 {

namespace {

const QString kSettingCategory = QStringLiteral("EMIT_READER");
const QString kSettingHardware = QStringLiteral("HARDWARE_TYPE");

QString UnitNameOf(OrvikEmitHardwareType hardware) {
  switch (hardware) {
    case oehtReadingUnit:
      return QStringLiteral("250");
    case oehtMtr:
      return QStringLiteral("MTR");
    case oehtEcu:
      return QStringLiteral("ECU");
    default:
      return QString();
  }
}

double Now() { return Platform::Clock::Current().Now(); }

}  // namespace

// Null while there is no client system, local system or Emit journal. Callers test for it and go
// on without logging, so reading cards does not depend on the journal.
clsLocalEmitData* clsEmitReadingService::LocalEmit() const {
  clsLocalSystem* local = clientSystem_ ? clientSystem_->LocalSystemObject() : nullptr;
  return local ? local->LocalEmitDataObject() : nullptr;
}

// The reader and the controller are children of this object, so Qt deletes them with it. Reader
// signals that need no work here are connected signal to signal; the others pass through a handler
// that logs or remembers something first.
clsEmitReadingService::clsEmitReadingService(QObject* parent)
    : CardReadingService(parent, kSettingCategory, QStringLiteral("frmEmitReadingService"),
                         kLogSource),
      reader_(new ctlEmitCardReader(this)),
      subInfo_(new ctlSubInfoController(this)) {
  AttachReader(*reader_);
  connect(reader_, &ctlEmitCardReader::GettingCardData, this,
          &clsEmitReadingService::OnGettingCardData);
  connect(reader_, &ctlEmitCardReader::GotCardData, this, &clsEmitReadingService::OnGotCardData);
  connect(reader_, &ctlEmitCardReader::GotMtrDataMessage, this, &clsEmitReadingService::OnMtrData);
  connect(reader_, &ctlEmitCardReader::GotMtrStatusMessage, this,
          &clsEmitReadingService::GotMtrStatusMessage);
  connect(reader_, &ctlEmitCardReader::MtrDataTimeOut, this, &clsEmitReadingService::OnMtrTimeout);
  connect(reader_, &ctlEmitCardReader::SearchSessionFinished, this,
          &clsEmitReadingService::SearchSessionFinished);
  connect(reader_, &ctlEmitCardReader::SearchTimestampFinished, this,
          &clsEmitReadingService::SearchTimestampFinished);
  connect(reader_, &ctlEmitCardReader::GotEcuFrameMessage, this,
          &clsEmitReadingService::GotEcuFrameMessage);
  // The two connections below capture this lambda by value, because the local variable is gone
  // when the constructor returns.
  auto ecuTraffic = [this](const QString& text) {
    Common::RunEventHandler(QStringLiteral("frmEmitReadingService.EcuRawData"), [&] {
      if (clsLocalEmitData* local = LocalEmit()) local->AddEcuRawDataLog(EventId(), Now(), text);
    });
  };
  connect(reader_, &ctlEmitCardReader::SentEcuCommand, this,
          [ecuTraffic](const QString& command) { ecuTraffic(QStringLiteral("SEND ") + command); });
  connect(reader_, &ctlEmitCardReader::GotEcuMessage, this,
          [ecuTraffic](const QString& message) { ecuTraffic(QStringLiteral("RECEIVE ") + message); });
}

// The host is going too: the reader stops without reporting to anyone.
clsEmitReadingService::~clsEmitReadingService() {
  // Has to come before Shutdown: signals the reader raises while stopping would otherwise reach
  // handlers of an object that is being destroyed.
  disconnect(reader_, nullptr, this, nullptr);
  Shutdown();
}

// The destructor calls this as well, so after an explicit call it runs a second time.
void clsEmitReadingService::Shutdown() {
  CardReadingService::Shutdown();
  subInfo_->StopListen();
}

void clsEmitReadingService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // Cleared before binding, so that cards known from the former system are forgotten even when
  // BindClientSystem returns false. Until the list is loaded again, StockCard takes every card as
  // new.
  readCards_.reset();
  if (!BindClientSystem(clientSystem)) return;
  connections_ << connect(clientSystem, &ClientSystemHost::Connected, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitReadingService.Connected"), [this] {
      // The list is rebuilt on each connection, since the data system may by then hold other cards
      // or another event than when it was set.
      LoadReadCardList();
      if (ConnectionStatus() == ocrsConnect && mode_ == ocrmCompetition)
        clientSystem_->AddFunctionStartLog(kCardReaderFunction, 0);
    });
  }) << connect(clientSystem, &ClientSystemHost::Disconnected, this, [this] {
    // In competition and other mode the reader keeps running when the client system loses its
    // connection; in the remaining modes it is disconnected too, unless it already is.
    if (mode_ != ocrmCompetition && mode_ != ocrmOther &&
        reader_->ConnectionStatus() != ocrsDisconnect)
      Disconnect();
  });
  clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  if (auto* registry = dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                                  : nullptr)
    connections_ << connect(registry, &clsCardData::GotCard, this,
                            &clsEmitReadingService::OnRegistryGotCard);
  // Goes to the reader directly rather than through setHardwareType, which would write the value
  // just read back to the settings. Without a stored value the type is 0.
  if (clsConfigData* settings = clientSystem->ServiceConfigDataObject())
    reader_->setHardwareType(static_cast<OrvikEmitHardwareType>(
        settings->Value(kSettingCategory, kSettingHardware, QStringLiteral("0")).toInt()));
  LoadReadCardList();
}

// Looked up at each use and not kept, so journal entries follow the event the data system holds at
// that moment. Empty when there is no client system, data system or event.
QString clsEmitReadingService::EventId() const {
  clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  clsEventData* event = dataSystem ? dataSystem->EventDataObject() : nullptr;
  return event ? event->EventId() : QString();
}

// Cards of the registry and of this computer's Emit log for this event.
void clsEmitReadingService::LoadReadCardList() {
  if (!clientSystem_) return;
  // A fresh table replaces the old one, so nothing from an earlier load remains. The registry is
  // read before the journal, and StockCard keeps the first card under a key: a card found in both
  // is held as the registry's object.
  readCards_ = std::make_unique<QHash<QString, std::shared_ptr<clsEmitCardData>>>();
  clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  auto* registry =
      dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card)) : nullptr;
  if (registry && registry->CardTable()) {
    const auto& table = *registry->CardTable();
    // The table counts from 1, and a position may hold no item.
    for (int i = 1; i <= table.Count(); ++i) {
      const auto& item = table.Item(i);
      if (!item || item->CardType() != ocdEmit) continue;
      auto card = std::make_shared<clsEmitCardData>();
      card->setOrvikFormat(item->CardValue());
      StockCard(card);
    }
  }
  const QString eventId = EventId();
  // Without a journal the list consists of the registry's cards alone.
  if (!LocalEmit()) return;
  for (const clsLocalEmitItem& item : LocalEmit()->ItemList()) {
    if (item.EventId != eventId || item.ItemType == OrvikLocalEmitItemType::oleNone) continue;
    std::shared_ptr<clsEmitCardData> card = item.EmitCardData();
    // StockCard may redirect the pointer it is given, so it gets a local copy and the journal item
    // is left alone.
    StockCard(card);
  }
}

// Returns true for a card not seen before and keeps it. For a known card it returns false and
// points the caller's pointer at the object already held, so callers must go on with the pointer
// as it is after the call.
bool clsEmitReadingService::StockCard(std::shared_ptr<clsEmitCardData>& card) {
  if (!readCards_) return true;
  QString key;
  try {
    key = card->StockKey();
  } catch (...) {
    // A card without a key is always new.
  }
  // An empty key cannot tell cards apart; such a card is neither kept nor compared, so two of them
  // never count as the same.
  if (key.isEmpty()) return true;
  if (const auto held = readCards_->constFind(key); held != readCards_->cend()) {
    card = held.value();
    return false;
  }
  readCards_->insert(key, card);
  return true;
}

void clsEmitReadingService::OnRegistryGotCard(std::shared_ptr<clsCardItem> item) {
  Common::RunEventHandler(QStringLiteral("frmEmitReadingService.GotCard"), [&] {
    if (!item || item->CardType() != ocdEmit) return;
    // Cards that reach the registry are stocked as well, so a later reading of the same card here
    // is recognised. Whether it was new does not matter at this point.
    auto card = std::make_shared<clsEmitCardData>();
    card->setOrvikFormat(item->CardValue());
    StockCard(card);
  });
}

// Wraps the card in a temporary card item with status ocsNone and lets the data system work out
// the laps from it. The result belongs to the caller and is null without a card or a data system.
std::unique_ptr<clsLapData> clsEmitReadingService::LapData(
    std::shared_ptr<clsEmitCardData> EmitCardDataObject) const {
  if (!EmitCardDataObject || !clientSystem_ || !clientSystem_->DataSystemObject()) return nullptr;
  auto item = std::make_shared<clsCardItem>();
  item->setCardType(ocdEmit);
  item->setCardValue(EmitCardDataObject->OrvikFormat());
  item->setCardNumber(EmitCardDataObject->CardNumber());
  item->setObjectId(EmitCardDataObject->ObjectId());
  item->setStatus(ocsNone);
  return clientSystem_->DataSystemObject()->LapDataByCardItem(std::move(item), false);
}

OrvikEmitHardwareType clsEmitReadingService::HardwareType() const { return reader_->HardwareType(); }

void clsEmitReadingService::setHardwareType(OrvikEmitHardwareType value) {
  // The setting is written from what the reader reports afterwards, not from the argument, so both
  // agree even if the reader settles on another type.
  reader_->setHardwareType(value);
  if (clsConfigData* settings = clientSystem_ ? clientSystem_->ServiceConfigDataObject() : nullptr)
    settings->setValue(kSettingCategory, kSettingHardware,
                                           QString::number(int(reader_->HardwareType())));
}

void clsEmitReadingService::Connect() {
  if (MayConnect()) reader_->Connect();
}

QString clsEmitReadingService::UnitName() const { return UnitNameOf(reader_->HardwareType()); }

void clsEmitReadingService::OnGettingCardData(int32_t cardNumber) {
  Common::RunEventHandler(QStringLiteral("frmEmitReadingService.GettingCardData"), [&] {
    if (clsLocalEmitData* local = LocalEmit()) local->AddReadingLog(EventId(), Now(), cardNumber);
  });
  // Stands outside the guarded block, so listeners hear of the card even when the log entry
  // failed.
  emit GettingCardData(cardNumber);
}

void clsEmitReadingService::OnGotCardData(std::shared_ptr<clsEmitCardData> card) {
  if (!card) return;
  if (clsLocalEmitData* local = LocalEmit()) {
    // A log line that cannot be written must not cost the card.
    Common::RunEventHandler(QStringLiteral("frmEmitReadingService.ReadFinish"), [&] {
      // Logged before the check for known cards, so the journal has the raw data of each reading,
      // repeats included.
      local->AddReadFinishLog(EventId(), Now(), card->CardNumber());
      local->AddReadRawDataLog(EventId(), *card);
    });
  }
  Common::RunEventHandler(QStringLiteral("frmEmitReadingService.GotNewCardData"), [&] {
    const bool debug = clientSystem_ && clientSystem_->DebugMode();
    if (debug)
      Common::basCommonFunction::WriteDebugLog(
          QStringLiteral("frmEmitReadingService.GotNewCardData Started"));
    clsLocalEmitData* local = LocalEmit();
    // StockCard has to be the first operand: it must stock the card, or swap in the held one, even
    // when there is no journal to write to.
    if (StockCard(card) && local) {
      Common::RunEventHandler(QStringLiteral("frmEmitReadingService.LocalEmitLog"), [&] {
        // Only a new card gets an entry here, in the list of the current mode; a mode other than
        // these three writes none.
        if (mode_ == ocrmCheck) local->AddCheckCard(EventId(), *card);
        if (mode_ == ocrmTest) local->AddTestCard(EventId(), *card);
        if (mode_ == ocrmCompetition) local->AddCompetitionCard(EventId(), *card);
      });
    }
    auto physical = std::make_shared<clsPhysicalCardData>();
    // For a card read again this is the object held from its first reading, so later steps see the
    // same ObjectId as before.
    physical->SetEmitCardData(card);
    emit GotCardData(physical);
    // Listeners of GotCardData run before the card is handled. -1 stands for no start number
    // given, in contrast to AttendCardDataWithStartNumber.
    HandleCard(physical, -1);
    if (debug)
      Common::basCommonFunction::WriteDebugLog(
          QStringLiteral("frmEmitReadingService.GotNewCardData Finished"));
  });
}

// Takes a card straight to HandleCard with the caller's start number. It bypasses StockCard, the
// reading logs and the GotCardData signal, so the same card may be passed in again with another
// number.
bool clsEmitReadingService::AttendCardDataWithStartNumber(std::shared_ptr<clsEmitCardData> CardData,
                                                          int32_t StartNumber) {
  if (!CardData) return false;
  auto physical = std::make_shared<clsPhysicalCardData>();
  physical->SetEmitCardData(std::move(CardData));
  HandleCard(physical, StartNumber);
  return false;
}

void clsEmitReadingService::StartNumberGiven(const clsPhysicalCardData& card, int32_t startNumber) {
  // The entry is tied to the Emit card's ObjectId, so cards of another type have nothing to record
  // here.
  if (card.CardType() != ocdEmit || !LocalEmit()) return;
  Common::RunEventHandler(QStringLiteral("frmEmitReadingService.CardUser"), [&] {
    LocalEmit()->AddCompetitionCardUser(EventId(), card.EmitCardData()->ObjectId(), startNumber);
  });
}

void clsEmitReadingService::RequireStartNumber(StartNumberInput& input,
                                               const clsPhysicalCardData& card) {
  input.RequireEmitInputNumber(card.EmitCardData());
}

// MTR ----------------------------------------------------------------------------

void clsEmitReadingService::OnMtrData(std::shared_ptr<clsEmitMtrData> data) {
  // Remembered for OnMtrTimeout, which logs them as the last reading that arrived before the
  // package that did not.
  lastMtrCardNumber_ = data->CardId();
  lastMtrTimeStamp_ = data->TimeStampTime();
  emit GotMtrDataMessage(data);
}

void clsEmitReadingService::OnMtrTimeout(int32_t packageNumber) {
  Common::RunEventHandler(QStringLiteral("frmEmitReadingService.MtrDataTimeOut"), [&] {
    clsOperationData* log = clientSystem_ ? clientSystem_->OperationDataObject() : nullptr;
    if (!log) return;
    // Both values are 0 when no package has arrived since the search began.
    log->AddEmitMtrTimeOutLog(QString::number(packageNumber), lastMtrCardNumber_, lastMtrTimeStamp_);
    log->FlashStock();
  });
  emit MtrDataTimeOut(packageNumber);
}

void clsEmitReadingService::SearchSession(int32_t SessionNumber) {
  // Cleared before the search starts, so that a time-out ahead of its first package is not logged
  // with a card from an earlier search. The two searches below do the same.
  lastMtrCardNumber_ = 0;
  lastMtrTimeStamp_ = 0;
  reader_->SearchSession(SessionNumber);
}

void clsEmitReadingService::SearchTimestamp(double StartDate, double EndDate) {
  lastMtrCardNumber_ = 0;
  lastMtrTimeStamp_ = 0;
  reader_->SearchTimestamp(StartDate, EndDate);
}

void clsEmitReadingService::SearchPackageNumber(int32_t StartNumber, int32_t EndNumber) {
  lastMtrCardNumber_ = 0;
  lastMtrTimeStamp_ = 0;
  reader_->SearchNumber(StartNumber, EndNumber);
}

std::shared_ptr<clsEmitMtrStatus> clsEmitReadingService::LatestStatusMessage() const {
  return reader_->LatestStatusMessage();
}
std::shared_ptr<clsEmitMtrData> clsEmitReadingService::CurrentSessionStartData() const {
  return reader_->CurrentSessionStartData();
}
std::shared_ptr<clsEmitMtrData> clsEmitReadingService::PreviousSessionStartData(int Index) const {
  return reader_->PreviousSessionStartData(Index);
}
void clsEmitReadingService::RequestStatus() { reader_->RequestStatus(); }
void clsEmitReadingService::SyncClock() {
  reader_->SyncClock();
  // A status message carries the unit's clock, so asking for one right after setting the clock
  // brings in the new time.
  reader_->RequestStatus();
}
void clsEmitReadingService::ReadAsReadCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject) {
  reader_->ReadAsReadCardData(MtrDataObject);
}
void clsEmitReadingService::CancelSearch() { reader_->CancelSearch(); }
void clsEmitReadingService::ClearBuffer() { reader_->ClearBuffer(); }
double clsEmitReadingService::FirstClockDifference() const { return reader_->FirstClockDifference(); }
double clsEmitReadingService::LatestClockDiffernce() const { return reader_->LatestClockDiffernce(); }
double clsEmitReadingService::LatestStatusTime() const { return reader_->LatestStatusTime(); }
int32_t clsEmitReadingService::RecentPackageNumber() const { return reader_->RecentPackageNumber(); }
bool clsEmitReadingService::MtrDataInitialized() const { return reader_->MtrDataInitialized(); }
int32_t clsEmitReadingService::SessionFirstPackage(int32_t SessionNumber) const {
  return reader_->SessionFirstPackage(SessionNumber);
}
int32_t clsEmitReadingService::SessionLastPackage(int32_t SessionNumber) const {
  return reader_->SessionLastPackage(SessionNumber);
}
void clsEmitReadingService::SetEcuControlCode(int32_t aControlCode, double aEventDate) {
  reader_->SetEcuControlCode(aControlCode, aEventDate);
}

// External reader ------------------------------------------------------------------

void clsEmitReadingService::ExternalConnect() {
  if (!MayConnect()) return;
  externalConnection_ = true;
  OnReaderConnected();
}

void clsEmitReadingService::ExternalGettingCardData(int32_t aCardNumber) {
  OnGettingCardData(aCardNumber);
}

void clsEmitReadingService::ExternalGotCardData(std::shared_ptr<clsEmitCardData> aEmitCardData) {
  // Uses the same handler as the built-in reader, so external cards get the same logs, check for
  // known cards and handling. A null card is ignored there.
  OnGotCardData(std::move(aEmitCardData));
}

}  // namespace OrvikClient2
