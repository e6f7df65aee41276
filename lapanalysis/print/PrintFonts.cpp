/*
 * Creates every listed font up front from its setting, so later lookups only read the stored
 * table.
 */
#include "lapanalysis/print/PrintFonts.h"

#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

PrintFonts::PrintFonts(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    QFont font;
    basTelvaneCommon::CreatePrintFont(font, QLatin1String(key));
    fonts_.insert(QLatin1String(key), font);
  }
}

}  // namespace Telvane2
