#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsSICardData.h"
#include "client/cards/clsCardManagerResult.h"
#include "client/readers/OrvikCardReading.h"

namespace OrvikClient2 {

class ClientSystemHost;
class StartNumberInput;
class clsCardManager;
class clsMainData;
class clsPhysicalCardData;
class clsRunnerData;
class ctlSICardReader;

// What the rest of the system sees of a SPORTident reader. It hosts one
// reader control and, by its reading mode, hands each read card to the card
// manager as a check, test or competitor card (asking for a start number
// first when told to), writes the operation-log lines of the reader, turns
// an SIAC radio readout that stopped half-way into a "?" time, and follows
// the latest competitor it read so that a desk can show that runner's
// result as soon as it is known. The service host creates one per process.
class clsSIReadingService : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kLogSource = "frmSIReadingService";

  explicit clsSIReadingService(QObject* parent = nullptr);
  ~clsSIReadingService() override;

  // For the service host, once.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  OrvikCardReadingStatus ConnectionStatus() const;
  void Connect();
  void Disconnect();
  OrvikCardReadingMode Mode() const { return mode_; }
  void setMode(OrvikCardReadingMode value);
  bool InputStartNumberFlag() const { return inputStartNumber_; }
  void setInputStartNumberFlag(bool value) { inputStartNumber_ = value; }
  bool NoDialogMode() const { return noDialog_; }
  void setNoDialogMode(bool value) { noDialog_ = value; }
  bool NoSoundMode() const { return noSound_; }
  void setNoSoundMode(bool value) { noSound_ = value; }
  bool RadioReadout() const { return radioReadout_; }
  void setRadioReadout(bool value) { radioReadout_ = value; }
  int ComPort() const;
  // Also stored in the service settings ("SI_READER", "COM_PORT").
  void setComPort(int value);
  // The card as read, handled with the start number typed for it.
  void AttendCardDataWithStartNumber(std::shared_ptr<clsSICardData> card, int32_t startNumber);

  // An outside reader feeding cards through this service.
  void ExternalConnect();
  void ExternalDisconnect();
  void ExternalGettingCardData(int32_t aCardNumber);
  void ExternalGotCardData(std::shared_ptr<clsSICardData> aSICardData);

  ctlSICardReader& Reader() { return *reader_; }

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  void GettingCardData(int32_t CardNumber);
  void GettingBlock(int32_t aBlockNumber);
  void GotCardData(std::shared_ptr<clsPhysicalCardData> PhysicalCardData);
  void GotCheckCard(int32_t CardNumber, const CardRunnerList& RunnerList, const QString& Result);
  void GotTestCard(int32_t CardNumber, const QString& Result, const QString& Detail);
  void GotCompetitorCard(int32_t CardNumber, std::shared_ptr<clsRunnerData> RunnerData,
                         const QString& Result);
  // A host that takes the start number itself sets `InputWindow`.
  void RequestInputNumberWindow(StartNumberInput*& InputWindow);
  void LatestRunnerFound(const QString& aCardObjectId, const QString& aRunnerObjectId);
  void LatestRunnerDataRefreshed(const QString& Result, const QString& Message, bool DisqFlag);

 private:
  bool MayConnect() const;
  void WriteRadioReadoutItem();
  void OnReaderConnected();
  void OnReaderDisconnected();
  void LogAndFlush(const QString& text);
  void OnGotCardData(std::shared_ptr<clsSICardData> card);
  void HandleCard(std::shared_ptr<clsPhysicalCardData> card, int32_t startNumber);
  void AskStartNumber(std::shared_ptr<clsPhysicalCardData> card);
  void FlushLogs();
  void OnRadioTimeout(int32_t cardNumber);
  void OnCardUserFound(const QString& cardId, const QString& runnerId);
  void OnMainDataRefreshed();
  void ShowCritical(const char* textKey);
  void Shutdown();

  ctlSICardReader* reader_ = nullptr;
  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  QPointer<clsCardManager> cardManager_;
  QList<QMetaObject::Connection> connections_;
  OrvikCardReadingMode mode_ = ocrmNone;
  bool radioReadout_ = false;
  bool inputStartNumber_ = false;
  bool noDialog_ = false;
  bool noSound_ = false;
  bool externalConnection_ = false;
  QString latestCardId_;
  QString latestRunnerId_;
};

}  // namespace OrvikClient2
