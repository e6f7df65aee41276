/*
 * Puts one of two card reading services, Emit or SI, behind a single reader object. Connect
 * creates the service for the reader type, wires its signals and starts it; its reports then come
 * back through Relay, where the handlers update status_ if needed and emit the reader's own
 * signal. Relay also counts how deep reports are nested, and Release uses that count to decide how
 * a service may be deleted. The MTR calls reach the Emit service through ConnectedEmit.
 * GetPhysicalData stands apart and turns text into a card without any service.
 */
#include "client/readers/clsCardReader.h"

#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsSICardData.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "platform/SoundPlayer.h"

namespace OrvikClient2 {

namespace {

// Reports of any card reader being relayed just now.
int cardReaderRelayDepth = 0;

const QString kCardReaderRoutine = QStringLiteral("clsCardReader");

}  // namespace

// Deletes a service at once, or through the event loop while any report is being relayed: a
// handler that calls Disconnect from inside GotCardData is still running below the service's own
// emit, and deleting the sender there would pull the object from under it.
void clsCardReader::Release::operator()(QObject* service) const {
  if (service == nullptr) return;
  if (cardReaderRelayDepth > 0)
    service->deleteLater();
  else
    delete service;
}

// Counts rather than flags, because reports nest: when a card handler disconnects and the service
// then reports Disconnected, the depth goes 1, 2, 1 and the service is still released later rather
// than at once.
void clsCardReader::Relay(const QString& routine, const std::function<void()>& fn) {
  ++cardReaderRelayDepth;
  Common::RunEventHandler(routine, fn);
  --cardReaderRelayDepth;
}

clsCardReader::clsCardReader(QObject* parent) : QObject(parent) {}

// Signals are blocked so that a Disconnected relayed while closing does not reach listeners of an
// object being destroyed.
clsCardReader::~clsCardReader() {
  Common::RunEventHandler(kCardReaderRoutine + QStringLiteral(".Terminate"), [this] {
    const QSignalBlocker quiet(this);
    Disconnect();
  });
}

// Drops the link to the former host first, so its Terminating no longer closes this reader. Null
// only unlinks.
void clsCardReader::setClientSystemObject(ClientSystemHost* clientSystem) {
  disconnect(terminating_);
  clientSystem_ = clientSystem;
  if (clientSystem)
    terminating_ = connect(clientSystem, &ClientSystemHost::Terminating, this, [this] {
      Relay(kCardReaderRoutine + QStringLiteral(".Terminating"), [this] { Disconnect(); });
    });
}

OrvikCardReadingMode clsCardReader::ReadingMode() const {
  return cardNumberOnly_ ? ocrmNumberOnly : ocrmOther;
}

// Wires what both services report. Handlers that change status_ do so before they emit, so a
// listener that asks already sees the new state.
template <class Service>
void clsCardReader::ListenToCommon(Service& service) {
  connect(&service, &CardReadingService::Connecting, this, [this] {
    Relay(kCardReaderRoutine + QStringLiteral(".Connecting"), [this] { emit Connecting(); });
  });
  connect(&service, &CardReadingService::Connected, this, [this] {
    Relay(kCardReaderRoutine + QStringLiteral(".Connected"), [this] {
      status_ = ocrsConnect;
      emit Connected();
    });
  });
  connect(&service, &CardReadingService::Disconnected, this, [this] {
    Relay(kCardReaderRoutine + QStringLiteral(".Disconnected"), [this] {
      status_ = ocrsDisconnect;
      emit Disconnected();
    });
  });
  connect(&service, &CardReadingService::ConnectFailed, this, [this] {
    Relay(kCardReaderRoutine + QStringLiteral(".ConnectFailed"), [this] {
      // Back to disconnected, so that Connect can be tried again; the service object is kept and
      // reused.
      status_ = ocrsDisconnect;
      emit ConnectFailed();
    });
  });
  connect(&service, &CardReadingService::GettingCardData, this,
          &clsCardReader::OnGettingCardData);
  connect(&service, &CardReadingService::GotCardData, this, &clsCardReader::OnGotCardData);
}

// Adds the Emit-only MTR reports to the common ones. It must run just once per service, since a
// second run would double each relayed signal.
void clsCardReader::ListenTo(clsEmitReadingService& service) {
  ListenToCommon(service);
  connect(&service, &clsEmitReadingService::GotMtrDataMessage, this,
          [this](std::shared_ptr<clsEmitMtrData> data) {
            Relay(kCardReaderRoutine + QStringLiteral(".GotMtrDataMessage"),
                  [&] { emit GotMtrDataMessage(data); });
          });
  connect(&service, &clsEmitReadingService::GotMtrStatusMessage, this,
          [this](std::shared_ptr<clsEmitMtrStatus> status) {
            Relay(kCardReaderRoutine + QStringLiteral(".GotMtrStatusMessage"),
                  [&] { emit GotMtrStatusMessage(status); });
          });
  connect(&service, &clsEmitReadingService::MtrDataTimeOut, this, [this](int32_t package) {
    Relay(kCardReaderRoutine + QStringLiteral(".MtrDataTimeOut"), [&] { emit MtrDataTimeOut(package); });
  });
  connect(&service, &clsEmitReadingService::SearchSessionFinished, this,
          [this](const EmitMtrDataList& result) {
            Relay(kCardReaderRoutine + QStringLiteral(".SearchSessionFinished"),
                  [&] { emit SearchMtrSessionFinished(result); });
          });
  connect(&service, &clsEmitReadingService::SearchTimestampFinished, this,
          [this](const EmitMtrDataList& result) {
            Relay(kCardReaderRoutine + QStringLiteral(".SearchTimestampFinished"),
                  [&] { emit SearchMtrTimestampFinished(result); });
          });
}

void clsCardReader::Connect() {
  // A call while connecting or connected does nothing; a new reader type or port takes effect only
  // after a disconnect.
  if (status_ != ocrsDisconnect) return;
  status_ = ocrsConnecting;
  if (readerType_ == oerutEmit) {
    if (!emit_) {
      emit_.reset(new clsEmitReadingService());
      ListenTo(*emit_);
    }
    // Settings are handed over on each Connect, as a service kept from an earlier attempt still
    // holds the old ones.
    emit_->setComPort(comPort_);
    emit_->setHardwareType(hardwareType_);
    emit_->setMode(ReadingMode());
    emit_->Connect();
    return;
  }
  if (!si_) {
    si_.reset(new clsSIReadingService());
    ListenToCommon(*si_);
  }
  si_->setComPort(comPort_);
  si_->setMode(ReadingMode());
  si_->Connect();
}

// Closes a service while it is still wired, so its Disconnected is relayed, and cuts the wires
// only afterwards. They must be cut before the reset, since Release may leave the object alive
// until the event loop runs and it must not report in the meantime.
template <class Service>
void clsCardReader::Unload(Held<Service>& service) {
  if (!service) return;
  if (service->ConnectionStatus() != ocrsDisconnect) service->Disconnect();
  // The service may have been let go by a handler of its Disconnected.
  if (!service) return;
  disconnect(service.get(), nullptr, this, nullptr);
  service.reset();
}

void clsCardReader::Disconnect() {
  // Set first, so that ConnectedEmit refuses MTR calls made by handlers while the services close.
  // Both services are let go whatever readerType_ now says.
  status_ = ocrsDisconnect;
  Unload(emit_);
  Unload(si_);
}

void clsCardReader::OnGettingCardData(int32_t cardNumber) {
  Relay(kCardReaderRoutine + QStringLiteral(".GettingCardData"), [&] {
    // Number-only mode beeps as soon as the card is announced; other modes beep only in
    // OnGotCardData.
    if (cardNumberOnly_ && !noBeep_) Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    emit GettingCardData(cardNumber);
  });
}

void clsCardReader::OnGotCardData(std::shared_ptr<clsPhysicalCardData> card) {
  Relay(kCardReaderRoutine + QStringLiteral(".GotCardData"), [&] {
    if (!noBeep_) Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    emit GotCardData(card);
  });
}

// MTR -----------------------------------------------------------------------------

clsEmitReadingService* clsCardReader::ConnectedEmit() const {
  // Both states must agree: emit_ can exist without a connection, as after ConnectFailed. On null
  // the MTR commands below do nothing without telling the caller, and the getters give 0, false or
  // null.
  if (status_ != ocrsConnect || !emit_ || emit_->ConnectionStatus() != ocrsConnect) return nullptr;
  return emit_.get();
}

void clsCardReader::SearchMtrSession(int32_t SessionNumber) {
  if (auto* service = ConnectedEmit()) service->SearchSession(SessionNumber);
}
void clsCardReader::SearchMtrTimestamp(double StartDate, double EndDate) {
  if (auto* service = ConnectedEmit()) service->SearchTimestamp(StartDate, EndDate);
}
void clsCardReader::RequestMtrStatus() {
  if (auto* service = ConnectedEmit()) service->RequestStatus();
}
void clsCardReader::SyncMtrClock() {
  if (auto* service = ConnectedEmit()) service->SyncClock();
}
void clsCardReader::ReadMtrDataAsCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject) {
  if (auto* service = ConnectedEmit()) service->ReadAsReadCardData(std::move(MtrDataObject));
}
void clsCardReader::CancelMtrSearch() {
  if (auto* service = ConnectedEmit()) service->CancelSearch();
}
void clsCardReader::ClearMtrBuffer() {
  if (auto* service = ConnectedEmit()) service->ClearBuffer();
}
void clsCardReader::SearchMtrPackageNumber(int32_t StartNumber, int32_t EndNumber) {
  if (auto* service = ConnectedEmit()) service->SearchPackageNumber(StartNumber, EndNumber);
}
double clsCardReader::MtrFirstClockDifference() const {
  const auto* service = ConnectedEmit();
  // 0.0 may mean no difference or no connection.
  return service ? service->FirstClockDifference() : 0.0;
}
double clsCardReader::MtrLatestClockDiffernce() const {
  const auto* service = ConnectedEmit();
  return service ? service->LatestClockDiffernce() : 0.0;
}
int32_t clsCardReader::MtrRecentPackageNumber() const {
  const auto* service = ConnectedEmit();
  return service ? service->RecentPackageNumber() : 0;
}
double clsCardReader::MtrLatestStatusTime() const {
  const auto* service = ConnectedEmit();
  return service ? service->LatestStatusTime() : 0.0;
}
bool clsCardReader::MtrDataInitialized() const {
  const auto* service = ConnectedEmit();
  return service && service->MtrDataInitialized();
}
int32_t clsCardReader::MtrSessionFirstPackage(int32_t SessionNumber) const {
  const auto* service = ConnectedEmit();
  return service ? service->SessionFirstPackage(SessionNumber) : 0;
}
int32_t clsCardReader::MtrSessionLastPackage(int32_t SessionNumber) const {
  const auto* service = ConnectedEmit();
  return service ? service->SessionLastPackage(SessionNumber) : 0;
}
std::shared_ptr<clsEmitMtrStatus> clsCardReader::MtrLatestStatusMessage() const {
  const auto* service = ConnectedEmit();
  return service ? service->LatestStatusMessage() : nullptr;
}
std::shared_ptr<clsEmitMtrData> clsCardReader::MtrCurrentSessionStartData() const {
  const auto* service = ConnectedEmit();
  return service ? service->CurrentSessionStartData() : nullptr;
}
std::shared_ptr<clsEmitMtrData> clsCardReader::MtrPreviousSessionStartData(int32_t Index) const {
  const auto* service = ConnectedEmit();
  return service ? service->PreviousSessionStartData(Index) : nullptr;
}

// Cards from their text form ------------------------------------------------------

std::shared_ptr<clsPhysicalCardData> clsCardReader::GetPhysicalData(OrvikCardDataType CardType,
                                                                    const QString& OrvikFormat,
                                                                    QString& RegnlyFormat) {
  Q_UNUSED(RegnlyFormat);
  auto physical = std::make_shared<clsPhysicalCardData>();
  switch (CardType) {
    case ocdEmit: {
      auto card = std::make_shared<clsEmitCardData>();
      // Empty text leaves the new card as constructed, and IsValid decides about it as well.
      if (!OrvikFormat.isEmpty()) card->setOrvikFormat(OrvikFormat);
      if (!card->IsValid()) return nullptr;
      physical->SetEmitCardData(std::move(card));
      return physical;
    }
    case ocdSI: {
      auto card = std::make_shared<clsSICardData>();
      // No validity test here, so unlike the Emit case the result is never null.
      card->setOrvikFormat(OrvikFormat);
      physical->SetSICardData(std::move(card));
      return physical;
    }
  }
  // Another type gives a wrapper with no card set, not null.
  return physical;
}

}  // namespace OrvikClient2
