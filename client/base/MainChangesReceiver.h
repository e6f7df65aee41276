#pragma once

#include <QString>

#include "client/base/ChangesReceiver.h"

namespace OrvikClient2 {

class clsRunnerData;

// The main data as the journal sees it: a receiver that also answers which
// runner an identity names, so that an open-entry record lists only the
// values that change.
class MainChangesReceiver : public ChangesReceiver {
 public:
  // nullptr when there is no such runner.
  virtual const clsRunnerData* RunnerData(const QString& objectId) const = 0;
};

}  // namespace OrvikClient2
