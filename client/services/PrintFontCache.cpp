#include "client/services/PrintFontCache.h"

namespace OrvikClient2 {

namespace {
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
  if (size > 0) font.setPointSizeF(size);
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
