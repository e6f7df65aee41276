/*
 * Takes every measure in twips and divides by kTwipsPerPixel just before handing it to the
 * painter; text measures come back multiplied by the same factor. SetFontClass picks the font for
 * both measuring and printing, so it has to come before TextWidth, TextHeight and Print. The
 * drawing methods don't test the band themselves; a caller learns from Shows whether an item
 * reaches it. Without a painter they return at once, while measuring still works.
 */
#include "controls/resultviews/RankChangePicture.h"

#include <QPainter>
#include <QPen>

#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::kTwipsPerPixel;

QRectF PictureRect(double x, double y, double width, double height) {
  return QRectF(x / kTwipsPerPixel, y / kTwipsPerPixel, width / kTwipsPerPixel,
                height / kTwipsPerPixel);
}

}  // namespace

RankChangePicture::RankChangePicture(QPainter* painter, double scaleWidth, double bandTop,
                                     double bandBottom)
    : painter_(painter),
      scaleWidth_(scaleWidth),
      bandTop_(bandTop),
      bandBottom_(bandBottom),
      widths_(QFont()) {
  for (int sizeClass = 1; sizeClass <= int(fonts_.size()); ++sizeClass)
    Common::basCommonFunction::ApplyCommonFont(fonts_[sizeClass - 1], sizeClass, false, false);
  // sizeClass_ is still 0 here, so this call passes the early return in SetFontClass and replaces
  // the default font in widths_; fonts_ must be filled before it.
  SetFontClass(1);
}

// Both edges count: with a band from 1000 to 2000, an item from 900 to 1000 shows and one starting
// at 2001 does not.
bool RankChangePicture::Shows(double top, double bottom) const {
  return painter_ != nullptr && bottom >= bandTop_ && top <= bandBottom_;
}

void RankChangePicture::FillBox(double x, double y, double width, double height,
                                const QColor& color) {
  if (painter_ != nullptr) painter_->fillRect(PictureRect(x, y, width, height), color);
}

void RankChangePicture::OutlineBox(double x, double y, double width, double height,
                                   const QColor& color) {
  if (painter_ == nullptr) return;
  // A pen of width 0 is cosmetic in Qt: one pixel wide whatever the painter's scale.
  painter_->setPen(QPen(color, 0));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(PictureRect(x, y, width, height));
}

void RankChangePicture::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  if (painter_ == nullptr) return;
  painter_->setPen(QPen(color, 0));
  painter_->drawLine(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel),
                    QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
}

void RankChangePicture::SetFontClass(int sizeClass) {
  // Keeps widths_ when the class stays the same, and relies on nothing else having changed the
  // painter's font meanwhile.
  if (sizeClass == sizeClass_) return;
  sizeClass_ = sizeClass;
  widths_ = Common::TextWidths(fonts_.at(sizeClass - 1));
  if (painter_ != nullptr) painter_->setFont(fonts_.at(sizeClass - 1));
}

double RankChangePicture::TextWidth(const QString& text) const {
  return widths_.Advance(text) * kTwipsPerPixel;
}

double RankChangePicture::TextHeight() const {
  return widths_.Metrics().height() * kTwipsPerPixel;
}

void RankChangePicture::Print(double x, double y, const QString& text, const QColor& color) {
  if (painter_ == nullptr) return;
  painter_->setPen(color);
  // drawText takes the baseline at this point, so the ascent, already in pixels, is added to make
  // y the top of the text.
  painter_->drawText(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel + widths_.Metrics().ascent()), text);
}

}  // namespace OrvikClientCtrl2
