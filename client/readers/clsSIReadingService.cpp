#include "client/readers/clsSIReadingService.h"


#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsConfigData.h"
#include "client/readers/ReadingServiceSupport.h"
#include "client/readers/StartNumberInput.h"
#include "client/readers/ctlSICardReader.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

const QString kSettingCategory = QStringLiteral("SI_READER");
const QString kSettingPort = QStringLiteral("COM_PORT");
const QString kRadioItem = QStringLiteral("SI-READER_RADIO-READOUT");
const QString kRadioValue = QStringLiteral("RADIO");
const QString kCardReaderFunction = QStringLiteral("CARD_READER");

QString Text(const char* key) {
  return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key));
}

}  // namespace

clsSIReadingService::clsSIReadingService(QObject* parent)
    : QObject(parent), reader_(new ctlSICardReader(this)) {
  connect(reader_, &ctlSICardReader::Connecting, this, &clsSIReadingService::Connecting);
  connect(reader_, &ctlSICardReader::ConnectFailed, this, &clsSIReadingService::ConnectFailed);
  connect(reader_, &ctlSICardReader::Connected, this, &clsSIReadingService::OnReaderConnected);
  connect(reader_, &ctlSICardReader::Disconnected, this,
          &clsSIReadingService::OnReaderDisconnected);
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
  disconnect(reader_, nullptr, this, nullptr);
  Shutdown();
}

void clsSIReadingService::Shutdown() {
  if (reader_ && reader_->ConnectionStatus() != ocrsDisconnect) reader_->Disconnect();
}

void clsSIReadingService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = clientSystem;
  mode_ = ocrmNone;
  if (!clientSystem) return;
  connections_ << connect(clientSystem, &ClientSystemHost::Terminating, this,
                          &clsSIReadingService::Shutdown)
               << connect(clientSystem, &ClientSystemHost::Disconnected, this, [this] {
                    if (ConnectionStatus() != ocrsDisconnect && mode_ != ocrmOther) Disconnect();
                  });
  clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (mainData_)
    connections_ << connect(mainData_, &clsMainData::Refreshed, this,
                            &clsSIReadingService::OnMainDataRefreshed);
  cardManager_ = clientSystem->CardManagerObject();
  if (cardManager_)
    connections_ << connect(cardManager_, &clsCardManager::CompetitorCardUserFound, this,
                            &clsSIReadingService::OnCardUserFound);
  if (clsConfigData* settings = clientSystem->ServiceConfigDataObject())
    reader_->setComPort(
        settings->Value(kSettingCategory, kSettingPort, QStringLiteral("1")).toInt());
  auto* personal = dataSystem ? dynamic_cast<clsPersonalData*>(
                                    dataSystem->DataObject(DataObjectRole::Personal))
                              : nullptr;
  radioReadout_ = personal && personal->ItemValue(kRadioItem, QString()) == kRadioValue;
}

OrvikCardReadingStatus clsSIReadingService::ConnectionStatus() const {
  if (externalConnection_) return ocrsConnect;
  return reader_->ConnectionStatus();
}

int clsSIReadingService::ComPort() const { return reader_->ComPort(); }

void clsSIReadingService::setComPort(int value) {
  reader_->setComPort(value);
  if (clsConfigData* settings = clientSystem_ ? clientSystem_->ServiceConfigDataObject() : nullptr)
    settings->setValue(kSettingCategory, kSettingPort,
                                           QString::number(reader_->ComPort()));
}

void clsSIReadingService::setMode(OrvikCardReadingMode value) {
  mode_ = value;
  reader_->setCardNumberOnly(value == ocrmNumberOnly);
}

// Check and test cards are settled against the network's data: those modes
// need the link.
bool clsSIReadingService::MayConnect() const {
  if (mode_ == ocrmNone) return false;
  if (mode_ == ocrmCheck || mode_ == ocrmTest)
    return clientSystem_ && clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  return true;
}

void clsSIReadingService::WriteRadioReadoutItem() {
  if (!clientSystem_ || !clientSystem_->DataSystemObject()) return;
  auto* personal = dynamic_cast<clsPersonalData*>(
      clientSystem_->DataSystemObject()->DataObject(DataObjectRole::Personal));
  if (!personal) return;
  const QString wanted = radioReadout_ ? kRadioValue : QString();
  if (personal->ItemValue(kRadioItem, QString()) != wanted)
    personal->setItemValue(kRadioItem, QString(), wanted);
}

void clsSIReadingService::Connect() {
  if (!MayConnect()) return;
  WriteRadioReadoutItem();
  reader_->setRadioReadout((mode_ == ocrmTest || mode_ == ocrmCompetition) && radioReadout_);
  reader_->Connect();
}

void clsSIReadingService::Disconnect() { reader_->Disconnect(); }

void clsSIReadingService::LogAndFlush(const QString& text) {
  clsOperationData* log = clientSystem_ ? clientSystem_->OperationDataObject() : nullptr;
  if (!log) return;
  log->AddSystemLog(QString::fromLatin1(kLogSource), text);
  log->FlashStock();
}

void clsSIReadingService::OnReaderConnected() {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.Connected"), [&] {
    if (clientSystem_) {
      LogAndFlush(QStringLiteral("COM%1 Connected SI MODE%2").arg(ComPort()).arg(int(mode_)));
      if (mode_ == ocrmCompetition) clientSystem_->AddFunctionStartLog(kCardReaderFunction, 0);
    }
    emit Connected();
    if (clientSystem_) {
      latestCardId_.clear();
      latestRunnerId_.clear();
    }
  });
}

