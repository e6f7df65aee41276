/*
 * Packs red, green and blue into one number with red in the lowest byte, and turns such a number,
 * or a system colour index, into a Qt colour.
 */
#include "gridextras/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace GridExtras {

QColor ToQColor(OleColor colour) {
  if (colour & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    switch (colour & 0xFFu) {
      case 0x05: return palette.color(QPalette::Base);
      case 0x08: return palette.color(QPalette::Text);
      case 0x0F: return palette.color(QPalette::Button);
      case 0x12: return palette.color(QPalette::ButtonText);
      case 0x0D: return palette.color(QPalette::Highlight);
      case 0x0E: return palette.color(QPalette::HighlightedText);
      // Any other system index is shown in the window colour.
      default: return palette.color(QPalette::Window);
    }
  }
  // 0xC00000 has 0xC0 in the third byte, giving red 0, green 0, blue 192.
  return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

OleColor FromRgb(int red, int green, int blue) {
  return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}

}  // namespace GridExtras
