// The drawing of placed items: printer set-up, preview, borders, images and
// plain text. Formed text is in clsPrintBookFormedText.cpp.
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "client/services/ClientErrorBox.h"
#include "client/services/PrintPlaceholders.h"
#include "client/services/PrintStepFailure.h"
#include "client/services/PrintTarget.h"
#include "client/services/PrintWorkSurface.h"
#include "platform/PrinterPaper.h"
#include "client/services/basPrintManager.h"
#include "client/services/clsPrintBook.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// A preview larger than these is refused rather than allocated.
constexpr double kLargestPreviewSide = 16384;
constexpr double kLargestPreviewArea = 64.0 * 1024 * 1024;

void DebugLine(bool on, const QString& text) {
  if (on) Common::basCommonFunction::WriteDebugLog(text);
}

QPageSize PaperOfCode(int32_t paperCode, const clsPrintBook& book) {
  if (paperCode == Platform::PrinterPaper::kPaperUser)
    return Platform::PrinterPaper::CustomPageSize(book.PaperWidth(), book.PaperHeight());
  QPageSize size = Platform::PrinterPaper::PageSizeForCode(paperCode);
  if (!size.isValid()) {
    const QPageSize::PageSizeId id = QPageSize::id(paperCode);
    if (id != QPageSize::Custom) size = QPageSize(id);
  }
  if (!size.isValid())
    FailPrintStep(QStringLiteral("The printer has no paper of code %1").arg(paperCode));
  return size;
}

QPageLayout::Orientation OrientationOf(const clsPrintBook& book) {
  const QString orientation = Common::CbasGeneral::LowerCaseAscii(book.Orientation());
  if (orientation == QLatin1String("portrait") || orientation == QLatin1String("portrate"))
    return QPageLayout::Portrait;
  if (orientation == QLatin1String("landscape")) return QPageLayout::Landscape;
  return book.PaperWidth() > book.PaperHeight() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Geometry out of any range (an endless number in a document) draws nothing.
bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(),
                     [](double value) { return std::isfinite(value); });
}

int32_t PixelPosition(double pixels) {
  return Platform::Rounding::ToLongHalfEven(pixels).value_or(0);
}

}  // namespace

void clsPrintBook::InitPrinter(QPrinter& printer, int32_t paperCode) const {
  DebugLine(debugMode_,
            QStringLiteral("PrintBook.InitPrinter - PaperSize = ") + QString::number(paperCode));
  DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - mPaperName = ") + paperName_);
  DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - mPaperWidth = ") +
                            QString::number(paperWidth_));
  DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - mPaperHeight = ") +
                            QString::number(paperHeight_));
  DebugLine(debugMode_,
            QStringLiteral("PrintBook.InitPrinter - mPaperOrientation = ") + orientation_);

  QPageSize size;
  if (paperCode >= 1) {
    size = PaperOfCode(paperCode, *this);
  } else if (Platform::PrinterPaper::PaperCodeForName(paperName_) == Platform::PrinterPaper::kPaperUser) {
    DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - Using custom paper size"));
    DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - vbPRPSUser OK"));
    size = Platform::PrinterPaper::CustomPageSize(paperWidth_, paperHeight_);
    DebugLine(debugMode_, QStringLiteral("PrintBook.InitPrinter - Width/Height OK"));
  } else {
    size = PaperOfCode(Platform::PrinterPaper::PaperCodeForName(paperName_), *this);
  }
  if (!size.isValid() || !printer.setPageSize(size))
    FailPrintStep(QStringLiteral("The printer refuses the paper of this print"));
  if (!printer.setPageOrientation(OrientationOf(*this)))
    FailPrintStep(QStringLiteral("The printer refuses the orientation of this print"));

  if (!debugMode_) return;
  const QPageLayout layout = printer.pageLayout();
  const QSizeF twips = layout.fullRect(QPageLayout::Point).size() * 20.0;
  DebugLine(true, QStringLiteral("PrintBook.InitPrinter - Printer.PaperSize = ") +
                      QString::number(layout.pageSize().windowsId()));
  DebugLine(true, QStringLiteral("PrintBook.InitPrinter - Printer.Width = ") +
                      QString::number(qRound(twips.width())));
  DebugLine(true, QStringLiteral("PrintBook.InitPrinter - Printer.Height = ") +
                      QString::number(qRound(twips.height())));
  DebugLine(true, QStringLiteral("PrintBook.InitPrinter - Printer.Orientation = ") +
                      QString::number(layout.orientation() == QPageLayout::Portrait ? 1 : 2));
}

