/*
 * Passes drawing calls on to a picture box or a print book, whichever was set last. Pen, colour,
 * fill and position are remembered and, for a picture box, forwarded at once; a book gets them
 * with each recorded item. A target must be set before drawing: the initial kind is the book, and
 * without one the drawing calls do nothing and texts measure 0.
 */
#include "lapanalysis/charts/clsChartWrapper.h"

#include <cmath>

#include "lapanalysis/charts/clsPictureBox.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/print/clsPrintBook.h"

namespace Telvane2 {

void clsChartWrapper::SetPictureBoxObject(clsPictureBox* pictureBox) {
  targetKind_ = kPictureBox;
  pictureBox_ = pictureBox;
  // The pointer is used at once, so a picture box must exist here, unlike a book, which is tested
  // at each use.
  pictureBox_->Cls();
  basTelvaneCommon::ApplyCommonFont(pictureBox_->Font(), false, false, false);
}

void clsChartWrapper::SetPrintBookObject(clsPrintBook* printBook) {
  targetKind_ = kPrintBook;
  printBook_ = printBook;
  bookFont_ = QFont();
  basTelvaneCommon::ApplyCommonFont(bookFont_, false, false, false);
}

void clsChartWrapper::SetDrawWidth(float width) {
  drawWidth_ = width;
  // The picture takes whole pen widths, so 1.5 becomes 2; the book later gets the unrounded value.
  if (targetKind_ == kPictureBox) pictureBox_->SetDrawWidth(static_cast<int>(std::lround(width)));
}

void clsChartWrapper::SetForeColor(qint32 color) {
  foreColor_ = color;
  if (targetKind_ == kPictureBox) pictureBox_->SetForeColor(color);
}

void clsChartWrapper::SetFillColor(qint32 color) {
  fillColor_ = color;
  if (targetKind_ == kPictureBox) pictureBox_->SetFillColor(color);
}

void clsChartWrapper::SetFillStyle(int style) {
  fillStyle_ = style;
  if (targetKind_ == kPictureBox) pictureBox_->SetFillStyle(static_cast<qint16>(style));
}

void clsChartWrapper::SetCurrentX(float x) {
  currentX_ = x;
  if (targetKind_ == kPictureBox) pictureBox_->SetCurrentX(x);
}

void clsChartWrapper::SetCurrentY(float y) {
  currentY_ = y;
  if (targetKind_ == kPictureBox) pictureBox_->SetCurrentY(y);
}

void clsChartWrapper::DrawLine(float x1, float y1, float x2, float y2) {
  if (targetKind_ == kPictureBox)
    pictureBox_->Line(x1, y1, x2, y2);
  else if (printBook_)
    printBook_->DrawLine(x1 / 3, y1 / 3, x2 / 3 - x1 / 3, y2 / 3 - y1 / 3,
                         static_cast<float>(foreColor_), drawWidth_ * 2);
}

void clsChartWrapper::DrawBox(float x1, float y1, float x2, float y2) {
  if (targetKind_ == kPictureBox)
    pictureBox_->Box(x1, y1, x2, y2);
  else if (printBook_)
    printBook_->DrawBox(x1 / 3, y1 / 3, x2 / 3 - x1 / 3, y2 / 3 - y1 / 3,
                        static_cast<float>(foreColor_), drawWidth_ * 2, false);
}

void clsChartWrapper::PrintText(const QString& expression) {
  if (targetKind_ == kPictureBox)
    pictureBox_->Print(expression);
  else if (printBook_)
    printBook_->PrintText(expression, bookFont_, currentX_ / 3, currentY_ / 3,
                          TextWidth(expression), TextHeight(expression), PRINTBOOK_ALIGN_LEFT,
                          PRINTBOOK_VALIGN_TOP, false, 1, foreColor_, false);
}

void clsChartWrapper::DrawCircle(float x, float y, float radius) {
  if (targetKind_ == kPictureBox)
    pictureBox_->Circle(x, y, radius);
  else if (printBook_)
    printBook_->DrawCircle(x / 3, y / 3, radius / 3, static_cast<float>(fillColor_),
                           fillStyle_ == 0);
}

float clsChartWrapper::TextWidth(const QString& expression) const {
  if (targetKind_ == kPictureBox) return static_cast<float>(pictureBox_->TextWidth(expression));
  // Converts the printer's measure to chart units with a factor slightly above the 3 used for
  // positions, so texts count as a little wider than their scaled measure.
  return printBook_ ? 3.17f * printBook_->PrinterTextWidth(bookFont_, expression) : 0.0f;
}

float clsChartWrapper::TextHeight(const QString& expression) const {
  if (targetKind_ == kPictureBox) return static_cast<float>(pictureBox_->TextHeight(expression));
  return printBook_ ? 3.35f * printBook_->PrinterTextHeight(bookFont_, expression) : 0.0f;
}

void clsChartWrapper::EndDraw() {
  // A picture box has already drawn everything; the book has to close its page.
  if (targetKind_ == kPrintBook && printBook_) printBook_->NewPage();
}

}  // namespace Telvane2
