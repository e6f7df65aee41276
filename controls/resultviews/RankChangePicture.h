#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

#include "common/TextWidths.h"

class QPainter;

namespace OrvikClientCtrl2 {

// The surface the rank-change chart draws on, measured in twips: filled
// boxes, box outlines and lines in a colour, and texts printed from their
// top-left corner in the program's font of a size class. Only a band of the
// surface is painted (the part on screen); items wholly outside it skip
// their drawing, so a long chart costs only what shows.
class RankChangePicture {
 public:
  // `scaleWidth`: the surface's inner width in twips; the band runs from
  // `bandTop` to `bandBottom` twips. Without a painter nothing is drawn.
  RankChangePicture(QPainter* painter, double scaleWidth, double bandTop, double bandBottom);

  double ScaleWidth() const { return scaleWidth_; }
  // Whether anything from `top` down to `bottom` twips reaches the band.
  bool Shows(double top, double bottom) const;
  void FillBox(double x, double y, double width, double height, const QColor& color);
  void OutlineBox(double x, double y, double width, double height, const QColor& color);
  void Line(double x1, double y1, double x2, double y2, const QColor& color);
  // The program's font of size class 1 to 5 for the texts that follow.
  void SetFontClass(int sizeClass);
  double TextWidth(const QString& text) const;
  double TextHeight() const;
  void Print(double x, double y, const QString& text, const QColor& color);

 private:
  QPainter* painter_;
  double scaleWidth_;
  double bandTop_;
  double bandBottom_;
  std::array<QFont, 5> fonts_;
  int sizeClass_ = 0;
  // A redraw measures the same names and times as the one before.
  mutable Common::TextWidths widths_;
};

}  // namespace OrvikClientCtrl2
