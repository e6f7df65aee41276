/*
 * Reads page measures from the current printer in device pixels and turns them into whole
 * millimetres, with two helpers beside them for drawing text and choosing a printer. The four
 * getters share one reader but differ on failure: the paper sizes turn a Platform::RuntimeError
 * into 0, the margins let it through. The printer is looked up at each call, so a SelectPrinter
 * takes effect at the next read.
 */
#include "client/services/basPrintManager.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/PrinterDevices.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::basPrintManager {

namespace {

constexpr double kTwipsPerInch = 1440.0;

enum class Measure { PaperWidth, PaperHeight, MarginLeft, MarginTop };

int32_t Read(Measure measure) {
  QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter();
  if (!printer)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("No printer is installed"));
  // Both rectangles must be in the same unit, since the margins are the difference between their
  // edges.
  const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
  const QRectF printable = printer->pageRect(QPrinter::DevicePixel);
  const double dpi = printer->resolution();
  switch (measure) {
    case Measure::PaperWidth:
      return PixelsToMillimetres(paper.width(), dpi);
    case Measure::PaperHeight:
      return PixelsToMillimetres(paper.height(), dpi);
    case Measure::MarginLeft:
      return PixelsToMillimetres(printable.left() - paper.left(), dpi);
    case Measure::MarginTop:
      return PixelsToMillimetres(printable.top() - paper.top(), dpi);
  }
  return 0;
}

int32_t ReadOrZero(Measure measure) {
  try {
    return Read(measure);
  } catch (const Platform::RuntimeError&) {
    return 0;
  }
}

}  // namespace

int32_t PixelsToMillimetres(double pixels, double dotsPerInch) {
  if (dotsPerInch <= 0)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The printer reports no resolution"));
  // 300 pixels at 300 dots per inch are 300 * 4.8 = 1440 twips, and 1440 / 56.7 = 25.4 becomes 25.
  const double millimetres = pixels * (kTwipsPerInch / dotsPerInch) / kTwipsPerMillimetre;
  return Platform::Rounding::ToLongHalfEven(millimetres).value_or(0);
}

int32_t GetPrinterPaperWidth() {
  return ReadOrZero(Measure::PaperWidth);
}

int32_t GetPrinterPaperHeight() {
  return ReadOrZero(Measure::PaperHeight);
}

int32_t GetPrinterMarginLeft() {
  return Read(Measure::MarginLeft);
}

int32_t GetPrinterMarginTop() {
  return Read(Measure::MarginTop);
}

void DrawTextOut(QPainter& deviceContext, const QString& text, int32_t x, int32_t y) {
  if (text.isEmpty()) return;
  const QFontMetricsF metrics(deviceContext.font(), deviceContext.device());
  // drawText places the baseline, not the top, at the given point, hence the added ascent.
  deviceContext.drawText(QPointF(x, y + metrics.ascent()), text);
}

void SelectPrinter(const QString& deviceName) {
  Platform::PrinterDevices& devices = Platform::PrinterDevices::Current();
  const int position = devices.DeviceNames().indexOf(deviceName);
  if (position >= 0) devices.MakeCurrent(position);
}

}  // namespace OrvikClient2::basPrintManager
