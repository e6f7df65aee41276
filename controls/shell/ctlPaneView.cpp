#include "controls/shell/ctlPaneView.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <optional>

#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

constexpr int kBandHeight = ToPixels(255);
const QColor kBandColor(64, 64, 80);

// The close button's picture, 12 pixels square: a filled circle with a
// diagonal cross, on a clear ground so that it suits any band colour.
QPixmap CloseGlyph(const QColor& circle, const QColor& cross) {
  QPixmap glyph(12, 12);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(circle);
  painter.drawEllipse(QRectF(0, 0, 12, 12));
  painter.setPen(QPen(cross, 1.5));
  painter.drawLine(QPointF(3.5, 3.5), QPointF(8.5, 8.5));
  painter.drawLine(QPointF(8.5, 3.5), QPointF(3.5, 8.5));
  return glyph;
}

// The band's design height, or more where the title's font needs it.
int TitleBandHeight(const QLabel& title) {
  return qMax(kBandHeight, title.y() + title.height() + ToPixels(15));
}

// Below the band and the panel, and below whatever the panel holds where its
// texts need more room than its design height; the frame's own parts aside.
// What grew in the panel pushes what stands below it there, so the panel is
// followed from the top down as far as it reaches: a control that starts
// where the one above it ends belongs to it too.
int BodyTop(const QWidget& pane, int band, int panelHeight, const QList<const QWidget*>& frame) {
  QList<QRect> places;
  for (const QWidget* child : pane.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (frame.contains(child) || child->isWindow() || child->isHidden()) continue;
    if (child->y() >= band) places.append(child->geometry());
  }
  std::sort(places.begin(), places.end(),
            [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
  int top = band + panelHeight;
  for (const QRect& place : places)
    if (place.y() <= top) top = qMax(top, place.y() + place.height());
  return top;
}

}  // namespace

ctlPaneView::ctlPaneView(const QString& captionKey, int minimumHeightTwips, QWidget* parent)
    : QWidget(parent),
      shpTitle_(new QWidget(this)),
      lblTitle_(new QLabel(this)),
      imgTitle_(new QLabel(this)),
      imgClose_(new ctlFloatButton(this)),
      line1_(new QWidget(this)),
      minimumHeight_(ToPixels(minimumHeightTwips)),
      hiddenTitleMinimumHeight_(minimumHeight_) {
  shpTitle_->setObjectName(QStringLiteral("shpTitle"));
  shpTitle_->setAutoFillBackground(true);
  SetWidgetColor(shpTitle_, QPalette::Window, kBandColor);
  shpTitle_->setGeometry(0, 0, width() + 1, kBandHeight);

  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblTitle_->setTextFormat(Qt::PlainText);
  SetWidgetColor(lblTitle_, QPalette::WindowText, Qt::white);
  Common::basCommonFunction::ApplyControlFont(lblTitle_, 1, false, false);
  lblTitle_->setText(Common::basCommonFunction::GetResourceText(captionKey));
  lblTitle_->adjustSize();
  lblTitle_->move(ToPixels(60), ToPixels(30));
  // The band grows around the title; what stands below it follows the band.
  Common::FlowDown::PlaceApart(lblTitle_);
  lblTitle_->installEventFilter(this);

  imgTitle_->setObjectName(QStringLiteral("imgTitle"));
  imgTitle_->installEventFilter(this);
  imgClose_->setObjectName(QStringLiteral("imgClose"));
  imgClose_->setStyle(ctlFloatButton::fbsIconButton);
  imgClose_->setCaption1(QString());
  imgClose_->setBackColor(kBandColor);
  imgClose_->setPicture(CloseGlyph(QColor(112, 112, 112), QColor(204, 204, 204)));
  const QPixmap pointed = CloseGlyph(QColor(154, 48, 48), Qt::white);
  imgClose_->setPictureOnMouse(pointed);
  imgClose_->setPictureOnMouseDown(pointed);
  imgClose_->resize(ToPixels(180), ToPixels(180));
  imgClose_->hide();
  connect(imgClose_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlPaneView.imgClose_Click"),
                            [this] { RaiseCloseClicked(); });
  });
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setAutoFillBackground(true);
  SetWidgetColor(line1_, QPalette::Window, QColor(128, 128, 128));
}

