#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

// One status message ("S") of an Emit MTR, decoded once when the message is
// assigned: the unit's id and clock, its battery state and the numbers of the
// packages it holds and of the sessions it recorded.
class clsEmitMtrStatus {
 public:
  static constexpr int kPreviousSessionCount = 7;

  // Decodes a whole, checked status message (element 0 its first 0xFF). A
  // message shorter than 59 bytes raises SubscriptOutOfRange before anything
  // is set. A most recent package number that does not fit tells the user to
  // clear the MTR's memory.
  void setMessageData(const QByteArray& message);

  int32_t MtrId() const { return mtrId_; }
  // The MTR's clock when it sent the message, whole seconds.
  double CurrentTime() const { return currentTime_; }
  int32_t CurrentMilliSec() const { return currentMilliSec_; }
  // 0 normal, anything else low.
  int32_t BatteryStatus() const { return batteryStatus_; }
  int32_t RecentPackageNumber() const { return recentPackageNumber_; }
  int32_t OldestPackageNumber() const { return oldestPackageNumber_; }
  int32_t CurrentSessionStartNumber() const { return currentSessionStartNumber_; }
  // Index 1 (the latest) to 7; another index raises SubscriptOutOfRange.
  int32_t PreviousSessionStartNumber(int Index) const;

 private:
  int32_t mtrId_ = 0;
  double currentTime_ = 0.0;
  int32_t currentMilliSec_ = 0;
  int32_t batteryStatus_ = 0;
  int32_t recentPackageNumber_ = 0;
  int32_t oldestPackageNumber_ = 0;
  int32_t currentSessionStartNumber_ = 0;
  std::array<int32_t, kPreviousSessionCount> previousSessionStartNumber_{};
};

}  // namespace OrvikClient2
