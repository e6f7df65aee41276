#pragma once

#include <QList>
#include <QMarginsF>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <memory>

#include "client/services/PrinterDevices.h"
#include "client/services/PrinterPaper.h"

// Printers for tests, which run on machines without one: each is a PDF
// printer set up by its paper code (a custom size for kPaperUser), its
// resolution and its unprintable margins in millimetres. Selecting one makes
// a fresh printer writing to `pdfPath`.
class FakePrinterDevices : public OrvikClient2::PrinterDevices {
 public:
  struct Device {
    QString name;
    int32_t paperCode = OrvikClient2::PrinterPaper::kPaperA4;
    int dotsPerInch = 600;
    QMarginsF margins;
    QSizeF customSize;  // width and height in mm, for kPaperUser
  };

  FakePrinterDevices(QList<Device> devices, QString pdfPath)
      : devices_(std::move(devices)), pdfPath_(std::move(pdfPath)) {}

  QStringList DeviceNames() const override {
    QStringList names;
    for (const Device& device : devices_) names << device.name;
    return names;
  }
  QPrinter* CurrentPrinter() override { return printer_.get(); }
  void MakeCurrent(int position) override {
    const Device& device = devices_.at(position);
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath_);
    printer_->setResolution(device.dotsPerInch);
    printer_->setPageSize(device.paperCode == OrvikClient2::PrinterPaper::kPaperUser
                              ? OrvikClient2::PrinterPaper::CustomPageSize(
                                    device.customSize.width(), device.customSize.height())
                              : OrvikClient2::PrinterPaper::PageSizeForCode(device.paperCode));
    printer_->setPageMargins(device.margins, QPageLayout::Millimeter);
    currentName = device.name;
  }

  QString currentName;

 private:
  QList<Device> devices_;
  QString pdfPath_;
  std::unique_ptr<QPrinter> printer_;
};
