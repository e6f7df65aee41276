#include "controls/cardviews/ctlEmitLabelView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;

const QString kEmitLabelRoutine = QStringLiteral("ctlEmitLabelView");

// The label's face pictures, in pixels: the ground shows through the rounded
// corners and the punched hole.
const QColor kLabelGroundColor{224, 224, 224};
const QColor kLabelFrontColor{255, 255, 151};
const QColor kLabelBackColor{255, 255, 255};
constexpr double kLabelCornerRadius = 7.0;
constexpr double kLabelHoleCentreX = 84.0;
constexpr double kLabelHoleCentreY = 141.0;
constexpr double kLabelHoleRadius = 11.5;
constexpr int kLabelPunchRadiusTwips = 120;
constexpr int kLabelDotRadiusTwips = 15;
constexpr int kLabelTextOffsetTwips = 15;

double LabelPixels(int twips) {
  return static_cast<double>(twips) / kTwipsPerPixel;
}

// The top left corner of a cell, in twips.
QPoint LabelCellCorner(const EmitLabelDrawing::Cell& cell) {
  return {EmitLabelDrawing::kGridOriginTwips + EmitLabelDrawing::kCellTwips * cell.column,
          EmitLabelDrawing::kGridOriginTwips + EmitLabelDrawing::kCellTwips * cell.row};
}

}  // namespace

// The size is the label's own, whatever a host asks for.
ctlEmitLabelView::ctlEmitLabelView(QWidget* parent) : QWidget(parent) {
  setFixedSize(ToPixels(kWidthTwips), ToPixels(kHeightTwips));
  setMouseTracking(true);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  DrawEmitLabel();
}

void ctlEmitLabelView::setLabelSide(int labelSide) {
  labelSide_ = labelSide;
  DrawEmitLabel();
}

void ctlEmitLabelView::setDrawBackGround(bool drawBackGround) {
  drawBackGround_ = drawBackGround;
  DrawEmitLabel();
}

void ctlEmitLabelView::setEmitCheckerObject(const OrvikClient2::clsEmitChecker* checker) {
  drawing_.SetEmitChecker(checker);
  DrawEmitLabel();
}

void ctlEmitLabelView::setEmitCardObject(const OrvikClient2::clsEmitCardData* card) {
  drawing_.SetEmitCard(card);
  DrawEmitLabel();
}

void ctlEmitLabelView::setUnitToControlTableObject(
    const Platform::KeyedCollection<QVariant>* table) {
  drawing_.SetUnitToControlTable(table);
  DrawEmitLabel();
}

void ctlEmitLabelView::setCourseDataObject(const OrvikClient2::clsCourseData* course) {
  drawing_.SetCourse(course);
  DrawEmitLabel();
}

void ctlEmitLabelView::DrawEmitLabel() {
  if (!drawBackGround_)
    pictureIndex_ = kPlainPicture;
  else
    pictureIndex_ = labelSide_ == EmitLabelDrawing::kFront ? kFrontPicture : kBackPicture;
  marks_ = drawing_.Marks();
  update();
}

void ctlEmitLabelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintFace(painter);
  for (const EmitLabelDrawing::Mark& mark : marks_) PaintMark(painter, mark);
}

void ctlEmitLabelView::PaintFace(QPainter& painter) const {
  if (pictureIndex_ == kPlainPicture) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.fillRect(rect(), kLabelGroundColor);
  QPainterPath face;
  face.setFillRule(Qt::OddEvenFill);
  face.addRoundedRect(QRectF(rect()), kLabelCornerRadius, kLabelCornerRadius);
  face.addEllipse(QPointF(kLabelHoleCentreX, kLabelHoleCentreY), kLabelHoleRadius,
                  kLabelHoleRadius);
  painter.fillPath(face, pictureIndex_ == kFrontPicture ? kLabelFrontColor : kLabelBackColor);
}

void ctlEmitLabelView::PaintMark(QPainter& painter, const EmitLabelDrawing::Mark& mark) const {
  const auto cell = EmitLabelDrawing::CodeToCell(mark.code, labelSide_);
  if (!cell) return;
  const QPoint corner = LabelCellCorner(*cell);
  if (mark.kind == EmitLabelDrawing::MarkKind::Text) {
    const QSize size = painter.fontMetrics().size(Qt::TextSingleLine, mark.text);
    const double cellPixels = LabelPixels(EmitLabelDrawing::kCellTwips);
    const QRectF place(
        LabelPixels(corner.x() + kLabelTextOffsetTwips) + (cellPixels - size.width()) / 2,
        LabelPixels(corner.y() + kLabelTextOffsetTwips) + (cellPixels - size.height()) / 2,
        size.width(), size.height());
    painter.setPen(mark.color);
    painter.drawText(place, Qt::TextSingleLine, mark.text);
    return;
  }
  const int radius = mark.kind == EmitLabelDrawing::MarkKind::Punch ? kLabelPunchRadiusTwips
                                                                    : kLabelDotRadiusTwips;
  const int half = EmitLabelDrawing::kCellTwips / 2;
  painter.setPen(mark.color);
  painter.setBrush(mark.color);
  painter.drawEllipse(QPointF(LabelPixels(corner.x() + half), LabelPixels(corner.y() + half)),
                      LabelPixels(radius), LabelPixels(radius));
}

void ctlEmitLabelView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  Common::RunEventHandler(kEmitLabelRoutine, [this, point] {
    setToolTip(EmitLabelDrawing::CodeTextAtPoint(labelSide_, point.x() * kTwipsPerPixel,
                                                 point.y() * kTwipsPerPixel));
  });
}

// A click on the front shows the back; on the back or the plain picture, the front.
void ctlEmitLabelView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  Common::RunEventHandler(kEmitLabelRoutine, [this] {
    setLabelSide(pictureIndex_ == kFrontPicture ? EmitLabelDrawing::kBack
                                                : EmitLabelDrawing::kFront);
  });
}

ORVIK_REGISTER_CONTROL(ctlEmitLabelView)

}  // namespace OrvikClientCtrl2