void clsPrintBook::DrawPreview(QImage& picture, int32_t pageIndex, float ratio) {
  try {
    const double twipsWide =
        Platform::Rounding::Floor(paperWidth_ * basPrintManager::kTwipsPerMillimetre * ratio);
    const double twipsHigh =
        Platform::Rounding::Floor(paperHeight_ * basPrintManager::kTwipsPerMillimetre * ratio);
    const double pixelsWide = twipsWide / Common::frmTwips::kTwipsPerPixel;
    const double pixelsHigh = twipsHigh / Common::frmTwips::kTwipsPerPixel;
    if (!(pixelsWide < kLargestPreviewSide && pixelsHigh < kLargestPreviewSide &&
          pixelsWide * pixelsHigh < kLargestPreviewArea))
      FailPrintStep(QStringLiteral("The page is too large to preview"));
    picture = PrintWorkSurface::NewSurface(std::max(1, static_cast<int>(pixelsWide)),
                                           std::max(1, static_cast<int>(pixelsHigh)));
    if (pageIndex < 1) FailPrintStep(QStringLiteral("There is no page %1").arg(pageIndex));
    if (PageCount() >= pageIndex) {
      QPainter painter(&picture);
      PrintTarget target(painter, true);
      for (const auto& item : pages_.at(pageIndex - 1))
        DrawItem(*item, target, ratio, PageCount(), pageIndex, 0, 0);
    }
  } catch (const Platform::RuntimeError& error) {
    ReleaseWorkForm();
    ShowClientError(QStringLiteral("DrawPreview"), error.description());
    return;
  }
  ReleaseWorkForm();
}

void clsPrintBook::DrawItem(const clsPrintItem& item, PrintTarget& target, float ratio,
                            int32_t pageCount, int32_t pageNumber, float offsetX, float offsetY) {
  const double r = ratio;
  if (!AllFinite({r, offsetX, offsetY, item.AreaLeft, item.AreaTop, item.AreaWidth, item.AreaHeight,
                  item.FontSize, item.X1, item.Y1, item.X2, item.Y2, item.BorderWidth}))
    return;
  auto x = [&](double pageX) { return r * (pageX - offsetX); };
  auto y = [&](double pageY) { return r * (pageY - offsetY); };
  switch (item.ItemType) {
    case opitImage: {
      const QFileInfo file(item.Value);
      if (item.Value.isEmpty() || !file.isFile()) return;
      QImage picture;
      if (!picture.load(file.filePath()))
        FailPrintStep(QStringLiteral("Invalid picture ") + item.Value);
      const QRectF box(x(item.AreaLeft), y(item.AreaTop), r * item.AreaWidth, r * item.AreaHeight);
      target.Painter().drawImage(target.Pixels(box), picture);
      return;
    }
    case opitBorder:
      DrawBorder(target, x(item.X1), y(item.Y1), x(item.X2), y(item.Y2), r * item.BorderWidth,
                 item.ForeColor);
      return;
    case opitText:
    case opitFormedText: {
      const QString text = ExpandPrintText(item.Value, item.TextFormat, pageCount, pageNumber);
      const double left = x(item.AreaLeft);
      const double top = y(item.AreaTop);
      const double width = r * item.AreaWidth;
      const double height = r * item.AreaHeight;
      if (item.ItemType == opitText || Common::basCommonFunction::IsRightToLeft()) {
        const QFont& font =
            fonts_.Font(item.FontName(), r * item.FontSize, item.FontBold, item.FontItalic);
        DrawPlainText(target, text, font, left, top, width, height, item.TextAlign, item.TextValign,
                      item.ForeColor, item.TextOverFlow == optoftHidden);
        return;
      }
      const QFont reference =
          fonts_.Font(item.FontName(), kReferenceFontSize, item.FontBold, item.FontItalic);
      const double size = reference.pointSizeF();
      FormedTextRequest request;
      request.text = text;
      request.stretchX = r * item.FontSize * item.FontWidth / 100.0 / size;
      request.stretchY = r * item.FontSize * item.FontHeight / 100.0 / size;
      request.left = left;
      request.top = top;
      request.width = width;
      request.height = height;
      request.align = item.TextAlign;
      request.valign = item.TextValign;
      request.orientation = item.TextOrientation;
      request.autoScale = item.TextAutoScale;
      request.colour = item.ForeColor;
      request.clip = item.TextOverFlow == optoftHidden;
      DrawFormedText(request, reference, target);
      return;
    }
    default:
      return;
  }
}

