#include "widgets/ctlFloatButton.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

constexpr int kLineHeight = ToPixels(195);
constexpr int kMinStackHeight = ToPixels(300);
constexpr int kMinIconBoxHeight = ToPixels(150);
constexpr int kCaptionGap = ToPixels(60);
// Above a picture over the captions, and between it and them.
constexpr int kPictureGap = ToPixels(30);

// The built-in pictures: a disc of 48 pixels, lit from the top or the bottom.
QPixmap DefaultPicture(ctlFloatButton::Look look) {
  QPixmap picture(48, 48);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor base = look == ctlFloatButton::kNormal ? QColor(112, 128, 160) : QColor(96, 80, 208);
  const QPointF light = look == ctlFloatButton::kPressed ? QPointF(24, 38) : QPointF(24, 10);
  QRadialGradient gradient(light, 36);
  gradient.setColorAt(0, look == ctlFloatButton::kNormal ? base.lighter(130) : base.lighter(170));
  gradient.setColorAt(1, base.darker(130));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(QRectF(2, 2, 44, 44));
  return picture;
}

void SetTextColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

QLabel* NewCaptionLabel(QWidget* parent, const QColor& color, bool shown, int top) {
  auto* label = new QLabel(QStringLiteral("Caption"), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(0, top, ToPixels(1215), kLineHeight);
  SetTextColor(label, color);
  label->setVisible(shown);
  // The button places its captions and makes room for them itself.
  Common::FlowDown::PlaceApart(label);
  return label;
}

QColor TextColor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

}  // namespace

ctlFloatButton::ctlFloatButton(QWidget* parent)
    : QWidget(parent), timMouse_(new Platform::Timer(this)) {
  for (int line = 0; line < 2; ++line) {
    const int top = ToPixels(line == 0 ? 1200 : 1380);
    lblCaption_[line] = NewCaptionLabel(this, QColor(96, 96, 96), true, top);
    lblCaptionOnMouse_[line] = NewCaptionLabel(this, QColor(0, 0, 128), false, top);
    lblCaption_[line]->setObjectName(QStringLiteral("lblCaption%1").arg(line));
    lblCaptionOnMouse_[line]->setObjectName(QStringLiteral("lblCaptionOnMouse%1").arg(line));
  }
  for (Look look : {kNormal, kOnMouse, kPressed}) pictures_[look] = DefaultPicture(look);
  backColor_ = palette().color(QPalette::Window);
  setMouseTracking(true);
  timMouse_->setInterval(kLeaveTimerMs);
  connect(timMouse_, &Platform::Timer::timeout, this, &ctlFloatButton::OnLeaveTimer);
}

ctlFloatButton::~ctlFloatButton() = default;

void ctlFloatButton::setBackColor(const QColor& color) {
  backColor_ = color;
  DrawCurrentState();
}

void ctlFloatButton::DrawImage(int mode) {
  if (mode < kNormal || mode > kPressed) return;
  DrawState(mode != kNormal, mode == kPressed);
}

QString ctlFloatButton::Caption1() const {
  return lblCaption_[0]->text();
}

// Only a change of the second line lays the captions out again.
void ctlFloatButton::setCaption1(const QString& text) {
  if (text == lblCaption_[0]->text()) return;
  lblCaption_[0]->setText(text);
  lblCaptionOnMouse_[0]->setText(text);
}

QString ctlFloatButton::Caption2() const {
  return lblCaption_[1]->text();
}

void ctlFloatButton::setCaption2(const QString& text) {
  if (text == lblCaption_[1]->text()) return;
  lblCaption_[1]->setText(text);
  lblCaptionOnMouse_[1]->setText(text);
  ArrangeCaptions();
}

QColor ctlFloatButton::ForeColor1() const {
  return TextColor(lblCaption_[0]);
}
void ctlFloatButton::setForeColor1(const QColor& color) {
  SetTextColor(lblCaption_[0], color);
}
QColor ctlFloatButton::ForeColor2() const {
  return TextColor(lblCaption_[1]);
}
void ctlFloatButton::setForeColor2(const QColor& color) {
  SetTextColor(lblCaption_[1], color);
}
QColor ctlFloatButton::ForeColorOnMouse1() const {
  return TextColor(lblCaptionOnMouse_[0]);
}
void ctlFloatButton::setForeColorOnMouse1(const QColor& color) {
  SetTextColor(lblCaptionOnMouse_[0], color);
}
QColor ctlFloatButton::ForeColorOnMouse2() const {
  return TextColor(lblCaptionOnMouse_[1]);
}
void ctlFloatButton::setForeColorOnMouse2(const QColor& color) {
  SetTextColor(lblCaptionOnMouse_[1], color);
}

