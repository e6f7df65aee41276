#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "PrintTestBooks.h"
#include "client/services/PrintPlaceholders.h"
#include "client/services/PrintTarget.h"
#include "client/services/PrintWorkSurface.h"
#include "platform/PrinterPaper.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"

namespace {

using namespace OrvikClient2;
using namespace PrintTestBooks;
namespace paper = Platform::PrinterPaper;

TEST(PrintPlaceholdersTest, PagesTimeAndEscapedDollars) {
  Platform::TestClock clock(QDateTime(QDate(2026, 5, 1), QTime(9, 5, 3)));
  Platform::ScopedClock scope(clock);
  const struct {
    const char* value;
    const char* format;
    const char* expected;
  } cases[] = {
      {"Page $p of $P", "", "Page 2 of 5"},
      {"$$p", "", "$p"},
      {"US$$", "", "US$"},
      {"$$$p", "", "$2"},
      {"$t", "", "09:05:03"},
      {"$T $x", "", "$T $x"},  // case counts; unknown marks stay
      {"12.5", "0.00", "12.50"},
      {"Smith", "0.00", "Smith"},  // only numbers and dates take a format
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpandPrintText(QString::fromUtf8(c.value), QString::fromUtf8(c.format), 5, 2),
              QString::fromUtf8(c.expected))
        << c.value;
}

TEST(PrintBookDrawingTest, PreviewIsThePaperAtTheRatio) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  auto book = PageOf({}, 210, 297);
  QImage picture;
  book->DrawPreview(picture, 1, 0.5f);
  // 210 x 297 mm at half size: 5953 x 8419 twips, at 15 twips a pixel.
  EXPECT_EQ(picture.size(), QSize(5953 / 15, 8419 / 15));
  EXPECT_TRUE(InkBounds(picture).isNull()) << "a page beyond the last stays white";

  book->DrawPreview(picture, 7, 0.5f);
  EXPECT_TRUE(InkBounds(picture).isNull());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  book->DrawPreview(picture, 0, 0.5f);
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("[DrawPreview] ")));
}

TEST(PrintBookDrawingTest, LevelAndUprightBordersAreBarsAsLongAsTheLine) {
  auto book = PageOf({Border(10, 20, 100, 20, 0.5f), Border(150, 30, 150, 90, 2)});
  const Preview preview = PreviewOf(*book, 4);
  // The level bar covers y 19.75 to 20.25 and x 10 to 100, no end caps.
  EXPECT_TRUE(preview.InkAt(50, 20));
  EXPECT_TRUE(preview.InkAt(10.1, 19.8));
  EXPECT_TRUE(preview.InkAt(99.9, 20.2));
  EXPECT_FALSE(preview.InkAt(50, 19.6));
  EXPECT_FALSE(preview.InkAt(50, 20.4));
  EXPECT_FALSE(preview.InkAt(9.8, 20));
  EXPECT_FALSE(preview.InkAt(100.2, 20));
  // The upright one is 2 mm wide, centred on x 150.
  EXPECT_TRUE(preview.InkAt(149.1, 60));
  EXPECT_TRUE(preview.InkAt(150.9, 60));
  EXPECT_FALSE(preview.InkAt(148.8, 60));
  EXPECT_FALSE(preview.InkAt(151.2, 60));
  EXPECT_FALSE(preview.InkAt(150, 29.8));
}

// The pixels across a steep line drawn 0.1 mm wide on a surface of `dpi`.
int SlantingLinePixels(int dpi) {
  QImage image = PrintWorkSurface::NewSurface(400, 1200);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  QPainter painter(&image);
  PrintTarget target(painter, false);
  clsPrintBook::DrawBorder(target, 5, 1, 6, 40, 0.1, 0);
  painter.end();
  const int row = static_cast<int>(target.PixelsY(20));
  int pixels = 0;
  for (int x = 0; x < image.width(); ++x) pixels += image.pixel(x, row) != qRgb(255, 255, 255);
  return pixels;
}

TEST(PrintBookDrawingTest, SlantingLinesTakeAPenOfWholePixels) {
  // 0.1 mm is 2.36 pixels at 600 dpi (2.4 twips a pixel): a 2-pixel pen.
  EXPECT_EQ(SlantingLinePixels(600), 2);
  // On the screen (15 twips a pixel) it is 0.38 pixels: the 1-pixel minimum.
  EXPECT_EQ(SlantingLinePixels(96), 1);
}

// The preview of a single text item at ratio 2.
QImage TextPreview(const std::shared_ptr<clsPrintItem>& item) {
  return PreviewOf(*PageOf({item}), 2).image;
}

