#pragma once

namespace OrvikClient2 {

// What the loading window needs of the local system: the call that ends the
// start logo (it closes this window and lets the local system finish).
class LocalLoadTarget {
 public:
  virtual ~LocalLoadTarget() = default;
  virtual void LocalLoadFinished() = 0;
};

}  // namespace OrvikClient2
