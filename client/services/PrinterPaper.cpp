#include "client/services/PrinterPaper.h"

#include <QSizeF>
#include <algorithm>

#include "platform/Rounding.h"

namespace OrvikClient2::PrinterPaper {

int32_t PaperCodeForName(const QString& paperName) {
  if (paperName == QLatin1String("A3")) return kPaperA3;
  if (paperName == QLatin1String("A4") || paperName.isEmpty()) return kPaperA4;
  if (paperName == QLatin1String("A5")) return kPaperA5;
  if (paperName == QLatin1String("B4")) return kPaperB4;
  if (paperName == QLatin1String("B5")) return kPaperB5;
  return kPaperUser;
}

QPageSize PageSizeForCode(int32_t paperCode) {
  switch (paperCode) {
    case kPaperA3:
      return QPageSize(QPageSize::A3);
    case kPaperA4:
      return QPageSize(QPageSize::A4);
    case kPaperA5:
      return QPageSize(QPageSize::A5);
    case kPaperB4:
      return QPageSize(QPageSize::JisB4);
    case kPaperB5:
      return QPageSize(QPageSize::JisB5);
    default:
      return QPageSize();
  }
}

QPageSize CustomPageSize(float width, float height) {
  // Twips are twentieths of a point.
  auto points = [](float millimetres) {
    return Platform::Rounding::ToLongHalfEven(millimetres * kCustomTwipsPerMillimetre).value_or(0) /
           20.0;
  };
  return QPageSize(QSizeF(points(std::min(width, height)), points(std::max(width, height))),
                   QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace OrvikClient2::PrinterPaper