void ctlFloatButton::setFillColor(const QColor& color) {
  fillColor_ = color;
  shapeFill_ = color;
  if (shapeShown_) update();
}

void ctlFloatButton::setBorderColor(const QColor& color) {
  borderColor_ = color;
  shapeBorder_ = color;
  if (shapeShown_) update();
}

QFont ctlFloatButton::Font1() const {
  return lblCaption_[0]->font();
}
void ctlFloatButton::setFont1(const QFont& font) {
  lblCaption_[0]->setFont(font);
}
void ctlFloatButton::ApplyCommonCaptionFont() {
  QFont font = Font1();
  Common::basCommonFunction::ApplyCommonFont(font, 1, false, false);
  setFont1(font);
  setFontOnMouse1(font);
}
QFont ctlFloatButton::Font2() const {
  return lblCaption_[1]->font();
}
void ctlFloatButton::setFont2(const QFont& font) {
  lblCaption_[1]->setFont(font);
}
QFont ctlFloatButton::FontOnMouse1() const {
  return lblCaptionOnMouse_[0]->font();
}
void ctlFloatButton::setFontOnMouse1(const QFont& font) {
  lblCaptionOnMouse_[0]->setFont(font);
}
QFont ctlFloatButton::FontOnMouse2() const {
  return lblCaptionOnMouse_[1]->font();
}
void ctlFloatButton::setFontOnMouse2(const QFont& font) {
  lblCaptionOnMouse_[1]->setFont(font);
}

void ctlFloatButton::setPicture(const QPixmap& picture) {
  pictures_[kNormal] = picture.isNull() ? DefaultPicture(kNormal) : picture;
  ReDraw();
}

void ctlFloatButton::setPictureOnMouse(const QPixmap& picture) {
  pictures_[kOnMouse] = picture.isNull() ? DefaultPicture(kOnMouse) : picture;
}

void ctlFloatButton::setPictureOnMouseDown(const QPixmap& picture) {
  pictures_[kPressed] = picture.isNull() ? DefaultPicture(kPressed) : picture;
}

void ctlFloatButton::setStyle(int style) {
  style_ = style;
  ApplyStyle();
  ArrangeCaptions();
}

bool ctlFloatButton::IsPointerOver() const {
  const QWidget* under = QApplication::widgetAt(QCursor::pos());
  return under != nullptr && (under == this || isAncestorOf(under));
}

void ctlFloatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backColor_);
  painter.drawImage(0, 0, surface_);
  if (!shapeShown_) return;
  painter.setRenderHint(QPainter::Antialiasing, shapeRounded_);
  painter.setBrush(shapeFill_);
  if (shapeBorderWidth_ > 0) {
    // The outline is drawn inside the shape's edge.
    QPen pen(shapeBorder_, shapeBorderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  const qreal inset = shapeBorderWidth_ / 2.0;
  const QRectF body = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (shapeRounded_)
    painter.drawRoundedRect(body, 6, 6);
  else
    painter.drawRect(body);
}

void ctlFloatButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
  resized.fill(Qt::transparent);
  QPainter(&resized).drawImage(0, 0, surface_);
  surface_ = resized;
  ArrangeCaptions();
}

void ctlFloatButton::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  DrawCurrentState();
}

void ctlFloatButton::mousePressEvent(QMouseEvent* event) {
  HandleMouseDown(event->button());
}
void ctlFloatButton::mouseMoveEvent(QMouseEvent*) {
  HandleMouseMove();
}
void ctlFloatButton::mouseReleaseEvent(QMouseEvent* event) {
  HandleMouseUp(event->button());
}

// A press counts only when the mouse was seen over the button before it.
void ctlFloatButton::HandleMouseDown(Qt::MouseButton button) {
  if (mouseOn_ && !pressed_ && button == Qt::LeftButton) pressed_ = true;
  SetMouseOn(true);
}

void ctlFloatButton::HandleMouseMove() {
  tickCount_ = 0;
  if (!timMouse_->isActive()) timMouse_->start();
  if (!mouseOn_) SetMouseOn(true);
}

// The release reaches the button that took the press wherever the pointer
// is, so a left press that counted always ends in Click.
void ctlFloatButton::HandleMouseUp(Qt::MouseButton button) {
  if (!pressed_) {
    SetMouseOn(true);
    return;
  }
  pressed_ = false;
  SetMouseOn(true);
  if (button == Qt::LeftButton) emit Click();
}

void ctlFloatButton::SetMouseOn(bool flag) {
  if (flag != mouseOn_) {
    mouseOn_ = flag;
    if (flag)
      emit MouseIn();
    else
      emit MouseOut();
  }
  DrawCurrentState();
}

