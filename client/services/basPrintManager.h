#pragma once

#include <QString>
#include <cstdint>

class QPainter;

// Printer measures and small printing routines on the current printer
// (Platform::PrinterDevices::Current()). Lengths are whole millimetres converted from
// device pixels at 56.7 twips a millimetre.
namespace OrvikClient2::basPrintManager {

inline constexpr double kTwipsPerMillimetre = 56.7;

// Device pixels at `dotsPerInch` as whole millimetres: pixels times twips
// per pixel over 56.7, rounded halves to even.
int32_t PixelsToMillimetres(double pixels, double dotsPerInch);

// The physical page of the current printer; 0 when no printer can be asked.
int32_t GetPrinterPaperWidth();
int32_t GetPrinterPaperHeight();
// The unprintable left and top margins of the current printer (where its
// printable area begins). Without a printer Platform::RuntimeError reaches the caller.
int32_t GetPrinterMarginLeft();
int32_t GetPrinterMarginTop();

// Draws the text with its cell's top-left corner at (x, y) in device pixels
// of the painter's device; an empty text draws nothing.
void DrawTextOut(QPainter& deviceContext, const QString& text, int32_t x, int32_t y);

// Makes the first installed printer of exactly that device name (letter case
// counts) the current printer; no match leaves the current one.
void SelectPrinter(const QString& deviceName);

}  // namespace OrvikClient2::basPrintManager
