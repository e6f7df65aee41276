#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "client/base/clsEmitCardData.h"
#include "client/readers/CardReaderControl.h"
#include "client/readers/OrvikCardReading.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

class clsEmitEcuBinary;
class clsEmitMtrBinary;
class clsEmitReadingBinary;
class clsPhysicalCardData;

using EmitMtrDataList = QList<std::shared_ptr<clsEmitMtrData>>;

// Drives one Emit device on a serial port: a card reading unit, an MTR
// (models 2 and 3) or an ECU. The port is polled every 5 ms and every byte
// goes, in arrival order, to the frame reader of the chosen hardware; what
// the readers deliver becomes signals. For the MTR it keeps a picture of the
// device's buffer (status, session starts, newest package), downloads it when
// the link comes up and searches the buffer by package number or time stamp;
// the ECU is set up (code, format, date, clock) while connecting. Every timer
// and wait runs on the program's clock.
class ctlEmitCardReader : public CardReaderControl {
  Q_OBJECT

 public:
  static constexpr int kPollingInterval = 5;
  static constexpr int kPackageTimeout = 3000;
  static constexpr int kStatusTimeout = 3000;
  static constexpr int kEcuCardSpacing = 2000;
  static constexpr int kSessionCount = 7;
  // Packages one search may queue: more than any MTR stores.
  static constexpr int kMaxQueuedPackages = 65536;

  explicit ctlEmitCardReader(QObject* parent = nullptr);
  ~ctlEmitCardReader() override;

  OrvikEmitHardwareType HardwareType() const { return hardwareType_; }
  // Also while connected: then only the reader of the bytes changes.
  void setHardwareType(OrvikEmitHardwareType value) { hardwareType_ = value; }
  // What the control's port list and hardware options show.
  bool ControlsEnabled() const { return controlsEnabled_; }

  // Does nothing unless disconnected. The ECU is set up inside this call.
  void Connect() override;
  void Disconnect() override;

  // MTR picture.
  double LatestStatusTime() const { return latestStatusTime_; }
  std::shared_ptr<clsEmitMtrStatus> LatestStatusMessage() const { return latestStatus_; }
  std::shared_ptr<clsEmitMtrData> CurrentSessionStartData() const { return sessionStart_[0]; }
  // Index 1 to 7; nothing outside.
  std::shared_ptr<clsEmitMtrData> PreviousSessionStartData(int Index) const;
  // MTR clock minus this computer's, in days.
  double FirstClockDifference() const { return firstClockDifference_; }
  double LatestClockDiffernce() const { return latestClockDifference_; }
  int32_t RecentPackageNumber() const { return recentPackageNumber_; }
  bool MtrDataInitialized() const { return mtrDataInitialized_; }
  // Session 0 is the current one, 1 to 7 the previous ones; 0 unless
  // connected to an MTR whose status is known.
  int32_t SessionFirstPackage(int SessionNumber) const;
  int32_t SessionLastPackage(int SessionNumber) const;

  // MTR searches; each ends with exactly one finish signal.
  void SearchSession(int SessionNumber);
  void SearchNumber(int32_t FirstNumber, int32_t LastNumber);
  void SearchTimestamp(double StartDate, double EndDate);
  void CancelSearch();
  // MTR commands; refused with a message box while packages are being fetched.
  void SyncClock();
  void RequestStatus();
  void ClearBuffer();
  // A stored data message delivered as a card just read; a reading time of
  // -1 takes the message's own time stamp.
  void ReadAsReadCardData(const std::shared_ptr<clsEmitMtrData>& data, double readingTime = -1.0);

  // ECU.
  void SetEcuControlCode(int32_t aControlCode, double aEventDate);
  void ChangeEcuDataFormat(int format);
  void SyncClockToEcu();
  void SendEcuCommand(const QString& command);

 signals:
  void GotMtrDataMessage(std::shared_ptr<clsEmitMtrData> DataMessage);
  void GotMtrStatusMessage(std::shared_ptr<clsEmitMtrStatus> StatusMessage);
  void GotCardData(std::shared_ptr<clsEmitCardData> card);
  void MtrDataTimeOut(int32_t PackageNumber);
  void SearchSessionFinished(const EmitMtrDataList& SearchResult);
  void SearchTimestampFinished(const EmitMtrDataList& SearchResult);
  void SentEcuCommand(const QString& command);
  void GotEcuMessage(const QString& message);
  void GotEcuFrameMessage(const QString& aDeviceInfo, double aDeviceTime, int32_t aDeviceMilliSec,
                          int32_t aDeviceCode, int32_t aProtocol, const QString& aMessageNumber);