// Every second tick looks whether the pointer is still over the button;
// a held press suspends the check until its release.
void ctlFloatButton::OnLeaveTimer() {
  if (pressed_) return;
  if (++tickCount_ != 2) return;
  if (IsPointerOver()) {
    tickCount_ = 0;
    return;
  }
  timMouse_->stop();
  SetMouseOn(false);
}

ctlFloatButton::LookColors ctlFloatButton::ColorsOf(bool onMouse) const {
  if (onMouse) return {fillColorOnMouse_, borderColorOnMouse_, borderWidthOnMouse_};
  return {fillColor_, borderColor_, borderWidth_};
}

void ctlFloatButton::ShowCaptions(bool onMouse, bool bothLines) {
  for (int line = 0; line < (bothLines ? 2 : 1); ++line) {
    lblCaptionOnMouse_[line]->setVisible(onMouse);
    lblCaption_[line]->setVisible(!onMouse);
  }
}

void ctlFloatButton::ClearSurface() {
  if (surface_.size() != size()) surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  surface_.fill(Qt::transparent);
}

// Transparent parts of the picture show `background`, or what the surface
// already holds when none is given.
void ctlFloatButton::PaintPicture(Look look, int x, int y, const QColor& background) {
  const QPixmap& picture = pictures_[look];
  QPainter painter(&surface_);
  if (background.isValid()) painter.fillRect(QRect(QPoint(x, y), picture.size()), background);
  painter.drawPixmap(x, y, picture);
}

void ctlFloatButton::DrawIconBody(bool onMouse, Look look) {
  const LookColors colors = ColorsOf(onMouse);
  QColor penColor = colors.border;
  if (colors.borderWidth != 0)
    penWidth_ = colors.borderWidth;
  else
    penColor = colors.fill;
  const int p = penWidth_;
  const int side = width();
  {
    QPainter painter(&surface_);
    if (style_ == fbsIconRoundButton) {
      painter.setPen(QPen(penColor, p));
      painter.setBrush(colors.fill);
      painter.drawRoundedRect(QRect(QPoint(p, p), QPoint(side - p, side - p)), 7.5, 7.5);
    } else {
      painter.fillRect(QRect(QPoint(p, p), QPoint(side - p + 1, side - p + 1)), penColor);
    }
  }
  // Centred in the part of the square the captions leave above them.
  const QSize picture = pictures_[look].size();
  const int room = std::min(side, captionsTop_ > 0 ? captionsTop_ : side);
  PaintPicture(look, (side - picture.width()) / 2, std::max(0, (room - picture.height()) / 2),
               colors.fill);
}

void ctlFloatButton::DrawState(bool onMouse, bool pressed) {
  const Look look = !onMouse ? kNormal : (pressed ? kPressed : kOnMouse);
  const QSize picture = pictures_[look].size();
  const int w = width();
  const int h = height();
  switch (style_) {
    case fbsRoundButton:
    case fbsRectangleButton: {
      ShowCaptions(onMouse, false);
      const LookColors colors = ColorsOf(onMouse);
      shapeFill_ = colors.fill;
      shapeBorder_ = colors.border;
      shapeBorderWidth_ = colors.borderWidth;
      break;
    }
    case fbsIconRoundButton:
    case fbsIconRectangleButton:
      ClearSurface();
      ShowCaptions(onMouse, true);
      DrawIconBody(onMouse, look);
      break;
    case fbsIconBox:
    case fbsIconBoxLeftAlign:
      ShowCaptions(onMouse, style_ == fbsIconBox);
      ClearSurface();
      PaintPicture(look, (h - picture.width()) / 2, (h - picture.height()) / 2);
      break;
    case fbsIconBoxRightAlign:
      ShowCaptions(onMouse, false);
      ClearSurface();
      PaintPicture(look, (h - picture.width()) / 2 + (w - h), (h - picture.height()) / 2);
      break;
    case fbsIconButton:
    case fbsIconButtonLeftAlign:
      ShowCaptions(onMouse, true);
      ClearSurface();
      PaintPicture(look, (w - picture.width()) / 2, 0);
      break;
    default:
      return;
  }
  update();
}

int ctlFloatButton::PictureHeight() const {
  int tallest = 0;
  for (const QPixmap& picture : pictures_) tallest = std::max(tallest, picture.height());
  return tallest;
}

// Line 2 at the very bottom, line 1 right above it; an empty line takes no room.
int ctlFloatButton::StackCaptionsAtBottom() {
  int used = 0;
  for (int line : {1, 0}) {
    if (lblCaption_[line]->text().isEmpty()) continue;
    // A line is as high as its font needs in either look, and never lower
    // than the design's.
    const int lineHeight = std::max({kLineHeight, lblCaption_[line]->sizeHint().height(),
                                     lblCaptionOnMouse_[line]->sizeHint().height()});
    used += lineHeight;
    for (QLabel* label : {lblCaption_[line], lblCaptionOnMouse_[line]})
      label->setGeometry(label->x(), height() - used, width(), lineHeight);
  }
  captionsTop_ = height() - used;
  return used;
}

