/*
 * Measures the printer's page by taking Qt's device-pixel rectangles and converting them to whole
 * millimetres by way of twips. The current printer is looked up anew on each call that names none.
 * Without one, the paper size is 0, but the offsets raise an error through the required-printer
 * check.
 */
#include "lapanalysis/common/basTelvaneCommonPrinter.h"

#include <QPrinter>

#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/PrinterDevices.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2::basTelvaneCommon {

namespace {

// 1440 twips an inch over 25.4 mm an inch, rounded.
constexpr double kTwipsPerMillimetre = 56.7;

// Device pixels taken as twips (1440 an inch at the printer's resolution), in millimetres.
int PixelsToMillimetres(double pixels, int dotsPerInch) {
  // Guards the division below when the printer reports no resolution.
  if (dotsPerInch <= 0) return 0;
  const double twipsPerPixel = 1440.0 / dotsPerInch;
  // At 600 dots an inch a pixel is 2.4 twips, so 4960 pixels make 11904 twips, or 209.95 mm,
  // returned as 210.
  return Platform::Rounding::ToLongHalfEven(twipsPerPixel * pixels / kTwipsPerMillimetre).value_or(0);
}

}  // namespace

QPrinter& RequiredPrinter() {
  QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter();
  if (printer == nullptr)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 GetResourceText(QStringLiteral("RES_MESSAGE_NO_PRINTER")));
  return *printer;
}

int GetPrinterPaperWidth() {
  const QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter();
  return printer ? PaperWidth(*printer) : 0;
}

int GetPrinterPaperHeight() {
  const QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter();
  return printer ? PaperHeight(*printer) : 0;
}

int GetPrinterOffsetX() { return OffsetX(RequiredPrinter()); }

int GetPrinterOffsetY() { return OffsetY(RequiredPrinter()); }

int PaperWidth(const QPrinter& printer) {
  return PixelsToMillimetres(printer.paperRect(QPrinter::DevicePixel).width(), printer.logicalDpiX());
}

int PaperHeight(const QPrinter& printer) {
  return PixelsToMillimetres(printer.paperRect(QPrinter::DevicePixel).height(), printer.logicalDpiY());
}

// The left edge of the printable area less that of the sheet, both in device pixels, so the
// horizontal resolution applies.
int OffsetX(const QPrinter& printer) {
  return PixelsToMillimetres(printer.pageRect(QPrinter::DevicePixel).left() - printer.paperRect(QPrinter::DevicePixel).left(),
                             printer.logicalDpiX());
}

int OffsetY(const QPrinter& printer) {
  return PixelsToMillimetres(printer.pageRect(QPrinter::DevicePixel).top() - printer.paperRect(QPrinter::DevicePixel).top(),
                             printer.logicalDpiY());
}

}  // namespace Telvane2::basTelvaneCommon
