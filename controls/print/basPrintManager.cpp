/*
 * Answers questions about a printer's paper from what its driver reports. Each call asks the
 * current printer devices again, so nothing is cached here and a changed setup shows at the next
 * call.
 */
#include "controls/print/basPrintManager.h"

#include "platform/PrinterDevices.h"
#include "client/services/basPrintManager.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2::basPrintManager {

namespace {

using Platform::PrinterDevices;

// A printer without a resolution cannot be measured.
int32_t PageMillimetresOrZero(double pixels, double dotsPerInch) {
  // The conversion reports an unusable resolution by raising; here that becomes 0, which callers
  // must take as unknown and not as a size.
  try {
    return OrvikClient2::basPrintManager::PixelsToMillimetres(pixels, dotsPerInch);
  } catch (const Platform::RuntimeError&) {
    return 0;
  }
}

}  // namespace

int32_t GetPhysicalPaperWidth(const QString& deviceName) {
  const Platform::PrinterDevices::DriverPapers papers = Platform::PrinterDevices::Current().PapersOf(deviceName);
  return PageMillimetresOrZero(papers.pagePixels.width(), papers.dotsPerInch);
}

int32_t GetPhysicalPaperHeight(const QString& deviceName) {
  const Platform::PrinterDevices::DriverPapers papers = Platform::PrinterDevices::Current().PapersOf(deviceName);
  return PageMillimetresOrZero(papers.pagePixels.height(), papers.dotsPerInch);
}

QList<int16_t> GetPaperIdList(const QString& deviceName) {
  return Platform::PrinterDevices::Current().PapersOf(deviceName).ids;
}

QStringList GetPaperNameList(const QString& deviceName) {
  QStringList names;
  for (const QString& record : Platform::PrinterDevices::Current().PapersOf(deviceName).names)
    names << record.left(record.indexOf(QChar(u'\0'))).left(kPaperNameLength);
  return names;
}

}  // namespace OrvikClientCtrl2::basPrintManager
