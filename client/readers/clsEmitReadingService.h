#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsEmitCardData.h"
#include "client/cards/clsCardManagerResult.h"
#include "client/readers/OrvikCardReading.h"
#include "client/readers/ctlEmitCardReader.h"

namespace OrvikClient2 {

class ClientSystemHost;
class StartNumberInput;
class clsCardData;
class clsCardItem;
class clsCardManager;
class clsLapData;
class clsLocalEmitData;
class clsMainData;
class clsPhysicalCardData;
class clsRunnerData;
class ctlSubInfoController;

// What the rest of the system sees of an Emit reader (reading unit, MTR or
// ECU). By its reading mode it hands each read card to the card manager as a
// check, test or competitor card (asking for a start number first when told
// to); it keeps the local Emit log of this computer, knows which cards the
// event has seen already (a card read again is the same card), passes the
// MTR's messages, searches and commands through, and follows the latest
// competitor it read so that a desk can show that runner's result. It also
// hosts the desk's sub-information server. The service host creates one per
// process.
class clsEmitReadingService : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kLogSource = "frmEmitReadingService";

  explicit clsEmitReadingService(QObject* parent = nullptr);
  ~clsEmitReadingService() override;

  // For the service host, once.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  // The laps of the card on its own.
  std::unique_ptr<clsLapData> LapData(std::shared_ptr<clsEmitCardData> EmitCardDataObject) const;
  void SearchSession(int32_t SessionNumber);
  void SearchTimestamp(double StartDate, double EndDate);
  void SearchPackageNumber(int32_t StartNumber, int32_t EndNumber);
  std::shared_ptr<clsEmitMtrStatus> LatestStatusMessage() const;
  std::shared_ptr<clsEmitMtrData> CurrentSessionStartData() const;
  std::shared_ptr<clsEmitMtrData> PreviousSessionStartData(int Index) const;
  void RequestStatus();
  // Also asks for a fresh status, which brings the new clock difference.
  void SyncClock();
  OrvikEmitHardwareType HardwareType() const;
  // Also stored in the service settings ("EMIT_READER", "HARDWARE_TYPE").
  void setHardwareType(OrvikEmitHardwareType value);
  void ReadAsReadCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject);
  void CancelSearch();
  void ClearBuffer();
  double FirstClockDifference() const;
  double LatestClockDiffernce() const;
  double LatestStatusTime() const;
  int32_t RecentPackageNumber() const;
  OrvikCardReadingStatus ConnectionStatus() const;
  void Connect();
  void Disconnect();
  int ComPort() const;
  // Also stored in the service settings ("EMIT_READER", "COM_PORT").
  void setComPort(int value);
  void SetEcuControlCode(int32_t aControlCode, double aEventDate);
  OrvikCardReadingMode Mode() const { return mode_; }
  void setMode(OrvikCardReadingMode value);
  bool InputStartNumberFlag() const { return inputStartNumber_; }
  void setInputStartNumberFlag(bool value) { inputStartNumber_ = value; }
  // The card as read, handled with the start number typed for it.
  bool AttendCardDataWithStartNumber(std::shared_ptr<clsEmitCardData> CardData, int32_t StartNumber);
  bool MtrDataInitialized() const;
  int32_t SessionFirstPackage(int32_t SessionNumber) const;
  int32_t SessionLastPackage(int32_t SessionNumber) const;
  bool NoDialogMode() const { return noDialog_; }
  void setNoDialogMode(bool value) { noDialog_ = value; }
  bool NoSoundMode() const { return noSound_; }
  void setNoSoundMode(bool value) { noSound_ = value; }

  // An outside reader feeding cards through this service.
  void ExternalConnect();
  void ExternalDisconnect();
  void ExternalGettingCardData(int32_t aCardNumber);
  void ExternalGotCardData(std::shared_ptr<clsEmitCardData> aEmitCardData);

  ctlEmitCardReader& Reader() { return *reader_; }
  // The desk's sub-information server; its host decides when it listens.
  ctlSubInfoController* SubInfoControllerObject() const { return subInfo_; }

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  void GotCardData(std::shared_ptr<clsPhysicalCardData> PhysicalCardData);
  void GettingCardData(int32_t CardNumber);
  void GotCheckCard(int32_t CardNumber, const CardRunnerList& RunnerList, const QString& Result);
  void GotTestCard(int32_t CardNumber, const QString& Result, const QString& Detail);
  void GotCompetitorCard(int32_t CardNumber, std::shared_ptr<clsRunnerData> RunnerData,
                         const QString& Result);
  void GotMtrDataMessage(std::shared_ptr<clsEmitMtrData> DataMessage);
  void GotMtrStatusMessage(std::shared_ptr<clsEmitMtrStatus> StatusMessage);
  void MtrDataTimeOut(int32_t PackageNumber);
  void SearchSessionFinished(const EmitMtrDataList& SearchResult);
  void SearchTimestampFinished(const EmitMtrDataList& SearchResult);
  // A host that takes the start number itself sets `InputWindow`.
  void RequestInputNumberWindow(StartNumberInput*& InputWindow);
  void LatestRunnerFound(const QString& aCardObjectId, const QString& aRunnerObjectId);
  void LatestRunnerDataRefreshed(const QString& Result, const QString& Message, bool DisqFlag);
  void GotEcuFrameMessage(const QString& aDeviceInfo, double aDeviceTime, int32_t aDeviceMilliSec,
                          int32_t aDeviceCode, int32_t aProtocol, const QString& aMessageNumber);

 private:
  bool MayConnect() const;
  bool NetworkConnected() const;
  QString EventId() const;
  clsLocalEmitData* LocalEmit() const;
  void LoadReadCardList();
  // True when the card is new; a known card is replaced by the one held.
  bool StockCard(std::shared_ptr<clsEmitCardData>& card);
  void OnRegistryGotCard(std::shared_ptr<clsCardItem> item);
  void OnReaderConnected();
  void OnReaderDisconnected();
  void LogConnection(const QString& text);
  void OnGettingCardData(int32_t cardNumber);
  void OnGotCardData(std::shared_ptr<clsEmitCardData> card);
  void HandleCard(std::shared_ptr<clsPhysicalCardData> card, int32_t startNumber);
  void AskStartNumber(std::shared_ptr<clsPhysicalCardData> card);
  void FlushLogs();
  void OnMtrData(std::shared_ptr<clsEmitMtrData> data);
  void OnMtrTimeout(int32_t packageNumber);
  void OnCardUserFound(const QString& cardId, const QString& runnerId);
  void OnMainDataRefreshed();
  void Shutdown();

  ctlEmitCardReader* reader_ = nullptr;
  ctlSubInfoController* subInfo_ = nullptr;
  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  QPointer<clsCardManager> cardManager_;
  QList<QMetaObject::Connection> connections_;
  OrvikCardReadingMode mode_ = ocrmNone;
  bool inputStartNumber_ = false;
  bool noDialog_ = false;
  bool noSound_ = false;
  bool externalConnection_ = false;
  int32_t lastMtrCardNumber_ = 0;
  double lastMtrTimeStamp_ = 0;
  QString latestCardId_;
  QString latestRunnerId_;
  // Every Emit card the event knows, by StockKey; unset without a client system.
  std::unique_ptr<QHash<QString, std::shared_ptr<clsEmitCardData>>> readCards_;
};

}  // namespace OrvikClient2
