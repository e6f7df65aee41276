#pragma once

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

// The previous version's records ("VER1") land in the main data directly;
// their reader has no refresh of its own.
class OldVersionChangesReceiver {
 public:
  virtual ~OldVersionChangesReceiver() = default;
  virtual void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) = 0;
};

}  // namespace OrvikClient2
