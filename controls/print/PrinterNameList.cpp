/*
 * Asks the platform for printers on the first call; even an empty answer is kept.
 */
#include "controls/print/PrinterNameList.h"

#include "platform/PrinterDevices.h"

namespace OrvikClientCtrl2 {

const QStringList& PrinterNameList::Names() {
  if (!names_) names_ = Platform::PrinterDevices::Current().DeviceNames();
  return *names_;
}

}  // namespace OrvikClientCtrl2
