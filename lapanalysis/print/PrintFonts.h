#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <initializer_list>

namespace Telvane2 {

// The print fonts a layout uses, made afresh from their PRINT_FONT_ settings.
class PrintFonts {
 public:
  // A malformed setting raises Platform::RuntimeError.
  explicit PrintFonts(std::initializer_list<const char*> keys);

  // The font of one of the keys given.
  const QFont& operator()(const char* key) const { return *fonts_.find(QLatin1String(key)); }

 private:
  QHash<QString, QFont> fonts_;
};

}  // namespace Telvane2
