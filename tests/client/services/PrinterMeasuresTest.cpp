/*
 * Checks the measures that printing rests on: pixels turned into whole millimetres, paper names
 * and driver codes matched to page sizes, and the size and margins of the selected printer. The
 * printer tests install fake devices through a scope and select one by name, after which the
 * measuring functions read whichever device is current. The last tests draw text into an image and
 * into a PDF file to see where it lands and that it is written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "FakePrinterDevices.h"
#include "platform/PrinterPaper.h"
#include "client/services/basPrintManager.h"
#include "platform/RuntimeError.h"

namespace {

using namespace OrvikClient2;
namespace paper = Platform::PrinterPaper;

TEST(PrinterMeasuresTest, PixelsBecomeWholeMillimetresAtTheDesignsTwips) {
  // The value is pixels x 1440 / dpi / 56.7, rounded to the nearest whole number and not cut: 4961
  // pixels at 600 dpi are 11906.4 twips or 209.99 mm, which must give 210, while 25.49 stays 25.
  const struct {
    double pixels;
    double dpi;
    int32_t millimetres;
  } cases[] = {
      {100, 600, 4},                         // 100 x 2.4 / 56.7 = 4.23
      {4961, 600, 210},                      // an A4 width at 600 dpi
      {0, 600, 0},      {1417.5, 1440, 25},  // 1417.5 twips / 56.7 = exactly 25
      {1445, 1440, 25},                      // 25.49
  };
  for (const auto& c : cases)
    EXPECT_EQ(basPrintManager::PixelsToMillimetres(c.pixels, c.dpi), c.millimetres)
        << c.pixels << " px at " << c.dpi << " dpi";
}

TEST(PrinterMeasuresTest, PaperNamesChooseTheStandardCodes) {
  // An empty name counts as A4, and names match by exact case, so a4 falls to the user code 256
  // like any unknown name. Letter does too, although code 1 stands for that size in the table of
  // the next test.
  const struct {
    const char* name;
    int32_t code;
  } cases[] = {{"A3", 8},  {"A4", 9},   {"", 9},       {"A5", 11},     {"B4", 12},
               {"B5", 13}, {"a4", 256}, {"Card", 256}, {"Letter", 256}};
  for (const auto& c : cases)
    EXPECT_EQ(paper::PaperCodeForName(QString::fromLatin1(c.name)), c.code) << c.name;
  // The user code has no size of its own, and neither has a code outside the table, such as 2;
  // both give an invalid page size.
  EXPECT_FALSE(paper::PageSizeForCode(256).isValid());
  EXPECT_FALSE(paper::PageSizeForCode(2).isValid());
}

// Printers list their papers by the same driver numbers, both ways; the
// platform's own numbering of its sizes agrees with each.
TEST(PrinterMeasuresTest, StandardCodesAndPageSizesMapBothWays) {
  const struct {
    int32_t code;
    QPageSize::PageSizeId size;
  } cases[] = {{1, QPageSize::Letter},      {5, QPageSize::Legal},   {8, QPageSize::A3},
               {9, QPageSize::A4},          {11, QPageSize::A5},     {12, QPageSize::JisB4},
               {13, QPageSize::JisB5},      {20, QPageSize::Envelope10},
               {27, QPageSize::EnvelopeDL}, {43, QPageSize::Postcard}, {70, QPageSize::A6}};
  for (const auto& c : cases) {
    EXPECT_EQ(paper::PageSizeForCode(c.code).id(), c.size) << c.code;
    EXPECT_EQ(paper::CodeForPageSize(QPageSize(c.size)), c.code) << c.code;
    EXPECT_EQ(QPageSize(c.size).windowsId(), c.code) << c.code;
  }
  // Going back from a size, whatever has no code in the table becomes the user code, be it a
  // custom size or a standard one such as A10.
  EXPECT_EQ(paper::CodeForPageSize(paper::CustomPageSize(100, 150)), paper::kPaperUser);
  EXPECT_EQ(paper::CodeForPageSize(QPageSize(QPageSize::A10)), paper::kPaperUser);
}

// The list holds the name Office A4 twice with different papers, so a test can tell which entry
// was selected. The folder is declared before the printers because the output path comes from it,
// and the scope last so that it ends first.
class FakePrintersTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  FakePrinterDevices printers{
      {
          {QStringLiteral("Office A4"), paper::kPaperA4, 600, QMarginsF(4.233, 6, 4, 6), {}},
          {QStringLiteral("Big A3"), paper::kPaperA3, 300, {}, {}},
          {QStringLiteral("JIS B4"), paper::kPaperB4, 600, {}, {}},
          {QStringLiteral("JIS B5"), paper::kPaperB5, 1200, {}, {}},
          {QStringLiteral("Small A5"), paper::kPaperA5, 600, {}, {}},
          {QStringLiteral("Card"), paper::kPaperUser, 600, {}, QSizeF(180, 120)},
          {QStringLiteral("Office A4"), paper::kPaperA3, 600, {}, {}},
      },
      dir.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices scope{printers};
};

TEST_F(FakePrintersTest, MeasuresComeFromThePrintersPage) {
  const struct {
    const char* device;
    int32_t width;
    int32_t height;
  } cases[] = {{"Office A4", 210, 297},
               {"Big A3", 297, 420},
               {"JIS B4", 257, 364},
               {"JIS B5", 182, 257},
               {"Small A5", 148, 210},
               // A custom paper stands upright, whatever order its sides were given in.
               {"Card", 120, 180}};
  // Resolutions range from 300 to 1200 dpi, yet the results are plain paper sizes, so the
  // resolution must cancel out on the way to millimetres.
  for (const auto& c : cases) {
    basPrintManager::SelectPrinter(QString::fromLatin1(c.device));
    EXPECT_EQ(basPrintManager::GetPrinterPaperWidth(), c.width) << c.device;
    EXPECT_EQ(basPrintManager::GetPrinterPaperHeight(), c.height) << c.device;
  }
}

TEST_F(FakePrintersTest, MarginsAreWhereThePrintableAreaBegins) {
  basPrintManager::SelectPrinter(QStringLiteral("Office A4"));
  // 4.233 mm is 100 pixels at 600 dpi, which reads back as 4 mm.
  EXPECT_EQ(basPrintManager::GetPrinterMarginLeft(), 4);
  EXPECT_EQ(basPrintManager::GetPrinterMarginTop(), 6);
  basPrintManager::SelectPrinter(QStringLiteral("Big A3"));
  // A printer set up without margins prints from the edge of the sheet and reads 0.
  EXPECT_EQ(basPrintManager::GetPrinterMarginLeft(), 0);
}

TEST_F(FakePrintersTest, SelectingTakesTheFirstExactNameOnly) {
  basPrintManager::SelectPrinter(QStringLiteral("Office A4"));
  EXPECT_EQ(basPrintManager::GetPrinterPaperHeight(), 297) << "the first of two same names";
  // A name that matches no entry leaves the current printer selected and raises nothing. That is
  // why the width after Nowhere is still the 210 mm of Office A4.
  basPrintManager::SelectPrinter(QStringLiteral("big a3"));
  EXPECT_EQ(printers.currentName, QStringLiteral("Office A4")) << "letter case counts";
  basPrintManager::SelectPrinter(QStringLiteral("Nowhere"));
  EXPECT_EQ(basPrintManager::GetPrinterPaperWidth(), 210);
}

// With no printer to ask, a size reads as 0 but a margin throws, so callers must handle the two
// differently. Selecting a name from the empty list neither throws nor changes the sizes.
TEST(PrinterMeasuresTest, WithoutAPrinterSizesAreZeroAndMarginsFail) {
  FakePrinterDevices none({}, QString());
  Platform::ScopedPrinterDevices scope(none);
  EXPECT_EQ(basPrintManager::GetPrinterPaperWidth(), 0);
  EXPECT_EQ(basPrintManager::GetPrinterPaperHeight(), 0);
  EXPECT_THROW(basPrintManager::GetPrinterMarginLeft(), Platform::RuntimeError);
  EXPECT_THROW(basPrintManager::GetPrinterMarginTop(), Platform::RuntimeError);
  basPrintManager::SelectPrinter(QStringLiteral("Office A4"));
  EXPECT_EQ(basPrintManager::GetPrinterPaperWidth(), 0);
}

// True at the first pixel that is not pure white, so even a pale edge from smoothing counts as
// ink.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(PrinterMeasuresTest, TextOutDrawsBelowAndRightOfItsPoint) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives in its own block because it must have finished with the image before the
    // pixels are read.
    QPainter painter(&image);
    basPrintManager::DrawTextOut(painter, QString(), 10, 10);
  }
  EXPECT_FALSE(HasInk(image)) << "an empty text draws nothing";
  {
    QPainter painter(&image);
    basPrintManager::DrawTextOut(painter, QStringLiteral("Orvik"), 100, 50);
  }
  // The point 100, 50 is the middle of the 200 x 100 image. Ink must appear in the lower right
  // quarter, while the upper half and the left half stay white.
  EXPECT_TRUE(HasInk(image.copy(100, 50, 100, 50)));
  EXPECT_FALSE(HasInk(image.copy(0, 0, 200, 50))) << "nothing above the point";
  EXPECT_FALSE(HasInk(image.copy(0, 0, 100, 100))) << "nothing left of the point";
}

TEST_F(FakePrintersTest, TextOutPrintsIntoAPdfDocument) {
  basPrintManager::SelectPrinter(QStringLiteral("Small A5"));
  {
    // Leaving the block ends the painter and with it the document; only then is the file complete
    // enough to be opened and its signature read.
    QPainter painter(printers.CurrentPrinter());
    ASSERT_TRUE(painter.isActive());
    basPrintManager::DrawTextOut(painter, QStringLiteral("Start list"), 600, 600);
  }
  QFile pdf(dir.filePath(QStringLiteral("out.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

}  // namespace