void clsSIReadingService::OnReaderDisconnected() {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.Disconnected"), [&] {
    if (clientSystem_) {
      LogAndFlush(QStringLiteral("COM%1 Disconnected").arg(ComPort()));
      if (mode_ == ocrmCompetition) clientSystem_->AddFunctionStopLog(kCardReaderFunction, 0);
    }
    emit Disconnected();
    if (clientSystem_) {
      latestCardId_.clear();
      latestRunnerId_.clear();
    }
  });
}

void clsSIReadingService::OnGotCardData(std::shared_ptr<clsSICardData> card) {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.GotCardData"), [&] {
    auto physical = std::make_shared<clsPhysicalCardData>();
    physical->SetSICardData(std::move(card));
    emit GotCardData(physical);
    HandleCard(physical, -1);
  });
}

void clsSIReadingService::AttendCardDataWithStartNumber(std::shared_ptr<clsSICardData> card,
                                                        int32_t startNumber) {
  auto physical = std::make_shared<clsPhysicalCardData>();
  physical->SetSICardData(std::move(card));
  HandleCard(physical, startNumber);
}

void clsSIReadingService::HandleCard(std::shared_ptr<clsPhysicalCardData> card,
                                     int32_t startNumber) {
  if (!clientSystem_ || !cardManager_) return;
  const int32_t number = card->CardNumber();
  switch (mode_) {
    case ocrmCheck: {
      const clsCardManagerResult result =
          cardManager_->ManageCheckCard(card, true, false, !noSound_);
      emit GotCheckCard(number, result.RunnerList.value_or(CardRunnerList()), result.ManagedResult);
      break;
    }
    case ocrmTest: {
      const clsCardManagerResult result = cardManager_->ManageTestCard(card, true, false, !noSound_);
      emit GotTestCard(number, result.ManagedResult, result.TestRunDetail);
      break;
    }
    case ocrmCompetition: {
      if (inputStartNumber_ && startNumber == -1) {
        AskStartNumber(card);
        return;
      }
      const clsCardManagerResult result = cardManager_->ManageCompetitorCard(
          card, true, false, !noSound_, !noDialog_, true, true, startNumber, 0);
      emit GotCompetitorCard(number, result.RunnerData, result.ManagedResult);
      latestCardId_ = card->ObjectId();
      if (result.RunnerData) latestRunnerId_ = result.RunnerData->ObjectId();
      break;
    }
    default:
      return;
  }
  FlushLogs();
}

void clsSIReadingService::FlushLogs() { ReadingServiceSupport::FlushLogs(clientSystem_); }

void clsSIReadingService::AskStartNumber(std::shared_ptr<clsPhysicalCardData> card) {
  StartNumberInput* input = nullptr;
  emit RequestInputNumberWindow(input);
  if (input) {
    try {
      input->RequireInputNumber(card->SICardData());
    } catch (...) {
      // The card waits until a start number is given for it.
    }
    return;
  }
  ReadingServiceSupport::ShowStartNumberDialog(*clientSystem_, std::move(card));
}

void clsSIReadingService::OnRadioTimeout(int32_t cardNumber) {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.SIACRadioTimeout"), [&] {
    if (!clientSystem_ || !mainData_) return;
    if (clsOperationData* log = clientSystem_->OperationDataObject()) {
      log->AddSIACRadioReadoutTimeoutLog(cardNumber);
      log->FlashStock();
    }
    const auto* runners = mainData_->RunnerListFromCardNumber(cardNumber);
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

void clsSIReadingService::OnCardUserFound(const QString& cardId, const QString& runnerId) {
  if (cardId != latestCardId_) return;
  latestRunnerId_ = runnerId;
  emit LatestRunnerFound(cardId, runnerId);
}

void clsSIReadingService::OnMainDataRefreshed() {
  Common::RunEventHandler(QStringLiteral("clsSIReadingService.Refreshed"), [&] {
    if (ConnectionStatus() != ocrsConnect || mode_ != ocrmCompetition || !mainData_) return;
    if (const auto report =
            ReadingServiceSupport::LatestRunnerReport(*clientSystem_, *mainData_, latestRunnerId_))
      emit LatestRunnerDataRefreshed(report->result, report->message, report->disqualified);
  });
}

void clsSIReadingService::ShowCritical(const char* textKey) {
  Platform::Prompt::Message message;
  message.text = Text(textKey);
  message.title = Text("RES_TITLE_CARD_READING");
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

void clsSIReadingService::ExternalConnect() {
  if (!MayConnect()) return;
  WriteRadioReadoutItem();
  externalConnection_ = true;
  OnReaderConnected();
}

void clsSIReadingService::ExternalDisconnect() {
  externalConnection_ = false;
  OnReaderDisconnected();
}

void clsSIReadingService::ExternalGettingCardData(int32_t aCardNumber) {
  emit GettingCardData(aCardNumber);
}

void clsSIReadingService::ExternalGotCardData(std::shared_ptr<clsSICardData> aSICardData) {
  OnGotCardData(std::move(aSICardData));
}

}  // namespace OrvikClient2
