#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/base/OrvikCardDataType.h"
#include "client/readers/OrvikCardReading.h"
#include "client/readers/ctlEmitCardReader.h"

namespace OrvikClient2 {

class ClientSystemHost;
class clsEmitMtrData;
class clsEmitMtrStatus;
class clsEmitReadingService;
class clsPhysicalCardData;
class clsSIReadingService;

// Which card system a card reader object reads.
enum OrvikCardReaderType {
  oerutEmit = 0,
  oerutSI = 1,
};

// A card reader of its own for a window that reads raw cards: it makes the
// Emit or SPORTident reading service the reader type asks for, the first
// time it connects, runs it in a mode that only reports each card (nothing
// is recorded, no card reaches the card manager) and passes its reports on.
// The MTR's status, searches and commands go through to the Emit service
// while it is connected. It beeps on reads unless told not to.
class clsCardReader : public QObject {
  Q_OBJECT

 public:
  explicit clsCardReader(QObject* parent = nullptr);
  ~clsCardReader() override;

  // Followed for its end, on which the reader disconnects; never handed to
  // the reading services.
  void setClientSystemObject(ClientSystemHost* clientSystem);
  OrvikCardReadingStatus ConnectionStatus() const { return status_; }
  // Does nothing unless disconnected; the outcome comes as Connected or
  // ConnectFailed.
  void Connect();
  // Disconnects and releases the reading services (after the report being
  // handled, when called from one of this reader's own reports).
  void Disconnect();

  OrvikCardReaderType CardReaderType() const { return readerType_; }
  void setCardReaderType(OrvikCardReaderType value) { readerType_ = value; }
  int32_t ComPort() const { return comPort_; }
  void setComPort(int32_t value) { comPort_ = value; }
  OrvikEmitHardwareType EmitHardwareType() const { return hardwareType_; }
  void setEmitHardwareType(OrvikEmitHardwareType value) { hardwareType_ = value; }
  bool CardNumberOnly() const { return cardNumberOnly_; }
  void setCardNumberOnly(bool value) { cardNumberOnly_ = value; }
  bool NoBeep() const { return noBeep_; }
  void setNoBeep(bool value) { noBeep_ = value; }

  // MTR: these act only while connected through the Emit reading service;
  // otherwise the commands do nothing and the readings give 0, false or null.
  void SearchMtrSession(int32_t SessionNumber);
  void SearchMtrTimestamp(double StartDate, double EndDate);
  void RequestMtrStatus();
  void SyncMtrClock();
  void ReadMtrDataAsCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject);
  void CancelMtrSearch();
  void ClearMtrBuffer();
  void SearchMtrPackageNumber(int32_t StartNumber, int32_t EndNumber);
  double MtrFirstClockDifference() const;
  double MtrLatestClockDiffernce() const;
  int32_t MtrRecentPackageNumber() const;
  double MtrLatestStatusTime() const;
  bool MtrDataInitialized() const;
  int32_t MtrSessionFirstPackage(int32_t SessionNumber) const;
  int32_t MtrSessionLastPackage(int32_t SessionNumber) const;
  std::shared_ptr<clsEmitMtrStatus> MtrLatestStatusMessage() const;
  std::shared_ptr<clsEmitMtrData> MtrCurrentSessionStartData() const;
  std::shared_ptr<clsEmitMtrData> MtrPreviousSessionStartData(int32_t Index) const;

  // A card of the given system from its text form: an Emit card only when
  // the text makes a valid one (else nullptr); a SPORTident card always; a
  // card of another system wraps no card. `RegnlyFormat` is left as given.
  static std::shared_ptr<clsPhysicalCardData> GetPhysicalData(OrvikCardDataType CardType,
                                                              const QString& OrvikFormat,
                                                              QString& RegnlyFormat);

  // The services made so far, for hosts and tests that look behind it.
  clsEmitReadingService* EmitReadingService() const { return emit_.get(); }
  clsSIReadingService* SIReadingService() const { return si_.get(); }

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  void GettingCardData(int32_t CardNumber);
  void GotCardData(std::shared_ptr<clsPhysicalCardData> PhysicalCardData);
  void GotMtrDataMessage(std::shared_ptr<clsEmitMtrData> DataMessage);
  void GotMtrStatusMessage(std::shared_ptr<clsEmitMtrStatus> StatusMessage);
  void MtrDataTimeOut(int32_t PackageNumber);
  void SearchMtrSessionFinished(const EmitMtrDataList& SearchResult);
  void SearchMtrTimestampFinished(const EmitMtrDataList& SearchResult);

 private:
  // A service is deleted at once, or once the report being relayed has
  // returned when it is let go from inside one (a host that disconnects in
  // its GotCardData handler).
  struct Release {
    void operator()(QObject* service) const;
  };
  template <class Service>
  using Held = std::unique_ptr<Service, Release>;

  // The Emit service when it is the reader's live connection.
  clsEmitReadingService* ConnectedEmit() const;
  void ListenTo(clsEmitReadingService& service);
  template <class Service>
  void ListenToCommon(Service& service);
  template <class Service>
  void Unload(Held<Service>& service);
  OrvikCardReadingMode ReadingMode() const;
  // Runs one relay of a service report, counted for Release; nothing of
  // this object is touched after `fn`, which may delete it.
  static void Relay(const QString& routine, const std::function<void()>& fn);
  void OnGettingCardData(int32_t cardNumber);
  void OnGotCardData(std::shared_ptr<clsPhysicalCardData> card);

  OrvikCardReaderType readerType_ = oerutEmit;
  OrvikEmitHardwareType hardwareType_ = oehtReadingUnit;
  int32_t comPort_ = 0;
  OrvikCardReadingStatus status_ = ocrsDisconnect;
  bool cardNumberOnly_ = false;
  bool noBeep_ = false;
  QPointer<ClientSystemHost> clientSystem_;
  QMetaObject::Connection terminating_;
  Held<clsEmitReadingService> emit_;
  Held<clsSIReadingService> si_;
};

}  // namespace OrvikClient2
