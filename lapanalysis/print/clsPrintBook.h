#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

#include "lapanalysis/model/TelvaneConstants.h"
#include "lapanalysis/print/clsPrintBookLine.h"

class QPrinter;
class QWidget;

namespace Telvane2 {

class PrintBookTarget;

// The library's paged drawing book, created by hosts by the name
// "Telvane2.clsPrintBook". Init sets it up for a printer, paper and margins;
// drawing calls only record items on the current page, in virtual units (one
// is ZoomRatio millimetres); several virtual pages may share a sheet. The
// recorded book is played to the printer (Execute) or one sheet at a time into
// a preview picture (ShowPreview); playback never changes it.
class clsPrintBook {
 public:
  using Page = QList<clsPrintBookLine>;

  // Preview size relative to the paper; 0 or less previews at life size.
  float PreviewZoomRatio = 0;

  // `orientation`: 1 portrait, 2 landscape. Without any printer, or with a
  // paper or orientation code beyond 16 bits, raises Platform::RuntimeError.
  void Init(const QString& printerName, int paperSize, int orientation, float marginLeft,
            float marginTop, float marginBottom, float marginRight, float zoomRatio);
  void NewPage();
  void SetVirtualSize(float virtualPrintAreaX, float virtualPrintAreaY, bool autoEnlarge = true,
                      int pageAlign = PRINTBOOK_ALIGN_CENTER,
                      int pageValign = PRINTBOOK_VALIGN_MIDDLE);
  void SetSeparation(int rowCount, int colCount, float rowInterval, float colInterval);

  // Pages StartPage to EndPage (0: to the last) to the current printer. A
  // StartPage below 1, or no printer, raises Platform::RuntimeError.
  void Execute(int startPage = 1, int endPage = 0) const;
  // Sheet PageNum (from 1) drawn into a white picture of the paper's size at
  // PreviewZoomRatio; a sheet outside the book leaves it blank. Never fails.
  void ShowPreview(QImage& previewPicture, int pageNum);

  // Recording; before Init they raise Platform::RuntimeError(ObjectNotSet).
  void PrintText(const QString& expression, const QFont& textFont, float left, float top,
                 float width, float height, int textAlign, int textValign, bool isLandscape = false,
                 float chrHeight = 1, qint32 textColor = 0, bool autoStringCut = false);
  void DrawBox(float left, float top, float width, float height, float color, float drawWidth,
               bool fill);
  void DrawLine(float left, float top, float width, float height, float color, float drawWidth);
  void DrawCircle(float x, float y, float radius, float color, bool fill);

  float MarginTop() const { return marginTop_; }
  float MarginBottom() const { return marginBottom_; }
  float MarginLeft() const { return marginLeft_; }
  float MarginRight() const { return marginRight_; }
  float Height() const { return virtualHeight_ / virtualZoomRatio_; }
  float Width() const { return virtualWidth_ / virtualZoomRatio_; }
  float VirtualZoomRatio() const { return virtualZoomRatio_; }
  void setVirtualZoomRatio(float ratio) { virtualZoomRatio_ = ratio == 0 ? 1 : ratio; }
  float PrintedAreaWidth() const { return printedAreaWidth_ / virtualZoomRatio_; }
  void setPrintedAreaWidth(float width) { printedAreaWidth_ = width * virtualZoomRatio_; }
  float PrintedAreaHeight() const { return printedAreaHeight_ / virtualZoomRatio_; }
  void setPrintedAreaHeight(float height) { printedAreaHeight_ = height * virtualZoomRatio_; }
  int RowCount() const { return rowCount_; }
  int ColCount() const { return colCount_; }
  float ZoomRatio() const { return zoomRatio_; }
  int PageCount() const { return pageCount_; }
  // The printer the pages are laid out for: the current one, chosen by Init,
  // or without a printer a page of the paper asked for (A4 when the paper
  // names none) that prints nowhere, so that a book previews on any computer.
  QPrinter* PrinterObject() const;
  // The printer Execute prints on; raises Platform::RuntimeError
  // (InvalidArgument) when the computer has none.
  QPrinter& RequiredPrinter() const;
  // Text measured on the printer in millimetres, as the recorded text will print.
  float PrinterTextWidth(const QFont& font, const QString& text) const;
  float PrinterTextHeight(const QFont& font, const QString& text) const;
  // Closes a window, ignoring every error; nothing for nullptr.
  static void TryUnload(QWidget* formObject);

  // Every page in recording order (read-only: the book owns them).
  const QList<Page>& Pages() const { return pages_; }
  // The sheet size in millimetres.
  float PaperWidth() const { return areaWidth_ + marginLeft_ + marginRight_; }
  float PaperHeight() const { return areaHeight_ + marginTop_ + marginBottom_; }
  // The number of sheets the pages fill (a trailing empty page fills none).
  int SheetCount() const;

 private:
  void SelectPrinter(const QString& printerName) const;
  clsPrintBookLine& Record(clsPrintBookLine line);
  // The origin of the virtual page placed `placed`-th on its sheet, in millimetres.
  QPointF PageOrigin(int placed) const;
  void PlayPage(PrintBookTarget& target, const Page& page, QPointF origin, double scale) const;
  void PlayText(PrintBookTarget& target, const clsPrintBookLine& line, QPointF origin,
                double scale) const;

  float marginTop_ = 0;
  float marginLeft_ = 0;
  qint16 marginBottom_ = 0;
  float marginRight_ = 0;
  float rowInterval_ = 0;
  float colInterval_ = 0;
  float zoomRatio_ = 0;
  float virtualZoomRatio_ = 0;
  float areaLeft_ = 0;
  float areaTop_ = 0;
  float alignOffsetX_ = 0;
  float alignOffsetY_ = 0;
  float areaWidth_ = 0;
  float areaHeight_ = 0;
  float cellWidth_ = 0;
  float cellHeight_ = 0;
  float virtualWidth_ = 0;
  float virtualHeight_ = 0;
  int rowCount_ = 0;
  int colCount_ = 0;
  QList<Page> pages_;
  int pageCount_ = 0;
  bool pageUsed_ = false;
  float printedAreaHeight_ = 0;
  float printedAreaWidth_ = 0;
  // The page laid out for while the computer has no printer.
  std::shared_ptr<QPrinter> pagePrinter_;
};

}  // namespace Telvane2
