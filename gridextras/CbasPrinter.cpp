/*
 * Answers questions about the printer by passing them on: the page size comes from the
 * lap-analysis library's printer functions, the paper lists from the current PrinterDevices
 * object, and no state is kept here.
 */
#include "gridextras/CbasPrinter.h"

#include "lapanalysis/common/basTelvaneCommonPrinter.h"
#include "platform/PrinterDevices.h"

namespace GridExtras::CbasPrinter {

int32_t GetPrinterPaperWidth() {
  return Telvane2::basTelvaneCommon::GetPrinterPaperWidth();
}

int32_t GetPrinterPaperHeight() {
  return Telvane2::basTelvaneCommon::GetPrinterPaperHeight();
}

QList<int16_t> GetPaperIdList(const QString& deviceName) {
  return Platform::PrinterDevices::Current().PapersOf(deviceName).ids;
}

QStringList GetPaperNameList(const QString& deviceName) {
  return Platform::PrinterDevices::Current().PapersOf(deviceName).names;
}

}  // namespace GridExtras::CbasPrinter
