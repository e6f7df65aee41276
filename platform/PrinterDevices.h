#pragma once

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <cstdint>

class QPrinter;

namespace Platform {

// The computer's printers as the print code sees them: the installed device
// names in the system's order and the current printer, which printing goes
// to. Programs use the system's printers; a test installs its own list, since
// a test machine has no printer.
class PrinterDevices {
 public:
  // What a printer's driver tells of its papers. A printer that is not
  // installed, or whose driver answers nothing, gives empty lists, no
  // current paper and no page.
  struct DriverPapers {
    // The driver paper numbers (PrinterPaper codes) and the names of the same
    // papers, in the driver's order.
    QList<int16_t> ids;
    QStringList names;
    int32_t currentId = 0;
    // The physical page of the current paper, in device pixels at dotsPerInch.
    QSizeF pagePixels;
    double dotsPerInch = 0;
  };

  virtual ~PrinterDevices() = default;

  virtual QStringList DeviceNames() const = 0;
  // The device name of the system's default printer; empty when there is none.
  virtual QString DefaultDeviceName() const = 0;
  virtual DriverPapers PapersOf(const QString& deviceName) const = 0;
  // The current printer; nullptr when the computer has none.
  virtual QPrinter* CurrentPrinter() = 0;
  // Makes the installed printer at that 0-based position of DeviceNames() current.
  virtual void MakeCurrent(int position) = 0;

  // The system's printers unless a test installed others.
  static PrinterDevices& Current();
  // Installs `devices` (nullptr: back to the system's). The caller keeps ownership.
  static void SetCurrent(PrinterDevices* devices);
};

// The printers installed on the computer, through the platform's print system.
class SystemPrinterDevices : public PrinterDevices {
 public:
  SystemPrinterDevices();
  ~SystemPrinterDevices() override;

  QStringList DeviceNames() const override;
  QString DefaultDeviceName() const override;
  DriverPapers PapersOf(const QString& deviceName) const override;
  QPrinter* CurrentPrinter() override;
  void MakeCurrent(int position) override;

 private:
  QPrinter* printer_ = nullptr;
};

// Installs printer devices for the lifetime of a scope, then restores the previous ones.
class ScopedPrinterDevices {
 public:
  explicit ScopedPrinterDevices(PrinterDevices& devices);
  ~ScopedPrinterDevices();
  ScopedPrinterDevices(const ScopedPrinterDevices&) = delete;
  ScopedPrinterDevices& operator=(const ScopedPrinterDevices&) = delete;

 private:
  PrinterDevices* previous_;
};

}  // namespace Platform
