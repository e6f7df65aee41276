#include "client/services/PrintTarget.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "client/services/basPrintManager.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double TwipsPerPixel(int dotsPerInch) {
  if (dotsPerInch <= 0)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The drawing target reports no resolution"));
  return kTwipsPerInch / dotsPerInch;
}

}  // namespace

QColor PrintColour(int32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

PrintTarget::PrintTarget(QPainter& painter, bool isPreview)
    : painter_(painter),
      isPreview_(isPreview),
      twipsPerPixelX_(TwipsPerPixel(painter.device() ? painter.device()->logicalDpiX() : 0)),
      twipsPerPixelY_(TwipsPerPixel(painter.device() ? painter.device()->logicalDpiY() : 0)) {}

double PrintTarget::PixelsX(double millimetres) const {
  return millimetres * basPrintManager::kTwipsPerMillimetre / twipsPerPixelX_;
}

double PrintTarget::PixelsY(double millimetres) const {
  return millimetres * basPrintManager::kTwipsPerMillimetre / twipsPerPixelY_;
}

QRectF PrintTarget::Pixels(const QRectF& millimetres) const {
  return QRectF(PixelsX(millimetres.x()), PixelsY(millimetres.y()), PixelsX(millimetres.width()),
                PixelsY(millimetres.height()));
}

void PrintTarget::SetFont(const QFont& font) {
  painter_.setFont(font);
}

double PrintTarget::TextWidth(const QString& text) const {
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(text) * twipsPerPixelX_ / basPrintManager::kTwipsPerMillimetre;
}

double PrintTarget::TextHeight() const {
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  return metrics.height() * twipsPerPixelY_ / basPrintManager::kTwipsPerMillimetre;
}

}  // namespace OrvikClient2
