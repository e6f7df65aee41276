#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <memory>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

class QLabel;

namespace OrvikClient2 {
class clsChangesData;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class RankChangeChart;
class ctlClassCombo;
class ctlScrollPicture;

// The rank-change chart of the class chosen in its selector, as a pane
// view, redrawn every three seconds: the ladder of the finishers and a box
// for each runner still out at the best place it can still reach, with the
// marker lines of the fixed ranks, the prize and the qualification. A left
// or middle click on a row selects its runner (framed red, reported once);
// the boxes then show their margin to its result. The click point is kept
// in surface twips, so later redraws frame whoever then stands there. The
// surface paints only its part on screen from the chart of the last redraw,
// which the next redraw replaces (every refresh of the main data redraws
// through the class selector).
class ctlRankChangeView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlRankChangeView(QWidget* parent = nullptr);
  ~ctlRankChangeView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the tool row moves to the top.
  void HideTitle();

  ctlClassCombo* ClassCombo() const { return cboClass_; }
  ctlScrollPicture* ScrollPicture() const { return picMain_; }
  // The chart shown; nullptr while none is.
  const RankChangeChart* Chart() const { return chart_.get(); }
  // The last click point in surface twips; (0, 0) for none.
  QPointF ClickPoint() const { return clickPoint_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw(bool reportClick);
  void PaintSurface(const QRect& exposed);
  void DropChart();
  void LayoutToolRow();

  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  QList<QMetaObject::Connection> connections_;
  QPointF clickPoint_;
  std::unique_ptr<RankChangeChart> chart_;
  const OrvikClient2::clsRunnerData* selected_ = nullptr;
  Platform::Timer* Timer1_;
  PaneToolStrip toolStrip_;
  ctlClassCombo* cboClass_;
  ctlScrollPicture* picMain_;
};

}  // namespace OrvikClientCtrl2