 private:
  struct PackageSearch {
    bool active = false;
    EmitMtrDataList result;
    int32_t first = 0;
    int32_t last = 0;
  };
  struct TimestampSearch {
    bool active = false;
    EmitMtrDataList result;
    double start = 0;
    double end = 0;
    std::shared_ptr<clsEmitMtrData> lower;
    std::shared_ptr<clsEmitMtrData> upper;
  };

  void FailConnect();
  void ResetDeviceState();
  void OnPoll();
  void PollPort();
  void Send(const QByteArray& bytes);
  bool IsMtrConnected() const;
  bool QueuesBusy() const;
  bool RefuseWhenBusy(const char* command);

  // Reading unit.
  void OnReadStart(int32_t cardNumber);
  void OnReadFinish(int32_t cardNumber, const QByteArray& frame, double readDate);

  // MTR.
  void OnStatusTimeout();
  void OnPackageTimeout();
  void OnStatusMessage(const QByteArray& message);
  void OnDataMessage(const QByteArray& message);
  int32_t OldestPackage() const;
  void QueueInitRequest(int32_t number);
  bool QueueSearchRequest(int32_t number);
  // The numbers from first to last (at most kMaxQueuedPackages of them) in
  // place of the search queue; true when any was queued.
  bool ReplaceSearchQueue(int32_t first, int32_t last);
  void SendNextRequest();
  void RequestPackage(int32_t number);
  bool PackageSearchStep(const std::shared_ptr<clsEmitMtrData>& p);
  bool TimestampSearchStep(const std::shared_ptr<clsEmitMtrData>& p);

  // ECU.
  bool ConnectEcu();
  void OnEcuMessage(const QString& message);
  void ReadEcuInformation(const QString& line);
  void ReadEcuCard(const QString& line, QChar type);
  void DeliverEcuCard(const std::shared_ptr<clsPhysicalCardData>& card);
  void OnEcuSpacing();

  std::unique_ptr<Platform::SerialPort> port_;
  clsEmitReadingBinary* readingBinary_;
  clsEmitMtrBinary* mtrBinary_;
  clsEmitEcuBinary* ecuBinary_;
  Platform::Timer polling_;
  // Set while the bytes taken from the port are being handled.
  bool readingPort_ = false;
  Platform::Timer packageTimeout_;
  Platform::Timer statusTimeout_;
  Platform::Timer ecuSpacing_;

  OrvikEmitHardwareType hardwareType_ = oehtReadingUnit;
  bool controlsEnabled_ = true;

  // MTR state.
  std::shared_ptr<clsEmitMtrStatus> latestStatus_;
  double latestStatusTime_ = 0;
  double firstClockDifference_ = 0;
  double latestClockDifference_ = 0;
  std::shared_ptr<clsEmitMtrData> newest_;
  int32_t recentPackageNumber_ = 0;
  int32_t lastRealTimePackage_ = 0;
  // Index 0 the current session, 1 to 7 the previous ones.
  std::array<std::shared_ptr<clsEmitMtrData>, kSessionCount + 1> sessionStart_;
  // Data messages with falling time stamps, newest first.
  EmitMtrDataList anchors_;
  std::deque<int32_t> initQueue_;
  std::deque<int32_t> searchQueue_;
  int32_t outstandingRequest_ = 0;
  bool mtrDataInitialized_ = false;
  PackageSearch packageSearch_;
  TimestampSearch stampSearch_;

  // ECU state.
  int32_t ecuControlCode_ = 0;
  double ecuEventDate_ = 0;
  int32_t reportedProtocol_ = -1;
  double ecuClockDifference_ = -1.0;
  int32_t rememberedMessageNumber_ = -1;
  int32_t rememberedCardNumber_ = 0;
  std::deque<std::shared_ptr<clsPhysicalCardData>> pendingEcuCards_;
};

}  // namespace OrvikClient2
