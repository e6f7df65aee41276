#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "client/readers/OrvikCardReading.h"
#include "client/readers/ctlEmitCardReader.h"

namespace OrvikClient2 {
class clsCardReader;
class clsEmitMtrData;
class clsEmitMtrStatus;
class clsEmitReadingService;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The MTR as the MTR windows see it: its picture (status, session starts,
// package ranges), its searches and commands, and its reports. The shared
// Emit reading service of the process answers it, or a window's own card
// reader object; either may go away, after which the source gives nothing.
class EmitMtrSource : public QObject {
  Q_OBJECT

 public:
  static std::unique_ptr<EmitMtrSource> OfService(OrvikClient2::clsEmitReadingService* service);
  static std::unique_ptr<EmitMtrSource> OfCardReader(OrvikClient2::clsCardReader* reader);

  // False once the reader behind it is gone.
  virtual bool HasReader() const = 0;
  virtual OrvikClient2::OrvikCardReadingStatus ConnectionStatus() const = 0;
  virtual OrvikClient2::OrvikEmitHardwareType HardwareType() const = 0;
  virtual std::shared_ptr<OrvikClient2::clsEmitMtrStatus> LatestStatusMessage() const = 0;
  virtual int32_t RecentPackageNumber() const = 0;
  virtual double LatestStatusTime() const = 0;
  virtual bool MtrDataInitialized() const = 0;
  virtual std::shared_ptr<OrvikClient2::clsEmitMtrData> CurrentSessionStartData() const = 0;
  // Index 1 to 7.
  virtual std::shared_ptr<OrvikClient2::clsEmitMtrData> PreviousSessionStartData(int Index) const = 0;
  virtual int32_t SessionFirstPackage(int32_t SessionNumber) const = 0;
  virtual int32_t SessionLastPackage(int32_t SessionNumber) const = 0;

  virtual void SearchSession(int32_t SessionNumber) = 0;
  virtual void SearchTimestamp(double StartDate, double EndDate) = 0;
  virtual void SearchPackageNumber(int32_t StartNumber, int32_t EndNumber) = 0;
  virtual void CancelSearch() = 0;
  virtual void RequestStatus() = 0;
  virtual void SyncClock() = 0;
  virtual void ClearBuffer() = 0;
  virtual void ReadAsReadCardData(std::shared_ptr<OrvikClient2::clsEmitMtrData> MtrDataObject) = 0;
  // The reader stops reporting to this source.
  virtual void Release() = 0;

 signals:
  void GotMtrDataMessage(std::shared_ptr<OrvikClient2::clsEmitMtrData> DataMessage);
  void GotMtrStatusMessage(std::shared_ptr<OrvikClient2::clsEmitMtrStatus> StatusMessage);
  void MtrDataTimeOut(int32_t PackageNumber);
  void SearchSessionFinished(const OrvikClient2::EmitMtrDataList& SearchResult);
  void SearchTimestampFinished(const OrvikClient2::EmitMtrDataList& SearchResult);
  void Disconnected();
};

}  // namespace OrvikClientCtrl2
