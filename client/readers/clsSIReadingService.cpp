/*
 * Joins an SI card reader control to the card handling inherited from CardReadingService. Cards
 * from the control, from an outside reader and from a typed start number are each wrapped in a
 * clsPhysicalCardData and end in HandleCard. The radio readout choice is loaded from the personal
 * data when the client system is bound and stored again on connecting. A radio readout that timed
 * out brings no card, so it takes its own path to the operation log and the journal.
 */
#include "client/readers/clsSIReadingService.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/StartNumberInput.h"
#include "client/readers/ctlSICardReader.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

const QString kRadioItem = QStringLiteral("SI-READER_RADIO-READOUT");
const QString kRadioValue = QStringLiteral("RADIO");

using Common::basCommonFunction::GetResourceText;

}  // namespace

clsSIReadingService::clsSIReadingService(QObject* parent)
    : CardReadingService(parent, QStringLiteral("SI_READER"), QStringLiteral("clsSIReadingService"),
                         kLogSource),
      reader_(new ctlSICardReader(this)) {
  AttachReader(*reader_);
  connect(reader_, &ctlSICardReader::GettingCardData, this, &clsSIReadingService::GettingCardData);
  connect(reader_, &ctlSICardReader::GettingBlock, this, &clsSIReadingService::GettingBlock);
  connect(reader_, &ctlSICardReader::GotCardData, this, &clsSIReadingService::OnGotCardData);
  connect(reader_, &ctlSICardReader::SIACRadioTimeout, this, &clsSIReadingService::OnRadioTimeout);
  connect(reader_, &ctlSICardReader::CommTimeOut, this,
          [this] { ShowCritical("RES_MESSAGE_SI_USE_BSM7"); });
  connect(reader_, &ctlSICardReader::WrongProtocol, this,
          [this] { ShowCritical("RES_MESSAGE_SI_WRONG_PROTOCOL"); });
}

// The host is going too: the reader stops without reporting to anyone.
clsSIReadingService::~clsSIReadingService() {
  // Must come before Shutdown: a signal the reader raises while stopping would otherwise run
  // handlers of an object that is being destroyed.
  disconnect(reader_, nullptr, this, nullptr);
  Shutdown();
}

void clsSIReadingService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  if (!BindClientSystem(clientSystem)) return;
  // Losing the client system also ends the card reading, except in mode ocrmOther, which carries
  // on without it.
  connections_ << connect(clientSystem, &ClientSystemHost::Disconnected, this, [this] {
    if (ConnectionStatus() != ocrsDisconnect && mode_ != ocrmOther) Disconnect();
  });
  clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  auto* personal = dataSystem ? dynamic_cast<clsPersonalData*>(
                                    dataSystem->DataObject(DataObjectRole::Personal))
                              : nullptr;
  // Without a data system or personal data the choice becomes false, replacing an earlier
  // setRadioReadout.
  radioReadout_ = personal && personal->ItemValue(kRadioItem, QString()) == kRadioValue;
}

void clsSIReadingService::WriteRadioReadoutItem() {
  if (!clientSystem_ || !clientSystem_->DataSystemObject()) return;
  auto* personal = dynamic_cast<clsPersonalData*>(
      clientSystem_->DataSystemObject()->DataObject(DataObjectRole::Personal));
  if (!personal) return;
  const QString wanted = radioReadout_ ? kRadioValue : QString();
  // Compares first, so that connecting again with the same choice changes nothing in the personal
  // data.
  if (personal->ItemValue(kRadioItem, QString()) != wanted)
    personal->setItemValue(kRadioItem, QString(), wanted);
}

void clsSIReadingService::Connect() {
  if (!MayConnect()) return;
  WriteRadioReadoutItem();
  // The mode limits what the reader is told, not what is stored: with radioReadout_ true in
  // another mode, the personal data still gets "RADIO" while the reader gets false.
  reader_->setRadioReadout((mode_ == ocrmTest || mode_ == ocrmCompetition) && radioReadout_);
  reader_->Connect();
}

QString clsSIReadingService::UnitName() const { return QStringLiteral("SI"); }

void clsSIReadingService::OnGotCardData(std::shared_ptr<clsSICardData> card) {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.GotCardData"), [&] {
    auto physical = std::make_shared<clsPhysicalCardData>();
    physical->SetSICardData(std::move(card));
    // Listeners get the card before HandleCard works on it. The -1 takes the place of the start
    // number that AttendCardDataWithStartNumber would pass.
    emit GotCardData(physical);
    HandleCard(physical, -1);
  });
}

// Emits no GotCardData, so a card that was announced when it was read is not announced again once
// its number is typed.
void clsSIReadingService::AttendCardDataWithStartNumber(std::shared_ptr<clsSICardData> card,
                                                        int32_t startNumber) {
  auto physical = std::make_shared<clsPhysicalCardData>();
  physical->SetSICardData(std::move(card));
  HandleCard(physical, startNumber);
}

void clsSIReadingService::RequireStartNumber(StartNumberInput& input,
                                             const clsPhysicalCardData& card) {
  input.RequireInputNumber(card.SICardData());
}

void clsSIReadingService::OnRadioTimeout(int32_t cardNumber) {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.SIACRadioTimeout"), [&] {
    if (!clientSystem_ || !mainData_) return;
    // Logged before the runner is looked up, so the timeout is on record even when the card number
    // leads to no runner.
    if (clsOperationData* log = clientSystem_->OperationDataObject()) {
      log->AddSIACRadioReadoutTimeoutLog(cardNumber);
      log->FlashStock();
    }
    const auto* runners = mainData_->RunnerListFromCardNumber(cardNumber);
    // A card number held by no runner or by several can't be given a time, so the user is asked to
    // read the card again.
    if (!runners || runners->Count() != 1) {
      Platform::Prompt::Message message;
      message.text = QStringLiteral("Try again ! (Card number %1)").arg(cardNumber);
      Platform::Prompt::Current().ShowMessage(message);
      return;
    }
    const clsRunnerData* runner = runners->Item(1);
    clsChangesData* journal = clientSystem_->DataSystemObject()->ChangesDataObject();
    if (!runner || !journal) return;
    // Card reads of this system supply the secondary timing only.
    if (mainData_->CardReaderTimingMode() == ocrtmSecondary)
      journal->AddGotSecondaryTime(runner->ObjectId(), QStringLiteral("?"), -1.0, 0, -1.0, 0);
    journal->FlashStock();
  });
}

void clsSIReadingService::ShowCritical(const char* textKey) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(textKey);
  message.title = GetResourceText("RES_TITLE_CARD_READING");
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

void clsSIReadingService::ExternalConnect() {
  if (!MayConnect()) return;
  WriteRadioReadoutItem();
  // Set before OnReaderConnected, which then already sees the link as external. The reader control
  // is not opened on this path.
  externalConnection_ = true;
  OnReaderConnected();
}

void clsSIReadingService::ExternalGettingCardData(int32_t aCardNumber) {
  emit GettingCardData(aCardNumber);
}

void clsSIReadingService::ExternalGotCardData(std::shared_ptr<clsSICardData> aSICardData) {
  // From here an outside card is treated like one from the control, including the GotCardData
  // signal.
  OnGotCardData(std::move(aSICardData));
}

}  // namespace OrvikClient2
