/*
 * Answers which printers there are and which one printing goes to, from the system or from devices
 * installed in its place. The system's current QPrinter is made on first demand from the default
 * printer and kept until MakeCurrent replaces it. That replacement deletes the old object, so a
 * pointer from CurrentPrinter must not be held across it.
 */
#include "platform/PrinterDevices.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PrinterPaper.h"

namespace Platform {

namespace {
PrinterDevices* installedDevices = nullptr;
}  // namespace

PrinterDevices& PrinterDevices::Current() {
  if (installedDevices) return *installedDevices;
  static SystemPrinterDevices systemDevices;
  return systemDevices;
}

void PrinterDevices::SetCurrent(PrinterDevices* devices) {
  installedDevices = devices;
}

SystemPrinterDevices::SystemPrinterDevices() = default;

SystemPrinterDevices::~SystemPrinterDevices() {
  delete printer_;
}

QStringList SystemPrinterDevices::DeviceNames() const {
  return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinterDevices::DefaultDeviceName() const {
  return QPrinterInfo::defaultPrinterName();
}

PrinterDevices::DriverPapers SystemPrinterDevices::PapersOf(const QString& deviceName) const {
  DriverPapers papers;
  const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
  if (info.isNull()) return papers;
  for (const QPageSize& size : info.supportedPageSizes()) {
    // Sizes without a standard code all become kPaperUser, so ids may repeat; ids and names stay
    // parallel by position.
    papers.ids << static_cast<int16_t>(PrinterPaper::CodeForPageSize(size));
    papers.names << size.name();
  }
  const QPrinter printer(info, QPrinter::HighResolution);
  const QPageLayout layout = printer.pageLayout();
  papers.currentId = PrinterPaper::CodeForPageSize(layout.pageSize());
  papers.dotsPerInch = printer.resolution();
  // The whole sheet, margins included: Letter (612 by 792 points) at 600 dots per inch gives 5100
  // by 6600.
  papers.pagePixels = layout.fullRectPixels(printer.resolution()).size();
  return papers;
}

QPrinter* SystemPrinterDevices::CurrentPrinter() {
  if (!printer_) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Nothing is stored here, so a later call looks for a default printer again.
    if (defaultPrinter.isNull()) return nullptr;
    printer_ = new QPrinter(defaultPrinter, QPrinter::HighResolution);
  }
  return printer_;
}

void SystemPrinterDevices::MakeCurrent(int position) {
  const QStringList names = DeviceNames();
  if (position < 0 || position >= names.size()) return;
  const QPrinterInfo info = QPrinterInfo::printerInfo(names[position]);
  // Checked before the delete, so a name that no longer resolves leaves the previous printer
  // current.
  if (info.isNull()) return;
  delete printer_;
  printer_ = new QPrinter(info, QPrinter::HighResolution);
}

ScopedPrinterDevices::ScopedPrinterDevices(PrinterDevices& devices) : previous_(installedDevices) {
  PrinterDevices::SetCurrent(&devices);
}

ScopedPrinterDevices::~ScopedPrinterDevices() {
  PrinterDevices::SetCurrent(previous_);
}

}  // namespace Platform
