/*
 * Records drawing calls as items on virtual pages and plays them back on a printer or into a
 * picture. Init must come first: it fixes paper and margins and opens the first page;
 * SetSeparation and then SetVirtualSize may refine cell, zoom and alignment. Items are stored
 * without the book's zoom, so playback applies the one in force when it runs to all pages alike.
 * Execute and ShowPreview share PageOrigin for the place on the sheet and PlayPage for the items.
 */
#include "lapanalysis/print/clsPrintBook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ComponentFactory.h"
#include "lapanalysis/common/basTelvaneCommonPrinter.h"
#include "lapanalysis/print/PrintBookTarget.h"
#include "platform/PrinterDevices.h"
#include "platform/PrinterPaper.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

ORVIK_REGISTER_COMPONENT(Telvane2, clsPrintBook, [] { return std::make_shared<clsPrintBook>(); });

namespace {

// The screen the preview is drawn for: 15 twips a pixel.
constexpr double kScreenTwipsPerPixel = 15.0;
constexpr int kWindowsPortrait = 1;
constexpr int kWindowsLandscape = 2;

// Lines, boxes and circles carry their colour as float, which is exact up to 16777216 and so holds
// a 24-bit colour unchanged. A value that cannot be converted becomes 0.
qint32 ColorOf(float color) {
  return Platform::Rounding::ToLongHalfEven(color).value_or(0);
}

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. The bottom margin is the
// one margin kept this way.
qint16 WholeMillimetres(float value) {
  return static_cast<qint16>(Platform::Rounding::ToLongHalfEven(value).value_or(0));
}

qint16 SixteenBits(int value, const char* what) {
  if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QLatin1String(what));
  return static_cast<qint16>(value);
}

}  // namespace

QPrinter& clsPrintBook::RequiredPrinter() const { return basTelvaneCommon::RequiredPrinter(); }

// Asks for the current printer at each call, so it follows a later change of printer. Without one
// it may be null before Init, which is why the text measures test for it.
QPrinter* clsPrintBook::PrinterObject() const {
  if (QPrinter* printer = Platform::PrinterDevices::Current().CurrentPrinter()) return printer;
  return pagePrinter_.get();
}

// Matches the whole name, case included; an unknown name leaves the current printer as it was. The
// choice is made in the shared device list, not in the book, so the method can be const.
void clsPrintBook::SelectPrinter(const QString& printerName) const {
  Platform::PrinterDevices& devices = Platform::PrinterDevices::Current();
  const QStringList names = devices.DeviceNames();
  const qsizetype position = names.indexOf(printerName);
  if (position >= 0) devices.MakeCurrent(static_cast<int>(position));
}

