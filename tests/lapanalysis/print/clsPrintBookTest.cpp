/*
 * Checks the print book from recording to paper. Init picks a printer and measures the area
 * between the margins, the drawing calls record items on virtual pages, and Execute or ShowPreview
 * replays them onto sheets, several pages to a sheet when a separation is set. Sizes are in
 * millimetres; a virtual zoom multiplies what is recorded and divides the sizes the book reports.
 * Fake printers write a PDF, whose words and pixels the tests measure. The last tests draw through
 * the vertical text target and the chart classes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "client/services/FakePrinterDevices.h"
#include "common/ComponentFactory.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsChartWrapper.h"
#include "lapanalysis/print/PrintBookTarget.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/RuntimeError.h"
#include "support/PdfProbes.h"

namespace {

using Telvane2::clsPrintBook;
using Telvane2::clsPrintBookLine;
using namespace Telvane2;

const QString kFace = QStringLiteral("DejaVu Sans");
// Red sits in the low byte, the reverse of the usual RRGGBB notation.
constexpr qint32 kRed = 0x0000FF;

QFont Face(double points) {
  QFont font(kFace);
  font.setPointSizeF(points);
  return font;
}

// A4 printers: "Wide" keeps 10 mm strips on every side (190 x 277 mm to
// print on), "Narrow" 5 mm at the sides and 7 at the top and bottom.
class PrintBookTest : public ::testing::Test {
 protected:
  // The folder is declared before the devices that take its path, and the printers are installed
  // last, so every test body starts with both of them in place.
  PrintBookTest()
      : devices({{QStringLiteral("Wide"),
                  Platform::PrinterPaper::kPaperA4,
                  300,
                  QMarginsF(10, 10, 10, 10),
                  {}},
                 {QStringLiteral("Narrow"),
                  Platform::PrinterPaper::kPaperA4,
                  600,
                  QMarginsF(5, 7, 5, 7),
                  {}}},
                folder.filePath(QStringLiteral("out.pdf"))),
        installed(devices) {}

  QString Pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }
  // The four zeros are the left, top, bottom and right margins, in that order; the printer raises
  // them to its 10 mm strips.
  void InitWide(clsPrintBook& book, float zoom = 1) {
    book.Init(QStringLiteral("Wide"), 9, 1, 0, 0, 0, 0, zoom);
  }

  QTemporaryDir folder;
  FakePrinterDevices devices;
  Platform::ScopedPrinterDevices installed;
};

TEST_F(PrintBookTest, IsCreatedByNameAndRecordsNothingBeforeInit) {
  auto book =
      Common::ComponentFactory::Create<clsPrintBook>(QStringLiteral("Telvane2.clsPrintBook"));
  ASSERT_NE(book, nullptr);
  // Before Init a new page is silently ignored, while drawing throws.
  book->NewPage();
  EXPECT_THROW(book->DrawBox(0, 0, 1, 1, 0, 1, false), Platform::RuntimeError);
  EXPECT_EQ(book->PageCount(), 0);
}

TEST_F(PrintBookTest, InitRaisesMarginsToThePrintersStripsAndMeasuresTheAreaBetweenThem) {
  struct Case {
    const char* printer;
    float left, top, bottom, right, zoom;
    float wantLeft, wantTop, wantBottom, wantRight, wantZoom, wantWidth, wantHeight;
  };
  // A margin below the printer's strip is raised to it, as 1 to 5 on "Narrow". Larger ones are
  // rounded to whole millimetres, halves to the even number: 12.5 gives 12 and 13.5 gives 14. A
  // zoom of 0 counts as 1. In the last row the zoom of 2 halves the area, (210 - 50) / 2 = 80 mm
  // wide.
  const Case cases[] = {
      {"Wide", 0, 0, 0, 0, 0, 10, 10, 10, 10, 1, 190, 277},
      {"Narrow", 1, 1, 12.5, 1, 1, 5, 7, 12, 5, 1, 200, 297 - 7 - 12},
      {"Narrow", 20, 15, 13.5, 30, 2, 20, 15, 14, 30, 2, (210 - 50) / 2.0f, (297 - 29) / 2.0f},
  };
  for (const Case& c : cases) {
    clsPrintBook book;
    book.Init(QLatin1String(c.printer), 9, 1, c.left, c.top, c.bottom, c.right, c.zoom);
    EXPECT_EQ(devices.currentName, QLatin1String(c.printer));
    EXPECT_FLOAT_EQ(book.MarginLeft(), c.wantLeft) << c.printer;
    EXPECT_FLOAT_EQ(book.MarginTop(), c.wantTop) << c.printer;
    EXPECT_FLOAT_EQ(book.MarginBottom(), c.wantBottom) << c.printer;
    EXPECT_FLOAT_EQ(book.MarginRight(), c.wantRight) << c.printer;
    EXPECT_FLOAT_EQ(book.ZoomRatio(), c.wantZoom) << c.printer;
    EXPECT_NEAR(book.Width(), c.wantWidth, 1e-3) << c.printer;
    EXPECT_NEAR(book.Height(), c.wantHeight, 1e-3) << c.printer;
    EXPECT_EQ(book.Pages().size(), 1);
  }
  // A name no printer has keeps the current one; a code beyond 16 bits overflows.
  clsPrintBook book;
  // Printer names are matched with their case, so "wide" finds nothing and "Narrow" stays from the
  // last round of the loop.
  book.Init(QStringLiteral("wide"), 9, 1, 0, 0, 0, 0, 1);
  EXPECT_EQ(devices.currentName, QStringLiteral("Narrow"));
  EXPECT_THROW(book.Init(QStringLiteral("Wide"), 70000, 1, 0, 0, 0, 0, 1), Platform::RuntimeError);
}

TEST_F(PrintBookTest, PagesAreOpenedOnlyAfterTheCurrentOneHoldsAnItem) {
  clsPrintBook book;
  InitWide(book);
  book.NewPage();
  book.NewPage();
  EXPECT_EQ(book.Pages().size(), 1);
  EXPECT_EQ(book.PageCount(), 0);
  book.DrawLine(0, 0, 10, 0, 0, 1);
  // The printed height belongs to the page in use. NewPage sets it back to 0 when it really opens
  // a page, and leaves it alone on an empty one.
  book.setPrintedAreaHeight(40);
  book.NewPage();
  EXPECT_EQ(book.Pages().size(), 2);
  EXPECT_EQ(book.PageCount(), 1);
  EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), 0);
  book.setPrintedAreaHeight(30);
  book.NewPage();  // the page is empty: the printed height stays
  EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), 30);
  book.DrawCircle(5, 5, 2, 0, true);
  EXPECT_EQ(book.PageCount(), 2);
}

TEST_F(PrintBookTest, TheVirtualZoomScalesWhatIsRecordedAndDividesTheSizes) {
  clsPrintBook book;
  InitWide(book);
  book.setVirtualZoomRatio(2);
  // Position, size and pen width are all doubled when recorded: 10 becomes 20, 20 becomes 40 and
  // 1.5 becomes 3. The colour arrives as a float and is stored as a whole number.
  book.DrawBox(10, 10, 20, 20, static_cast<float>(kRed), 1.5, true);
  const clsPrintBookLine& box = book.Pages().first().first();
  EXPECT_EQ(box.PrintObjectMode, clsPrintBookLine::kBox);
  EXPECT_FLOAT_EQ(box.Left, 20);
  EXPECT_FLOAT_EQ(box.Top, 20);
  EXPECT_FLOAT_EQ(box.Width, 40);
  EXPECT_FLOAT_EQ(box.Height, 40);
  EXPECT_FLOAT_EQ(box.DrawWidth, 3);
  EXPECT_EQ(box.ForeColor, kRed);
  EXPECT_TRUE(box.Fill);
  // The same zoom divides the page: 190 / 2 = 95 and 277 / 2 = 138.5.
  EXPECT_FLOAT_EQ(book.Width(), 95);
  EXPECT_FLOAT_EQ(book.Height(), 138.5);
  // Kept unzoomed inside, so 50 set at zoom 2 reads as 100 once the zoom is back to 1.
  book.setPrintedAreaHeight(50);
  EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), 50);
  book.setVirtualZoomRatio(1);
  EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), 100);
  // A zoom of 0 would make the sizes divide by zero; it is taken as 1.
  book.setVirtualZoomRatio(0);
  EXPECT_FLOAT_EQ(book.VirtualZoomRatio(), 1);
}

TEST_F(PrintBookTest, SeparationAndVirtualSizeFitTheVirtualPageIntoACell) {
  clsPrintBook book;
  InitWide(book);
  book.setVirtualZoomRatio(3);
  // Counts of 0 become one row and one column, where the gaps have nothing to part, and the
  // virtual zoom of 3 set before is reset.
  book.SetSeparation(0, 0, 5, 5);
  EXPECT_EQ(book.RowCount(), 1);
  EXPECT_EQ(book.ColCount(), 1);
  EXPECT_FLOAT_EQ(book.VirtualZoomRatio(), 1);
  EXPECT_FLOAT_EQ(book.Width(), 190);

  InitWide(book);
  // One row of three columns with 4 mm between them: a cell is (190 - 8) / 3 = 60.7 mm wide, and
  // at zoom 1/3 the virtual page is 182 mm.
  book.SetSeparation(1, 3, 0, 4);
  EXPECT_FLOAT_EQ(book.ZoomRatio(), 1.0f / 3);
  EXPECT_NEAR(book.Width(), (190 - 8) / 3.0 * 3, 1e-3);

  InitWide(book);
  // Two rows with 10 mm between them: a cell is (277 - 10) / 2 = 133.5 mm high, which zoom 0.5
  // turns into 267, while the full width of 190 turns into 380.
  book.SetSeparation(2, 1, 10, 0);
  EXPECT_FLOAT_EQ(book.ZoomRatio(), 0.5);
  EXPECT_NEAR(book.Width(), 380, 1e-3);
  EXPECT_NEAR(book.Height(), 267, 1e-3);

  struct Case {
    float x, y;
    bool enlarge;
    float zoom, width, height;
  };
  // A side given as 0 follows from the other one. A height of 100 asks for 277 / 100 = 2.77;
  // without enlarging, the zoom stays at 1 but the page still measures 68.6 by 100. A width of 400
  // needs a reduction to 0.475, which is made in either case.
  const Case cases[] = {
      {0, 100, true, 2.77f, 190 * 100 / 277.0f, 100},
      {0, 100, false, 1, 190 * 100 / 277.0f, 100},
      {400, 0, true, 190 / 400.0f, 400, 400 * 277 / 190.0f},
      {400, 0, false, 190 / 400.0f, 400, 400 * 277 / 190.0f},
  };
  for (const Case& c : cases) {
    InitWide(book);
    book.SetVirtualSize(c.x, c.y, c.enlarge);
    EXPECT_NEAR(book.ZoomRatio(), c.zoom, 1e-4) << c.x << c.enlarge;
    EXPECT_NEAR(book.Width(), c.width, 1e-3) << c.x << c.enlarge;
    EXPECT_NEAR(book.Height(), c.height, 1e-3) << c.x << c.enlarge;
  }
}

TEST_F(PrintBookTest, ATextKeepsItsFontAsItWasAtTheCall) {
  clsPrintBook book;
  InitWide(book);
  QFont font = Face(10);
  font.setBold(true);
  book.setVirtualZoomRatio(2);
  book.PrintText(QStringLiteral("Lap"), font, 1, 2, 30, 5, PRINTBOOK_ALIGN_RIGHT,
                 PRINTBOOK_VALIGN_BOTTOM);
  // Changes made after the call must not reach the recorded text, which holds its own copy of the
  // font's properties.
  font.setPointSizeF(30);
  font.setBold(false);
  font.setFamily(QStringLiteral("IPAGothic"));
  const clsPrintBookLine& text = book.Pages().first().first();
  EXPECT_EQ(text.TextFontName, kFace);
  // The size of 10 points was doubled by the virtual zoom along with the box; the line factor
  // ChrHeight is a ratio and stays 1.
  EXPECT_FLOAT_EQ(text.TextFontSize, 20);
  EXPECT_TRUE(text.TextFontBold);
  EXPECT_FLOAT_EQ(text.Width, 60);
  EXPECT_FLOAT_EQ(text.ChrHeight, 1);
  EXPECT_EQ(text.TextAlign, PRINTBOOK_ALIGN_RIGHT);
}

// Five pages, each a filled box at the top-left of its virtual page.
void FillFivePages(clsPrintBook& book) {
  for (int page = 0; page < 5; ++page) {
    book.DrawBox(0, 0, 20, 20, static_cast<float>(kRed), 1, true);
    // The call after the fifth box leaves an empty sixth page behind, which must not turn into a
    // sheet of its own.
    book.NewPage();
  }
}

// Takes millimetres and the scale of the picture. The limits leave room for colours that rendering
// has shifted slightly.
bool RedAt(const QImage& image, double pixelsPerMillimetre, double x, double y) {
  const QRgb pixel = image.pixel(static_cast<int>(x * pixelsPerMillimetre),
                                 static_cast<int>(y * pixelsPerMillimetre));
  return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

TEST_F(PrintBookTest, ExecutePlacesFourPagesASheetRowByRowAndNoTrailingBlankSheet) {
  clsPrintBook book;
  InitWide(book);
  book.SetSeparation(2, 2, 10, 10);
  FillFivePages(book);
  book.Execute();
  ASSERT_EQ(TestSupport::PdfPageCount(Pdf()), 2);
  // Cells are 90 x 133.5 mm; the printable area starts 10 mm in.
  const QImage first = TestSupport::RenderPdfPage(Pdf(), 1);
  // The second column starts at 10 + 90 + 10 = 110 mm and the second row at 10 + 133.5 + 10 =
  // 153.5. Probing 2 mm further in keeps clear of the box edges.
  for (const QPointF& corner :
       {QPointF(10, 10), QPointF(110, 10), QPointF(10, 153.5), QPointF(110, 153.5)})
    EXPECT_TRUE(RedAt(first, 10, corner.x() + 2, corner.y() + 2))
        << corner.x() << "," << corner.y();
  // The fifth page takes the first cell of a new sheet, and the cell beside it stays empty.
  const QImage second = TestSupport::RenderPdfPage(Pdf(), 2);
  EXPECT_TRUE(RedAt(second, 10, 12, 12));
  EXPECT_FALSE(RedAt(second, 10, 112, 12));
}

TEST_F(PrintBookTest, ExecuteRangesStartOnAFreshSheet) {
  struct Case {
    int start, end, sheets;
  };
  // Four pages go on a sheet. Pages 4 and 5 share one because the range begins in the first cell;
  // kept in their usual cells they would need two. An end of 0 runs to the last page, an end
  // before the start still prints one sheet, and a start beyond the last page prints none.
  for (const Case& c :
       {Case{2, 2, 1}, Case{2, 1, 1}, Case{4, 0, 1}, Case{7, 0, 0}, Case{1, 0, 2}}) {
    // The case that prints nothing would otherwise count the sheets of the PDF left by the case
    // before.
    QFile::remove(Pdf());
    clsPrintBook book;
    InitWide(book);
    book.SetSeparation(1, 4, 0, 0);
    FillFivePages(book);
    book.Execute(c.start, c.end);
    EXPECT_EQ(TestSupport::PdfPageCount(Pdf()), c.sheets) << c.start << "-" << c.end;
  }
  clsPrintBook book;
  InitWide(book);
  // Pages count from 1, so a start of 0 is an error and not a default.
  EXPECT_THROW(book.Execute(0), Platform::RuntimeError);
  QFile::remove(Pdf());
  book.Execute();  // only the empty first page
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintBookTest, ThePreviewShowsOneSheetAtItsZoom) {
  clsPrintBook book;
  InitWide(book);
  book.SetSeparation(2, 2, 10, 10);
  FillFivePages(book);
  QImage picture;
  book.ShowPreview(picture, 2);
  EXPECT_FLOAT_EQ(book.PreviewZoomRatio, 1);
  // 56.7 twips make a millimetre and 15 a pixel at 96 dpi, which gives 3.78 pixels a millimetre,
  // or about 794 for the width of A4.
  const double lifeSize = 56.7 / 15;
  EXPECT_NEAR(picture.width(), 210 * lifeSize, 1);
  EXPECT_NEAR(picture.height(), 297 * lifeSize, 1);
  // Page 5 in the top-left cell, measured from the picture's corner.
  EXPECT_TRUE(RedAt(picture, lifeSize, 2, 2));
  EXPECT_FALSE(RedAt(picture, lifeSize, 102, 2));
  book.PreviewZoomRatio = 0.5;
  book.ShowPreview(picture, 1);
  EXPECT_NEAR(picture.width(), 105 * lifeSize, 1);
  // The corners lack the 10 mm margin seen in the PDF, since the preview begins at the printable
  // area. The scale halves along with the preview zoom.
  for (const QPointF& corner :
       {QPointF(0, 0), QPointF(100, 0), QPointF(0, 143.5), QPointF(100, 143.5)})
    EXPECT_TRUE(RedAt(picture, lifeSize * 0.5, corner.x() + 4, corner.y() + 4))
        << corner.x() << "," << corner.y();
  // A sheet past the last one gives a blank picture instead of an error.
  book.ShowPreview(picture, 3);
  EXPECT_EQ(TestSupport::InkBounds(picture), QRect());
}

TEST_F(PrintBookTest, PenWidthsArePrinterPixelsAndAQuarterOfThemInThePreview) {
  clsPrintBook book;
  InitWide(book);
  // The arguments are left, top, width, height, colour and pen: a level line of 100 mm, 50 mm
  // down.
  book.DrawLine(0, 50, 100, 0, 0, 3);
  QImage picture;
  book.ShowPreview(picture, 1);
  const double lifeSize = 56.7 / 15;
  const QRect ink = TestSupport::InkBounds(picture);
  // A quarter of 3 is less than a pixel, yet the line must stay visible at a width of one.
  EXPECT_EQ(ink.height(), 1);
  EXPECT_NEAR(ink.top(), 50 * lifeSize, 1.5);
  book.Execute();
  // 3 pixels at 300 dpi are a quarter of a millimetre, about 2.5 pixels of the 254 dpi rendering.
  const QRect printed = TestSupport::InkBounds(TestSupport::RenderPdfPage(Pdf()));
  EXPECT_GE(printed.height(), 2);
  EXPECT_LE(printed.height(), 4);
  // The 10 mm margin and the 50 mm of the line make 60 mm, at 10 pixels each.
  EXPECT_NEAR(printed.top(), 600, 3);
}

TEST_F(PrintBookTest, TextsAreCutAlignedAndStackedAsPrinted) {
  clsPrintBook book;
  InitWide(book);
  const QFont font = Face(10);
  const float lineHeight = book.PrinterTextHeight(font, QStringLiteral("A"));
  const float textWidth = book.PrinterTextWidth(font, QStringLiteral("ABCDEF"));
  // Centred in a box narrower than the text, cut from its end.
  book.PrintText(QStringLiteral("ABCDEF"), font, 0, 0, textWidth * 0.6f, 10, PRINTBOOK_ALIGN_CENTER,
                 PRINTBOOK_VALIGN_TOP, false, 1, 0, true);
  // Right-aligned and wider than its box: starts left of the box.
  book.PrintText(QStringLiteral("RIGHTWIDE"), font, 100, 20, 5, 10, PRINTBOOK_ALIGN_RIGHT,
                 PRINTBOOK_VALIGN_TOP);
  // Stacked at one line height when 1.5 would not fit; cut to three in three lines.
  book.PrintText(QStringLiteral("VWXYZ"), font, 20, 40, 10, lineHeight * 5, PRINTBOOK_ALIGN_LEFT,
                 PRINTBOOK_VALIGN_TOP, true, 1.5f);
  // Three lines and a little slack fit, so K, L and M stay and N is cut. The slack keeps rounding
  // from costing the third line.
  book.PrintText(QStringLiteral("KLMNO"), font, 40, 40, 10, lineHeight * 3.01f,
                 PRINTBOOK_ALIGN_LEFT, PRINTBOOK_VALIGN_TOP, true, 1.5f, 0, true);
  book.Execute();
  // Words are looked up by their text, which works because the samples use different letters; a
  // stacked text comes back as words of one character.
  QHash<QString, QRectF> at;
  for (const TestSupport::PdfWord& word : TestSupport::PdfWords(Pdf()))
    at.insert(word.text, word.box);
  QStringList cut;
  // How many letters fit depends on the font, so several beginnings are accepted, but exactly one
  // of them may be on the page.
  for (const QString& text : QStringList{"ABC", "ABCD", "ABCDE", "AB"})
    if (at.contains(text)) cut << text;
  ASSERT_EQ(cut.size(), 1) << at.keys().join(u' ').toStdString();
  EXPECT_LT(book.PrinterTextWidth(font, cut.first()), textWidth * 0.6f);
  EXPECT_LT(at.value(QStringLiteral("RIGHTWIDE")).left(), 10 + 100);
  // The right edge stays at the box's: 10 mm margin, 100 left and 5 wide make 115, and the surplus
  // sticks out to the left.
  EXPECT_NEAR(at.value(QStringLiteral("RIGHTWIDE")).right(), 10 + 105, 1);
  for (int i = 0; i < 5; ++i) {
    const QString character(QChar(u'V' + i));
    ASSERT_TRUE(at.contains(character)) << i;
    // The distance is one line height; at the requested 1.5 the five characters would need seven
    // lines where five fit.
    EXPECT_NEAR(at.value(character).top() - at.value(QStringLiteral("V")).top(), lineHeight * i,
                0.5)
        << i;
  }
  EXPECT_TRUE(at.contains(QStringLiteral("M")));
  EXPECT_FALSE(at.contains(QStringLiteral("N")));
  EXPECT_NEAR(at.value(QStringLiteral("M")).top() - at.value(QStringLiteral("K")).top(),
              lineHeight * 2, 0.5);
}

TEST(PrintBookTargetTest, AVerticalWritingFacePlacesTheLastCharacterOnTop) {
  QImage image(400, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Telvane2::PrintBookTarget target(painter, 15, 4);
  QFont vertical(QStringLiteral("@IPAGothic"));
  vertical.setPointSizeF(20);
  // "-." in the vertical face: the wide dash lands above the dot.
  target.DrawStackedText(QStringLiteral("-."), vertical, 0, 0, 30, 60, PRINTBOOK_ALIGN_LEFT,
                         PRINTBOOK_VALIGN_TOP, 1, 0, false);
  // The painter has to finish before the pixels of the image are read.
  painter.end();
  const double lineHeight = target.TextHeight(QStringLiteral("."));
  // Turns the height of one line from millimetres into pixels, which parts the picture between the
  // first and the second character.
  const int split = static_cast<int>(lineHeight * 56.7 / 15);
  const QRect top = TestSupport::InkBounds(image, QRect(0, 0, 400, split));
  const QRect bottom = TestSupport::InkBounds(image, QRect(0, split, 400, 400 - split));
  // The dot is small and square, the dash wide and flat.
  EXPECT_LT(top.width(), bottom.width());
}

TEST_F(PrintBookTest, FontSizesFollowTheZoomOnPaperAndInThePreview) {
  clsPrintBook book;
  InitWide(book, 0.5f);
  book.PrintText(QStringLiteral("HHHH"), Face(20), 0, 0, 200, 20, PRINTBOOK_ALIGN_LEFT,
                 PRINTBOOK_VALIGN_TOP);
  book.Execute();
  const QList<TestSupport::PdfWord> words = TestSupport::PdfWords(Pdf());
  ASSERT_EQ(words.size(), 1);
  // 20 points at zoom 0.5 print at 10: about 3.5 mm of line height.
  const double printed = words.first().box.height();
  EXPECT_NEAR(printed, book.PrinterTextHeight(Face(10), QStringLiteral("H")), 0.8);
  // Both zooms apply in the preview: 20 points at 0.5 and again at 0.5 are 5 points, the size of
  // the reference text.
  book.PreviewZoomRatio = 0.5;
  QImage picture;
  book.ShowPreview(picture, 1);
  QImage reference(picture.size(), QImage::Format_RGB32);
  reference.fill(Qt::white);
  // 3780 dots a metre are 96 dpi, the preview's scale. It is set before the painter starts,
  // because a point size turns into pixels by this value.
  reference.setDotsPerMeterX(3780);
  reference.setDotsPerMeterY(3780);
  {
    QPainter painter(&reference);
    painter.setFont(Face(5));
    painter.drawText(QPointF(10, 100), QStringLiteral("HHHH"));
  }
  // Only the extent of the ink is compared, so the place where the reference text stands does not
  // matter.
  EXPECT_NEAR(TestSupport::InkBounds(picture).height(), TestSupport::InkBounds(reference).height(),
              1);
  EXPECT_NEAR(TestSupport::InkBounds(picture).width(), TestSupport::InkBounds(reference).width(),
              2);
}

TEST_F(PrintBookTest, AChartDrawsIntoTheBookAtAThirdOfItsUnits) {
  clsPrintBook book;
  InitWide(book);
  book.SetVirtualSize(180, 250);
  Telvane2::clsChartObject chart;
  chart.SetPrintBookObject(&book);
  // Three chart units go to a millimetre, and 104 of them are kept off each direction: 180 x 3 -
  // 104 = 436 and 250 x 3 - 104 = 646.
  EXPECT_FLOAT_EQ(chart.Width(), 436);
  EXPECT_FLOAT_EQ(chart.Height(), 646);

  Telvane2::clsChartWrapper surface;
  surface.SetPrintBookObject(&book);
  surface.SetDrawWidth(1);
  surface.SetForeColor(kRed);
  surface.SetFillColor(0x00FF00);
  // Here the arguments are two end points, while the book stores a corner and a size: left 52 / 3
  // = 17.333, top 50 / 3 = 16.667, width 300 / 3 = 100.
  surface.DrawLine(52, 50, 352, 50);
  // Style 0 fills the circle and style 1 leaves it open; the filled one is recorded in the fill
  // colour, not the line colour.
  surface.SetFillStyle(0);
  surface.DrawCircle(30, 30, 9);
  surface.SetFillStyle(1);
  surface.DrawCircle(30, 30, 9);
  surface.SetCurrentX(60);
  surface.SetCurrentY(90);
  surface.PrintText(QStringLiteral("A"));
  // Recorded at 60 / 3 = 20 and 90 / 3 = 30 again, so printing "A" did not move the current
  // position.
  surface.PrintText(QStringLiteral("B"));
  const clsPrintBook::Page& page = book.Pages().first();
  ASSERT_EQ(page.size(), 5);
  EXPECT_NEAR(page[0].Left, 17.333, 1e-3);
  EXPECT_NEAR(page[0].Top, 16.667, 1e-3);
  EXPECT_NEAR(page[0].Width, 100, 1e-3);
  EXPECT_FLOAT_EQ(page[0].Height, 0);
  // A pen of 1 on the chart surface is recorded as 2 in the book.
  EXPECT_FLOAT_EQ(page[0].DrawWidth, 2);
  EXPECT_EQ(page[0].ForeColor, kRed);
  EXPECT_TRUE(page[1].Fill);
  EXPECT_FALSE(page[2].Fill);
  EXPECT_EQ(page[1].ForeColor, 0x00FF00);
  EXPECT_FLOAT_EQ(page[3].Left, 20);
  EXPECT_FLOAT_EQ(page[4].Left, 20);
  EXPECT_FLOAT_EQ(page[4].Top, 30);
  EXPECT_GT(page[3].Width, 0);
  // Ending the drawing opens a new page, so the next chart does not land on top of this one.
  surface.EndDraw();
  EXPECT_EQ(book.Pages().size(), 2);
}

}  // namespace
