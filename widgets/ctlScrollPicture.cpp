#include "widgets/ctlScrollPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;

constexpr int kBarThickness = 255;

QScrollBar* NewPictureBar(Qt::Orientation orientation, const QString& name, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  bar->setRange(0, 0);
  bar->setSingleStep(1);
  return bar;
}

}  // namespace

ctlScrollPicture::ctlScrollPicture(QWidget* parent)
    : QWidget(parent),
      Picture1_(new QWidget(this)),
      picMain_(new QLabel(Picture1_)),
      VScroll1_(NewPictureBar(Qt::Vertical, QStringLiteral("VScroll1"), this)),
      HScroll1_(NewPictureBar(Qt::Horizontal, QStringLiteral("HScroll1"), this)),
      Picture2_(new QWidget(this)) {
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  picMain_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picMain_->setAutoFillBackground(true);
  picMain_->setFocusPolicy(Qt::StrongFocus);
  picMain_->setGeometry(0, 0, ToPixels(2835), ToPixels(1755));
  Picture1_->installEventFilter(this);
  VScroll1_->installEventFilter(this);
  HScroll1_->installEventFilter(this);
  for (QScrollBar* bar : {VScroll1_, HScroll1_})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlScrollPicture.Scroll_Change"),
                              [this] { MoveContent(); });
    });
}

int ctlScrollPicture::ToBarUnits(double twips) {
  return Platform::Rounding::ToLongHalfEven(twips / kTwipsPerBarUnit).value_or(0);
}

void ctlScrollPicture::RefreshPosition() {
  // A control resized while hidden hears of its size only when it is shown.
  PlaceParts();
  const double visibleWidth = Picture1_->width() * kTwipsPerPixel;
  const double visibleHeight = Picture1_->height() * kTwipsPerPixel;
  const auto fit = [](QScrollBar* bar, double content, double visible) {
    const int range = std::max(0, ToBarUnits(content - visible));
    if (bar->value() > range) bar->setValue(range);
    bar->setPageStep(std::max(1, ToBarUnits(visible)));
    bar->setMaximum(range);
  };
  fit(HScroll1_, picMain_->width() * kTwipsPerPixel, visibleWidth);
  fit(VScroll1_, picMain_->height() * kTwipsPerPixel, visibleHeight);
}

void ctlScrollPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceParts();
}

void ctlScrollPicture::PlaceParts() {
  const int bar = ToPixels(kBarThickness);
  const int innerWidth = std::max(0, width() - bar);
  const int innerHeight = std::max(0, height() - bar);
  Picture1_->setGeometry(0, 0, innerWidth, innerHeight);
  HScroll1_->setGeometry(0, innerHeight, innerWidth, bar);
  VScroll1_->setGeometry(innerWidth, 0, bar, innerHeight);
  Picture2_->setGeometry(innerWidth, innerHeight, bar, bar);
}

bool ctlScrollPicture::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == VScroll1_ || watched == HScroll1_)) {
    Common::RunEventHandler(QStringLiteral("ctlScrollPicture.Scroll_GotFocus"),
                            [this] { Common::basCommonFunction::SafeSetFocus(picMain_); });
  } else if (event->type() == QEvent::MouseButtonPress && watched == Picture1_) {
    const auto* press = static_cast<QMouseEvent*>(event);
    // A press on the surface reaches the viewport too once the surface lets it go.
    if (Picture1_->childAt(press->position().toPoint()) == nullptr)
      Common::RunEventHandler(QStringLiteral("ctlScrollPicture.Picture1_MouseDown"), [&] {
        emit OutAreaMouseDown(press->button(), press->modifiers(), float(press->position().x()),
                              float(press->position().y()));
      });
  }
  return QWidget::eventFilter(watched, event);
}

// Bar values may be far beyond what 16 bits hold: the position is reckoned in 64 bits.
void ctlScrollPicture::MoveContent() {
  const auto pixels = [](int value) {
    return int(-(int64_t(value) * kTwipsPerBarUnit + kTwipsPerPixel / 2) / kTwipsPerPixel);
  };
  picMain_->move(pixels(HScroll1_->value()), pixels(VScroll1_->value()));
}

}  // namespace OrvikClientCtrl2
