/*
 * Paints two stacked bands with one column per minute, the plan above and the current starts
 * below. ShowRow only stores the model pointer and the row and asks for a repaint; paintEvent
 * clears the widget, and Paint reads the counts from the model each time. Nothing is copied or
 * owned, so the model has to stay alive as long as the view points to it.
 */
#include "eventmanager/classes/StartTimeLineView.h"

#include <QPainter>
#include <algorithm>

#include "common/basCommonFunctionResources.h"
#include "eventmanager/classes/StartPlanModel.h"

namespace OrvikEventManager2 {

namespace {

constexpr int kPlanBase = 74;
constexpr int kCurrentBase = 170;
constexpr int kBandHeight = 59;
constexpr int kLeft = 10;
const QColor kAllColor(144, 144, 128);
const QColor kCourseColor(0, 144, 255);
const QColor kClassColor(0, 255, 255);
const QColor kMarkColor(255, 0, 255);
const QColor kHalfHourColor(176, 176, 176);

void Fill(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& color) {
  // Both corners belong to the rectangle, so a column from x0 to x0 + scale - 1 is exactly scale
  // pixels wide.
  painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), color);
}

}  // namespace

StartTimeLineView::StartTimeLineView(QWidget* parent) : QWidget(parent) {
  // Qt no longer erases the background for this widget, which makes the full fillRect in
  // paintEvent necessary.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StartTimeLineView::ShowRow(const StartPlanModel* model, int row) {
  model_ = model;
  row_ = row;
  update();
}

void StartTimeLineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  Paint(painter, width());
}

void StartTimeLineView::Paint(QPainter& painter, int width) const {
  // Row 0, the state before the first ShowRow, and a row beyond the class count draw nothing.
  if (model_ == nullptr || row_ < 1 || row_ > model_->ClassCount()) return;
  const StartPlanModel& model = *model_;
  const int first = model.FirstMinute();
  const int last = model.LastMinute();
  const int course = model.CoursePosition(row_);
  painter.setPen(palette().windowText().color());
  const QFontMetrics metrics = painter.fontMetrics();
  painter.drawText(0, metrics.ascent(), Common::basCommonFunction::GetResourceText("RES_LABEL_START_TIME_PLAN"));
  painter.drawText(0, 96 + metrics.ascent(),
                   Common::basCommonFunction::GetResourceText("RES_LABEL_START_TIME_CURRENT"));

  // Width 630 with 100 minutes between first and last gives 600 / 100 = 6 pixels a minute. A range
  // below one minute takes 2 and avoids a division by zero; a long range also stops at 2 and may
  // run past the right edge.
  const int scale = last - first < 1 ? 2 : std::clamp((width - 30) / (last - first), 2, 10);
  int highest = 0;
  for (int minute = first; minute <= last; ++minute)
    highest = std::max({highest, model.PlanCountAll()[minute], model.CurrentCountAll()[minute]});
  // A highest count of 12 gives 5 pixels a start. Above 60 the quotient 0 is raised to 1, which is
  // why bar caps its top.
  const int barScale = highest == 0 ? 3 : std::clamp(60 / highest, 1, 8);
  const auto bar = [&](int x0, int x1, int base, int count, const QColor& color) {
    const int top = barScale * count - 1 > 60 ? base - 60 : base - barScale * count + 1;
    Fill(painter, x0, top, x1, base, color);
  };
  const StartPlanModel::MinuteCounts drawSlots = StartPlanModel::DrawSlotCounts(*model.ClassAt(row_));
  for (int minute = first; minute <= last; ++minute) {
    const int x0 = kLeft + scale * (minute - first);
    const int x1 = x0 + scale - 1;
    const QColor stripe = (minute / 10) % 2 == 0 ? QColor(255, 255, 255) : QColor(240, 240, 240);
    Fill(painter, x0, kPlanBase - kBandHeight, x1, kPlanBase, stripe);
    Fill(painter, x0, kCurrentBase - kBandHeight, x1, kCurrentBase, stripe);
    // The bars share one base and are painted from all classes to course to class, so the narrower
    // group covers the lower part of the wider one; the reverse order would hide it.
    if (model.PlanCountAll()[minute] > 0) bar(x0, x1, kPlanBase, model.PlanCountAll()[minute], kAllColor);
    if (model.CurrentCountAll()[minute] > 0)
      bar(x0, x1, kCurrentBase, model.CurrentCountAll()[minute], kAllColor);
    if (course > 0) {
      if (const int count = model.PlanCountByCourse(course)[minute]; count > 0)
        bar(x0, x1, kPlanBase, count, kCourseColor);
      if (const int count = model.CurrentCountByCourse(course)[minute]; count > 0)
        bar(x0, x1, kCurrentBase, count, kCourseColor);
    }
    if (const int count = model.PlanCountByClass(row_)[minute]; count > 0) bar(x0, x1, kPlanBase, count, kClassColor);
    if (model.VacantCountByClass(row_)[minute] > 0) Fill(painter, x0, kPlanBase, x1, kPlanBase, kMarkColor);
    const int current = model.CurrentCountByClass(row_)[minute];
    if (current > 0) bar(x0, x1, kCurrentBase, current, kClassColor);
    if (current < drawSlots[minute]) Fill(painter, x0, kCurrentBase, x1, kCurrentBase, kMarkColor);
    if (minute % 30 == 0) {
      painter.setPen(kHalfHourColor);
      painter.drawLine(x0, kPlanBase - kBandHeight, x0, kPlanBase + 1);
      painter.drawLine(x0, kCurrentBase - kBandHeight, x0, kCurrentBase + 1);
      const QString label = minute % 60 == 0 ? QString::number(minute / 60) + QStringLiteral(":00")
                                             : QString::number(minute / 60) + QStringLiteral(":30");
      painter.setPen(palette().windowText().color());
      painter.drawText(x0 - 10, 77 + metrics.ascent(), label);
      painter.drawText(x0 - 10, 173 + metrics.ascent(), label);
    }
  }
  const int right = kLeft + scale * (last - first + 1);
  for (const int base : {kPlanBase, kCurrentBase}) {
    // For 12 starts at 5 pixels each, y in the plan band is 74 - 60 + 1 = 15, level with the top
    // of the highest bar.
    const int y = base - highest * barScale + 1;
    painter.setPen(kMarkColor);
    painter.drawLine(kLeft, y, right, y);
    painter.setPen(palette().windowText().color());
    painter.drawText(highest > 9 ? right + 2 : right + 4, y - 4, QString::number(highest));
  }
}

}  // namespace OrvikEventManager2
