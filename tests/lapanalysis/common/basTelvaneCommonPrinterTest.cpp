/*
 * Measures the page size and the unprintable strips of the current printer, using two fake
 * printers with different paper, resolution and margins, so that a mix-up of any of these shows in
 * the millimetres.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/services/FakePrinterDevices.h"
#include "lapanalysis/common/basTelvaneCommonPrinter.h"
#include "platform/RuntimeError.h"

namespace {

namespace tc = Telvane2::basTelvaneCommon;

TEST(TelvanePrinterMetricsTest, PageAndUnprintableStripsInMillimetres) {
  QTemporaryDir folder;
  // Margins are given as left, top, right, bottom. Left and top differ on both printers, so
  // swapped offsets would be noticed.
  FakePrinterDevices devices({{QStringLiteral("A4 600"), Platform::PrinterPaper::kPaperA4, 600, QMarginsF(5, 7, 5, 7), {}},
                              {QStringLiteral("A5 300"), Platform::PrinterPaper::kPaperA5, 300, QMarginsF(3, 4, 3, 4), {}}},
                             folder.filePath(QStringLiteral("out.pdf")));
  // Installed after the devices are built, and therefore taken out again before they are
  // destroyed.
  Platform::ScopedPrinterDevices installed(devices);
  // No printer chosen yet: the page is 0, the strips cannot be measured.
  EXPECT_EQ(tc::GetPrinterPaperWidth(), 0);
  EXPECT_EQ(tc::GetPrinterPaperHeight(), 0);
  EXPECT_THROW(tc::GetPrinterOffsetX(), Platform::RuntimeError);
  struct Case {
    int position, width, height, left, top;
  };
  for (const Case& c : {Case{0, 210, 297, 5, 7}, Case{1, 148, 210, 3, 4}}) {
    // Switching the current printer must change the next answers, so the measures may not be
    // remembered from the printer before.
    devices.MakeCurrent(c.position);
    EXPECT_EQ(tc::GetPrinterPaperWidth(), c.width) << c.position;
    EXPECT_EQ(tc::GetPrinterPaperHeight(), c.height) << c.position;
    EXPECT_EQ(tc::GetPrinterOffsetX(), c.left) << c.position;
    EXPECT_EQ(tc::GetPrinterOffsetY(), c.top) << c.position;
  }
}

}  // namespace
