#include "client/services/PrintFontCache.h"

#include <algorithm>

namespace OrvikClient2 {

namespace {

// A size of 0 or less (none given) draws at the smallest size rather than at
// a platform default that would not follow the drawing ratio.
constexpr double kSmallestPointSize = 0.01;
// Far beyond any paper; larger sizes only overflow the platform's measures.
constexpr double kLargestPointSize = 16384;

QString BooleanText(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}
}  // namespace

const QFont& PrintFontCache::Font(const QString& face, double size, bool bold, bool italic) {
  const QString key = Key(face, size, bold, italic);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) found = fonts_.insert(key, Make(face, size, bold, italic));
  return *found;
}

QFont PrintFontCache::Make(const QString& face, double size, bool bold, bool italic) {
  QFont font;
  if (!face.isEmpty()) font.setFamily(face);
  font.setPointSizeF(size > 0 ? std::min(size, kLargestPointSize) : kSmallestPointSize);
  font.setBold(bold);
  font.setItalic(italic);
  // Glyph positions must not follow the screen's hinting, or measures taken
  // on one surface would not hold on another.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString PrintFontCache::Key(const QString& face, double size, bool bold, bool italic) {
  return face + QLatin1Char('\t') + QString::number(size, 'f', 2) + QLatin1Char('\t') +
         BooleanText(bold) + QLatin1Char('\t') + BooleanText(italic);
}

}  // namespace OrvikClient2
