#pragma once

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class clsMainData;

// Applies one change record of data class "MAIN" to the main data's records:
// snapshots and changes the runners it names, records the events the record
// stands for and marks the refresh pending. The main data hands every
// replayed record to the applier it was given.
class MainRecordApplier {
 public:
  virtual ~MainRecordApplier() = default;
  virtual void Apply(clsMainData& mainData, const Common::CclsSplit& lineData, bool initFlag) = 0;
};

}  // namespace OrvikClient2