// Sets up the printer's page first, since the printable area read further down depends on it. Both
// codes are narrowed before a layout field changes, so an Overflow leaves the earlier layout and
// pages in place. A later call drops all recorded pages.
void clsPrintBook::Init(const QString& printerName, int paperSize, int orientation,
                        float marginLeft, float marginTop, float marginBottom, float marginRight,
                        float zoomRatio) {
  SelectPrinter(printerName);
  const qint16 paper = SixteenBits(paperSize, "PaperSize");
  const qint16 turn = SixteenBits(orientation, "Orientation");
  // Made once and kept for later calls. The PDF format lets a QPrinter work without a device;
  // Execute goes through RequiredPrinter, so the book paints nothing on this one.
  if (Platform::PrinterDevices::Current().CurrentPrinter() == nullptr && !pagePrinter_) {
    pagePrinter_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    pagePrinter_->setOutputFormat(QPrinter::PdfFormat);
    pagePrinter_->setPageSize(QPageSize(QPageSize::A4));
  }
  QPrinter& printer = *PrinterObject();
  const QPageSize pageSize = Platform::PrinterPaper::PageSizeForCode(paper);
  if (pageSize.isValid()) printer.setPageSize(pageSize);
  if (turn == kWindowsPortrait || turn == kWindowsLandscape)
    printer.setPageOrientation(turn == kWindowsLandscape ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);

  zoomRatio_ = zoomRatio == 0 ? 1 : zoomRatio;
  marginLeft_ = marginLeft;
  marginTop_ = marginTop;
  marginBottom_ = WholeMillimetres(marginBottom);
  marginRight_ = marginRight;

  const QRectF printable = printer.pageRect(QPrinter::Millimeter);
  const float ox = static_cast<float>(basTelvaneCommon::OffsetX(printer));
  const float pw = static_cast<float>(basTelvaneCommon::PaperWidth(printer));
  const float sw = static_cast<float>(printable.width());
  // The strip at the right outside the printable area. With paper 210 wide, 200 printable and an
  // offset of 4 it is 6; margins asked as 10 and 5 become 10 and 6, the area is 200 - 6 - 0 = 194
  // wide, and 10 + 194 + 6 gives 210 again.
  const float right = pw - sw - ox;
  marginLeft_ = std::max(marginLeft_, ox);
  marginRight_ = std::max(marginRight_, right);
  areaLeft_ = marginLeft_ - ox;
  areaWidth_ = sw - (marginLeft_ - ox) - (marginRight_ - right);
  alignOffsetX_ = 0;
  cellWidth_ = areaWidth_;
  virtualWidth_ = areaWidth_ / zoomRatio_;

  const float oy = static_cast<float>(basTelvaneCommon::OffsetY(printer));
  const float ph = static_cast<float>(basTelvaneCommon::PaperHeight(printer));
  const float sh = static_cast<float>(printable.height());
  const float bottom = ph - sh - oy;
  marginTop_ = std::max(marginTop_, oy);
  if (marginBottom_ < bottom) marginBottom_ = WholeMillimetres(bottom);
  areaTop_ = marginTop_ - oy;
  areaHeight_ = sh - (marginTop_ - oy) - (marginBottom_ - bottom);
  cellHeight_ = areaHeight_;
  virtualHeight_ = areaHeight_ / zoomRatio_;
  alignOffsetY_ = 0;

  virtualZoomRatio_ = 1;
  rowCount_ = 1;
  colCount_ = 1;
  rowInterval_ = 0;
  colInterval_ = 0;
  pageCount_ = 0;
  pages_.clear();
  // Makes NewPage add the first page; if an unused page had left this false, NewPage would return
  // at once and the book would have none.
  pageUsed_ = true;
  NewPage();
}

// Does nothing while the current page has no item, so repeated calls add no blank pages and only
// the last page can be empty. Record counts the page when its first item arrives.
void clsPrintBook::NewPage() {
  if (!pageUsed_) return;
  pageUsed_ = false;
  pages_.append(Page());
  setPrintedAreaHeight(0);
  setPrintedAreaWidth(0);
}

// Fits a page of x by y virtual units into the current cell. A zero side follows the cell's
// proportions: in a cell of 200 by 100, a height of 50 gives a width of 100. Call SetSeparation
// before this, because it changes the cell and clears the size and alignment set here.
void clsPrintBook::SetVirtualSize(float x, float y, bool autoEnlarge, int pageAlign,
                                  int pageValign) {
  virtualZoomRatio_ = 1;
  if (x == 0 && y == 0) return;
  if (cellWidth_ == 0 || cellHeight_ == 0) return;
  if (x == 0)
    x = y * cellWidth_ / cellHeight_;
  else if (y == 0)
    y = x * cellHeight_ / cellWidth_;
  virtualWidth_ = x;
  virtualHeight_ = y;
  // The tighter direction decides. A page of 360 by 400 in a cell of 180 by 250 gives min(0.5,
  // 0.625) = 0.5; it then takes 180 by 200, and middle alignment moves it down by (250 - 200) / 2
  // = 25.
  const float fit = std::min(cellWidth_ / x, cellHeight_ / y);
  if (fit < 1 || autoEnlarge) zoomRatio_ = fit;
  alignOffsetX_ = pageAlign == PRINTBOOK_ALIGN_CENTER  ? (cellWidth_ - x * zoomRatio_) / 2
                  : pageAlign == PRINTBOOK_ALIGN_RIGHT ? cellWidth_ - x * zoomRatio_
                                                       : 0;
  alignOffsetY_ = pageValign == PRINTBOOK_VALIGN_MIDDLE   ? (cellHeight_ - y * zoomRatio_) / 2
                  : pageValign == PRINTBOOK_VALIGN_BOTTOM ? cellHeight_ - y * zoomRatio_
                                                          : 0;
}

