#include "controls/print/PrinterNameList.h"

#include "client/services/PrinterDevices.h"

namespace OrvikClientCtrl2 {

const QStringList& PrinterNameList::Names() {
  if (!names_) names_ = OrvikClient2::PrinterDevices::Current().DeviceNames();
  return *names_;
}

}  // namespace OrvikClientCtrl2
