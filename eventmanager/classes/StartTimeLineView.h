#pragma once

#include <QWidget>

class QPainter;

namespace OrvikEventManager2 {

class StartPlanModel;

// The per-minute time line under the start plan grid: planned slots and
// settled starts of all classes (grey), of the selected class's course
// (blue) and of the selected class (cyan), with the class's vacant slots
// and unfilled draw slots marked in magenta. It draws what the model holds
// for the row chosen last; it keeps that drawing until the next choice.
class StartTimeLineView : public QWidget {
  Q_OBJECT

 public:
  explicit StartTimeLineView(QWidget* parent = nullptr);

  // The selected class row (from 1) of the model; the view redraws.
  void ShowRow(const StartPlanModel* model, int row);
  int ShownRow() const { return row_; }
  // The whole drawing, `width` pixels wide.
  void Paint(QPainter& painter, int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StartPlanModel* model_ = nullptr;
  int row_ = 0;
};

}  // namespace OrvikEventManager2