// Splits the area into equal cells, one for each virtual page of a sheet, with the intervals in
// millimetres. It divides the zoom in force, so a second call shrinks the pages further instead of
// starting from Init's zoom.
void clsPrintBook::SetSeparation(int rowCount, int colCount, float rowInterval, float colInterval) {
  rowInterval_ = rowInterval;
  rowCount_ = rowCount <= 0 ? 1 : rowCount;
  colCount_ = colCount <= 0 ? 1 : colCount;
  colInterval_ = colInterval;
  virtualZoomRatio_ = 1;
  zoomRatio_ = zoomRatio_ / static_cast<float>(std::max(rowCount_, colCount_));
  cellWidth_ = (areaWidth_ - colInterval_ * static_cast<float>(colCount_ - 1)) /
               static_cast<float>(colCount_);
  // Two rows and one column in an area of 190 by 270 with a gap of 10 give cells 130 high; at the
  // halved zoom of 0.5 the virtual page is 380 by 260.
  cellHeight_ = (areaHeight_ - rowInterval_ * static_cast<float>(rowCount_ - 1)) /
                static_cast<float>(rowCount_);
  alignOffsetX_ = 0;
  alignOffsetY_ = 0;
  virtualWidth_ = cellWidth_ / zoomRatio_;
  virtualHeight_ = cellHeight_ / zoomRatio_;
}

// All drawing calls reach the page through here. The reference points into the page's list, so use
// it before the next item is added.
clsPrintBookLine& clsPrintBook::Record(clsPrintBookLine line) {
  if (pages_.isEmpty())
    throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet,
                                 QStringLiteral("clsPrintBook: Init first"));
  pages_.last().append(std::move(line));
  if (!pageUsed_) {
    pageUsed_ = true;
    ++pageCount_;
  }
  return pages_.last().last();
}

void clsPrintBook::PrintText(const QString& expression, const QFont& textFont, float left,
                             float top, float width, float height, int textAlign, int textValign,
                             bool isLandscape, float chrHeight, qint32 textColor,
                             bool autoStringCut) {
  const float v = virtualZoomRatio_;
  clsPrintBookLine line;
  line.PrintObjectMode = clsPrintBookLine::kText;
  line.TextExpression = expression;
  // A font sized in pixels reports -1 here, and PlayText draws nothing for a size that is not
  // above 0.
  line.TextFontSize = static_cast<float>(textFont.pointSizeF()) * v;
  line.TextFontName = textFont.family();
  line.TextFontItalic = textFont.italic();
  line.TextFontBold = textFont.bold();
  line.TextFontUnderline = textFont.underline();
  line.Left = left * v;
  line.Top = top * v;
  line.Width = width * v;
  line.Height = height * v;
  line.TextAlign = textAlign;
  line.TextValign = textValign;
  line.IsLandscape = isLandscape;
  line.ChrHeight = chrHeight;
  line.ForeColor = textColor;
  line.AutoStringCut = autoStringCut;
  Record(std::move(line));
}

// Records a line and turns that item into a box, so both share scaling and colour conversion.
// DrawLine raises when there is no page, so the last item exists here.
void clsPrintBook::DrawBox(float left, float top, float width, float height, float color,
                           float drawWidth, bool fill) {
  DrawLine(left, top, width, height, color, drawWidth);
  clsPrintBookLine& line = pages_.last().last();
  line.PrintObjectMode = clsPrintBookLine::kBox;
  line.Fill = fill;
}

void clsPrintBook::DrawLine(float left, float top, float width, float height, float color,
                            float drawWidth) {
  const float v = virtualZoomRatio_;
  clsPrintBookLine line;
  line.PrintObjectMode = clsPrintBookLine::kLine;
  line.Left = left * v;
  line.Top = top * v;
  line.Width = width * v;
  line.Height = height * v;
  line.ForeColor = ColorOf(color);
  line.DrawWidth = drawWidth * v;
  Record(std::move(line));
}