double LatinWidth(const QString& text, double fontSize) {
  QImage surface = PrintWorkSurface::NewSurface(10, 10);
  QFont font(kLatinFace);
  font.setPointSizeF(fontSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font, &surface).horizontalAdvance(text) * 15 / 56.7;
}

TEST(PrintBookDrawingTest, ClippedTextLosesWhatDoesNotFitItsBox) {
  const double abcd = LatinWidth(QStringLiteral("ABCD"), 12);
  const double abcde = LatinWidth(QStringLiteral("ABCDE"), 12);
  auto clipped = Text(QStringLiteral("ABCDEFG"), 20, 20, static_cast<float>((abcd + abcde) / 2), 8);
  clipped->TextOverFlow = optoftHidden;
  EXPECT_EQ(TextPreview(clipped), TextPreview(Text(QStringLiteral("ABCD"), 20, 20, 100, 8)));

  // A text exactly as wide as its box loses its last character.
  auto exact = Text(QStringLiteral("ABCD"), 20, 20, static_cast<float>(abcd), 8);
  exact->TextOverFlow = optoftHidden;
  EXPECT_EQ(TextPreview(exact), TextPreview(Text(QStringLiteral("ABC"), 20, 20, 100, 8)));

  // A box of no width (or less) takes nothing, and the drawing ends.
  for (float width : {0.0f, -5.0f}) {
    auto none = Text(QStringLiteral("ABCD"), 20, 20, width, 8);
    none->TextOverFlow = optoftHidden;
    EXPECT_TRUE(InkBounds(TextPreview(none)).isNull()) << width;
  }
}

TEST(PrintBookDrawingTest, TextIsAlignedInItsBox) {
  const double width = LatinWidth(QStringLiteral("HHHH"), 12);
  const struct {
    OrvikPrintAlignType align;
    OrvikPrintValignType valign;
    double left;  // where the text's cell starts, mm
  } cases[] = {
      {opatLeft, opvtTop, 20},
      {opatCenter, opvtMiddle, 20 + (80 - width) / 2},
      {opatRight, opvtBottom, 100 - width},
      // An alignment plain text has no way of its own stands at the box's start.
      {opatEqual, opvtEqual, 20},
  };
  for (const auto& c : cases) {
    auto item = Text(QStringLiteral("HHHH"), 20, 40, 80, 30);
    item->TextAlign = c.align;
    item->TextValign = c.valign;
    const QImage image = TextPreview(item);
    const QRect ink = InkBounds(image);
    const double inkLeft = ink.left() * 15 / 56.7 / 2;
    const double inkTop = ink.top() * 15 / 56.7 / 2;
    const double inkBottom = (ink.bottom() + 1) * 15 / 56.7 / 2;
    EXPECT_NEAR(inkLeft, c.left, 1.0) << c.align;
    if (c.valign == opvtTop || c.valign == opvtEqual) {
      EXPECT_LT(inkTop, 44) << c.valign;
    } else if (c.valign == opvtMiddle) {
      EXPECT_NEAR((inkTop + inkBottom) / 2, 55, 1.5);
    } else {
      EXPECT_GT(inkBottom, 66) << c.valign;
    }
  }
}

TEST(PrintBookDrawingTest, TextTakesItsColourSizeAndPlaceholders) {
  auto item = Text(QStringLiteral("$$ $p/$P"), 20, 20, 100, 10, 20);
  item->ForeColor = 0xFF;  // red
  const QImage red = TextPreview(item);
  const QRect ink = InkBounds(red);
  ASSERT_FALSE(ink.isNull());
  bool onlyRed = true;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) {
      const QRgb pixel = red.pixel(x, y);
      if (pixel != qRgb(255, 255, 255) &&
          (qGreen(pixel) > qRed(pixel) || qBlue(pixel) > qRed(pixel)))
        onlyRed = false;
    }
  EXPECT_TRUE(onlyRed);
  auto same = Text(QStringLiteral("$ 1/1"), 20, 20, 100, 10, 20);
  same->ForeColor = 0xFF;
  EXPECT_EQ(red, TextPreview(same));
}

