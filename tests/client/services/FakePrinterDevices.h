#pragma once

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <memory>

#include "platform/PrinterDevices.h"
#include "platform/PrinterPaper.h"

// Printers for tests, which run on machines without one: each is a PDF
// printer set up by its paper code (a custom size for kPaperUser), its
// resolution and its unprintable margins in millimetres. Selecting one makes
// a fresh printer writing to `pdfPath`. A driver reports the paper lists a
// test gives it (none by default) and its device's paper as the current one.
class FakePrinterDevices : public Platform::PrinterDevices {
 public:
  struct Device {
    QString name;
    int32_t paperCode = Platform::PrinterPaper::kPaperA4;
    int dotsPerInch = 600;
    QMarginsF margins;
    QSizeF customSize;  // width and height in mm, for kPaperUser
  };

  FakePrinterDevices(QList<Device> devices, QString pdfPath)
      : devices_(std::move(devices)), pdfPath_(std::move(pdfPath)) {}

  struct PaperLists {
    QList<int16_t> ids;
    QStringList names;
  };

  QStringList DeviceNames() const override {
    ++deviceNameReads;
    QStringList names;
    for (const Device& device : devices_) names << device.name;
    return names;
  }
  QString DefaultDeviceName() const override { return defaultName; }
  DriverPapers PapersOf(const QString& deviceName) const override {
    DriverPapers papers;
    const auto device = std::find_if(devices_.begin(), devices_.end(),
                                     [&](const Device& d) { return d.name == deviceName; });
    if (device == devices_.end() || silentDrivers.contains(deviceName)) return papers;
    papers.ids = paperLists.value(deviceName).ids;
    papers.names = paperLists.value(deviceName).names;
    papers.currentId = device->paperCode;
    const std::unique_ptr<QPrinter> printer = MakePrinter(*device);
    papers.dotsPerInch = printer->resolution();
    papers.pagePixels = printer->pageLayout().fullRectPixels(printer->resolution()).size();
    return papers;
  }
  QPrinter* CurrentPrinter() override { return printer_.get(); }
  void MakeCurrent(int position) override {
    const Device& device = devices_.at(position);
    printer_ = MakePrinter(device);
    currentName = device.name;
  }

  QString currentName;
  QString defaultName;
  // The paper lists of a printer's driver, by device name.
  QHash<QString, PaperLists> paperLists;
  // Printers whose driver answers no question about its papers.
  QStringList silentDrivers;
  // How often the installed printers were enumerated.
  mutable int deviceNameReads = 0;

 private:
  std::unique_ptr<QPrinter> MakePrinter(const Device& device) const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath_);
    printer->setResolution(device.dotsPerInch);
    printer->setPageSize(device.paperCode == Platform::PrinterPaper::kPaperUser
                             ? Platform::PrinterPaper::CustomPageSize(
                                   device.customSize.width(), device.customSize.height())
                             : Platform::PrinterPaper::PageSizeForCode(device.paperCode));
    printer->setPageMargins(device.margins, QPageLayout::Millimeter);
    return printer;
  }

  QList<Device> devices_;
  QString pdfPath_;
  std::unique_ptr<QPrinter> printer_;
};