void clsPrintBook::DrawCircle(float x, float y, float radius, float color, bool fill) {
  const float v = virtualZoomRatio_;
  clsPrintBookLine line;
  line.PrintObjectMode = clsPrintBookLine::kCircle;
  line.Left = x * v;
  line.Top = y * v;
  line.Radius = radius * v;
  line.ForeColor = ColorOf(color);
  line.Fill = fill;
  Record(std::move(line));
}

// Printer dots become millimetres through the inch: 1200 dots at 600 an inch are 50.8. No zoom
// enters, so the figure also serves as virtual units, since playback scales font sizes and
// positions alike.
float clsPrintBook::PrinterTextWidth(const QFont& font, const QString& text) const {
  QPrinter* printer = PrinterObject();
  if (printer == nullptr) return 0;
  const QFontMetricsF metrics(font, printer);
  return static_cast<float>(metrics.horizontalAdvance(text) * 25.4 / printer->logicalDpiX());
}

float clsPrintBook::PrinterTextHeight(const QFont& font, const QString& text) const {
  QPrinter* printer = PrinterObject();
  if (printer == nullptr) return 0;
  const QFontMetricsF metrics(font, printer);
  const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
  return static_cast<float>(metrics.height() * static_cast<double>(lines) * 25.4 /
                            printer->logicalDpiY());
}

void clsPrintBook::TryUnload(QWidget* formObject) {
  if (formObject == nullptr) return;
  try {
    formObject->close();
    formObject->deleteLater();
  } catch (...) {
  }
}

// Rounds up: five used pages at two by two give (5 + 3) / 4 = 2 sheets. The lower bound of 1
// covers a book before Init, whose row and column counts are 0.
int clsPrintBook::SheetCount() const {
  const int perSheet = std::max(1, rowCount_ * colCount_);
  return (pageCount_ + perSheet - 1) / perSheet;
}

// Fills a sheet row by row. With two rows of three, placed 5 is column 2 of row 1, and placed 6
// starts again at the top left.
QPointF clsPrintBook::PageOrigin(int placed) const {
  const int perSheet = std::max(1, rowCount_ * colCount_);
  const int cell = placed % perSheet;
  const int column = cell % std::max(1, colCount_);
  const int row = cell / std::max(1, colCount_);
  return QPointF(
      (cellWidth_ + colInterval_) * static_cast<float>(column) + (alignOffsetX_ + areaLeft_),
      static_cast<float>(row) * (cellHeight_ + rowInterval_) + (alignOffsetY_ + areaTop_));
}

// The painter starts with the first page that has items, so a range without one opens no print
// job. k counts recorded pages, placed those with items. An end page of 0 never equals k, so the
// loop runs to the last page.
void clsPrintBook::Execute(int startPage, int endPage) const {
  if (startPage < 1)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("StartPage below 1"));
  const int perSheet = std::max(1, rowCount_ * colCount_);
  QPainter painter;
  int placed = 0;
  for (int k = startPage; k <= pages_.size(); ++k) {
    const Page& page = pages_.at(k - 1);
    if (!page.isEmpty() && !painter.isActive()) {
      // Only a printer prints: the page of a computer without one previews.
      QPrinter& printer = RequiredPrinter();
      if (!painter.begin(&printer))
        throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                     QStringLiteral("The printer cannot start"));
    }
    if (painter.isActive()) {
      PrintBookTarget target(painter, 1440.0 / painter.device()->logicalDpiX(), 1);
      PlayPage(target, page, PageOrigin(placed), zoomRatio_);
    }
    if (!page.isEmpty()) ++placed;
    if (k == endPage) break;
    // A new sheet is begun only when the current one is full and a page with items follows, so no
    // blank sheet comes out at the end. The painter is checked because 0 pages placed also passes
    // the remainder test.
    if (k < pages_.size() && !pages_.at(k).isEmpty() && placed % perSheet == 0 &&
        painter.isActive())
      static_cast<QPrinter*>(painter.device())->newPage();
  }
  if (placed > 0) painter.end();
}

