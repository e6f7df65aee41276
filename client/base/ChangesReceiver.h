#pragma once

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

// What the change journal asks of each data object it replays records into:
// apply one record line, then, once per batch, recompute what the applied
// records flagged and raise the data events, and finally clear the flags once
// every listener has seen the events. Applying only marks changes, so a batch
// of many records costs one recomputation.
class ChangesReceiver {
 public:
  virtual ~ChangesReceiver() = default;

  // `lineData` is the record line split at every comma: 0 stamp, 1 key,
  // 2 data class, 3 command, 4 onward the command's fields.
  virtual void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) = 0;
  virtual void CheckRefreshEvent(bool isInitData) = 0;
  virtual void ClearFlag() = 0;
};

}  // namespace OrvikClient2