void ctlFloatButton::ArrangeCaptions() {
  const int w = width();
  const int h = height();
  auto align = [this](int lines, Qt::Alignment alignment, bool sizeToText) {
    for (int line = 0; line < lines; ++line) {
      for (QLabel* label : {lblCaption_[line], lblCaptionOnMouse_[line]}) {
        label->setAlignment(alignment | Qt::AlignVCenter);
        if (sizeToText) label->adjustSize();
      }
    }
  };
  switch (style_) {
    case fbsRoundButton:
    case fbsRectangleButton:
      align(2, Qt::AlignHCenter, true);
      for (QLabel* label : {lblCaption_[0], lblCaptionOnMouse_[0]})
        label->setGeometry(0, (h - label->height()) / 2, w, label->height());
      // A caption taller than the height its host gives the button grows it.
      Common::FlowDown::SetHeight(this, std::max(lblCaption_[0]->height(), lblCaptionOnMouse_[0]->height()));
      break;
    case fbsIconRoundButton:
    case fbsIconRectangleButton:
    case fbsIconButton:
    case fbsIconButtonLeftAlign:
      align(2, style_ == fbsIconButtonLeftAlign ? Qt::AlignLeft : Qt::AlignHCenter, false);
      captionsTop_ = 0;
      if (h <= kMinStackHeight) return;
      // The captions stand below the picture: the button grows to hold both
      // in the font in use.
      Common::FlowDown::SetHeight(
          this, kPictureGap + PictureHeight() + kPictureGap + StackCaptionsAtBottom());
      break;
    case fbsIconBox: {
      align(2, Qt::AlignLeft, true);
      if (h <= kMinStackHeight || w - h - kCaptionGap <= 0) return;
      for (QLabel* label : {lblCaption_[0], lblCaptionOnMouse_[0]})
        label->setGeometry(h + kCaptionGap, 0, w - h - kCaptionGap, label->height());
      const int secondLeft = h + 2 * kCaptionGap;
      lblCaption_[1]->setGeometry(secondLeft, lblCaption_[0]->height() + ToPixels(30),
                                  w - secondLeft, lblCaption_[1]->height());
      lblCaptionOnMouse_[1]->setGeometry(secondLeft, lblCaptionOnMouse_[0]->height() + ToPixels(30),
                                         w - secondLeft, lblCaptionOnMouse_[1]->height());
      lblCaption_[1]->show();
      lblCaptionOnMouse_[1]->show();
      // The second line, below the first, grows the button to hold it.
      Common::FlowDown::SetHeight(this, std::max(lblCaption_[1]->geometry().bottom(),
                                                 lblCaptionOnMouse_[1]->geometry().bottom()) + 1);
      break;
    }
    case fbsIconBoxLeftAlign:
    case fbsIconBoxRightAlign: {
      align(1, style_ == fbsIconBoxLeftAlign ? Qt::AlignLeft : Qt::AlignRight, false);
      if (h < kMinIconBoxHeight || w - h - kCaptionGap <= 0) return;
      const int left = style_ == fbsIconBoxLeftAlign ? h + kCaptionGap : 0;
      for (QLabel* label : {lblCaption_[0], lblCaptionOnMouse_[0]})
        label->setGeometry(left, (h - label->height()) / 2 + ToPixels(15), w - h - kCaptionGap,
                           label->height());
      Common::FlowDown::SetHeight(
          this, std::max(lblCaption_[0]->height(), lblCaptionOnMouse_[0]->height()) + 2 * ToPixels(15));
      break;
    }
    default:
      return;
  }
  setBackColor(backColor_);
}

void ctlFloatButton::ApplyStyle() {
  switch (style_) {
    case fbsIconButton:
    case fbsIconBox:
    case fbsIconButtonLeftAlign:
    case fbsIconRoundButton:
    case fbsIconRectangleButton:
      shapeShown_ = false;
      lblCaption_[1]->show();
      break;
    case fbsRoundButton:
    case fbsRectangleButton:
      ClearSurface();
      shapeShown_ = true;
      shapeRounded_ = style_ == fbsRoundButton;
      lblCaption_[1]->hide();
      break;
    case fbsIconBoxLeftAlign:
    case fbsIconBoxRightAlign:
      shapeShown_ = false;
      lblCaption_[1]->hide();
      break;
    default:
      break;
  }
  update();
}

}  // namespace OrvikClientCtrl2
