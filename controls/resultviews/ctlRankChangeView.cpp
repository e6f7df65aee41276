/*
 * Draws the rank change chart of the class chosen in the combo box and lets the user pick a runner
 * in it. Redraw() builds a new chart, finds the runner at the last click point and sizes the
 * picture surface, but paints nothing itself. The paint event it requests is caught in
 * eventFilter() and handled by PaintSurface(), which draws the stored chart. The timer, a class
 * choice, a resize, F5 and a mouse press all lead to Redraw(). The chart and click point use
 * twips, while Qt's events and geometry use pixels.
 */
#include "controls/resultviews/ctlRankChangeView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "controls/resultviews/RankChangeChart.h"
#include "controls/resultviews/RankChangePicture.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlClassCombo.h"
#include "platform/Timer.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;

constexpr int kRankChangeRedrawMs = 3000;
constexpr int kRankChangeMinimumHeight = 600;
const QColor kRankChangeSurface(0, 0, 96);

}  // namespace

ctlRankChangeView::ctlRankChangeView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_RANK_CHANGE_VIEW"), kRankChangeMinimumHeight,
                  parent),
      Timer1_(new Platform::Timer(this)),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      cboClass_(new ctlClassCombo(this)),
      picMain_(new ctlScrollPicture(this)) {
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  toolStrip_.ClassLabel()->raise();
  cboClass_->raise();
  picMain_->setObjectName(QStringLiteral("picMain"));
  QLabel* surface = picMain_->PictureBoxObject();
  SetWidgetColor(surface, QPalette::Window, kRankChangeSurface);
  // The surface is a plain label that belongs to the scroll picture, so its paint and mouse events
  // are taken over by a filter instead of a subclass.
  surface->installEventFilter(this);
  // Stays hidden until Redraw() finds a class that can have a chart.
  picMain_->hide();
  SetBody(picMain_);
  SetHiddenTitleMinimumHeight(kRankChangeMinimumHeight);

  Timer1_->setInterval(kRankChangeRedrawMs);
  // Each redraw takes the present time of day anew, so the chart moves on even when no data
  // arrives.
  connect(Timer1_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlRankChangeView.Timer1_Timer"),
                            [this] { Redraw(false); });
  });
  connect(cboClass_, &ctlClassCombo::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlRankChangeView.cboClass_Click"),
                            [this] { Redraw(false); });
  });
  LayoutToolRow();
}

ctlRankChangeView::~ctlRankChangeView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlRankChangeView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  // Done before the pointers change, because selected_ is a bare pointer to a runner of the former
  // system.
  DropChart();
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  changesData_ = dataSystem != nullptr ? dataSystem->ChangesDataObject() : nullptr;
  // Newly initialized data may replace the runners and classes behind the chart, so it is dropped
  // at once; the next timer tick builds another.
  if (mainData_ != nullptr)
    connections_ = {connect(mainData_, &OrvikClient2::clsMainData::Initialized, this,
                            [this] { DropChart(); })};
  cboClass_->setClientSystemObject(clientSystem);
  LayoutToolRow();
  if (clientSystem != nullptr)
    Timer1_->start();
  else
    Timer1_->stop();
}

void ctlRankChangeView::HideTitle() {
  HideTitleBand();
  LayoutToolRow();
}

// reportClick is true only for a mouse press. Other redraws still look up the runner at the old
// click point to keep it selected, but do not announce it again.
void ctlRankChangeView::Redraw(bool reportClick) {
  OrvikClient2::clsClassData* classData = cboClass_->ClassData();
  if (changesData_ == nullptr || !RankChangeChart::IsEligible(classData)) {
    DropChart();
    picMain_->hide();
    return;
  }
  auto chart = std::make_unique<RankChangeChart>(*classData, changesData_->PresentTimeOfDay());
  // The rows are hit-tested without painting; the surface paints them.
  RankChangePicture hits(nullptr, RankChangeChart::kSurfaceWidth, 0, 0);
  // Gives the runner whose row lies at the click point, or null when the point hits none.
  const OrvikClient2::clsRunnerData* selected =
      chart->DrawRows(hits, float(clickPoint_.x()), float(clickPoint_.y()));
  if (reportClick && selected != nullptr) RaiseObjectClicked(selected->ObjectId());
  // Read before the chart is moved into the member, since the local pointer is empty afterwards.
  const double height = chart->SurfaceHeight();
  // Chart and selection are replaced together and only after the hit test, so a paint does not
  // combine a chart with a selection from another one.
  chart_ = std::move(chart);
  selected_ = selected;
  QLabel* surface = picMain_->PictureBoxObject();
  surface->resize(ToPixels(RankChangeChart::kSurfaceWidth), ToPixels(height));
  // Needed because a resize to the same size causes no repaint, although the contents have
  // changed.
  surface->update();
  picMain_->RefreshPosition();
  picMain_->show();
}