QString ctlPaneView::Caption() const {
  return lblTitle_->text();
}

void ctlPaneView::InitBySmartView() {
  if (imgTitle_->toolTip().isEmpty())
    imgTitle_->setToolTip(
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_CONTROL_SHOW_MENU")));
  nearControl_ = nullptr;
  imgClose_->hide();
}

void ctlPaneView::SetClosable(qint32 positionFlag, QObject* nearControl) {
  positionFlag_ = positionFlag;
  nearControl_ = nearControl;
  imgClose_->show();
}

bool ctlPaneView::IsCloseButtonShown() const {
  return !imgClose_->isHidden();
}

QString ctlPaneView::TitleToolTip() const {
  return imgTitle_->toolTip();
}

void ctlPaneView::SetBody(QWidget* body, int panelHeightTwips) {
  body_ = body;
  Common::FlowDown::PlaceApart(body);
  panelHeight_ = ToPixels(panelHeightTwips);
  body->installEventFilter(this);
  if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(body))
    scrollArea->viewport()->installEventFilter(this);
  imgClose_->raise();
  LayoutFrame();
}

void ctlPaneView::SetHiddenTitleMinimumHeight(int twips) {
  hiddenTitleMinimumHeight_ = ToPixels(twips);
  LayoutFrame();
}

void ctlPaneView::SetRowObjects(RowObject clickedObject, RowObject openedObject) {
  clickedObject_ = std::move(clickedObject);
  openedObject_ = std::move(openedObject);
  auto* grid = qobject_cast<QAbstractItemView*>(body_);
  if (grid == nullptr) return;
  const QString routine = QString::fromLatin1(metaObject()->className());
  connect(grid, &QAbstractItemView::clicked, this, [this, routine](const QModelIndex& index) {
    Common::RunEventHandler(routine, [this, index] { OnGridClicked(index.row()); });
  });
  connect(grid, &QAbstractItemView::doubleClicked, this, [this, routine](const QModelIndex& index) {
    Common::RunEventHandler(routine, [this, index] { OnGridDoubleClicked(index.row()); });
  });
}

void ctlPaneView::SetObjectWindowSystem(OrvikClient2::clsClientSystem* clientSystem) {
  objectWindowSystem_ = clientSystem;
}

void ctlPaneView::OnGridClicked(int row) {
  if (row < 1 || !clickedObject_) return;
  const QString objectId = clickedObject_(row);
  if (!objectId.isEmpty()) RaiseObjectClicked(objectId);
}

void ctlPaneView::OnGridDoubleClicked(int row) {
  if (row < 1 || !openedObject_ || objectWindowSystem_ == nullptr) return;
  const QString objectId = openedObject_(row);
  if (!objectId.isEmpty()) basClientControl::ShowObjectWindow(objectWindowSystem_, objectId);
}

void ctlPaneView::RefillHidden(const std::function<void()>& fill) {
  if (body_ == nullptr) {
    fill();
    filledInCycle_ = true;
    return;
  }
  body_->setUpdatesEnabled(false);
  body_->hide();
  const auto showAgain = qScopeGuard([this] {
    body_->setUpdatesEnabled(true);
    body_->show();
  });
  // A grid of items is fitted once, to every text the fill wrote (a model
  // grid measures only the rows it shows).
  std::optional<Common::ContentWidth::GrowthHold> fitOnce;
  if (auto* grid = qobject_cast<ViewGrid*>(body_)) fitOnce.emplace(grid);
  fill();
  filledInCycle_ = true;
}

