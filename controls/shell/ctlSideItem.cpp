/*
 * Builds the common frame of a side panel item: a title row with four buttons and a body, both
 * laid out in twips and turned into pixels when placed. The constructor makes the parts, colours
 * them and sets the open size; derived items then fill the body through the protected helpers. Up
 * and Down clicks are passed on as signals, while Minimise and Open go through SetMinimised, which
 * stores the state, swaps the two buttons, resizes the item and then emits Resized so that a host
 * can lay out its items again.
 */
#include "controls/shell/ctlSideItem.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;

// A small white arrow: 0 up, 1 down, 2 minimise (a bar), 3 open (down into a bar).
QPixmap Arrow(int kind) {
  QPixmap picture(11, 11);
  // A new QPixmap holds undefined pixels, so it is cleared before the shape is painted.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  switch (kind) {
    case 0:
      painter.drawPolygon(QPolygonF({QPointF(5.5, 2), QPointF(10, 8), QPointF(1, 8)}));
      break;
    case 1:
      painter.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(10, 3), QPointF(5.5, 9)}));
      break;
    case 2:
      painter.drawRect(QRectF(1, 7, 9, 2));
      break;
    default:
      painter.drawRect(QRectF(1, 1, 9, 2));
      painter.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(9, 5), QPointF(5.5, 10)}));
      break;
  }
  return picture;
}

}  // namespace

ctlSideItem::ctlSideItem(int openHeightTwips, QWidget* parent)
    : QWidget(parent), openHeightTwips_(openHeightTwips) {
  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("picBody"));
  // The body starts 255 twips below the item's top, so its height is the open height less that: an
  // open height of 1080 leaves 825.
  Placed(body_, 0, kBodyTopTwips, kWidthTwips, openHeightTwips - kBodyTopTwips);
  body_->setAutoFillBackground(true);
  SetWidgetColor(body_, QPalette::Window, kBodyColor);

  titleRow_ = new QWidget(this);
  titleRow_->setObjectName(QStringLiteral("shpTitle"));
  Placed(titleRow_, 0, 0, kWidthTwips, kTitleHeightTwips);
  titleRow_->setAutoFillBackground(true);
  lblTitle_ = new QLabel(titleRow_);
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblTitle_->move(ToPixels(60), ToPixels(45));
  // 180 twips high, or more where its font needs it: the title row grows with it.
  lblTitle_->resize(lblTitle_->width(), ToPixels(180));
  SetWidgetColor(lblTitle_, QPalette::WindowText, Qt::white);
  Common::basCommonFunction::ApplyControlFont(lblTitle_, 1, false, false);

  // The rows stand in the order of TitleButton, because TitleRowButton indexes titleButtons_ by
  // the enum's value. Minimise and Open share the place at 1800, as one of them is hidden at a
  // time.
  const struct {
    const char* name;
    int left;
    int arrow;
  } buttons[] = {
      {"cmdMinimize", 1800, 2}, {"cmdOpen", 1800, 3}, {"cmdUp", 2040, 0}, {"cmdDown", 2280, 1}};
  for (size_t i = 0; i < titleButtons_.size(); ++i) {
    auto* button = new ctlFloatButton(titleRow_);
    button->setObjectName(QString::fromLatin1(buttons[i].name));
    Placed(button, buttons[i].left, 15, 225, 225);
    button->setStyle(ctlFloatButton::fbsIconBoxLeftAlign);
    button->setPicture(Arrow(buttons[i].arrow));
    button->ApplyCommonCaptionFont();
    titleButtons_[i] = button;
  }
  TitleRowButton(TitleButton::Open)->hide();
  // Runs after the loop: setTitleColor goes through titleButtons_, whose entries are null until
  // the buttons exist.
  setTitleColor(kTitleColor);
  connect(TitleRowButton(TitleButton::Minimise), &ctlFloatButton::Click, this,
          [this] { SetMinimised(true); });
  connect(TitleRowButton(TitleButton::Open), &ctlFloatButton::Click, this,
          [this] { SetMinimised(false); });
  connect(TitleRowButton(TitleButton::Up), &ctlFloatButton::Click, this, &ctlSideItem::UpClicked);
  connect(TitleRowButton(TitleButton::Down), &ctlFloatButton::Click, this,
          &ctlSideItem::DownClicked);
  ApplySize();
}

QString ctlSideItem::Title() const {
  return lblTitle_->text();
}

void ctlSideItem::setTitle(const QString& title) {
  lblTitle_->setText(title);
  lblTitle_->resize(lblTitle_->sizeHint().width(), lblTitle_->height());
  Common::ContentWidth::Refit(lblTitle_);
}

