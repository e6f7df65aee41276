#include "client/services/PrintWorkSurface.h"

#include <QColor>

namespace OrvikClient2 {

namespace {
// 96 dots an inch: the screen's 15 twips a pixel.
constexpr int kDotsPerMetre = 3780;
}  // namespace

QImage PrintWorkSurface::NewSurface(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  return image;
}

}  // namespace OrvikClient2
