#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace OrvikClient2 {

// The fonts a print book draws with, made once per face, size, bold and
// italic and kept for the life of the book. Plain and formed text share them.
class PrintFontCache {
 public:
  // The cached font, made on first use; the reference holds until the next call.
  const QFont& Font(const QString& face, double size, bool bold, bool italic);

  // A new font of that face and size in points; a size of 0 or less gives
  // the smallest size. A face the computer lacks is replaced by the
  // platform's nearest one, so a font never fails a drawing.
  static QFont Make(const QString& face, double size, bool bold, bool italic);
  // The cache key: face, size with two decimals, "True" or "False" for bold
  // and for italic, joined by tabs.
  static QString Key(const QString& face, double size, bool bold, bool italic);

 private:
  QHash<QString, QFont> fonts_;
};

}  // namespace OrvikClient2
