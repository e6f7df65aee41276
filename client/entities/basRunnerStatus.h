#pragma once

#include <cstdint>

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::basRunnerStatus {

// The event settings the result computation of one runner depends on.
struct RunnerStatusSettings {
  bool RoundedUpFlag = false;
  bool CheckGrossTimeOverFlag = false;
  bool IgnoreLatePossibilityFlag = false;
  double LateStartAlert = 0.0;   // days
  double EarlyStartAlert = 0.0;  // days
};

// Brings milliseconds into 0..999 by moving whole seconds into the time. A sum
// of three millisecond fields reaches 2,997, so a single carry step is not
// enough; the carry is a floor division. The 64-bit form takes sums of
// milliseconds from stored data, which may pass the 32-bit range.
void NormaliseMilliSec(double& time, int& milliSec);
void NormaliseMilliSec(double& time, int64_t& milliSec);

// What the check needs of the runner beyond its record: the count of its
// suspicious messages, whether an operator confirmed its late start, and
// whether the check takes it out of every table.
struct RunnerCheckInputs {
  int SuspiciousMessageCount = 0;
  bool LateConfirmedFlag = false;
  bool Remove = false;
};

// Derives start, finish, record and gross times, the result text, the status
// and the result flags from the runner's stored inputs and its class limits.
// Pure: the runner is not changed, so the caller can compare against the
// values it held before and re-file it only where something moved.
// With Remove the status is none, so the filing steps take the runner out.
RunnerComputedValues ComputeValues(const clsRunnerData& runner,
                                   const RunnerStatusSettings& settings,
                                   const RunnerCheckInputs& inputs);

}  // namespace OrvikClient2::basRunnerStatus
