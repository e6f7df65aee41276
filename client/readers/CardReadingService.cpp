/*
 * Runs a card reader for the client: relays the reader control's connection signals, logs them,
 * and passes each card to the card manager according to the mode. AttachReader has to come first,
 * since most other methods use control_ unchecked; BindClientSystem then supplies the card
 * manager, main data and saved port, and resets the mode, so setMode follows it. HandleCard
 * remembers the latest competition card and runner, which the card-user and data-refresh handlers
 * use to report later changes.
 */
#include "client/readers/CardReadingService.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsConfigData.h"
#include "client/readers/CardReaderControl.h"
#include "client/readers/ReadingServiceSupport.h"
#include "client/readers/StartNumberInput.h"
#include "common/EventHandlerGuard.h"

namespace OrvikClient2 {

namespace {

const QString kSettingPort = QStringLiteral("COM_PORT");

}  // namespace

const QString CardReadingService::kCardReaderFunction = QStringLiteral("CARD_READER");

CardReadingService::CardReadingService(QObject* parent, const QString& settingCategory,
                                       const QString& handlerName, const char* logSource)
    : QObject(parent),
      settingCategory_(settingCategory),
      handlerName_(handlerName),
      logSource_(logSource) {}

// Keeps only a pointer, so the reader has to outlive its use here. These connections are not in
// connections_, so BindClientSystem leaves them in place; attaching the same reader twice would
// deliver each signal twice.
void CardReadingService::AttachReader(CardReaderControl& reader) {
  control_ = &reader;
  connect(control_, &CardReaderControl::Connecting, this, &CardReadingService::Connecting);
  connect(control_, &CardReaderControl::ConnectFailed, this, &CardReadingService::ConnectFailed);
  connect(control_, &CardReaderControl::Connected, this, &CardReadingService::OnReaderConnected);
  connect(control_, &CardReaderControl::Disconnected, this,
          &CardReadingService::OnReaderDisconnected);
}

// Also runs when the client system emits Terminating. The status test avoids a second disconnect
// on a reader that is already down.
void CardReadingService::Shutdown() {
  if (control_ && control_->ConnectionStatus() != ocrsDisconnect) control_->Disconnect();
}

// Can be called again to switch systems. Returns false for null, after the old links are dropped
// and the mode is cleared.
bool CardReadingService::BindClientSystem(ClientSystemHost* clientSystem) {
  // Without this, signals from the previously bound system would still arrive, and binding the
  // same system twice would run every handler twice.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = clientSystem;
  mode_ = ocrmNone;
  if (!clientSystem) return false;
  connections_ << connect(clientSystem, &ClientSystemHost::Terminating, this,
                          &CardReadingService::Shutdown);
  clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (mainData_)
    connections_ << connect(mainData_, &clsMainData::Refreshed, this,
                            &CardReadingService::OnMainDataRefreshed);
  cardManager_ = clientSystem->CardManagerObject();
  if (cardManager_)
    connections_ << connect(cardManager_, &clsCardManager::CompetitorCardUserFound, this,
                            &CardReadingService::OnCardUserFound);
  // A missing setting gives port 1. Text that is no number becomes 0 in toInt, which the control
  // also turns into 1.
  if (clsConfigData* settings = clientSystem->ServiceConfigDataObject())
    control_->setComPort(
        settings->Value(settingCategory_, kSettingPort, QStringLiteral("1")).toInt());
  return true;
}

// An external connection counts as connected whatever the control's own status is.
OrvikCardReadingStatus CardReadingService::ConnectionStatus() const {
  if (externalConnection_) return ocrsConnect;
  return control_->ConnectionStatus();
}

int CardReadingService::ComPort() const { return control_->ComPort(); }

void CardReadingService::setComPort(int value) {
  control_->setComPort(value);
  // Saves the port read back from the control, not the argument: setComPort(0) stores "1".
  if (clsConfigData* settings = clientSystem_ ? clientSystem_->ServiceConfigDataObject() : nullptr)
    settings->setValue(settingCategory_, kSettingPort, QString::number(control_->ComPort()));
}

void CardReadingService::setMode(OrvikCardReadingMode value) {
  mode_ = value;
  control_->setCardNumberOnly(value == ocrmNumberOnly);
}

// Check and test modes need the network to be connected; the other modes, apart from ocrmNone, may
// connect offline.
bool CardReadingService::MayConnect() const {
  if (mode_ == ocrmNone) return false;
  if (mode_ == ocrmCheck || mode_ == ocrmTest)
    return clientSystem_ && clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  return true;
}

void CardReadingService::Disconnect() { control_->Disconnect(); }

void CardReadingService::LogConnection(const QString& text) {
  clsOperationData* log = clientSystem_ ? clientSystem_->OperationDataObject() : nullptr;
  if (!log) return;
  log->AddSystemLog(QString::fromLatin1(logSource_), text);
  log->FlashStock();
}

void CardReadingService::OnReaderConnected() {
  Common::RunEventHandler(handlerName_ + QStringLiteral(".Connected"), [&] {
    if (clientSystem_) {
      LogConnection(QStringLiteral("COM%1 Connected %2 MODE%3")
                        .arg(ComPort())
                        .arg(UnitName())
                        .arg(int(mode_)));
      if (mode_ == ocrmCompetition) clientSystem_->AddFunctionStartLog(kCardReaderFunction, 0);
    }
    // Emitted before the latest ids are cleared, so directly connected slots still see the
    // previous session's values. Clearing them keeps a later data refresh from reporting a runner
    // read before this connection.
    emit Connected();
    if (clientSystem_) {
      latestCardId_.clear();
      latestRunnerId_.clear();
    }
  });
}

void CardReadingService::OnReaderDisconnected() {
  Common::RunEventHandler(handlerName_ + QStringLiteral(".Disconnected"), [&] {
    if (clientSystem_) {
      LogConnection(QStringLiteral("COM%1 Disconnected").arg(ComPort()));
      if (mode_ == ocrmCompetition) clientSystem_->AddFunctionStopLog(kCardReaderFunction, 0);
    }
    emit Disconnected();
    if (clientSystem_) {
      latestCardId_.clear();
      latestRunnerId_.clear();
    }
  });
}

// startNumber is -1 when none has been given. In competition mode with start number input on, such
// a card is only handed to AskStartNumber; it is processed when it comes back here with a number,
// for example 120. Modes without a case drop the card.
void CardReadingService::HandleCard(std::shared_ptr<clsPhysicalCardData> card,
                                    int32_t startNumber) {
  if (!clientSystem_ || !cardManager_) return;
  const int32_t number = card->CardNumber();
  switch (mode_) {
    case ocrmCheck: {
      const clsCardManagerResult result =
          cardManager_->ManageCheckCard(card, true, false, !noSound_);
      // A result without a runner list is sent on as an empty list.
      emit GotCheckCard(number, result.RunnerList.value_or(CardRunnerList()), result.ManagedResult);
      break;
    }
    case ocrmTest: {
      const clsCardManagerResult result =
          cardManager_->ManageTestCard(card, true, false, !noSound_);
      emit GotTestCard(number, result.ManagedResult, result.TestRunDetail);
      break;
    }
    case ocrmCompetition: {
      if (inputStartNumber_ && startNumber == -1) {
        AskStartNumber(card);
        // Leaves before the log flush and the latest ids, because the card has not been processed
        // yet.
        return;
      }
      if (startNumber != -1) StartNumberGiven(*card, startNumber);
      const clsCardManagerResult result = cardManager_->ManageCompetitorCard(
          card, true, false, !noSound_, !noDialog_, true, true, startNumber, 0);
      emit GotCompetitorCard(number, result.RunnerData, result.ManagedResult);
      // OnCardUserFound compares against this id to accept a runner found later for the same card.
      latestCardId_ = card->ObjectId();
      if (result.RunnerData) latestRunnerId_ = result.RunnerData->ObjectId();
      break;
    }
    default:
      return;
  }
  ReadingServiceSupport::FlushLogs(clientSystem_);
}

void CardReadingService::AskStartNumber(std::shared_ptr<clsPhysicalCardData> card) {
  StartNumberInput* input = nullptr;
  // A slot may set input through the reference, which works only if it runs during the emit, so
  // not over a queued connection. If input stays null, the built-in dialog is shown instead.
  emit RequestInputNumberWindow(input);
  if (input) {
    try {
      RequireStartNumber(*input, *card);
    } catch (...) {
      // The card waits until a start number is given for it.
    }
    return;
  }
  ReadingServiceSupport::ShowStartNumberDialog(*clientSystem_, std::move(card));
}

void CardReadingService::OnCardUserFound(const QString& cardId, const QString& runnerId) {
  // A match for an earlier card is ignored, so it can't replace the runner of the card read last.
  if (cardId != latestCardId_) return;
  latestRunnerId_ = runnerId;
  emit LatestRunnerFound(cardId, runnerId);
}

void CardReadingService::OnMainDataRefreshed() {
  Common::RunEventHandler(handlerName_ + QStringLiteral(".Refreshed"), [&] {
    // Reports are made only while connected in competition mode; a refresh at other times has no
    // effect.
    if (ConnectionStatus() != ocrsConnect || mode_ != ocrmCompetition || !mainData_) return;
    if (const auto report =
            ReadingServiceSupport::LatestRunnerReport(*clientSystem_, *mainData_, latestRunnerId_))
      emit LatestRunnerDataRefreshed(report->result, report->message, report->disqualified);
  });
}

void CardReadingService::ExternalDisconnect() {
  // Cleared before the handler runs, so slots of Disconnected that ask for ConnectionStatus get
  // the control's own status. The handler then logs and clears the ids just as for a real reader.
  externalConnection_ = false;
  OnReaderDisconnected();
}

}  // namespace OrvikClient2