void ctlSideItem::setTitleColor(const QColor& color) {
  titleColor_ = color;
  SetWidgetColor(titleRow_, QPalette::Window, color);
  for (ctlFloatButton* button : titleButtons_) {
    button->setBackColor(color);
    button->ReDraw();
  }
}

// topTwips counts from the item's top and is shifted to the body's origin: 660 becomes 660 - 255 =
// 405. The width is fixed at 855 twips, so two buttons side by side need lefts at least that far
// apart, as 60 and 960 are.
ctlFloatButton* ctlSideItem::AddBodyButton(const char* captionKey, int leftTwips, int topTwips) {
  auto* button = new ctlFloatButton(body_);
  Placed(button, leftTwips, topTwips - kBodyTopTwips, 855, 315);
  button->setStyle(ctlFloatButton::fbsRoundButton);
  button->setBackColor(kBodyColor);
  button->ApplyCommonCaptionFont();
  button->setCaption1(Common::basCommonFunction::GetResourceText(QString::fromLatin1(captionKey)));
  return button;
}

void ctlSideItem::SetDetailButtonLook(ctlFloatButton* button, bool alert) {
  button->setFillColor(alert ? QColor(255, 170, 170) : QColor(204, 204, 204));
  button->setForeColor1(alert ? QColor(64, 0, 0) : QColor(96, 96, 96));
  button->ReDraw();
}

void ctlSideItem::ShowAlertLook(ctlFloatButton* detailButton, bool alert) {
  setTitleColor(alert ? kAlertTitleColor : kTitleColor);
  SetDetailButtonLook(detailButton, alert);
}

QLabel* ctlSideItem::AddBodyLabel(const char* name, int leftTwips, int topTwips, int widthTwips,
                                  int heightTwips) {
  auto* label = new QLabel(body_);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  Placed(label, leftTwips, topTwips - kBodyTopTwips, widthTwips, heightTwips);
  return label;
}

void ctlSideItem::SetAutoSizedText(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->sizeHint().width(), label->height());
}

void ctlSideItem::SetStatusText(QLabel* label, const QString& text) {
  SetAutoSizedText(label, text);
  label->setToolTip(text);
}

// Works on a copy, since replace changes the string in place. The height follows the wrapped lines
// at the label's present width but not below its minimum height, which AddBodyLinesLabel sets to
// the designed height; a shorter text lets a grown label shrink back to it.
void ctlSideItem::SetLinesText(QLabel* label, const QString& text) {
  QString shown = text;
  label->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  label->resize(label->width(),
                std::max(label->minimumHeight(), label->heightForWidth(label->width())));
}

QLabel* ctlSideItem::AddBodyLinesLabel(const char* name, int leftTwips, int topTwips,
                                       int widthTwips, int heightTwips) {
  QLabel* label = AddBodyLabel(name, leftTwips, topTwips, widthTwips, heightTwips);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setMinimumHeight(label->height());
  return label;
}

QFrame* ctlSideItem::AddBodyBox(const char* name, int leftTwips, int topTwips, int widthTwips,
                                int heightTwips, const QColor& fill, const QColor& border) {
  auto* box = new QFrame(body_);
  box->setObjectName(QLatin1String(name));
  // The selector names this one box: QLabel is a QFrame too, so a plain QFrame rule would also put
  // the fill and border on labels placed inside it.
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; }")
                         .arg(QLatin1String(name), fill.name(), border.name()));
  Placed(box, leftTwips, topTwips - kBodyTopTwips, widthTwips, heightTwips);
  box->hide();
  return box;
}

// The size is set before Resized goes out, so a slot that reads the height gets the new one.
void ctlSideItem::SetMinimised(bool minimised) {
  minimised_ = minimised;
  TitleRowButton(TitleButton::Minimise)->setVisible(!minimised);
  TitleRowButton(TitleButton::Open)->setVisible(minimised);
  ApplySize();
  emit Resized();
}

// Whatever size the host asks for, the item keeps its own.
void ctlSideItem::ApplySize() {
  // The body is not hidden when minimised: the fixed height of 270 twips cuts it off just below
  // the 255 of the title row.
  setFixedSize(ToPixels(kWidthTwips),
               ToPixels(minimised_ ? kMinimisedHeightTwips : openHeightTwips_));
  // The title row its font made taller keeps its room.
  Common::FlowDown::Reflow(this);
}

}  // namespace OrvikClientCtrl2
