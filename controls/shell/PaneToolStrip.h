#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace OrvikClientCtrl2 {

// The grey strip under a pane view's title band that holds the view's
// selectors, the darker line under it and the label of its class selector,
// all children of the view. The view places the selectors itself.
class PaneToolStrip {
 public:
  // `bandName`: the strip's object name.
  PaneToolStrip(QWidget* view, const QString& bandName);

  QLabel* ClassLabel() const { return lblClass_; }
  QWidget* Line() const { return line2_; }
  // The strip from `top` down to `bottom` and the line under it, across `width`.
  void Place(int top, int bottom, int width);

 private:
  QWidget* band_;
  QWidget* line2_;
  QLabel* lblClass_;
};

}  // namespace OrvikClientCtrl2
