#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsEmitCardData.h"
#include "client/readers/CardReadingService.h"
#include "client/readers/ctlEmitCardReader.h"

namespace OrvikClient2 {

class ClientSystemHost;
class clsCardItem;
class clsLapData;
class clsLocalEmitData;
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
class clsEmitReadingService : public CardReadingService {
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
  void Connect();
  void SetEcuControlCode(int32_t aControlCode, double aEventDate);
  // The card as read, handled with the start number typed for it.
  bool AttendCardDataWithStartNumber(std::shared_ptr<clsEmitCardData> CardData, int32_t StartNumber);
  bool MtrDataInitialized() const;
  int32_t SessionFirstPackage(int32_t SessionNumber) const;
  int32_t SessionLastPackage(int32_t SessionNumber) const;

  // An outside reader feeding cards through this service.
  void ExternalConnect();
  void ExternalGettingCardData(int32_t aCardNumber);
  void ExternalGotCardData(std::shared_ptr<clsEmitCardData> aEmitCardData);

  ctlEmitCardReader& Reader() { return *reader_; }
  // The desk's sub-information server; its host decides when it listens.
  ctlSubInfoController* SubInfoControllerObject() const { return subInfo_; }

 signals:
  void GotMtrDataMessage(std::shared_ptr<clsEmitMtrData> DataMessage);
  void GotMtrStatusMessage(std::shared_ptr<clsEmitMtrStatus> StatusMessage);
  void MtrDataTimeOut(int32_t PackageNumber);
  void SearchSessionFinished(const EmitMtrDataList& SearchResult);
  void SearchTimestampFinished(const EmitMtrDataList& SearchResult);
  void GotEcuFrameMessage(const QString& aDeviceInfo, double aDeviceTime, int32_t aDeviceMilliSec,
                          int32_t aDeviceCode, int32_t aProtocol, const QString& aMessageNumber);

 private:
  QString UnitName() const override;
  void RequireStartNumber(StartNumberInput& input, const clsPhysicalCardData& card) override;
  void StartNumberGiven(const clsPhysicalCardData& card, int32_t startNumber) override;
  void Shutdown() override;
  QString EventId() const;
  clsLocalEmitData* LocalEmit() const;
  void LoadReadCardList();
  // True when the card is new; a known card is replaced by the one held.
  bool StockCard(std::shared_ptr<clsEmitCardData>& card);
  void OnRegistryGotCard(std::shared_ptr<clsCardItem> item);
  void OnGettingCardData(int32_t cardNumber);
  void OnGotCardData(std::shared_ptr<clsEmitCardData> card);
  void OnMtrData(std::shared_ptr<clsEmitMtrData> data);
  void OnMtrTimeout(int32_t packageNumber);

  ctlEmitCardReader* reader_ = nullptr;
  ctlSubInfoController* subInfo_ = nullptr;
  int32_t lastMtrCardNumber_ = 0;
  double lastMtrTimeStamp_ = 0;
  // Every Emit card the event knows, by StockKey; unset without a client system.
  std::unique_ptr<QHash<QString, std::shared_ptr<clsEmitCardData>>> readCards_;
};

}  // namespace OrvikClient2