void clsPrintBook::DrawBorder(PrintTarget& target, double x1, double y1, double x2, double y2,
                              double width, int32_t colour) {
  QPainter& painter = target.Painter();
  painter.save();
  const QColor color = PrintColour(colour);
  // The pen masks what lies beneath where the surface can (a preview): the
  // drawn pixel is the AND of the pen and the background.
  if (painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  if (y1 == y2 || x1 == x2) {
    QRectF bar = y1 == y2 ? QRectF(QPointF(x1, y1 - width / 2), QPointF(x2, y2 + width / 2))
                          : QRectF(QPointF(x1 - width / 2, y1), QPointF(x2 + width / 2, y2));
    QRectF pixels = target.Pixels(bar.normalized());
    // Like the platform's filled box, even a bar without thickness covers a pixel.
    if (pixels.width() < 1) pixels.setWidth(1);
    if (pixels.height() < 1) pixels.setHeight(1);
    painter.fillRect(pixels, color);
  } else {
    const double penPixels = width * basPrintManager::kTwipsPerMillimetre / target.TwipsPerPixelX();
    const int penWidth = std::max(1, static_cast<int>(Platform::Rounding::Floor(penPixels + 0.5)));
    painter.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(target.PixelsX(x1), target.PixelsY(y1)),
                     QPointF(target.PixelsX(x2), target.PixelsY(y2)));
  }
  painter.restore();
}

void clsPrintBook::DrawPlainText(PrintTarget& target, const QString& text, const QFont& font,
                                 double left, double top, double width, double height,
                                 int32_t align, int32_t valign, int32_t colour, bool clip) {
  target.SetFont(font);
  QString shown = text;
  if (clip && target.TextWidth(shown) >= width) {
    // The longest beginning narrower than the box, found by halving rather
    // than by cutting one character at a time; a box of no width takes none.
    qsizetype fits = 0;
    qsizetype tooWide = shown.size();
    while (tooWide - fits > 1) {
      const qsizetype middle = (fits + tooWide) / 2;
      if (target.TextWidth(shown.left(middle)) < width)
        fits = middle;
      else
        tooWide = middle;
    }
    shown.truncate(fits);
  }
  const double textWidth = target.TextWidth(shown);
  const double textHeight = target.TextHeight();
  double x = left;
  if (align == opatCenter) x = left + (width - textWidth) / 2;
  if (align == opatRight) x = left + width - textWidth;
  double y = top;
  if (valign == opvtMiddle) y = top + (height - textHeight) / 2;
  if (valign == opvtBottom) y = top + height - textHeight;

  QPainter& painter = target.Painter();
  const QPen savedPen = painter.pen();
  painter.setPen(PrintColour(colour));
  basPrintManager::DrawTextOut(painter, shown, PixelPosition(target.PixelsX(x)),
                               PixelPosition(target.PixelsY(y)));
  painter.setPen(savedPen);
}

void clsPrintBook::ReleaseWorkForm() {
  workSurface_.reset();
}

}  // namespace OrvikClient2