TEST(PrintBookDrawingTest, PicturesAreStretchedIntoTheirBoxAndMissingOnesSkipped) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir dir;
  QImage blue(4, 4, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  const QString path = dir.filePath(QStringLiteral("logo.png"));
  ASSERT_TRUE(blue.save(path));
  auto picture = NewItem(opitImage);
  picture->Value = path;
  picture->AreaLeft = 30;
  picture->AreaTop = 40;
  picture->AreaWidth = 50;
  picture->AreaHeight = 10;
  auto missing = NewItem(opitImage);
  missing->Value = dir.filePath(QStringLiteral("gone.png"));
  missing->AreaWidth = 20;
  missing->AreaHeight = 20;
  const Preview preview = PreviewOf(*PageOf({missing, picture}), 2);
  EXPECT_EQ(preview.image.pixel(static_cast<int>(preview.Pixels(55)),
                                static_cast<int>(preview.Pixels(45))),
            qRgb(0, 0, 255));
  EXPECT_TRUE(preview.InkAt(79.5, 49.5));
  EXPECT_FALSE(preview.InkAt(80.5, 45));
  EXPECT_FALSE(preview.InkAt(10, 10)) << "nothing of the missing picture";
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  // A file that is no picture fails the page with the preview's box.
  const QString notPicture = dir.filePath(QStringLiteral("notes.png"));
  QFile file(notPicture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  picture->Value = notPicture;
  PreviewOf(*PageOf({picture}), 2);
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("[DrawPreview] ")));
}

class InitPrinterTest : public ::testing::Test {
 protected:
  QPrinter printer{QPrinter::HighResolution};
  clsPrintBook book;

  void SetUp() override { printer.setOutputFormat(QPrinter::PdfFormat); }

  void Paper(const QString& name, float width, float height, const QString& orientation) {
    book.setPaperName(name);
    book.setPaperWidth(width);
    book.setPaperHeight(height);
    book.setOrientation(orientation);
  }
};

TEST_F(InitPrinterTest, PaperNamesAndCodesChooseThePrintersPaper) {
  const struct {
    const char* name;
    int32_t code;
    QPageSize::PageSizeId expected;
  } cases[] = {
      {"A3", 0, QPageSize::A3}, {"A4", 0, QPageSize::A4},     {"", 0, QPageSize::A4},
      {"A5", 0, QPageSize::A5}, {"B4", 0, QPageSize::JisB4},  {"B5", 0, QPageSize::JisB5},
      {"A3", 9, QPageSize::A4}, {"A4", 1, QPageSize::Letter}, {"Card", 11, QPageSize::A5},
  };
  for (const auto& c : cases) {
    Paper(QString::fromLatin1(c.name), 210, 297, QStringLiteral("portrait"));
    book.InitPrinter(printer, c.code);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), c.expected) << c.name << " " << c.code;
  }
}

TEST_F(InitPrinterTest, AnUnknownPaperNameIsASizeOfItsOwn) {
  // 180 x 120 mm without an orientation: upright 6803 x 10205 twips, turned
  // to landscape because it is wider than high.
  Paper(QStringLiteral("Card"), 180, 120, QString());
  book.InitPrinter(printer, 0);
  const QSizeF twips = paper::CustomPageSize(180, 120).size(QPageSize::Point) * 20;
  EXPECT_NEAR(twips.width(), 6803, 0.01);
  EXPECT_NEAR(twips.height(), 10205, 0.01);
  const QPageLayout layout = printer.pageLayout();
  // The printer keeps whole points.
  const QSizeF printerTwips = layout.pageSize().size(QPageSize::Point) * 20;
  EXPECT_NEAR(printerTwips.width(), 6803, 20);
  EXPECT_NEAR(printerTwips.height(), 10205, 20);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);

  // "a4" in small letters is no standard name: the book's own size is set.
  Paper(QStringLiteral("a4"), 150, 250, QString());
  book.InitPrinter(printer, 0);
  EXPECT_NE(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_NEAR(printer.pageLayout().pageSize().size(QPageSize::Millimeter).width(), 150, 0.5);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(InitPrinterTest, OrientationWordsInAnyCaseOrTheSidesDecide) {
  const struct {
    const char* orientation;
    float width;
    float height;
    QPageLayout::Orientation expected;
  } cases[] = {
      {"portrait", 297, 210, QPageLayout::Portrait},
      {"Portrate", 297, 210, QPageLayout::Portrait},
      {"LANDSCAPE", 210, 297, QPageLayout::Landscape},
      {"sideways", 297, 210, QPageLayout::Landscape},
      {"", 210, 297, QPageLayout::Portrait},
      {"", 210, 210, QPageLayout::Portrait},
  };
  for (const auto& c : cases) {
    Paper(QStringLiteral("A4"), c.width, c.height, QString::fromLatin1(c.orientation));
    book.InitPrinter(printer, 0);
    EXPECT_EQ(printer.pageLayout().orientation(), c.expected) << c.orientation;
  }
}

}  // namespace
