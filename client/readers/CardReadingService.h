#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/cards/clsCardManagerResult.h"
#include "client/readers/OrvikCardReading.h"

namespace OrvikClient2 {

class CardReaderControl;
class ClientSystemHost;
class StartNumberInput;
class clsCardManager;
class clsMainData;
class clsPhysicalCardData;
class clsRunnerData;

// What the SPORTident and the Emit reading service share: the reader
// control's connection and port, the connection's operation-log lines, and
// the hand-over of each read card to the card manager by reading mode as a
// check, test or competitor card (asking for a start number first when told
// to), following the latest competitor read so that a desk can show that
// runner's result as soon as it is known.
class CardReadingService : public QObject {
  Q_OBJECT

 public:
  OrvikCardReadingStatus ConnectionStatus() const;
  void Disconnect();
  OrvikCardReadingMode Mode() const { return mode_; }
  void setMode(OrvikCardReadingMode value);
  bool InputStartNumberFlag() const { return inputStartNumber_; }
  void setInputStartNumberFlag(bool value) { inputStartNumber_ = value; }
  bool NoDialogMode() const { return noDialog_; }
  void setNoDialogMode(bool value) { noDialog_ = value; }
  bool NoSoundMode() const { return noSound_; }
  void setNoSoundMode(bool value) { noSound_ = value; }
  int ComPort() const;
  // Also stored in the service settings (the service's category, "COM_PORT").
  void setComPort(int value);

  // An outside reader feeding cards through the service.
  void ExternalDisconnect();

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  void GettingCardData(int32_t CardNumber);
  void GotCardData(std::shared_ptr<clsPhysicalCardData> PhysicalCardData);
  void GotCheckCard(int32_t CardNumber, const CardRunnerList& RunnerList, const QString& Result);
  void GotTestCard(int32_t CardNumber, const QString& Result, const QString& Detail);
  void GotCompetitorCard(int32_t CardNumber, std::shared_ptr<clsRunnerData> RunnerData,
                         const QString& Result);
  // A host that takes the start number itself sets `InputWindow`.
  void RequestInputNumberWindow(StartNumberInput*& InputWindow);
  void LatestRunnerFound(const QString& aCardObjectId, const QString& aRunnerObjectId);
  void LatestRunnerDataRefreshed(const QString& Result, const QString& Message, bool DisqFlag);

 protected:
  // The function the competition mode's start and stop logs name.
  static const QString kCardReaderFunction;

  // `settingCategory` holds the port in the service settings, `handlerName`
  // names the service's event handlers and `logSource` its log lines.
  CardReadingService(QObject* parent, const QString& settingCategory, const QString& handlerName,
                     const char* logSource);

  // Once, from the constructor: the control's connection becomes the service's.
  void AttachReader(CardReaderControl& reader);
  // Drops the bindings to the former client system and binds to this one:
  // its end, the main data's refresh, the card manager's card users and the
  // port kept in the settings. False without a client system.
  bool BindClientSystem(ClientSystemHost* clientSystem);
  // Check and test cards are settled against the network's data: those
  // modes need the link.
  bool MayConnect() const;
  void OnReaderConnected();
  void OnReaderDisconnected();
  // A start number of -1 means none was typed for the card.
  void HandleCard(std::shared_ptr<clsPhysicalCardData> card, int32_t startNumber);
  // Stops the reader without reporting to anyone.
  virtual void Shutdown();

  // The device in the connection's log line.
  virtual QString UnitName() const = 0;
  // Hands the card to a host's own start-number input.
  virtual void RequireStartNumber(StartNumberInput& input, const clsPhysicalCardData& card) = 0;
  // A competitor card about to be handed over with the start number typed for it.
  virtual void StartNumberGiven(const clsPhysicalCardData&, int32_t) {}

  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  OrvikCardReadingMode mode_ = ocrmNone;
  bool externalConnection_ = false;

 private:
  void LogConnection(const QString& text);
  void AskStartNumber(std::shared_ptr<clsPhysicalCardData> card);
  void OnCardUserFound(const QString& cardId, const QString& runnerId);
  void OnMainDataRefreshed();

  const QString settingCategory_;
  const QString handlerName_;
  const char* const logSource_;
  CardReaderControl* control_ = nullptr;
  QPointer<clsCardManager> cardManager_;
  bool inputStartNumber_ = false;
  bool noDialog_ = false;
  bool noSound_ = false;
  QString latestCardId_;
  QString latestRunnerId_;
};

}  // namespace OrvikClient2
