#pragma once

#include <QDateTime>
#include <memory>

#include "client/data/clsDataEventItem.h"

namespace OrvikScreen2 {

// One arrival queued by the real-time pages: a finish or an intermediate
// passage, when it was queued, and whether an arrival page has shown it.
class clsScreenDataEvent {
 public:
  std::shared_ptr<const OrvikClient2::clsDataEventItem> DataEventItem;
  QDateTime ItemDate;
  bool DoneFlag = false;
};

}  // namespace OrvikScreen2