void ctlPaneView::FollowRefreshCycle(OrvikClient2::clsDataSystem* dataSystem,
                                     std::function<void()> fill) {
  cycleFill_ = std::move(fill);
  connect(dataSystem, &OrvikClient2::clsDataSystem::StartRefreshEvent, this,
          [this] { filledInCycle_ = false; });
  connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlPaneView.mDataSystem_FinishRefreshEvent"), [this] {
      const auto nextCycle = qScopeGuard([this] { filledInCycle_ = false; });
      if (!filledInCycle_) RefillHidden(cycleFill_);
    });
  });
}

void ctlPaneView::RaiseTitleClicked() {
  if (listener_ != nullptr)
    listener_->TitleClicked();
  else
    emit TitleClicked();
}

void ctlPaneView::RaiseObjectClicked(const QString& objectId) {
  if (listener_ != nullptr)
    listener_->ObjectClicked(objectId);
  else
    emit ObjectClicked(objectId);
}

void ctlPaneView::RaiseCloseClicked() {
  if (listener_ == nullptr) {
    emit CloseClicked(positionFlag_, nearControl_);
    return;
  }
  QObject* nearControl = nearControl_;
  listener_->CloseClicked(positionFlag_, nearControl);
  nearControl_ = nearControl;
}

void ctlPaneView::LayoutFrame() {
  Common::FlowDown::Reflow(this);
  const int w = width();
  const int h = height();
  // With the title hidden the close button stays where it was.
  if (!titleHidden_) imgClose_->move(w - ToPixels(240), ToPixels(30));
  const int band = TitleBandHeight(*lblTitle_);
  line1_->setGeometry(0, band - ToPixels(15), w + 1, 1);
  shpTitle_->setGeometry(0, 0, w + 1, band);
  imgTitle_->setGeometry(0, 0, w + 1, band);
  imgTitle_->raise();
  imgClose_->raise();
  const int minimumHeight = titleHidden_ ? hiddenTitleMinimumHeight_ : minimumHeight_;
  if (body_ != nullptr && h >= minimumHeight) {
    const int top = BodyTop(*this, BandHeight(), panelHeight_,
                            {shpTitle_, lblTitle_, imgTitle_, imgClose_, line1_, body_});
    body_->setGeometry(0, top, w, h - top);
  }
}

void ctlPaneView::HideTitleBand() {
  titleHidden_ = true;
  for (QWidget* part :
       {line1_, shpTitle_, static_cast<QWidget*>(imgTitle_), static_cast<QWidget*>(lblTitle_)})
    part->hide();
  LayoutFrame();
}

int ctlPaneView::BandHeight() const {
  return titleHidden_ ? 0 : TitleBandHeight(*lblTitle_);
}

void ctlPaneView::SetBandColor(const QColor& color) {
  SetWidgetColor(shpTitle_, QPalette::Window, color);
  imgClose_->setBackColor(color);
}

void ctlPaneView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutFrame();
}

// The panel's texts growing moves the body below them. Heard here, not
// through a filter on the pane itself, which the views' own filters would
// hear too, while they are being destroyed.
bool ctlPaneView::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) LayoutFrame();
  return QWidget::event(event);
}

bool ctlPaneView::eventFilter(QObject* watched, QEvent* event) {
  // The title is fitted to its new font first; the band follows it.
  if (watched == lblTitle_ && event->type() == QEvent::FontChange) LayoutFrame();
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  const auto button = static_cast<QMouseEvent*>(event)->button();
  if (watched == imgTitle_ || watched == lblTitle_) {
    if (button == Qt::LeftButton) RaiseTitleClicked();
    return true;
  }
  // The body: a right press asks for the view menu, like the title.
  if (button == Qt::RightButton) RaiseTitleClicked();
  return QWidget::eventFilter(watched, event);
}

}  // namespace OrvikClientCtrl2
