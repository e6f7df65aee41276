#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsSICardData.h"
#include "client/readers/CardReadingService.h"

namespace OrvikClient2 {

class ClientSystemHost;
class ctlSICardReader;

// What the rest of the system sees of a SPORTident reader. It hosts one
// reader control and, by its reading mode, hands each read card to the card
// manager as a check, test or competitor card (asking for a start number
// first when told to), writes the operation-log lines of the reader, turns
// an SIAC radio readout that stopped half-way into a "?" time, and follows
// the latest competitor it read so that a desk can show that runner's
// result as soon as it is known. The service host creates one per process.
class clsSIReadingService : public CardReadingService {
  Q_OBJECT

 public:
  static constexpr const char* kLogSource = "frmSIReadingService";

  explicit clsSIReadingService(QObject* parent = nullptr);
  ~clsSIReadingService() override;

  // For the service host, once.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  void Connect();
  bool RadioReadout() const { return radioReadout_; }
  void setRadioReadout(bool value) { radioReadout_ = value; }
  // The card as read, handled with the start number typed for it.
  void AttendCardDataWithStartNumber(std::shared_ptr<clsSICardData> card, int32_t startNumber);

  // An outside reader feeding cards through this service.
  void ExternalConnect();
  void ExternalGettingCardData(int32_t aCardNumber);
  void ExternalGotCardData(std::shared_ptr<clsSICardData> aSICardData);

  ctlSICardReader& Reader() { return *reader_; }

 signals:
  void GettingBlock(int32_t aBlockNumber);

 private:
  QString UnitName() const override;
  void RequireStartNumber(StartNumberInput& input, const clsPhysicalCardData& card) override;
  void WriteRadioReadoutItem();
  void OnGotCardData(std::shared_ptr<clsSICardData> card);
  void OnRadioTimeout(int32_t cardNumber);
  void ShowCritical(const char* textKey);

  ctlSICardReader* reader_ = nullptr;
  bool radioReadout_ = false;
};

}  // namespace OrvikClient2