void clsPrintBook::ShowPreview(QImage& previewPicture, int pageNum) {
  if (PreviewZoomRatio <= 0) PreviewZoomRatio = 1;
  const int perSheet = std::max(1, rowCount_ * colCount_);
  const double pixelsPerMillimetre = PrintBookTarget::kTwipsPerMillimetre / kScreenTwipsPerPixel;
  // At least one pixel each way: before Init the paper measures 0, and QPainter cannot draw on a
  // null image.
  const QSize size(
      std::max(
          1, static_cast<int>(std::lround(PaperWidth() * PreviewZoomRatio * pixelsPerMillimetre))),
      std::max(1, static_cast<int>(
                      std::lround(PaperHeight() * PreviewZoomRatio * pixelsPerMillimetre))));
  previewPicture = QImage(size, QImage::Format_RGB32);
  // The screen's 96 dots an inch, so that point sizes match the pixels a millimetre.
  previewPicture.setDotsPerMeterX(3780);
  previewPicture.setDotsPerMeterY(3780);
  previewPicture.fill(Qt::white);
  if (pageNum < 1) return;
  QPainter painter(&previewPicture);
  PrintBookTarget target(painter, kScreenTwipsPerPixel, 4);
  int placed = 0;
  for (int k = (pageNum - 1) * perSheet + 1; k <= pages_.size(); ++k) {
    // PlayPage adds the origin after scaling the items, so the preview ratio has to be applied to
    // it here as well.
    const QPointF origin = PageOrigin(placed) * PreviewZoomRatio;
    PlayPage(target, pages_.at(k - 1), origin, zoomRatio_ * PreviewZoomRatio);
    if (k == pageNum * perSheet) break;
    if (!pages_.at(k - 1).isEmpty()) ++placed;
  }
}

// Plays the items in recording order, so later ones cover earlier ones. Recorded units become
// millimetres here: a Left of 20 at a scale of 0.5 with the origin at 10 lands at 20.
void clsPrintBook::PlayPage(PrintBookTarget& target, const Page& page, QPointF origin,
                            double scale) const {
  for (const clsPrintBookLine& line : page) {
    const double x = line.Left * scale + origin.x();
    const double y = line.Top * scale + origin.y();
    switch (line.PrintObjectMode) {
      case clsPrintBookLine::kText:
        PlayText(target, line, origin, scale);
        break;
      case clsPrintBookLine::kBox:
      case clsPrintBookLine::kLine:
        target.SetLinePen(line.DrawWidth * scale);
        if (line.PrintObjectMode == clsPrintBookLine::kBox)
          target.Box(x, y, x + line.Width * scale, y + line.Height * scale, line.ForeColor,
                     line.Fill);
        else
          target.Line(x, y, x + line.Width * scale, y + line.Height * scale, line.ForeColor);
        break;
      case clsPrintBookLine::kCircle:
        target.Circle(x, y, line.Radius * scale, line.ForeColor, line.Fill);
        break;
      default:
        break;
    }
  }
}

void clsPrintBook::PlayText(PrintBookTarget& target, const clsPrintBookLine& line, QPointF origin,
                            double scale) const {
  const double size = line.TextFontSize * scale;
  // Written this way round, the test also drops a size that is not a number; setPointSizeF needs a
  // value above 0.
  if (!(size > 0)) return;
  QFont font(line.TextFontName);
  font.setPointSizeF(size);
  font.setBold(line.TextFontBold);
  font.setItalic(line.TextFontItalic);
  font.setUnderline(line.TextFontUnderline);
  const double x = line.Left * scale + origin.x();
  const double y = line.Top * scale + origin.y();
  const double width = line.Width * scale;
  const double height = line.Height * scale;
  // Concerns this one text and not the paper's orientation; ChrHeight matters to the stacked form
  // alone.
  if (line.IsLandscape)
    target.DrawStackedText(line.TextExpression, font, x, y, width, height, line.TextAlign,
                           line.TextValign, line.ChrHeight, line.ForeColor, line.AutoStringCut);
  else
    target.DrawAlignedText(line.TextExpression, font, x, y, width, height, line.TextAlign,
                           line.TextValign, line.ForeColor, line.AutoStringCut);
}

}  // namespace Telvane2