// Limits the drawing to the exposed strip, converted to twips. QRect::bottom() is the last row
// inside, hence the added 1: a rectangle with top 10 and height 20 has bottom() 29 and covers the
// range from 10 to 30 pixels.
void ctlRankChangeView::PaintSurface(const QRect& exposed) {
  if (chart_ == nullptr) return;
  QPainter painter(picMain_->PictureBoxObject());
  painter.setClipRect(exposed);
  RankChangePicture picture(&painter, RankChangeChart::kSurfaceWidth,
                            exposed.top() * kTwipsPerPixel,
                            (exposed.bottom() + 1) * kTwipsPerPixel);
  // Uses the same click point as the hit test in Redraw(), so the rows are painted for the
  // selection found there. The rest is drawn afterwards and lies over the rows.
  chart_->DrawRows(picture, float(clickPoint_.x()), float(clickPoint_.y()));
  chart_->DrawRest(picture, selected_);
}

// Also requests a repaint; without a chart PaintSurface() draws nothing, so the old picture
// disappears.
void ctlRankChangeView::DropChart() {
  chart_.reset();
  selected_ = nullptr;
  picMain_->PictureBoxObject()->update();
}

void ctlRankChangeView::LayoutToolRow() {
  const int top = BandHeight();
  toolStrip_.ClassLabel()->move(ToPixels(60), top + ToPixels(60));
  // The label starts at 60 twips, so an offset of its width plus 180 leaves a gap of 120 between
  // label and combo box.
  cboClass_->move(toolStrip_.ClassLabel()->width() + ToPixels(180), top);
  // The strip's height follows the combo box, whose height depends on its font.
  const int toolBottom = top + cboClass_->height() + ToPixels(15);
  toolStrip_.Place(top, toolBottom, width());
}

void ctlRankChangeView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolRow();
  if (height() < ToPixels(kRankChangeMinimumHeight)) return;
  // The picture starts right below the line of the tool strip, so the strip must be laid out
  // before this position is read.
  const int below = toolStrip_.Line()->geometry().bottom() + 1;
  picMain_->setGeometry(0, below, width(), std::max(0, height() - below));
  Common::RunEventHandler(QStringLiteral("ctlRankChangeView.UserControl_Resize"),
                          [this] { Redraw(false); });
}

void ctlRankChangeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_F5) return ctlPaneView::keyPressEvent(event);
  Common::RunEventHandler(QStringLiteral("ctlRankChangeView.UserControl_KeyDown"),
                          [this] { Redraw(false); });
}

// Accepting the press keeps it from travelling on to the parent widget.
void ctlRankChangeView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::RightButton) RaiseTitleClicked();
}

bool ctlRankChangeView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picMain_ && event->type() == QEvent::MouseButtonPress) {
    // A press the scroll picture leaves, on its own area or passed on from
    // the surface, is the body's; it goes no further up to the control.
    ctlPaneView::eventFilter(watched, event);
    return true;
  }
  if (watched != picMain_->PictureBoxObject()) return ctlPaneView::eventFilter(watched, event);
  if (event->type() == QEvent::Paint) {
    Common::RunEventHandler(QStringLiteral("ctlRankChangeView.mPicture_Paint"), [&] {
      PaintSurface(static_cast<QPaintEvent*>(event)->rect());
    });
    // Returning true keeps the label's own paint code from running after the chart is drawn.
    return true;
  }
  // Other buttons go on to the scroll picture, the pane view's body.
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto* press = static_cast<QMouseEvent*>(event);
  if (press->button() != Qt::LeftButton && press->button() != Qt::MiddleButton) return false;
  Common::RunEventHandler(QStringLiteral("ctlRankChangeView.mPicture_MouseDown"), [&] {
    // Kept in twips until the next press. Later redraws test the same spot again, so the selection
    // belongs to the place and passes to another runner if the rows move.
    clickPoint_ = press->position() * kTwipsPerPixel;
    Redraw(true);
  });
  return true;
}

ORVIK_REGISTER_CONTROL(ctlRankChangeView)

}  // namespace OrvikClientCtrl2
