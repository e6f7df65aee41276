#pragma once

#include <QDialog>

class QFrame;

namespace Telvane2 {

// The small window shown while a lap file is read: a white track and a bar
// that grows with the percent read.
class frmProgressBar : public QDialog {
  Q_OBJECT

 public:
  // The track's width in twips (the bar's width at 100 %).
  static constexpr int kTrackTwips = 4395;

  explicit frmProgressBar(QWidget* parent = nullptr);

  // Sets the bar to percent x 4395 / 100 twips and repaints it at once.
  void SetPercent(int percent);
  // The bar's width in twips, as last set.
  int BarWidthTwips() const { return barTwips_; }

 private:
  QFrame* shape1_;
  QFrame* shape2_;
  int barTwips_ = 0;
};

}  // namespace Telvane2
