#pragma once

// Window layouts are designed in twips; the screen counts pixels at 96 dpi,
// fifteen twips to a pixel.
namespace Common::frmTwips {

inline constexpr int kTwipsPerPixel = 15;

constexpr int ToPixels(int twips) {
  return twips / kTwipsPerPixel;
}

}  // namespace Common::frmTwips
