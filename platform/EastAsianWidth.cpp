/*
 * Asks ICU for a character's width property and counts its wide and full-width classes as wide.
 */
#include "platform/EastAsianWidth.h"

#include <unicode/uchar.h>

namespace Platform::EastAsianWidth {

bool IsWide(char32_t c) {
  const int width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace Platform::EastAsianWidth
