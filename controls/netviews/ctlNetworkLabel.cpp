#include "controls/netviews/ctlNetworkLabel.h"

#include <QLabel>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

}  // namespace

ctlNetworkLabel::ctlNetworkLabel(QWidget* parent)
    : QWidget(parent),
      shpLed_(new QWidget(this)),
      lblText_(new QLabel(QStringLiteral("Offline"), this)),
      led_(new StatusLed(shpLed_, lblText_)) {
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, QColor(224, 224, 224));
  shpLed_->setObjectName(QStringLiteral("shpLed"));
  shpLed_->setGeometry(0, 0, ToPixels(135), ToPixels(300));
  shpLed_->hide();
  lblText_->setObjectName(QStringLiteral("lblText"));
  lblText_->setTextFormat(Qt::PlainText);
  lblText_->setGeometry(ToPixels(240), ToPixels(60), ToPixels(2295), ToPixels(195));
  Common::ContentWidth::FitText(lblText_);
  Common::basCommonFunction::ApplyControlFont(lblText_, 1, false, false);
  lblText_->hide();
  KeepSize();
}

void ctlNetworkLabel::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  led_->Bind(clientSystem);
  if (clientSystem == nullptr) return;
  shpLed_->show();
  lblText_->show();
}

QColor ctlNetworkLabel::BackColor() const {
  return palette().color(QPalette::Window);
}

void ctlNetworkLabel::setBackColor(const QColor& color) {
  if (color != BackColor()) SetWidgetColor(this, QPalette::Window, color);
}

void ctlNetworkLabel::ShowRemoteHostName() {
  showHost_ = true;
  led_->setNamesComputer(true);
  KeepSize();
}

QString ctlNetworkLabel::Text() const {
  return lblText_->text();
}
QColor ctlNetworkLabel::LedColor() const {
  return led_->Color();
}
bool ctlNetworkLabel::IsLedShown() const {
  return led_->IsShown();
}
bool ctlNetworkLabel::IsBlinking() const {
  return led_->IsBlinking();
}

void ctlNetworkLabel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  KeepSize();
}

void ctlNetworkLabel::KeepSize() {
  const QSize fixed(ToPixels(showHost_ ? 2400 : 1500), ToPixels(330));
  if (size() != fixed) resize(fixed);
}

ORVIK_REGISTER_CONTROL(ctlNetworkLabel)

}  // namespace OrvikClientCtrl2
