#pragma once

class QPrinter;

// The current printer's physical page in millimetres, for the print book's
// page model. The printer is the platform's current one (PrinterDevices), or
// the one given.
namespace Telvane2::basTelvaneCommon {

// 0 when there is no printer or the page cannot be measured.
int GetPrinterPaperWidth();
int GetPrinterPaperHeight();
// The unprintable strips at the left and top edges; without a printer they
// raise Platform::RuntimeError(InvalidArgument).
int GetPrinterOffsetX();
int GetPrinterOffsetY();

// The current printer; without one, raises Platform::RuntimeError
// (InvalidArgument) with the language's text that says so.
QPrinter& RequiredPrinter();

int PaperWidth(const QPrinter& printer);
int PaperHeight(const QPrinter& printer);
int OffsetX(const QPrinter& printer);
int OffsetY(const QPrinter& printer);

}  // namespace Telvane2::basTelvaneCommon
